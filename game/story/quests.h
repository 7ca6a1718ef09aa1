#pragma once
// The regular customers' quests: where each one lives, when it may be
// offered, the twist it puts on its order, and the order in which they are
// considered. Their titles, texts, givers and rewards come from the home
// district's orders file.
#include <array>
#include <string_view>

#include "game/orders/order.h"

namespace game {

struct QuestDef {
    std::string_view id;
    std::string_view home;  // district id
};

// In the order the quest check walks them.
extern const std::array<QuestDef, 11> QUESTS;
const QuestDef* find_quest(std::string_view id);

// What the quests' conditions look at.
struct QuestMoment {
    long long chapter = 1;
    long long delivered = 0;  // all deliveries ever
    bool rack = false;
    bool dream_open = false;
    bool pass = false;
    long long city = 0;  // chapter 3 deliveries in «Сити»
    long long berezki = 0, gastro = 0;
    double hour = 8.0;
    double snow_cover = 0.0;
};

// The quest's own condition (its district and file are the caller's to check).
bool quest_available(std::string_view id, const QuestMoment& at);
// The quest's changes to an offer whose item is already the quest's dish.
void apply_quest_twist(Order& o, std::string_view id);

}  // namespace game
