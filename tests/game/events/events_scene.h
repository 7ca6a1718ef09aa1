#pragma once
// A running scene for Events: a street 8 m wide running along x between
// two rows of houses (2 m cells), the route finder over it with one works
// site across the street, a clock that does not run by itself, a courier
// node whose ride the tests set by hand, a battery, a few doors, and
// recorders of everything Events tells the world.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/render_world.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/events/events.h"
#include "game/level/level.h"
#include "game/level/nav.h"
#include "tests/game/support/courier_stage.h"

namespace game::test {

inline EventDef event_def(std::string id, std::vector<double> weight = {1.0},
                          std::optional<double> duration = std::nullopt) {
    EventDef d;
    d.id = id;
    d.title = "T:" + id;
    d.text = "X:" + id;
    d.weight = std::move(weight);
    d.duration = duration;
    return d;
}

inline Door door_on_ground(std::string id, float x, float z) {
    Door d;
    d.id = std::move(id);
    d.pos = {x, 0.0f, z};
    return d;
}

class EventsScene : public CourierStage {
  public:
    // 30 × 10 cells: x from -30 to 30, z from -10 to 10; the street is z
    // -4 ... 4, the works site x -3 ... 3 across all of it.
    static constexpr int COLS = 30, ROWS = 10;

  protected:
    void SetUp() override {
        CourierStage::SetUp();
        Game::get().state["chapter"] = 2;
        Game::get().state["tutorial"] = 5;
        Game::get().state["day"] = 1;
        day->hour = 12.0;
        street();
        district.layout.markers.push_back(
            {.name = "MARK_roadblock", .rect = GroundRect::from_xz(-3.0f, -6.0f, 3.0f, 6.0f)});
        district.orders.doors = {door_on_ground("a", 20.0f, 5.0f), door_on_ground("b", 24.0f, 5.0f),
                                 door_on_ground("c", 29.0f, 5.0f)};
        links = {.nav = nav.get(),
                 .daynight = day,
                 .player = player,
                 .started = &started,
                 .battery = &battery};
    }

    void street() {
        std::vector<std::string> rows;
        for (int j = 0; j < ROWS; ++j)
            rows.emplace_back(COLS, j >= 3 && j <= 6 ? 'a' : 'h');
        lay_ground(rows, {-COLS, 0.0f, ROWS});
    }

    // Events over `list` (and whatever the test put in `district`).
    Events& make(std::vector<EventDef> list = {}) {
        if (!list.empty()) district.events.events = std::move(list);
        events = tree.current_scene()->add<Events>();
        events->setup(district, links);
        events->toast.connect([this](std::string t, float s) { toasts.push_back({t, s}); });
        events->banner.connect([this](std::string t, std::string x) { banners.push_back({t, x}); });
        events->sound.connect([this](std::string n, float v, float p) {
            sounds.push_back({n, v, p});
        });
        events->refresh_gps.connect([this] { ++gps_refreshes; });
        return *events;
    }

    void ride(const std::string& kind, float speed) {
        player->mode = mode_of(Game::get().veh(kind).mode);
        player->vehicle_kind = kind;
        player->speed = speed;
    }

    // Frames of 1/60 s for `seconds`, started.
    void run(double seconds) {
        started = true;
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i)
            tree.frame(1.0 / 60.0);
    }
    // Runs until the next draw is due and one more frame, so it happens.
    void run_to_draw() { run(events->timer.left + 1.0 / 60.0); }

    // Whether a bicycle gets along the street from one end to the other.
    bool street_open() {
        return nav->reaches({-26.0f, 0.0f, 0.0f}, {26.0f, 0.0f, 0.0f}, NavMode::Bicycle);
    }

    std::shared_ptr<Order> order_to(const Door& door) {
        auto o = std::make_shared<Order>();
        o->door = door;
        o->cook_left = 20.0;
        return o;
    }

    struct Toast {
        std::string text;
        float seconds;
    };
    struct Sound {
        std::string name;
        float volume, pitch;
    };

    Events* events = nullptr;
    DistrictData district;
    EventsLinks links;
    bool started = false;
    double battery = 80.0;
    std::vector<Toast> toasts;
    std::vector<std::pair<std::string, std::string>> banners;
    std::vector<Sound> sounds;
    int gps_refreshes = 0;
};

}  // namespace game::test
