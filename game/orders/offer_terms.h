#pragma once
// The terms an offer is made on: its fee, its time limit and the risk the
// phone shows. Kept apart from the drawing of offers so the fee rules can be
// checked one condition at a time.
#include <string>
#include <string_view>

#include "game/core/orders_data.h"

namespace game {

// The moment an offer is made.
struct OfferMoment {
    double hour = 8.0;
    bool night = false;
    double rain = 0.0;
    double snow_cover = 0.0;
};

// The nearest multiple of 0.5 (halves away from zero): fees and tips are
// paid in half coins.
double round_half_coin(double amount);

// Base and distance pay, the restaurant's and the item's factors, the floor
// (floor 3 pays the plain fee, 0 pays 0.8 of it, 9 pays 1.4), then the
// night, rain, snow and rush-hour surcharges, rounded to half a coin.
double offer_pay(const OrderRules& rules, double rest_price, double item_price, double dist,
                 int floor, const OfferMoment& at);

// Seconds from acceptance to delivery: base, distance, 5 s a floor and the
// kitchen's quickest cooking.
double offer_limit(const OrderRules& rules, double dist, int floor, double cook_min);

// "высокий" for food that breaks, melts or scalds or a long way, "средний"
// for drinks, cold food or a fair way, else "низкий".
std::string offer_risk(std::string_view kind, double dist);

}  // namespace game
