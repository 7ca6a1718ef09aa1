// Entry point: reads the flags, starts the app in the mode they ask for,
// starts Game (it needs the running app for the adapter name) and the sound
// service, then runs the main loop.
#include <epoxy/gl.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/scene/offscreen_views.h"
#include "engine/ui/ui_system.h"
#include "game/audio/sfx.h"
#include "game/audio/sfx_ticker.h"
#include "game/core/app_info.h"
#include "game/core/flags.h"
#include "game/core/game.h"
#include "game/core/main_scene.h"
#include "game/ui/ui_kit.h"
#include "game/world/world.h"

namespace {

constexpr const char* HELP = R"(Usage: courier [flags]

Game:
  --play              skip the title menu and go straight to play
  --newgame           with a flag that goes to play: start from a fresh state
  --district ID       at boot, play this district (old_town, city, berezki, gastro)
  --quality N         graphics quality for this run: 0 low, 1 medium, 2 high
  --touch             touch controls whatever the settings say
  --snow              every day is a snow day
  --nodof             no depth-of-field blur on the courier camera

Developer harnesses (they go straight to play and leave the window mode alone):
  --soak              the courier rides on between kitchens and doors; frame
                      times logged once a game minute
  --autotest, --tour, --trailer, --menushot DIR
                      not built yet: they only go straight to play
  Flags the harnesses read: --only5 --only7 --dbgtrip --trimesh --bisect --dbgcars
  --nofx --noglow --nonpc --noshadow --vertical

Program:
  --headless          no window and no GL; frames back to back on a fixed step
  --offscreen         render without a display (SDL offscreen driver)
  --frames N          quit after N frames
  --screenshot FILE   save the last frame as PNG
  --dump-state        print the game state after start-up as JSON and exit
  --help              print this and exit
)";

// Settings of the app itself, from the same flags the game reads.
void configure_app(const game::Flags& flags, eng::AppConfig& cfg) {
    cfg.title = game::WINDOW_TITLE;
    if (flags.has("headless")) cfg.mode = eng::AppMode::Headless;
    if (flags.has("offscreen")) cfg.mode = eng::AppMode::Offscreen;
    if (flags.has("frames")) {
        std::string v = flags.first("frames");
        long long n = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        if (v.empty() || ec != std::errc() || end != v.data() + v.size() || n <= 0)
            eng::log_warn("--frames takes a whole number above 0 (got \"" + v + "\"); ignored");
        else
            cfg.max_frames = n;
    }
    if (flags.has("screenshot")) {
        if (flags.first("screenshot").empty())
            eng::log_warn("--screenshot takes a file name; ignored");
        else
            cfg.screenshot = flags.first("screenshot");
    }
}

// The play scene being drawn, if one is up and playable.
game::World* playing_world(const eng::SceneTree& tree) {
    auto* main_scene = dynamic_cast<game::MainScene*>(tree.current_scene());
    auto* world = main_scene ? dynamic_cast<game::World*>(main_scene->world()) : nullptr;
    return world && !world->refused() ? world : nullptr;
}

// The quality's renderer: the low quality draws the city at half size,
// which is what lets a software renderer keep up.
eng::RenderSettings render_settings(const game::Game& g) {
    int q = g.settings.quality;
    return {.quality = q,
            .shadows = g.settings.shadows,
            .render_scale = q == 0 ? 0.5f : 1.0f,
            .low_end = g.platform().web || g.platform().mobile};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    game::Flags flags = game::Flags::parse(args);
    if (flags.has("help")) {
        std::fputs(HELP, stdout);
        return 0;
    }
    game::init_folders();
    eng::AppConfig cfg;
    configure_app(flags, cfg);
    eng::App app;
    if (!app.init(cfg)) return 1;

    game::Platform platform;
    platform.adapter_name = app.adapter_name();
    platform.web = eng::App::is_web();
    platform.mobile = eng::App::is_mobile();
    platform.web_touch_os = eng::App::is_web_android() || eng::App::is_web_ios();
    platform.touchscreen = app.has_touchscreen();
    platform.set_fullscreen = [&app](bool on) { app.set_fullscreen(on); };
    game::Game& g = game::Game::get();
    g.startup(args, std::move(platform));

    if (flags.has("dump-state")) {
        std::puts(g.state.dump(1, ' ', false, eng::Json::error_handler_t::replace).c_str());
        return 0;
    }

    // Before any scene: the title menu already plays music.
    game::Sfx& sfx = game::Sfx::get();

    // The interface and the sound's ticker hang under the tree's root for the
    // whole run; the main scene beside them is rebuilt on every reload.
    eng::SceneTree tree;
    eng::UiSystem::bind_default_actions();
    auto* ui = tree.root()->add<eng::UiSystem>();
    ui->set_default_theme(game::UiKit::theme());
    ui->set_viewport_size(glm::vec2(app.drawable_size()));
    tree.root()->add<game::SfxTicker>(sfx);
    eng::OffscreenViews views;
    tree.root()->provide<eng::OffscreenViews>(&views);
    game::MainScene::install(tree);
    eng::Renderer renderer;
    bool has_3d = cfg.mode != eng::AppMode::Headless && renderer.init();
    app.set_render([&] {
        game::World* world = has_3d ? playing_world(tree) : nullptr;
        if (world) {
            renderer.set_settings(render_settings(g));
            renderer.draw_frame(world->world(), app.drawable_size(), &views);
        } else {
            // Menus and cards draw over the sky's colour.
            const eng::Color c = game::UiKit::SKY;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        ui->draw(app.drawable_size());
    });
    return app.run(tree);
}
