// A frame of the title menu at 1280x720 once its entry animation is over:
// the backdrop, shadings, motes, logo and buttons, drawn as the game draws
// them. picture:1 with assets/ui/title.jpg behind it, picture:0 without it
// (the menu then draws its own city), from a data folder that holds
// everything but the picture.
//
//   LP_NUM_THREADS=2 bench_menu
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <vector>

#include "bench/frame_times.h"
#include "bench/offscreen_window.h"
#include "engine/core/files.h"
#include "engine/core/scene_tree.h"
#include "engine/ui/ui_layer.h"
#include "engine/ui/ui_system.h"
#include "game/core/game.h"
#include "game/ui/title_menu.h"
#include "game/ui/ui_kit.h"

namespace {

constexpr int WARMUP = 90;  // past the buttons' slide-in
constexpr int FRAMES = 300;
constexpr double DT = 1.0 / 60.0;
constexpr glm::ivec2 VIEW{1280, 720};

// The data folder with every entry linked but the ui folder, left empty.
eng::fs::path data_without_picture(const eng::fs::path& data) {
    eng::fs::path dir = eng::fs::temp_directory_path() / "bench_menu_data";
    eng::fs::remove_all(dir);
    eng::fs::create_directories(dir / "ui");
    for (const auto& e : eng::fs::directory_iterator(data))
        if (e.path().filename() != "ui")
            eng::fs::create_directory_symlink(e.path(), dir / e.path().filename());
    return dir;
}

void BM_TitleFrame(benchmark::State& state) {
    if (!bench_window().has_gl()) {
        state.SkipWithError("no GL");
        return;
    }
    if (const char* dir = std::getenv("HOP_DATA_DIR")) eng::set_data_dir(dir);
    const eng::fs::path data = eng::data_dir();
    const bool picture = state.range(0) != 0;
    if (!picture) eng::set_data_dir(data_without_picture(data));

    game::Game::get() = game::Game();
    game::Game::get().startup({});
    eng::SceneTree tree;
    eng::UiSystem::bind_default_actions();
    auto* ui = tree.root()->add<eng::UiSystem>();
    ui->set_viewport_size(VIEW);
    eng::Node* scene = tree.set_scene(std::make_unique<eng::Node>("scene"));
    auto* layer = scene->add<eng::UiLayer>(0);
    layer->set_theme(game::UiKit::theme());
    layer->add<game::TitleMenu>();
    auto one = [&] {
        tree.frame(DT);
        ui->draw(VIEW);
        glFinish();
    };
    const std::vector<double> ms = timed_frames(state, WARMUP, one);
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p95_ms"] = ms[ms.size() * 95 / 100];
    tree.set_scene(nullptr);
    game::Game::get() = game::Game();
    eng::set_data_dir(data);
}
BENCHMARK(BM_TitleFrame)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("picture")
    ->Iterations(FRAMES)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
