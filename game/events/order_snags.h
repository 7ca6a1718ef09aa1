#pragma once
// The hidden snags a random event plants on the next accepted order: a
// late kitchen, a map pin on the wrong house, a customer who does not
// answer, a broken intercom, a broken lift. Each only sets the order's own
// fields; the counter, the GPS, the door and the stairwell act on them.
#include <optional>
#include <vector>

#include "game/core/orders_data.h"
#include "game/events/event_rules.h"
#include "game/orders/order.h"

namespace game {

// Seconds a late kitchen adds to the cooking.
inline constexpr double KITCHEN_DELAY_S = 45.0;
// A wrong pin must be far enough from the real door to be noticed.
inline constexpr float WRONG_PIN_MIN_M = 6.0f;

// The other door nearest to `door` on the ground plane that is farther than
// WRONG_PIN_MIN_M from it (the earlier in the list on a tie); none when no
// door is that far.
std::optional<Door> wrong_pin(const Door& door, const std::vector<Door>& doors);

// Sets the snag of `kind` on the order; other kinds leave it alone.
void plant_snag(Order& order, EventKind kind, const std::vector<Door>& doors);

}  // namespace game
