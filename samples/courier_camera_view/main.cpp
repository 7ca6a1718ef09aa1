// Shows what the courier's camera sees in the Old Town: behind the courier
// on foot and riding, with the courier's back to a house wall, with a tree
// between camera and courier, riding under the couriers' cafe's awning,
// walking back toward the camera by the cafe, and looking up with its back
// to the embankment's parapet. Saves one picture of each.
//
//   courier_camera_view [--out DIR] [--size WxH] [--offscreen]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "game/courier/courier_camera.h"
#include "game/models/vehicles.h"
#include "samples/old_town_courier.h"
#include "samples/view_options.h"

namespace {

struct Options : sample::ViewOptions {
    Options() {
        out = "camera_view";
        width = 960;
        height = 540;
    }
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i)
        if (!sample::read_view_option(argc, argv, i, o)) return false;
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
    sample::OldTownCourier scene;
    if (!scene.open({.title = "courier camera",
                     .width = opt.width,
                     .height = opt.height,
                     .offscreen = opt.offscreen,
                     .quality = 1,
                     .render_scale = 1.0f,
                     .hour = 11.0f}))
        return 1;
    scene.started = true;
    scene.battery = 80.0;
    game::Player* player = scene.player;
    game::CourierRig* rig = scene.rig;
    game::Level* level = scene.level;
    const game::Spot& spot = game::Game::get().level.population.player;
    std::filesystem::create_directories(opt.out);
    auto run = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i)
            scene.step();
    };
    auto take = [&](const std::string& name) {
        scene.step((std::filesystem::path(opt.out) / (name + ".png")).string());
        const game::CourierCamera& c = rig->camera();
        std::printf(
            "%-15s camera %.2f m back (wanted %.2f), swing %.2f rad, rise %.2f rad, faded props "
            "%zu\n",
            name.c_str(), c.cam_dist, c.cam_len, c.cam_avoid, c.cam_rise,
            rig->fader().faded_count());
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
    if (auto wall = wall_near(scene.physics, spot.pos)) {
        glm::vec3 at = wall->at + wall->normal * 0.9f;
        at.y = level->ground_height(at);
        place(at, std::atan2(wall->normal.x, wall->normal.z));
        run(0.3);
        take("wall_near");
        run(2.0);
        take("wall_swung");
    }

    // Riding along the couriers' cafe close to its front, under the awning.
    player->take_vehicle("bicycle", game::Vehicles::make("bicycle"));
    place({26.0f, 0.0f, 29.0f}, -glm::half_pi<float>());
    player->autopilot = {{4.0f, 0.0f, 29.0f}};
    for (int i = 0; i < 600 && player->global_position().x > 13.0f; ++i)
        scene.step();
    take("awning_ride");
    player->autopilot.clear();
    player->drop_vehicle();

    // On foot in front of the cafe, facing the street, walking back toward
    // the camera and the cafe's front.
    place({12.0f, 0.0f, 31.5f}, 0.0f);
    run(0.5);
    eng::Input::get().add_action("move_back");
    eng::Input::get().press("move_back");
    run(1.2);
    eng::Input::get().release("move_back");
    take("awning_back");

    // The back to the embankment's parapet, looking up: the camera goes
    // over the parapet instead of behind it.
    place({22.5f, 0.0f, -81.6f}, 0.0f);
    rig->camera().look_mouse({0.0f, -250.0f});
    run(1.5);
    take("parapet_look_up");

    // A tree between camera and courier: the slimmest, so that the camera
    // stands clear of it on the far side.
    const game::FadeItem* tree_item = nullptr;
    auto width = [](const game::FadeItem& f) { return std::max(f.aabb.size().x, f.aabb.size().z); };
    for (const game::FadeItem& item : level->fade_items)
        if (item.asset.find("tree") != std::string::npos &&
            (!tree_item || width(item) < width(*tree_item)))
            tree_item = &item;
    if (tree_item) {
        glm::vec3 c = tree_item->aabb.center();
        glm::vec3 dir = glm::normalize(glm::vec3(spot.pos.x - c.x, 0.0f, spot.pos.z - c.z));
        glm::vec3 at = c + dir * (width(*tree_item) * 0.5f + 1.0f);
        at.y = level->ground_height(at);
        place(at, std::atan2(dir.x, dir.z));
        run(0.5);
        take("tree_faded");
    }
    return 0;
}
