#pragma once
// What the HUD needs to know of one active order: enough for its card and
// for the objective line. The orders fill these in; the HUD never reads the
// order records themselves.
#include <string>
#include <vector>

namespace game {

struct HudOrder {
    int id = 0;
    std::string name;   // the item's shown name
    std::string state;  // "to_restaurant", "waiting" or "carrying"
    std::string kind;   // food kind: "hot", "frozen", "cold", "drink", "drink_hot", "fragile", ...
    double condition = 100.0;
    double temp = 100.0;
    double wet = 0.0;
    double cook_left = 0.0;  // seconds
    double time_left = 0.0;  // seconds; negative when late
    int floor = 0;
};

struct Order;
// What an active order shows on its card.
HudOrder hud_order_of(const Order& order);

// The coarse picture of the active orders the cards are built from: it
// moves only when a food value crosses a 4-point step, wetness passes 10,
// a cooking second passes, or an order comes, goes or changes state.
std::string hud_order_signature(const std::vector<HudOrder>& orders);

}  // namespace game
