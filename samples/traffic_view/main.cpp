// Builds the Old Town, runs its traffic for some simulated seconds and
// saves pictures along the way: the tram on the avenue, a crossing while
// the cars wait at red, seen from the street and from above, one traffic
// light at red and at green, and a queue behind a courier standing in the
// lane.
//
//   traffic_view [--hour H] [--offscreen] [--out DIR] [--size WxH]
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/world3d.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/level/level.h"
#include "game/models/chars.h"
#include "game/traffic/traffic.h"
#include "samples/view_options.h"

namespace {

struct Options : sample::ViewOptions {
    Options() { out = "traffic_view"; }
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i)
        if (!sample::read_view_option(argc, argv, i, o)) return false;
    return true;
}

struct Shot {
    std::string name;
    double at;  // traffic clock, seconds
    glm::vec3 eye, target;
    // Wait on from `at` for a car stopped at a red light, and look at it.
    bool at_waiting_car = false;
};

// Where the pictures are taken, in the Old Town's streets: the avenue runs
// along x with its lanes at z 44 and 36 and the tram between them, and the
// cafe crossing spans x 22 ... 26; the light at (68.6, 33.2) shows the
// east crossing (red from 21 s to 36 s of its 38 s cycle, offset 17 s).
const std::vector<Shot> SHOTS = {
    {"tram", 12.0, {-30, 5, 60}, {-8, 1.5f, 40}},
    {"crossing_red", 20.0, {}, {}, true},
    {"light_red", 20.5, {74, 3.2f, 31}, {68.6f, 2.4f, 33.2f}},
    {"crossing_top", 26.0, {24, 45, 58}, {24, 0, 40}},
    {"light_green", 27.0, {74, 3.2f, 31}, {68.6f, 2.4f, 33.2f}},
    {"courier_in_lane", 40.0, {-66, 4, 56}, {-92, 0.5f, 44}},
};
const glm::vec3 COURIER_AT{-90, 0, 44};

// A car standing before a crossing that is not green, and that crossing.
std::optional<std::pair<const game::TrafficCar*, const game::CrossingLight*>> waiting_car(
    game::Traffic& traffic) {
    for (const game::TrafficCar* car : traffic.cars()) {
        if (car->motion.v > 0.0f) continue;
        const game::Lane& lane = traffic.lanes()[car->motion.lane];
        for (const game::CrossingLight& c : traffic.crossings())
            if (traffic.light_state(c) != game::LightState::Green &&
                c.stop_rect().contains(lane.at(car->motion.s + 3.0f).pos))
                return std::make_pair(car, &c);
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: traffic_view [--hour H] [--offscreen] [--out DIR] [--size WxH]\n");
        return 2;
    }
    game::Game& g = game::Game::get();
    g.load_level_data();
    if (!g.level.ok()) {
        std::fprintf(stderr, "%s\n", g.level_refusal().c_str());
        return 1;
    }

    eng::AppConfig cfg;
    cfg.title = "traffic view";
    cfg.width = opt.width;
    cfg.height = opt.height;
    cfg.mode = opt.offscreen ? eng::AppMode::Offscreen : eng::AppMode::Windowed;
    cfg.vsync = false;
    eng::App app;
    if (!app.init(cfg)) return 1;
    eng::Renderer renderer;
    if (!renderer.init()) return 1;
    renderer.set_settings({.quality = 1, .shadows = true, .render_scale = 1.0f});

    eng::SceneTree tree;
    eng::PhysicsWorld physics;
    auto root = std::make_unique<eng::World3D>("District");
    root->provide<eng::PhysicsWorld>(&physics);
    auto* world = static_cast<eng::World3D*>(tree.set_scene(std::move(root)));
    auto* level = world->add<game::Level>();
    level->build(g.layout);
    level->apply_quality(1);

    auto* day = world->add<game::DayNight>();
    day->running = false;
    day->hour = opt.hour;
    day->setup(level, g.level.layout.lighting);
    day->apply();

    // A courier standing in the eastbound lane, for the cars to queue behind.
    auto* courier = static_cast<eng::Node3D*>(world->add_child(game::Chars::courier()));
    courier->set_position(COURIER_AT);
    courier->set_yaw(glm::half_pi<float>());

    bool started = false;
    auto* traffic = world->add<game::Traffic>();
    traffic->rng().set_seed(11);
    traffic->setup(g.level.layout.traffic, g.level.population.traffic, level, day, started);
    traffic->set_courier(courier);
    int horns = 0, bells = 0, knocks = 0;
    traffic->sound.connect([&](std::string_view name, float) {
        if (name == "horn") ++horns;
        if (name == "tram_bell") ++bells;
    });
    traffic->knocked_down.connect([&](const game::Knockdown&) { ++knocks; });
    started = true;

    auto* cam = world->add<eng::Camera3D>("Camera");
    cam->fov = 60.0f;
    cam->far = 600.0f;
    cam->make_current();
    day->set_follow(cam);

    std::filesystem::create_directories(opt.out);
    std::string shot_path;
    app.set_render([&] {
        renderer.draw(world->world(), app.drawable_size());
        glFinish();
        if (!shot_path.empty()) app.save_screenshot(shot_path);
    });

    for (const Shot& s : SHOTS) {
        // Simulate up to a tick before the picture; the frames drawn add the rest.
        constexpr int DRAWN = 3;
        while (traffic->clock() + DRAWN * eng::SceneTree::PHYSICS_TICK < s.at - 1e-9)
            tree.frame(eng::SceneTree::PHYSICS_TICK);
        glm::vec3 eye = s.eye, target = s.target;
        if (s.at_waiting_car) {
            auto found = waiting_car(*traffic);
            for (int i = 0; !found && i < 60 * 60; ++i) {
                tree.frame(eng::SceneTree::PHYSICS_TICK);
                found = waiting_car(*traffic);
            }
            if (found) {
                // From behind the waiting car on the kerb side (the tram runs on
                // the other), over it to the crossing.
                const game::LanePoint at =
                    traffic->lanes()[found->first->motion.lane].at(found->first->motion.s);
                const glm::vec3 kerb(-at.dir.z, 0.0f, at.dir.x);
                eye = at.pos - at.dir * 14.0f + kerb * 6.0f + glm::vec3(0, 4.5f, 0);
                target = found->second->rect.center() + glm::vec3(0, 1.0f, 0);
                std::printf("waiting: %s at (%.1f, %.1f) for %s\n",
                            found->first->model().name().c_str(), at.pos.x, at.pos.z,
                            found->second->id.c_str());
            }
        }
        cam->set_position(eye);
        cam->look_at(target);
        level->set_lamps(day->is_dark(), s.target);
        for (int f = 0; f < DRAWN; ++f) {
            if (f == DRAWN - 1)
                shot_path = (std::filesystem::path(opt.out) / (s.name + ".png")).string();
            app.step(tree);
        }
        shot_path.clear();
        std::printf("%-16s t %5.1f s, %zu cars:", s.name.c_str(), traffic->clock(),
                    traffic->cars().size());
        for (const game::CrossingLight& c : traffic->crossings())
            std::printf(" %s %s", c.id.c_str(),
                        std::string(game::light_name(traffic->light_state(c))).c_str());
        std::printf("\n");
    }
    std::printf("horns %d, tram bells %d, knockdowns %d\n", horns, bells, knocks);
    return 0;
}
