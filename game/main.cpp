// Entry point: reads the flags, starts the app in the mode they ask for,
// starts Game (it needs the running app for the adapter name) and the sound
// service, then runs the main loop.
#include <epoxy/gl.h>

#include <charconv>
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
#include "engine/render/renderer.h"
#include "engine/scene/offscreen_views.h"
#include "engine/ui/ui_system.h"
#include "game/audio/sfx.h"
#include "game/audio/sfx_ticker.h"
#include "game/core/app_info.h"
#include "game/core/flags.h"
#include "game/core/game.h"
#include "game/core/main_scene.h"
#include "game/harness/harness.h"
#include "game/harness/harnesses.h"
#include "game/harness/trailer.h"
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

Developer harnesses (all but the menushot go straight to play; they run on a
fixed 1/60 s step, leave the window mode alone and never take the pointer;
all but the tour keep their saves in harness/<name>/ under the user folder):
  --autotest          plays a fresh game through the injected input and checks
                      its rules; writes report.json (and screenshots when it
                      draws) and exits 0 all passed, 1 a check failed, 2 hung
    --only5           only the order checks
    --only7           only the city-life checks
    --dbgtrip         log every autopilot trip
  --soak              the courier rides on between kitchens and doors; once a
                      game minute frame times, physics and render ms, draws,
                      triangles, memory, people, cars, falls and rescues go to
                      soak.csv and soak.json; exits 1 on growing memory or a
                      courier that stands for 60 s
    --bisect          same-seed segments: all on, each switch off alone, all
                      off; prints what each feature costs a frame
    --dbgcars         log the cars on the road once a game minute
  --tour [SPOT...]     plays the real save (writing nothing): at each spot (a
                      marker, counter_ID, exit_ID, a door id or x,z,yaw; by
                      default the markers, counters, exits and a few doors)
                      a PNG at 10:00, 19:30, 22:00, in rain and in snow
    --vertical        720x1280 (with --menushot: portrait sizes)
  --trailer           chapter 5 filmed by a scripted camera without the
                      interface: orbit, tracking, crane, time-lapse; a PNG a
                      frame at a fixed 1/30 s
  --menushot DIR      the title menu without and with a save, the settings,
                      the new game's question and the loading card at three
                      window sizes, as PNGs in DIR; then exits
  --out DIR           where a harness writes (default: its user folder)
  Tour, trailer and menushot draw: run them with --offscreen.
  Feature switches: --nofx (no ambient effects) --noglow --nonpc (no people)
  --noshadow --trimesh (whole triangle-mesh building colliders)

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
    // Harnesses measure and compare frames: each one the same step.
    if (game::plays_harness(flags) || flags.has("menushot"))
        cfg.fixed_delta = eng::App::HEADLESS_DELTA;
    // The trailer's frames are a film's: 30 a second.
    if (flags.has("trailer")) cfg.fixed_delta = game::Trailer::FRAME;
    if (flags.has("vertical")) {
        cfg.width = 720;
        cfg.height = 1280;
    }
    if (flags.has("screenshot")) {
        if (flags.first("screenshot").empty())
            eng::log_warn("--screenshot takes a file name; ignored");
        else
            cfg.screenshot = flags.first("screenshot");
    }
}

// The quality's renderer: the low quality draws the city at half size,
// which is what lets a software renderer keep up.
eng::RenderSettings render_settings(const game::Game& g) {
    int q = g.settings.quality;
    return {.quality = q,
            .shadows = g.settings.shadows && !g.flag("noshadow"),
            .render_scale = q == 0 ? 0.5f : 1.0f,
            .low_end = g.platform().web || g.platform().mobile,
            .glow = !g.flag("noglow")};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    game::Flags flags = game::Flags::parse(args);
    if (flags.has("help")) {
        std::fputs(HELP, stdout);
        return 0;
    }
    game::init_folders(game::harness_name(flags));
    eng::AppConfig cfg;
    configure_app(flags, cfg);
    eng::App app;
    if (!app.init(cfg)) return 1;

    game::Platform platform;
    platform.adapter_name = app.adapter_name();
    platform.web = eng::App::is_web();
    platform.mobile = eng::App::is_mobile();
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
