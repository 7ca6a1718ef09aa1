#pragma once
// The tutorial's five steps (0 ... 4; 5 and above mean it is over), the
// line that tells the newcomer what to do at each, and the first order the
// mentor hands out: a pizza to a door a short ride away that never lapses,
// with a polite customer who always tips.
#include <string>

#include "game/core/orders_data.h"
#include "game/orders/order.h"

namespace game {

inline constexpr int TUTORIAL_DONE = 5;
// The first order's door lies farther than this from the pizzeria's counter.
inline constexpr float TUTORIAL_MIN_M = 40.0f;

// `touch` names the on-screen buttons instead of the keys.
std::string tutorial_objective(int step, bool touch);
// The door nearest to the pizzeria's counter on the ground plane that is
// more than TUTORIAL_MIN_M away (the earlier in the file on a tie); null
// without a pizzeria or such a door.
const Door* tutorial_door(const OrdersData& data);
// Makes an ordinary offer the tutorial's own.
void dress_tutorial_offer(Order& o);

}  // namespace game
