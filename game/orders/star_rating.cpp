#include "game/orders/star_rating.h"

#include <algorithm>
#include <cmath>

namespace game {

int delivery_stars(const StarTerms& t) {
    // Every term is a whole number of tenths, so the sum is counted in
    // tenths: a sum of reals could land a hair under a half and round down.
    int tenths = 50;
    if (t.late) {
        // Each started fifth of the limit past it costs a star; past five
        // stars more it makes no difference.
        const double fifths = std::floor(std::max(0.0, t.over) / 0.2);
        tenths -= 10 * (1 + static_cast<int>(std::min(fifths, 5.0)));
    }
    if (t.condition < 70.0) tenths -= 10;
    if (t.condition < 40.0) tenths -= 10;
    const bool keeps_temp =
        t.kind == "hot" || t.kind == "frozen" || t.kind == "cold" || t.kind == "drink_hot";
    if (keeps_temp && t.temp < 35.0) tenths -= 10;
    if (t.wet > 50.0) tenths -= 5;
    const bool capricious = t.trait == "capricious";
    if (t.reply == "polite") tenths += 3;
    if (t.reply == "funny") tenths += capricious ? -3 : 5;
    if (t.reply == "curt") tenths -= 10;
    if (t.reply == "door") tenths += t.trait == "leave_at_door" ? 3 : -3;
    if (capricious && t.fault_found) tenths -= t.reply == "polite" ? 5 : 10;
    if (t.trait == "no_call" && t.called) tenths -= 10;
    // Halves away from zero.
    const int stars = tenths >= 0 ? (tenths + 5) / 10 : -((-tenths + 5) / 10);
    return std::clamp(stars, 1, 5);
}

}  // namespace game
