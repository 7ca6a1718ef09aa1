#pragma once
// Money is a real amount, but the player only ever sees whole coins. Every
// place that shows an amount rounds it this one way (halves away from zero),
// so an offer, the order card, the result and the wallet never disagree.
#include <cmath>

namespace game {

inline int coins(double amount) {
    return static_cast<int>(std::lround(amount));
}

}  // namespace game
