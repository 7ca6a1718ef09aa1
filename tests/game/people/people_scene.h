#pragma once
// A running scene for People: a physics and a render world, a level built
// from a small ASCII grid (2 m cells), the route finder over it, a clock
// that does not run by itself, a courier standing where a test puts it, a
// parked vehicle, and the notifications People gave.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/render_world.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/level/level.h"
#include "game/level/nav.h"
#include "game/models/vehicle_model.h"
#include "game/models/vehicles.h"
#include "game/people/people.h"
#include "tests/game/support/courier_stage.h"

namespace game::test {

// `n` × `n` cells of 2 m, all `code`, centred on the origin.
inline std::vector<std::string> square_of(char code, int n = 90) {
    return std::vector<std::string>(static_cast<size_t>(n),
                                    std::string(static_cast<size_t>(n), code));
}

inline Npc npc(glm::vec3 home, std::string behaviour = "", MinMax schedule = {0.0, 24.0},
               float radius = 0.0f) {
    Npc n;
    n.pos = home;
    n.model = "tourist";
    n.behaviour = std::move(behaviour);
    n.schedule = schedule;
    n.radius = radius;
    return n;
}

inline Officer post(glm::vec3 at, float see_radius = 15.0f) {
    Officer o;
    o.pos = at;
    o.behaviour = "post";
    o.see_radius = see_radius;
    return o;
}

class PeopleScene : public CourierStage {
  protected:
    void SetUp() override {
        CourierStage::SetUp();
        day->hour = 12.0;
        put_courier(0.0f, 0.0f);
        body = tree.current_scene()->add<eng::Node3D>("ParkedBody");
        links.started = &started;
        links.player = player;
        links.daynight = day;
        links.parked = &parked;
        links.rivals_active = [this] { return rivals_on; };
    }

    // The level from `rows` (2 m cells, the grid centred on the origin) and
    // the route finder over it.
    void ground(const std::vector<std::string>& rows) {
        const float half = static_cast<float>(rows.size());  // rows × 2 m / 2
        lay_ground(rows, {-half, 0.0f, half});
        links.level = level;
        links.nav = nav.get();
    }

    People& make() {
        people = tree.current_scene()->add<People>();
        people->rng().set_seed(11);
        people->setup(district, links);
        people->vehicle_stolen.connect([this](VehicleModel* m) { stolen.push_back(m); });
        people->vehicle_returned.connect([this](VehicleReturn& r) {
            returns.push_back({r.model.get(), r.kind, r.caught, r.pos});
            kept.push_back(std::move(r.model));
        });
        people->banner.connect([this](std::string title, std::string text) {
            banners.push_back({title, text});
        });
        people->sound.connect([this](std::string name, float volume, float pitch) {
            sounds.push_back({name, volume, pitch});
        });
        return *people;
    }

    // Frames of 1/60 s for `seconds`, started.
    void run(double seconds) {
        started = true;
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i)
            tree.frame(1.0 / 60.0);
    }
    void put_courier(float x, float z) { player->set_position({x, 0.0f, z}); }

    // A vehicle of `kind` parked at (x, z), as the play scene would hold it.
    VehicleModel* park(const std::string& kind, float x, float z) {
        body->set_position({x, 0.0f, z});
        auto* model = static_cast<VehicleModel*>(body->add_child(Vehicles::make(kind)));
        parked = {model, kind, glm::vec3(x, 0.0f, z), false};
        return model;
    }

    size_t spawned() const {
        size_t n = 0;
        for (const Pedestrian& p : people->pedestrians)
            if (p.node) ++n;
        return n;
    }
    double money() const { return Game::get().get_num({"money"}); }
    double fines() const { return Game::get().get_num({"stats", "fines"}); }

    struct Return {
        VehicleModel* model;
        std::string kind;
        bool caught;
        glm::vec3 pos;
    };
    struct Sound {
        std::string name;
        float volume, pitch;
    };

    eng::Node3D* body = nullptr;
    People* people = nullptr;
    DistrictData district;
    PeopleLinks links;
    ParkedSight parked;
    bool started = false;
    bool rivals_on = false;
    std::vector<VehicleModel*> stolen;
    std::vector<Return> returns;
    std::vector<std::unique_ptr<VehicleModel>> kept;
    std::vector<std::pair<std::string, std::string>> banners;
    std::vector<Sound> sounds;

  private:
};

}  // namespace game::test
