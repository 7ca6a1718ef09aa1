// The autotest's city life: a vehicle left in a no-parking zone is towed.
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/harness/autotest.h"
#include "game/world/world.h"

namespace game {

void Autotest::plan_city() {
    const auto& zones = Game::get().level.layout.district.zones;
    if (zones.empty()) {
        eng::log_info("autotest: no no-parking zone in " + Game::get().district());
        return;
    }
    const glm::vec3 zone = zones.front().center();
    auto money = std::make_shared<double>(0.0);
    mount();
    ride_to(
        "towing: ride into a no-parking zone", [zone] { return zone; }, 1.5f);
    get_off();
    script_.now("towing: leave it", [money] { *money = Game::get().get_num({"money"}); });
    walk_to(
        "towing: walk away", [zone] { return zone + glm::vec3(9.0f, 0.0f, 0.0f); }, 1.0f);
    script_.wait(27.0);
    script_.now("towing: towed", [this, money, zone] {
        World& w = *world();
        const double paid = *money - Game::get().get_num({"money"});
        const bool moved =
            w.parked.body && glm::distance(w.parked.body->global_position(), zone) > 5.0f;
        checks_.check("towing: left 25 s in a zone, the vehicle is towed", moved,
                      moved ? "moved" : "still there", "at the garage");
        checks_.near("towing: the tow costs 15", paid, 15.0, 1e-6);
    });
}

}  // namespace game
