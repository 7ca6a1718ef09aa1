// Entry point: reads the flags, starts the app in the mode they ask for,
// starts Game (it needs the running app for the adapter name) and the sound
// service, then runs the main loop.
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/render/effect_budget.h"
#include "engine/render/renderer.h"
#include "engine/scene/offscreen_views.h"
#include "engine/ui/ui_system.h"
#include "game/audio/sfx.h"
#include "game/audio/sfx_ticker.h"
#include "game/core/app_info.h"
#include "game/core/flag_help.h"
#include "game/core/flags.h"
#include "game/core/game.h"
#include "game/core/main_scene.h"
#include "game/harness/harness.h"
#include "game/harness/harnesses.h"
#include "game/harness/trailer.h"
#include "game/ui/ui_kit.h"
#include "game/world/world.h"

namespace {

// Settings of the app itself, from the same flags the game reads. False
// when a flag makes the run meaningless (it would never end, say).
bool configure_app(const game::Flags& flags, eng::AppConfig& cfg) {
    cfg.title = game::WINDOW_TITLE;
    for (const std::string& line : game::unknown_flag_warnings(flags))
        eng::log_warn(line);
    if (flags.has("headless")) cfg.mode = eng::AppMode::Headless;
    if (flags.has("offscreen")) cfg.mode = eng::AppMode::Offscreen;
    if (auto limit = game::frame_limit(flags)) {
        if (!limit->error.empty()) {
            eng::log_error(limit->error);
            return false;
        }
        // The soak counts frames of play from the first tick of the shift
        // clock, so --frames 54000 is one whole shift; it ends the run itself.
        if (!flags.has("soak")) cfg.max_frames = limit->value;
    }
    // Harnesses measure and compare frames: each one the same step.
    if (game::plays_harness(flags) || flags.has("menushot"))
        cfg.fixed_delta = eng::App::HEADLESS_DELTA;
    // The trailer's frames are a film's: 30 a second.
    if (flags.has("trailer")) cfg.fixed_delta = game::Trailer::FRAME;
    if (flags.has("vertical")) {
        cfg.width = 720;
        cfg.height = 1280;
    }
    for (auto [name, side] : {std::pair{"width", &cfg.width}, std::pair{"height", &cfg.height}}) {
        if (auto n = game::count_flag(flags, name)) {
            if (!n->error.empty())
                eng::log_warn(n->error + "; ignored");
            else
                *side = int(n->value);
        }
    }
    if (flags.has("screenshot")) {
        if (flags.first("screenshot").empty())
            eng::log_warn("--screenshot takes a file name; ignored");
        else if (cfg.mode == eng::AppMode::Headless)
            eng::log_warn(
                "--screenshot draws nothing with --headless (no picture is made); "
                "use --offscreen");
        else
            cfg.screenshot = flags.first("screenshot");
    }
    return true;
}

// The quality's renderer: the low quality draws the city at half size,
// which is what lets a software renderer keep up.
eng::RenderSettings render_settings(const game::Game& g) {
    int q = g.settings.quality;
    return {.quality = q,
            .shadows = g.settings.shadows && !g.flag("noshadow"),
            .render_scale = q == 0 ? 0.5f : 1.0f,
            .low_end = g.platform().web || g.platform().mobile,
            .software = eng::is_software_rasteriser(g.platform().adapter_name),
            .glow = !g.flag("noglow")};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    game::Flags flags = game::Flags::parse(args);
    if (flags.has("help")) {
        std::fwrite(game::flag_help().data(), 1, game::flag_help().size(), stdout);
        return 0;
    }
    game::init_folders(game::harness_name(flags));
    // Which copy of the content a run reads is the first thing to know when
    // an installed game misbehaves.
    eng::log_info("data folder: " + eng::data_dir().string());
    eng::AppConfig cfg;
    // Exit status 2: the command line cannot be run as given.
    if (!configure_app(flags, cfg)) return 2;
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

    // What a harness may ask of the program: the frame as a PNG once drawn,
    // the window's size, and what the drawing cost.
    std::vector<std::filesystem::path> shots;
    bool shots_only = false;
    game::DrawCost cost;
    game::HarnessHost host;
    host.draws = has_3d;
    host.shoot = [&shots](const std::filesystem::path& p) { shots.push_back(p); };
    host.resize = [&app](int w, int h) { app.resize(w, h); };
    host.draw_cost = [&cost] { return cost; };
    host.draw_shots_only = [&shots_only](bool on) { shots_only = on; };
    game::start_harness(tree, host);

    app.set_render([&] {
        if (shots_only && shots.empty()) return;
        const auto from = std::chrono::steady_clock::now();
        game::World* world = has_3d ? game::playing_world(tree.current_scene()) : nullptr;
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
        cost = {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from)
                    .count(),
                renderer.stats().draw_calls, renderer.stats().triangles};
        for (const auto& p : shots)
            app.save_screenshot(p);
        shots.clear();
    });
    return app.run(tree);
}
