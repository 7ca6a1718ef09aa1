// Shows every widget of the interface kit on one screen.
//   ui_gallery [--offscreen] [--screenshot out.png] [--frames N]
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

#include "engine/app/app.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/ui_system.h"
#include "gallery.h"

int main(int argc, char** argv) {
    eng::AppConfig cfg;
    cfg.title = "ui gallery";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--offscreen") cfg.mode = eng::AppMode::Offscreen;
        if (a == "--screenshot" && i + 1 < argc) cfg.screenshot = argv[++i];
        if (a == "--frames" && i + 1 < argc) cfg.max_frames = std::atoll(argv[++i]);
    }
    // Offscreen runs stop on their own, late enough for the tooltip to show.
    if (cfg.mode == eng::AppMode::Offscreen && cfg.max_frames == 0) cfg.max_frames = 45;
    eng::App app;
    if (!app.init(cfg)) return 1;
    eng::SceneTree tree;
    eng::UiSystem::bind_default_actions();
    auto* ui = tree.root()->add<eng::UiSystem>();
    eng::Node* scene = tree.set_scene(gallery::build_gallery());
    ui->set_viewport_size(glm::vec2(app.drawable_size()));
    gallery::pose_states(*ui, *scene);
    app.set_render([&] {
        glClearColor(0.133f, 0.722f, 0.690f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ui->draw(app.drawable_size());
    });
    return app.run(tree);
}
