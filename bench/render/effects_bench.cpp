// Frame time of the synthetic city with the environment effects each
// quality level turns on (glow, ambient occlusion, depth of field,
// multisampling, colour adjustment) and the weather: rain or snow falling
// around the rider, plus steam, fountains and sparks along the street.
//   LP_NUM_THREADS=2 build/bench/bench_render --benchmark_filter=Effects
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_app.h"
#include "engine/app/app.h"
#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/scene/ambient_particles.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/particles3d.h"
#include "engine/scene/weather_particles.h"
#include "engine/scene/world3d.h"
#include "synthetic_city.h"

namespace {

constexpr float FRAME_DT = 1.0f / 60.0f;
const char* const WEATHER[] = {"clear", "rain", "snow"};

// The game's environment: what every effect looks like when it runs.
void setup_effects(eng::Environment& env, eng::Camera3D& camera) {
    env.sky.curve = 0.12f;
    env.sky.energy = 1.1f;
    env.ssao = {true, 1.4f, 1.6f, 0.6f};
    env.glow = {true, 0.6f, 0.08f, 1.3f, eng::GlowBlend::SoftLight};
    env.adjustments_enabled = true;
    env.saturation = 1.25f;
    env.contrast = 1.1f;
    env.brightness = 1.03f;
    camera.dof = {true, 38.0f, 40.0f, 0.07f};
}

// Arguments: quality, weather (0 clear, 1 rain, 2 snow).
void BM_EffectsFrame(benchmark::State& state) {
    eng::Renderer renderer;
    if (!start_renderer(state, renderer)) return;
    eng::RenderSettings s;
    s.quality = static_cast<int>(state.range(0));
    renderer.set_settings(s);
    eng::SceneTree tree;
    auto* world = tree.root()->add<eng::World3D>("World");
    City city = build_city(*world, world->world(), CityParams{});
    setup_effects(world->world().environment, *city.camera);
    auto* rider = world->add<eng::Node3D>("Rider");
    std::vector<eng::Particles3D*> emitters;
    int weather = static_cast<int>(state.range(1));
    if (weather == 1) emitters.push_back(eng::add_rain(*rider));
    if (weather == 2) emitters.push_back(eng::add_snow(*rider));
    // A few ambient effects a street ahead, as a district's file places them.
    for (int i = 0; i < 4; ++i) {
        float z = 30.0f - 18.0f * static_cast<float>(i);
        float x = city.street_x + (i % 2 ? 3.0f : -3.0f);
        emitters.push_back(eng::add_ambient_particles(*world, eng::AmbientKind::Steam, {x, 0, z}));
        emitters.push_back(
            eng::add_ambient_particles(*world, eng::AmbientKind::Fountain, {-x, 0.9f, z - 6}));
        emitters.push_back(
            eng::add_ambient_particles(*world, eng::AmbientKind::Sparks, {x, 1.2f, z - 12}));
    }
    // The weather has been falling for a while when timing starts.
    for (auto* e : emitters)
        e->simulate(2.0f);
    glm::ivec2 size = bench_window().drawable_size();
    int frame = 0;
    time_frames(
        state, renderer,
        [&] {
            ride_camera(city, frame++);
            glm::vec3 cam = city.camera->position();
            rider->set_position({city.street_x, 0.0f, cam.z - 4.5f});
            for (auto* e : emitters)
                e->simulate(FRAME_DT);
            renderer.draw(world->world(), size);
        },
        "effects_q" + std::to_string(s.quality) + "_" + WEATHER[weather]);
}

BENCHMARK(BM_EffectsFrame)
    ->ArgNames({"quality", "weather"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Iterations(BENCH_FRAMES)
    ->Unit(benchmark::kMillisecond);

}  // namespace
