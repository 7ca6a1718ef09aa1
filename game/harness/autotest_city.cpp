// The autotest's city life: a vehicle left in a no-parking zone is towed.
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/harness/autotest.h"
#include "game/world/world.h"

namespace game {

namespace {
constexpr float TOW_AWAY = 9.0f;  // m from the vehicle: past the 6 m the tow minds
}  // namespace

void Autotest::plan_city() {
    // The district's zones are known once its scene is up.
    script_.now("towing: find a zone", [this] {
        const auto& zones = Game::get().level.layout.district.zones;
        if (zones.empty())
            eng::log_info("autotest: no no-parking zone in " + Game::get().district());
        else
            plan_towing(zones.front().center());
    });
}

void Autotest::plan_towing(glm::vec3 zone) {
    auto fines = std::make_shared<double>(0.0);
    mount();
    ride_to(
        "towing: ride into a no-parking zone", [zone] { return zone; }, 1.5f);
    get_off();
    script_.now("towing: leave it", [fines] { *fines = Game::get().get_num({"stats", "fines"}); });
    walk_away("towing: walk away", TOW_AWAY);
    script_.wait(27.0);
    script_.now("towing: towed", [this, fines, zone] {
        World& w = *world();
        // The fines count what was fined, however little the wallet held.
        const double paid = Game::get().get_num({"stats", "fines"}) - *fines;
        const bool moved =
            w.parked.body && glm::distance(w.parked.body->global_position(), zone) > 5.0f;
        checks_.check("towing: left 25 s in a zone, the vehicle is towed", moved,
                      moved ? "moved" : "still there", "at the garage");
        checks_.near("towing: the tow is a fine of 15", paid, 15.0, 1e-6);
    });
}

}  // namespace game
