#pragma once
// Checks what a district description produced, on the game's own grid and
// route finder: that every counter and door can be reached from the
// courier's start, that offers can find doors, that the shops, benches,
// thieves and road works have their points, that nothing stands in the way,
// that motor vehicles bound for the park stop at its gates, that every
// tower has its lift, guard and red markings, that no police post watches
// the start, and that the quests name things that exist. Each fault is a line in the
// report; any fault fails the build.
#include <vector>

#include "engine/core/json.h"
#include "engine/meshgen/model.h"
#include "game/level/level_grid.h"
#include "game/level/nav.h"
#include "geom.h"
#include "report.h"

namespace district_gen {

class SelfCheck {
  public:
    // A charger this close to the couriers' cafe counts as the cafe's.
    static constexpr float CHARGER_BY_CAFE_M = 15.0f;
    // Offers pick doors more than 35 m and less than 190 m from the counter.
    static constexpr float OFFER_MIN_M = 35.0f;
    static constexpr float OFFER_MAX_M = 190.0f;
    // Doors each restaurant needs in that band so offers rarely fail.
    static constexpr int OFFER_DOORS = 5;
    // A wrong pin needs another door at least this far away.
    static constexpr float WRONG_PIN_M = 6.0f;
    // Interaction points may float or sink this much over the ground.
    static constexpr float GROUND_TOLERANCE_M = 0.5f;
    // A moped or car bound for a park door stops at most this far from a gate.
    static constexpr float GATE_REACH_M = 8.0f;
    // The game turns the nearest lobby guard within this reach to the courier.
    static constexpr float GUARD_REACH_M = 12.0f;

    // `ground` is the district's ground model, checked under every
    // interaction point as well as the grid; `gates` are where the park's
    // gates stand.
    SelfCheck(const eng::Json& layout, const eng::Json& population, const eng::Json& orders,
              const std::vector<Rect>& footprints, const std::vector<glm::vec2>& gates,
              const eng::meshgen::Model& ground, Report& report);

  private:
    struct Target {
        std::string what;
        glm::vec3 pos;
        bool door;
        bool park = false;
    };
    void reachability(const std::string& when);
    void offers();
    void markers();
    void charger_by_cafe();
    void cooks();
    void obstructions(const std::vector<Rect>& footprints);
    void ground_contact(const eng::meshgen::Model& ground);
    void quests();
    void roadblocks();
    void garage_dropoff();
    void lanes();
    void park_gates(const std::vector<glm::vec2>& gates);
    void towers();
    void police();
    std::vector<glm::vec3> marker_points(const std::string& name) const;

    const eng::Json& layout_;
    const eng::Json& population_;
    const eng::Json& orders_;
    Report& report_;
    game::LevelGrid grid_;
    game::Nav nav_;
    glm::vec3 start_{0.0f};
    std::vector<Target> targets_;
};

}  // namespace district_gen
