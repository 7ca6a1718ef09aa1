// Renders the game's desktop icon, the title menu's bag emblem, into
// assets/icons/<N>.png at the sizes the hicolor theme asks of an application
// (48 to 512 pixels), on a transparent background. The emblem is drawn once
// at the largest size and filtered down, so its outlines keep their weight
// at every size instead of swallowing the small pictures.
//   app_icon_gen --assets BUILD/assets [--content CONTENT] [--force]
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

#include "engine/app/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/md5.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tool_args.h"
#include "engine/gfx/matte.h"
#include "engine/ui/ui_layer.h"
#include "engine/ui/ui_system.h"
#include "game/ui/title_bag.h"
#include "icon_sizes.h"

namespace {

constexpr int CANVAS = app_icon::SIZES[std::size(app_icon::SIZES) - 1];

bool up_to_date(const eng::fs::path& dir, const std::string& hash) {
    if (eng::read_text(dir / ".stamp").value_or("") != hash) return false;
    for (int size : app_icon::SIZES)
        if (!eng::fs::exists(dir / app_icon::file_name(size))) return false;
    return true;
}

// The emblem's steam rises above its box by an eighth of its height and the
// bag's shadow hangs below it: this box keeps both inside the square.
std::unique_ptr<eng::Node> emblem_scene() {
    auto root = std::make_unique<eng::Node>("IconRoot");
    auto* bag = root->add<eng::UiLayer>()->add<game::TitleBag>();
    const float side = 0.84f * float(CANVAS);
    bag->set_size({side, side});
    bag->set_position({0.5f * (float(CANVAS) - side), 0.135f * float(CANVAS)});
    return root;
}

}  // namespace

int main(int argc, char** argv) {
    const auto args = eng::parse_tool_args(argc, argv, "app_icon_gen");
    if (!args) return 2;
    const eng::fs::path& assets = args->assets;
    const bool force = args->force;
    const eng::fs::path dir = assets / "icons";
    // The emblem is code of this program, so the program is the input.
    const std::string hash = eng::md5_hex(eng::read_text("/proc/self/exe").value_or(""));
    if (!force && up_to_date(dir, hash)) {
        eng::log_info("app_icon_gen: icons are up to date");
        return 0;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    eng::AppConfig cfg;
    cfg.title = "app_icon_gen";
    cfg.width = cfg.height = CANVAS;
    cfg.mode = eng::AppMode::Offscreen;
    eng::App app;
    if (!app.init(cfg)) {
        // The game runs without its desktop icon; the menu entry shows a generic one.
        eng::log_warn("app_icon_gen: no offscreen GL context; the desktop icon is not drawn");
        return 0;
    }
    eng::SceneTree tree;
    auto* ui = tree.root()->add<eng::UiSystem>();
    tree.set_scene(emblem_scene());
    ui->set_viewport_size(glm::vec2(CANVAS));

    // The bag never steps its clock here: both shots show the same steam.
    eng::Image shots[2];
    for (int k = 0; k < 2; ++k) {
        const float grey = float(k);
        glClearColor(grey, grey, grey, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        ui->draw(glm::ivec2(CANVAS));
        glFinish();
        shots[k] = eng::read_frame(CANVAS, CANVAS);
    }
    const eng::Image full = eng::difference_matte(shots[0], shots[1]);
    eng::fs::create_directories(dir);
    int written = 0;
    for (int size : app_icon::SIZES)
        if (app_icon::shrink(full, size).save_png(dir / app_icon::file_name(size))) ++written;
    eng::write_text_atomic(dir / ".stamp", hash);
    eng::log_info("app_icon_gen: wrote " + std::to_string(written) + " icon sizes");
    return written == int(std::size(app_icon::SIZES)) ? 0 : 1;
}
