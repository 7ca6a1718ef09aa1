/*
 * Works out fee, time limit and risk from the arguments alone, with no state kept between calls.
 */
#include "game/orders/offer_terms.h"

#include <cmath>

namespace game {

double round_half_coin(double amount) {
    // 7.3 doubles to 14.6, rounds to 15 and comes back as 7.5.
    return std::round(amount * 2.0) / 2.0;
}

double offer_pay(const OrderRules& rules, double rest_price, double item_price, double dist,
                 int floor, const OfferMoment& at) {
    double pay = rules.base_pay + rules.pay_per_100m * dist / 100.0;
    pay *= rest_price * item_price * (0.8 + 0.2 * floor / 3.0);
    // Surcharges multiply: a 0.2 night and a 0.1 rain bonus together give 1.32.
    if (at.night) pay *= 1.0 + rules.night_bonus;
    if (at.rain > 0.4) pay *= 1.0 + rules.rain_bonus;
    if (at.snow_cover > 0.5) pay *= 1.0 + 1.2 * rules.rain_bonus;
    // A window includes its start but not its end; overlapping windows each add their bonus.
    for (const MinMax& rush : rules.rush_hours)
        if (at.hour >= rush.min && at.hour < rush.max) pay *= 1.0 + rules.rush_bonus;
    return round_half_coin(pay);
}

double offer_limit(const OrderRules& rules, double dist, int floor, double cook_min) {
    return rules.time_base_s + rules.time_per_100m_s * dist / 100.0 + 5.0 * floor + cook_min;
}

std::string offer_risk(std::string_view kind, double dist) {
    // Tested first, so a plain drink going 170 m is "высокий", not "средний".
    if (kind == "fragile" || kind == "frozen" || kind == "drink_hot" || dist > 160.0)
        return "высокий";
    if (kind == "drink" || kind == "cold" || dist > 100.0) return "средний";
    return "низкий";
}

}  // namespace game
