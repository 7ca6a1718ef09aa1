#pragma once
// Fake active orders for the HUD's tests.
#include <string>

#include "game/orders/order.h"
#include "game/ui/hud_order.h"

namespace game::test {

// The order a GPS target points at, known to the HUD by its id.
inline OrderPtr order_with_id(int id) {
    auto o = std::make_shared<Order>();
    o->id = id;
    return o;
}

inline HudOrder carried(int id, std::string name, std::string kind, double condition = 100.0,
                        double temp = 100.0, double wet = 0.0) {
    HudOrder o;
    o.id = id;
    o.name = std::move(name);
    o.state = "carrying";
    o.kind = std::move(kind);
    o.condition = condition;
    o.temp = temp;
    o.wet = wet;
    return o;
}

// An order still at the restaurant: "to_restaurant" or "waiting".
inline HudOrder at_kitchen(int id, std::string name, std::string state, double cook_left) {
    HudOrder o;
    o.id = id;
    o.name = std::move(name);
    o.state = std::move(state);
    o.cook_left = cook_left;
    return o;
}

inline HudOrder with_time(HudOrder o, double time_left, int floor = 0) {
    o.time_left = time_left;
    o.floor = floor;
    return o;
}

}  // namespace game::test
