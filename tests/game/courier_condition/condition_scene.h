#pragma once
// The courier's test scene with what the safety checks need besides: houses
// that belong to the level (only those count as indoors), a hand-set clock
// for the hints, and a recorder for the stuck rescue's call to dismount.
#include <memory>

#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/physics_body_3d.h"
#include "tests/game/courier/courier_scene.h"

namespace game::test {

class ConditionScene : public CourierScene {
  public:
    void build(const Grid& grid, glm::vec3 start, float yaw_deg, const std::string& kind = "") {
        CourierScene::build(grid, start, yaw_deg, kind);
        now = 0.0;
        player->hints.clock = [this] { return now; };
        player->dismount_wanted.connect([this] {
            ++dismount_calls;
            if (dismount_parks) parked = player->dismount();
        });
    }

    // A solid house of the level from corner lo to hi.
    void add_house(glm::vec3 lo, glm::vec3 hi) {
        auto* house = level->add<eng::StaticBody3D>("House", Level::WORLD_LAYER, 0);
        house->set_position((lo + hi) * 0.5f);
        house->add<eng::CollisionShape3D>("Shape", eng::Shape::box(hi - lo));
    }

    int count_toast(const std::string& text) const {
        int n = 0;
        for (const auto& t : rec.toasts)
            n += t.first == text;
        return n;
    }

    double now = 0.0;  // the hints' clock, seconds
    int dismount_calls = 0;
    bool dismount_parks = true;  // answer the rescue as World does
    std::unique_ptr<VehicleModel> parked;
};

}  // namespace game::test
