// Shows what the courier's camera sees in the Old Town: behind the courier
// on foot and riding, with the courier's back to a house wall, and with a
// tree between camera and courier. Saves one picture of each.
//
//   courier_camera_view [--out DIR] [--size WxH] [--offscreen]
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <optional>
#include <string>

#include "engine/app/app.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/scene/world3d.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/courier_camera.h"
#include "game/courier/courier_rig.h"
#include "game/courier/player.h"
#include "game/level/level.h"
#include "game/models/vehicles.h"

namespace {

struct Options {
    std::string out = "camera_view";
    bool offscreen = false;
    int width = 960, height = 540;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--out")
            o.out = next();
        else if (a == "--offscreen")
            o.offscreen = true;
        else if (a == "--size")
            std::sscanf(next(), "%dx%d", &o.width, &o.height);
        else
            return false;
    }
    return true;
}

// A house wall near `from`: the nearest hit of eight level rays at chest
// height, with the way out of it.
struct Wall {
    glm::vec3 at, normal;
};
std::optional<Wall> wall_near(const eng::PhysicsWorld& physics, glm::vec3 from) {
    std::optional<Wall> best;
    float best_d = 1e9f;
    for (int i = 0; i < 16; ++i) {
        float a = static_cast<float>(i) * glm::two_pi<float>() / 16.0f;
        glm::vec3 o = from + glm::vec3(0.0f, 1.2f, 0.0f);
        auto hit = physics.ray(o, o + glm::vec3(std::sin(a), 0.0f, std::cos(a)) * 40.0f, 1);
        if (hit && glm::distance(hit->point, o) < best_d && std::abs(hit->normal.y) < 0.3f) {
            best_d = glm::distance(hit->point, o);
            best = Wall{hit->point, glm::normalize(glm::vec3(hit->normal.x, 0.0f, hit->normal.z))};
        }
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::fprintf(stderr, "usage: courier_camera_view [--out DIR] [--size WxH] [--offscreen]\n");
        return 2;
    }
    game::Game& g = game::Game::get();
    g.state["district"] = "old_town";
    g.load_level_data();
    if (!g.level_refusal().empty()) {
        std::fprintf(stderr, "%s\n", g.level_refusal().c_str());
        return 1;
    }
    eng::AppConfig cfg;
    cfg.title = "courier camera";
    cfg.width = opt.width;
    cfg.height = opt.height;
    cfg.mode = opt.offscreen ? eng::AppMode::Offscreen : eng::AppMode::Windowed;
    eng::App app;
    if (!app.init(cfg)) return 1;
    eng::Renderer renderer;
    if (!renderer.init()) return 1;
    renderer.set_settings({.quality = 1, .shadows = true, .render_scale = 1.0f});
    g.settings.quality = 1;

    eng::SceneTree tree;
    eng::PhysicsWorld physics;
    auto root = std::make_unique<eng::World3D>("OldTown");
    root->provide<eng::PhysicsWorld>(&physics);
    auto* world = static_cast<eng::World3D*>(tree.set_scene(std::move(root)));
    auto* level = world->add<game::Level>();
    level->build(g.layout);
    level->apply_quality(1);
    auto* day = world->add<game::DayNight>();
    day->running = false;
    day->hour = 11.0f;
    day->setup(level, g.level.layout.lighting);
    day->apply();

    bool started = true;
    double battery = 80.0;
    auto* player = world->add<game::Player>();
    const game::Spot& spot = g.level.population.player;
    player->setup({.level = level, .daynight = day, .started = &started, .battery = &battery},
                  spot.pos, glm::degrees(spot.yaw));
    day->set_follow(player);
    auto* rig = world->add<game::CourierRig>();
    rig->setup(*player, {.level = level, .started = &started, .battery = &battery});
    // Watched, not heard.
    rig->animator().sounds = {[](std::string_view, float, float) {},
                              [](std::string_view, float, float) {}};

    std::string shot;
    app.set_render([&] {
        renderer.draw(world->world(), app.drawable_size());
        if (!shot.empty()) app.save_screenshot(shot);
    });
    std::filesystem::create_directories(opt.out);
    auto run = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i)
            app.step(tree);
    };
    auto take = [&](const std::string& name) {
        shot = (std::filesystem::path(opt.out) / (name + ".png")).string();
        app.step(tree);
        shot.clear();
        const game::CourierCamera& c = rig->camera();
        std::printf("%-10s camera %.2f m back (wanted %.2f), swing %.2f rad, faded props %zu\n",
                    name.c_str(), c.cam_dist, c.cam_len, c.cam_avoid, rig->fader().faded_count());
    };
    auto place = [&](glm::vec3 at, float heading) {
        player->set_global_position(at + glm::vec3(0.0f, 0.2f, 0.0f));
        player->heading = heading;
        player->character().set_velocity(glm::vec3(0.0f));
        rig->camera().reset_camera();
        rig->camera().set_global_position(rig->camera().head_point());
    };

    // On foot, walking off from the start.
    eng::Input::get().add_action("move_forward");
    eng::Input::get().press("move_forward");
    run(2.0);
    eng::Input::get().release("move_forward");
    take("foot");

    // Riding the bicycle down the street.
    player->take_vehicle("bicycle", game::Vehicles::make("bicycle"));
    player->autopilot = {{46.0f, 0.0f, 38.0f}, {72.0f, 0.0f, 38.0f}, {80.0f, 0.0f, 30.0f}};
    run(5.0);
    take("riding");
    player->autopilot.clear();
    player->drop_vehicle();

    // Back to a house wall, standing still: the camera pulls in and swings.
    if (auto wall = wall_near(physics, spot.pos)) {
        glm::vec3 at = wall->at + wall->normal * 0.9f;
        at.y = level->ground_height(at);
        place(at, std::atan2(wall->normal.x, wall->normal.z));
        run(0.3);
        take("wall_near");
        run(2.0);
        take("wall_swung");
    }

    // A tree between camera and courier: the one nearest the start.
    const game::FadeItem* tree_item = nullptr;
    for (const game::FadeItem& item : level->fade_items)
        if (item.asset.find("tree") != std::string::npos &&
            (!tree_item || glm::distance(item.aabb.center(), spot.pos) <
                               glm::distance(tree_item->aabb.center(), spot.pos)))
            tree_item = &item;
    if (tree_item) {
        glm::vec3 c = tree_item->aabb.center();
        glm::vec3 dir = glm::normalize(glm::vec3(spot.pos.x - c.x, 0.0f, spot.pos.z - c.z));
        glm::vec3 at = c + dir * 3.0f;
        at.y = level->ground_height(at);
        place(at, std::atan2(dir.x, dir.z));
        run(0.5);
        take("tree_faded");
    }
    return 0;
}
