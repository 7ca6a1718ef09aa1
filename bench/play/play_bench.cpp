// A frame of the play scene: the Old Town built as the game builds it, the
// courier riding a loop of its streets with traffic, people and the HUD,
// drawn at 1280x720. draw:0 runs the frames without drawing them, draw:1
// draws the 3D view only, draw:2 the HUD over it as the game does, draw:3
// the HUD alone over a cleared window (what the interface costs). quality:0
// draws the 3D view at half size, as the game does there; quality:1 at full
// size with shadows and the screen effects the adapter is given.
//
//   LP_NUM_THREADS=2 bench_play
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/frame_times.h"
#include "bench/offscreen_window.h"
#include "engine/core/files.h"
#include "engine/core/scene_tree.h"
#include "engine/render/effect_budget.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/models/vehicles.h"
#include "game/ui/ui_kit.h"
#include "game/world/world.h"

namespace {

constexpr int WARMUP = 60;
constexpr int FRAMES = 300;
constexpr double DT = 1.0 / 60.0;

struct Play {
    eng::SceneTree tree;
    eng::UiSystem* ui = nullptr;
    game::World* world = nullptr;
    double build_ms = 0.0;

    explicit Play(int quality) {
        if (const char* dir = std::getenv("HOP_DATA_DIR")) eng::set_data_dir(dir);
        game::Game& g = game::Game::get();
        g = game::Game();
        g.startup({"--newgame"});
        g.state["district"] = "old_town";
        g.settings.quality = quality;
        eng::UiSystem::bind_default_actions();
        ui = tree.root()->add<eng::UiSystem>();
        ui->set_default_theme(game::UiKit::theme());
        ui->set_viewport_size({1280, 720});
        auto t0 = std::chrono::steady_clock::now();
        world = static_cast<game::World*>(tree.set_scene(std::make_unique<game::World>()));
        build_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                       .count();
        // Ride a loop down the street and back, with traffic about.
        game::Player* p = world->player;
        glm::vec3 s = p->global_position();
        p->take_vehicle("bicycle", game::Vehicles::make("bicycle"));
        p->autopilot = {s + glm::vec3(30, 0, 0), s + glm::vec3(60, 0, 0), s + glm::vec3(30, 0, 0),
                        s};
    }
    ~Play() {
        tree.set_scene(nullptr);
        game::Game::get() = game::Game();
    }
    void keep_riding() {
        game::Player* p = world->player;
        if (p->autopilot.empty()) {
            glm::vec3 s = p->global_position();
            p->autopilot = {s + glm::vec3(30, 0, 0), s + glm::vec3(60, 0, 0), s};
        }
    }
};

void report(benchmark::State& state, const std::vector<double>& ms, double build_ms) {
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
    state.counters["build_ms"] = build_ms;
}

void BM_PlayFrame(benchmark::State& state) {
    bool draw = state.range(0) != 0, hud = state.range(0) >= 2, scene = state.range(0) <= 2;
    const int quality = static_cast<int>(state.range(1));
    if (draw && !bench_window().has_gl()) {
        state.SkipWithError("no GL");
        return;
    }
    Play play(quality);
    eng::Renderer renderer;
    if (draw) {
        renderer.init();
        renderer.set_settings(
            {.quality = quality,
             .shadows = true,
             .render_scale = quality == 0 ? 0.5f : 1.0f,
             .software = eng::is_software_rasteriser(bench_window().adapter_name())});
    }
    auto one = [&] {
        play.keep_riding();
        play.tree.frame(DT);
        if (!draw) return;
        if (scene) {
            renderer.draw(play.world->world(), {1280, 720});
        } else {
            glClearColor(0.3f, 0.4f, 0.5f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        if (hud) play.ui->draw({1280, 720});
        glFinish();
    };
    std::vector<double> ms = timed_frames(state, WARMUP, one);
    report(state, ms, play.build_ms);
}
BENCHMARK(BM_PlayFrame)
    ->Args({2, 0})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({3, 0})
    ->Args({2, 1})
    ->Args({1, 1})
    ->ArgNames({"draw", "quality"})
    ->Iterations(FRAMES)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
