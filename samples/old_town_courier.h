/*
 * Sets up the district and its courier for the viewing samples and advances them one drawn frame
 * at a time. open() loads the level data, starts the app and renderer, then builds level, clock,
 * player and rig in that order, because the later ones are handed the earlier. The nodes belong to
 * the tree; the raw pointers to them are null until open() has made them. step() hands its picture
 * path to the render callback through `shot`.
 */
#pragma once
// For the samples that watch the courier: the Old Town built from its
// district files, the clock stopped at an hour, and the courier at the
// district's start with its camera rig, drawn into a window or off screen.
#include <cstdio>
#include <glm/trigonometric.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/app/app.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/scene/world3d.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/courier_rig.h"
#include "game/courier/player.h"
#include "game/level/level.h"

namespace sample {

struct SceneOptions {
    const char* title = "courier";
    int width = 1280, height = 720;
    bool offscreen = false;
    int quality = 0;
    float render_scale = 0.5f, hour = 12.0f;
    bool rain = false, snow = false;
};

class OldTownCourier {
  public:
    // False (with a line on stderr) when the district or the window fails.
    bool open(const SceneOptions& o) {
        game::Game& g = game::Game::get();
        // Set before loading, so that the level data is read for this district.
        g.state["district"] = "old_town";
        g.load_level_data();
        if (!g.level_refusal().empty()) {
            std::fprintf(stderr, "%s\n", g.level_refusal().c_str());
            return false;
        }
        eng::AppConfig cfg;
        cfg.title = o.title;
        cfg.width = o.width;
        cfg.height = o.height;
        cfg.mode = o.offscreen ? eng::AppMode::Offscreen : eng::AppMode::Windowed;
        if (!app.init(cfg) || !renderer.init()) return false;
        renderer.set_settings(
            {.quality = o.quality, .shadows = true, .render_scale = o.render_scale});
        g.settings.quality = o.quality;

        auto root = std::make_unique<eng::World3D>("OldTown");
        // Provided before any child is added, so the nodes below can find it. The world gets a
        // pointer; the physics stays a member here.
        root->provide<eng::PhysicsWorld>(&physics);
        world = static_cast<eng::World3D*>(tree.set_scene(std::move(root)));
        level = world->add<game::Level>();
        level->build(g.layout);
        level->add_plates(g.orders_data.value("doors", eng::Json::array()));
        level->apply_quality(o.quality);

        day = world->add<game::DayNight>();
        // A stopped clock keeps the hour from the options for the whole run.
        day->running = false;
        day->hour = o.hour;
        day->setup(level, g.level.layout.lighting);
        day->set_snow_day(o.snow);
        // Value and target are set together, so the rain neither fades in nor out. apply() follows
        // once hour, snow and rain are all in place.
        day->rain = day->rain_target = o.rain ? 1.0f : 0.0f;
        day->apply();

        player = world->add<game::Player>();
        const game::Spot& spot = g.level.population.player;
        // Player and rig get the addresses of `started` and `battery`, and the render callback
        // below holds `this`, so the object must stay where it is after open(). A sample can flip
        // `started` later and they see it.
        player->setup({.level = level, .daynight = day, .started = &started, .battery = &battery},
                      spot.pos, glm::degrees(spot.yaw));
        day->set_follow(player);
        rig = world->add<game::CourierRig>();
        rig->setup(*player, {.level = level, .started = &started, .battery = &battery});
        // Watched, not heard.
        rig->animator().sounds = {[](std::string_view, float, float) {},
                                  [](std::string_view, float, float) {}};
        app.set_render([this] {
            renderer.draw(world->world(), app.drawable_size());
            if (!shot.empty()) app.save_screenshot(shot);
        });
        return true;
    }

    // One frame; with `picture` set, saved there.
    void step(const std::string& picture = {}) {
        // Set for a single step: left in place, the path would make the next frame overwrite the
        // picture.
        shot = picture;
        app.step(tree);
        shot.clear();
    }

    // Members are destroyed in reverse order, so the tree and its nodes go before the physics,
    // renderer and app they use. Keep this order.
    eng::App app;
    eng::Renderer renderer;
    eng::PhysicsWorld physics;
    eng::SceneTree tree;
    eng::World3D* world = nullptr;
    game::Level* level = nullptr;
    game::DayNight* day = nullptr;
    game::Player* player = nullptr;
    game::CourierRig* rig = nullptr;
    bool started = false;
    double battery = 100.0;

  private:
    std::string shot;
};

}  // namespace sample
