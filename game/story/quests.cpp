/*
 * Decides which regular customers' quests fit the current moment and reshapes their orders. QUESTS
 * gives the ids and home districts, quest_available tests an id against a QuestMoment, and
 * apply_quest_twist then edits the order in place. All three are tied together by the id strings
 * alone, so a new quest needs its id spelled the same in each.
 */
#include "game/story/quests.h"

#include <algorithm>

namespace game {

// The array size is part of the declared type, so adding a quest means changing the 11 in the
// header too.
const std::array<QuestDef, 11> QUESTS = {{{"critic", "old_town"},
                                          {"guard_coffee", "city"},
                                          {"cake", "old_town"},
                                          {"no_lift", "berezki"},
                                          {"night_gamers", "berezki"},
                                          {"hidden_corpus", "berezki"},
                                          {"office_lunch", "old_town"},
                                          {"board_lunch", "city"},
                                          {"market_fish", "gastro"},
                                          {"skater_cocoa", "gastro"},
                                          {"park_picnic", "gastro"}}};

// Returns a pointer into the constant table, valid for the whole run, or null for an unknown id.
const QuestDef* find_quest(std::string_view id) {
    auto it =
        std::find_if(QUESTS.begin(), QUESTS.end(), [&](const QuestDef& q) { return q.id == id; });
    return it == QUESTS.end() ? nullptr : &*it;
}

namespace {

constexpr double QUEST_SNOWY = 0.5;
constexpr double GAMERS_FROM = 21.0;

void replace_item(Order& o, const char* name, const char* kind, double price) {
    o.item.name = name;
    o.item.kind = kind;
    o.item.price = price;
}

// Both lunches ask for the rack in quest_available as well, so the order's need can be met when it
// is offered.
void big_lunch(Order& o) {
    replace_item(o, "Обед на 20 персон", "drink", 3.0);
    o.pay *= 2.5;
    o.needs = "rack";
}

}  // namespace

// The snow tests are strict on both sides: below 0.5 allows the picnic, above it the cocoa, and at
// exactly 0.5 neither is available.
bool quest_available(std::string_view id, const QuestMoment& at) {
    if (id == "cake") return at.chapter >= 2 && at.delivered >= 3;
    if (id == "office_lunch") return at.chapter >= 2 && at.rack;
    if (id == "critic") return at.chapter >= 5 && at.dream_open;
    if (id == "guard_coffee") return at.chapter >= 3 && !at.pass;
    if (id == "board_lunch") return at.chapter >= 3 && at.rack && at.city >= 2;
    if (id == "no_lift" || id == "market_fish") return at.chapter >= 4;
    if (id == "hidden_corpus") return at.chapter >= 4 && at.berezki >= 1;
    if (id == "night_gamers") return at.chapter >= 4 && at.hour >= GAMERS_FROM;
    if (id == "park_picnic")
        return at.chapter >= 4 && at.gastro >= 1 && at.snow_cover < QUEST_SNOWY;
    if (id == "skater_cocoa") return at.chapter >= 4 && at.snow_cover > QUEST_SNOWY;
    // An id without a rule above is never available.
    return false;
}

// Call once per order, since pay and limit are scaled from their current values: a lunch paying
// 100 becomes 250, and a second call would make it 625. An id without a branch leaves the order as
// it was.
void apply_quest_twist(Order& o, std::string_view id) {
    if (id == "cake") {
        replace_item(o, "Торт на день рождения", "fragile", 1.5);
    } else if (id == "office_lunch" || id == "board_lunch") {
        big_lunch(o);
    } else if (id == "critic") {
        replace_item(o, "Ужин для критика", "hot", 2.0);
        o.pay *= 3.0;
        o.limit += 30.0;
    } else if (id == "guard_coffee") {
        o.floor = 1;
    } else if (id == "no_lift") {
        o.flags.broken_lift = true;
        // Sends the courier to the building's top floor, with the 40 added to the limit making up
        // for the climb.
        o.floor = o.door.floors;
        o.limit += 40.0;
    } else if (id == "hidden_corpus") {
        o.flags.no_gps = true;
        o.limit += 90.0;
    } else if (id == "night_gamers") {
        o.limit *= 0.75;
    } else if (id == "market_fish") {
        o.limit *= 0.85;
    } else if (id == "park_picnic") {
        replace_item(o, "Шашлык для пикника", "hot", 1.5);
    } else if (id == "skater_cocoa") {
        replace_item(o, "Какао на всю команду", "drink_hot", 1.2);
    }
}

}  // namespace game
