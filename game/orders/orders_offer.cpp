// Drawing an offer: restaurant, dish, customer, door, route, fee, time limit
// and how long it stays in the phone. Every draw comes from `rs` in a fixed
// order, so a day's offers repeat.
#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/level/nav.h"
#include "game/orders/offer_terms.h"
#include "game/orders/orders.h"

namespace game {

namespace {

// Polite half of the time.
constexpr std::array<const char*, 6> OFFER_TRAITS = {"polite",     "polite",  "polite",
                                                     "capricious", "no_call", "leave_at_door"};
constexpr std::array<const char*, 12> OFFER_NAMES = {"Анна", "Игорь", "Света", "Пётр",
                                                     "Лиза", "Марк",  "Оля",   "Денис",
                                                     "Вера", "Тимур", "Ника",  "Гоша"};
constexpr std::array<const char*, 6> OFFER_MODELS = {"office",  "student", "mom",
                                                     "grandma", "tourist", "oldman"};
// A door is offered from a restaurant only at a fair but rideable distance.
constexpr float DOOR_NEAR = 35.0f, DOOR_FAR = 190.0f;
// When this many draws find no door in range, make_offer gives no offer.
constexpr int DOOR_TRIES = 20;
constexpr double REGULAR_CHANCE = 0.25;
constexpr double VIP_CHANCE = 0.18;

// Copies what the regular's entry fixes, so nothing about this customer is drawn. The address
// picks the door later, and the floor, if set, replaces the drawn one.
Customer regular_customer(const Regular& r) {
    Customer c;
    c.id = r.id;
    c.name = r.name;
    c.model = r.model;
    c.trait = r.trait;
    c.tip = r.tip;
    c.lines = r.lines;
    c.address = r.address;
    c.floor = r.floor;
    c.quest = r.quest;
    return c;
}

template <size_t N>
const char* pick_from(eng::Rng& rs, const std::array<const char*, N>& list) {
    return list[rs.index(N)];
}

}  // namespace

// Settles restaurant, dish, customer and door in turn, then derives fee, limit and lifetime from
// them. An empty id means "draw one". An id that is not found is logged and gives no offer instead
// of falling back to a draw.
std::optional<Order> Orders::make_offer(const std::string& rest_id, const std::string& door_id,
                                        const std::string& regular) {
    const Game& g = Game::get();
    const Restaurant* rest = nullptr;
    if (!rest_id.empty()) {
        rest = data.restaurant(rest_id);
        if (!rest) eng::log_warn("orders: no restaurant \"" + rest_id + "\"; no offer");
    } else {
        // Restaurants marked owned_only join the draw only once the "dream" state is "open".
        const bool own_open = g.get_str({"dream"}) == "open";
        std::vector<const Restaurant*> eligible;
        for (const Restaurant& r : data.restaurants)
            if (!r.owned_only || own_open) eligible.push_back(&r);
        // The draw is skipped for an empty list, which leaves rest null for the check below.
        if (!eligible.empty()) rest = eligible[rs.index(eligible.size())];
    }
    if (!rest || rest->items.empty()) return std::nullopt;
    const MenuItem& item = rest->items[rs.index(rest->items.size())];

    std::optional<Customer> customer;
    // A regular asked for by name is taken even with a quest; the quest filter applies only to the
    // random draw further down.
    if (!regular.empty()) {
        const Regular* r = data.regular(regular);
        if (!r) {
            eng::log_warn("orders: no regular \"" + regular + "\"; no offer");
            return std::nullopt;
        }
        customer = regular_customer(*r);
    } else if (g.get_int({"chapter"}, 1) >= 2 && rs.randf() < REGULAR_CHANCE &&
               !data.regulars.empty()) {
        // Regulars who give quests come only with their quests.
        const Regular& r = data.regulars[rs.index(data.regulars.size())];
        // Drawing a regular with a quest leaves customer empty, so the offer goes on with a random
        // customer. The real share of regulars is therefore below REGULAR_CHANCE whenever some of
        // them have quests.
        if (r.quest.empty()) customer = regular_customer(r);
    }

    const Door* door = nullptr;
    // A regular's own address wins over door_id, which is then not looked at.
    if (customer) {
        door = data.door(customer->address);
        if (!door) eng::log_warn("orders: regular \"" + customer->id + "\" lives at no door");
    } else if (!door_id.empty()) {
        door = data.door(door_id);
        if (!door) eng::log_warn("orders: no door \"" + door_id + "\"; no offer");
    } else {
        door = _pick_door(*rest);
    }
    if (!door) return std::nullopt;
    // Drawn only once a door is certain, so an offer that fails for want of a door uses up no
    // customer draws.
    if (!customer) customer = _random_customer();

    Order o;
    o.rest = rest->id;
    o.rest_name = rest->name;
    o.item = item;
    o.door = *door;
    o.customer = std::move(*customer);
    // Measured along the route, unlike the straight line that _pick_door uses, so it can exceed
    // DOOR_FAR.
    o.dist = _route_length(rest->pickup, door->pos);
    // A park has no floors. Elsewhere a regular's fixed floor comes first, and the draw from 1 up
    // to the door's floors is the last resort; max keeps that range valid when floors is 0.
    if (door->kind == "park")
        o.floor = 0;
    else if (o.customer.floor)
        o.floor = *o.customer.floor;
    else
        o.floor = static_cast<int>(rs.randi_range(1, std::max(1, door->floors)));

    // Without a day clock the moment keeps its defaults.
    OfferMoment at;
    const DayNight* day = daynight_.get();
    if (day) at = {day->hour, day->is_night(), day->rain, day->snow_cover};
    o.pay = offer_pay(rules(), rest->price, item.price, o.dist, o.floor, at);
    o.limit = offer_limit(rules(), o.dist, o.floor, rest->cook.min);
    // Rivals snap offers up sooner, less so for a courier of higher rank.
    const MinMax& take = rules().rival_take_s;
    const double life = rs.randf_range(take.min, take.max);
    // With rivals about, a life of 40 s gives 50 s at rank 0 and 40 * 1.6 + 10 = 74 s at rank 5.
    // That is also the figure with no rivals at any rank; the 10 s are added after the scaling.
    o.expires = life * (_flag(links_.rivals_active, false) ? 1.0 + 0.12 * g.rank() : 1.6) + 10.0;
    o.cook_left = rs.randf_range(rest->cook.min, rest->cook.max);
    o.risk = offer_risk(item.kind, o.dist);
    // Taken after the last early return, so failed offers use up no ids.
    o.id = next_id++;
    // Comes last because _make_vip scales the finished pay and limit. Below VIP_RANK the chance is
    // not drawn at all, so rs moves on by one draw less.
    if (g.rank() >= VIP_RANK && rs.randf() < VIP_CHANCE) _make_vip(o);
    return o;
}

// Draws doors until one lies strictly between DOOR_NEAR and DOOR_FAR of the pickup in a straight
// line. The same door may be drawn twice, so null does not prove that none is in range. The result
// points into data.doors and must not outlive a change to that list.
const Door* Orders::_pick_door(const Restaurant& rest) {
    if (data.doors.empty()) return nullptr;
    for (int i = 0; i < DOOR_TRIES; ++i) {
        const Door& d = data.doors[rs.index(data.doors.size())];
        const float far = glm::distance(d.pos, rest.pickup);
        if (far > DOOR_NEAR && far < DOOR_FAR) return &d;
    }
    return nullptr;
}

// The sequence trait, name, model, tip is part of the day's repeatable draws: swapping two of them
// changes the offers that follow from the same seed.
Customer Orders::_random_customer() {
    Customer c;
    c.trait = pick_from(rs, OFFER_TRAITS);
    c.name = pick_from(rs, OFFER_NAMES);
    c.model = pick_from(rs, OFFER_MODELS);
    c.tip = rs.randf_range(0.2, 0.7);
    // A trait without an entry leaves the customer with its default lines.
    auto lines = data.random_lines.find(c.trait);
    if (lines != data.random_lines.end()) c.lines = lines->second;
    return c;
}

// Without navigation the distance is 0, and the fee, limit and risk are then worked out from that.
double Orders::_route_length(glm::vec3 from, glm::vec3 to) const {
    if (!links_.nav) return 0.0;
    return Nav::length(links_.nav->path(from, to, NavMode::Bicycle));
}

void Orders::_make_vip(Order& o) {
    o.vip = true;
    o.item.name = "VIP · " + o.item.name;
    // Doubled first and rounded after, so the VIP fee is still in half coins. The limit shrinks by
    // a tenth: 200 s become 180 s.
    o.pay = round_half_coin(o.pay * 2.0);
    o.limit *= 0.9;
}

}  // namespace game
