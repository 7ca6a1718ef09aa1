/*
 * Turns the field tree of an orders file into one OrdersData, section by section, and looks its
 * records up by id afterwards. parse_orders hands each record to a small parse function that
 * returns a finished value, while the rules are filled in place. Restaurants and quests take their
 * id from the key they stand under; doors and regulars carry theirs as a field. References between
 * lists, such as a regular's address or a quest's giver, are stored as plain ids and not resolved
 * during parsing.
 */
#include "game/core/orders_data.h"

#include <algorithm>

namespace game {

namespace {
void parse_rules(const Field& f, OrderRules& r) {
    r.max_offers = f["max_offers"].integer();
    r.offer_interval_s = f["offer_interval_s"].min_max();
    r.base_pay = f["base_pay"].num();
    r.pay_per_100m = f["pay_per_100m"].num();
    r.night_bonus = f["night_bonus"].num();
    r.rain_bonus = f["rain_bonus"].num();
    r.rush_bonus = f["rush_bonus"].num();
    f["rush_hours"].each([&](const Field& h) { r.rush_hours.push_back(h.min_max()); }, true);
    r.time_base_s = f["time_base_s"].num();
    r.time_per_100m_s = f["time_per_100m_s"].num();
    r.rival_take_s = f["rival_take_s"].min_max();
    f["food"].each_key(
        [&](const std::string& kind, const Field& k) {
            // Each fallback is the fresh rule's own value, so the defaults live in FoodRule alone:
            // a kind without heat_mult keeps 1.0.
            FoodRule rule;
            rule.cool_per_s = k["cool_per_s"].num_or(rule.cool_per_s);
            rule.melt_per_s = k["melt_per_s"].num_or(rule.melt_per_s);
            rule.heat_mult = k["heat_mult"].num_or(rule.heat_mult);
            rule.warm_per_s = k["warm_per_s"].num_or(rule.warm_per_s);
            r.food[kind] = rule;
        },
        true);
    r.tip_on_time = f["tip_on_time"].min_max();
    r.tip_mult = f["tip_mult"].num_or(1.0);
    // The bonus is written as a pair and borrows the MinMax reader: 5 and 10 become every = 5 and
    // amount = 10.0. The cast drops any fraction of the first number.
    MinMax streak = f["streak_bonus"].min_max();
    r.streak_bonus = {static_cast<int>(streak.min), streak.max};
}

Restaurant parse_restaurant(const std::string& id, const Field& f) {
    Restaurant r;
    r.id = id;
    r.name = f["name"].text();
    r.pickup = f["pickup"].pos();
    f["items"].each(
        [&](const Field& i) {
            // Checked before the four indexed reads below; a malformed item is reported and
            // skipped, and the rest of the menu still loads.
            if (i.size() != 4) {
                i.error("is not [item id, shown name, food kind, price factor]");
                return;
            }
            r.items.push_back({i[0].text(), i[1].text(), i[2].text(), i[3].num()});
        },
        true);
    r.cook = f["cook"].min_max();
    r.price = f["price"].num_or(1.0);
    r.owned_only = f["owned_only"].boolean_or(false);
    r.parking = f["parking"].pos();
    return r;
}

Door parse_door(const Field& f) {
    Door d;
    d.id = f["id"].text();
    d.pos = f["pos"].pos();
    d.yaw = f["yaw"].angle();
    d.label = f["label"].text();
    d.kind = f["kind"].text_or(d.kind);
    d.floors = f["floors"].integer();
    d.lift = f["lift"].boolean_or(false);
    d.number = f["number"].integer();
    d.entrance = f["entrance"].integer();
    // A door with a plate reads its street without a fallback; one without a plate may leave the
    // street out and gets an empty string.
    if (f["plate"].exists()) {
        d.plate = f["plate"].pos();
        d.street = f["street"].text();
    } else {
        d.street = f["street"].text_or("");
    }
    // Needs number and entrance already read: house 12, entrance 3 gives "12", a line break and
    // "под. 3" unless the record brings its own text.
    d.plate_text =
        f["plate_text"].text_or(std::to_string(d.number) + "\nпод. " + std::to_string(d.entrance));
    return d;
}

Regular parse_regular(const Field& f) {
    Regular r;
    r.id = f["id"].text();
    r.address = f["address"].text();
    r.name = f["name"].text();
    r.model = f["model"].text();
    r.trait = f["trait"].text();
    r.tip = f["tip"].num_or(Regular::DEFAULT_TIP);
    if (f["lines"].exists()) r.lines = f["lines"].texts();
    // Left unset when absent, so "no floor given" stays distinct from floor 0.
    if (f["floor"].exists()) r.floor = f["floor"].integer();
    r.quest = f["quest"].text_or("");
    return r;
}

Quest parse_quest(const std::string& id, const Field& f) {
    // Filled by position, so the order must follow Quest's declaration. Six of the seven members
    // are strings, and swapping two of them would still compile.
    return {id,
            f["restaurant"].text(),
            f["giver"].text(),
            f["item"].text(),
            f["title"].text(),
            f["text"].text_or(""),
            f["reward"].num()};
}

// A linear search: the first of duplicate ids wins, and an unknown id gives nullptr. The pointer
// aims into the vector itself, so it dangles once the list reallocates or its OrdersData is
// destroyed.
template <class T>
const T* find_by_id(const std::vector<T>& list, std::string_view id) {
    auto it = std::find_if(list.begin(), list.end(), [&](const T& e) { return e.id == id; });
    return it == list.end() ? nullptr : &*it;
}
}  // namespace

const Restaurant* OrdersData::restaurant(std::string_view id) const {
    return find_by_id(restaurants, id);
}
const Door* OrdersData::door(std::string_view id) const {
    return find_by_id(doors, id);
}
const Regular* OrdersData::regular(std::string_view id) const {
    return find_by_id(regulars, id);
}
const Quest* OrdersData::quest(std::string_view id) const {
    return find_by_id(quests, id);
}

OrdersData parse_orders(const Field& root) {
    OrdersData o;
    // Without a usable rules section the OrderRules defaults stand, with max_offers at 0.
    if (root["rules"].expect()) parse_rules(root["rules"], o.rules);
    root["restaurants"].each_key(
        [&](const std::string& id, const Field& f) {
            o.restaurants.push_back(parse_restaurant(id, f));
        },
        true);
    root["doors"].each([&](const Field& f) { o.doors.push_back(parse_door(f)); }, true);
    root["regulars"].each([&](const Field& f) { o.regulars.push_back(parse_regular(f)); }, true);
    const Field lines = root["random_lines"];
    lines.each_key(
        [&](const std::string& trait, const Field& f) { o.random_lines[trait] = f.texts(); }, true);
    // Asked only of a real object, so a missing or mistyped section doesn't add one more error for
    // each trait.
    if (lines.is_object())
        for (const char* trait : CUSTOMER_TRAITS)
            if (!lines[trait].exists()) lines[trait].error("missing");
    root["quests"].each_key(
        [&](const std::string& id, const Field& f) { o.quests.push_back(parse_quest(id, f)); },
        false);
    root["bignums"].each(
        [&](const Field& f) {
            // The fallbacks for yaw and size repeat BigNumber's defaults by hand; change them
            // together.
            o.bignums.push_back({f["text"].text_at_most(f["text"].text(), MAX_BIGNUM_CHARS),
                                 f["pos"].pos(), f["yaw"].angle_or(0.0f),
                                 static_cast<float>(f["size"].num_or(2.0))});
        },
        false);
    return o;
}

}  // namespace game
