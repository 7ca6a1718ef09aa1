// Entry point: starts the app in the mode the flags ask for and runs the
// main scene.
#include <epoxy/gl.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/app/app.h"
#include "engine/core/scene_tree.h"
#include "game/core/app_info.h"

int main(int argc, char** argv) {
    eng::AppConfig cfg;
    game::init_folders();
    cfg.title = game::WINDOW_TITLE;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless") cfg.mode = eng::AppMode::Headless;
        if (a == "--offscreen") cfg.mode = eng::AppMode::Offscreen;
        if (a == "--frames" && i + 1 < argc) cfg.max_frames = std::atoll(argv[i + 1]);
        if (a == "--screenshot" && i + 1 < argc) cfg.screenshot = argv[i + 1];
    }
    eng::App app;
    if (!app.init(cfg)) return 1;
    app.set_render([] {
        glClearColor(0.133f, 0.722f, 0.690f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    });
    eng::SceneTree tree;
    return app.run(tree);
}
