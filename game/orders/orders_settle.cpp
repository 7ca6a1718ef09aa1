// Settling a delivery at the door, and which order the GPS leads to.
#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "game/core/coins.h"
#include "game/core/game.h"
#include "game/core/phrases.h"
#include "game/courier/player.h"
#include "game/orders/offer_terms.h"
#include "game/orders/orders.h"
#include "game/orders/star_rating.h"
#include "game/ui/text_format.h"

namespace game {

namespace {

// A late fee of 20 pays 14; the tip and the streak bonus are not cut by this factor.
constexpr double LATE_PAY = 0.7;
constexpr double FAULT_CHANCE = 0.4;  // a capricious customer finds fault
constexpr double RANK_UP_DELAY = 2.0;
constexpr float STREAK_TOAST_SECONDS = 2.5f;

// An on-time five-star quest delivery gives 10 + 5 + 5 + 40 = 60; a late three-star one without a
// quest gives just the base 10.
long long delivery_xp(bool late, int stars, bool quest) {
    return 10 + (late ? 0 : 5) + (stars == 5 ? 5 : 0) + (quest ? 40 : 0);
}

}  // namespace

// Closes a carried order: rates it, pays it, books the statistics and then tells the listeners. An
// order that is null, not being carried or not in the active list changes nothing and returns
// nullopt, so a second call for the same order pays nothing.
std::optional<DeliveryResult> Orders::deliver(OrderPtr order, const std::string& reply) {
    if (!order || order->state != OrderState::Carrying) return std::nullopt;
    auto it = std::find(active.begin(), active.end(), order);
    if (it == active.end()) return std::nullopt;
    // Removed and marked done before anything is paid or emitted, so _update_carrying and the
    // signal handlers no longer find it among the active orders.
    active.erase(it);
    order->state = OrderState::Done;
    Game& g = Game::get();

    // Negative once the limit has passed. With a limit of 200 s and -30 s left, over is 0.15,
    // under the first fifth, so delivery_stars takes one star for lateness.
    const double left = time_left(*order);
    StarTerms terms;
    terms.late = left < 0.0;
    // An order without a limit is as late as can be once it is late at all.
    terms.over = order->limit > 0.0 ? -left / order->limit : 1e9;
    terms.condition = order->condition;
    terms.temp = order->temp;
    terms.wet = order->wet;
    terms.kind = order->item.kind;
    terms.reply = reply;
    terms.trait = order->customer.trait;
    terms.called = order->flags.called;
    // Drawn for capricious customers only; for other traits rs does not move on here.
    if (terms.trait == "capricious") terms.fault_found = rs.randf() < FAULT_CHANCE;
    const int stars = delivery_stars(terms);

    DeliveryResult res;
    res.name = order->item.name;
    res.stars = stars;
    res.late = terms.late;
    res.tip = _draw_tip(*order, stars);
    res.pay = order->pay * (terms.late ? LATE_PAY : 1.0);
    // Changes the streak and the late count as well as returning the bonus, so it must run exactly
    // once per delivery.
    res.bonus = _streak_bonus(terms.late);
    res.total = res.pay + res.tip + res.bonus;
    res.customer = order->customer.name;
    res.quest = order->quest;

    g.earn(res.total);
    Json& stats = g.dict("stats");
    stats["tips"] = num_at(stats, {"tips"}) + res.tip;
    stats["delivered"] = int_at(stats, {"delivered"}) + 1;
    g.add_rating(stars);
    _update_carrying();
    sound.emit("deliver", 1.0f);
    sound.emit("coin", 0.7f);

    res.xp = delivery_xp(res.late, stars, !order->quest.empty());
    const int new_rank = g.add_xp(res.xp);
    // A negative result means no new rank. The announcement waits RANK_UP_DELAY when there is a
    // scene tree to time it, and otherwise goes out at once.
    if (new_rank >= 0) {
        if (eng::SceneTree* t = tree())
            t->create_timer(
                RANK_UP_DELAY, [this, new_rank] { on_rank_up.emit(new_rank); }, this);
        else
            on_rank_up.emit(new_rank);
    }
    // Logged before the signals, so a handler that reads day_log already finds this delivery. The
    // story hears of it before the events do.
    day_log.push_back(res);
    story.on_deliver.emit(order, res);
    events.on_deliver.emit(order, res);
    changed.emit();
    refresh_gps.emit();
    return res;
}

// Below four stars there is no tip and no draw. Otherwise one draw decides whether there is a tip
// and a second one its size.
double Orders::_draw_tip(const Order& o, int stars) {
    if (stars < 4) return 0.0;
    const Game& g = Game::get();
    // The retro helmet scales the chance, not the amount: 0.5 becomes 0.55.
    const double chance = o.customer.tip * (g.get_str({"helmet"}) == "helmet_retro" ? 1.1 : 1.0);
    if (rs.randf() >= chance) return 0.0;
    const MinMax& range = rules().tip_on_time;
    // The 2 coins for five stars are added before the multipliers, so they grow with the rank as
    // well.
    const double base = rs.randf_range(range.min, range.max) + (stars == 5 ? 2.0 : 0.0);
    return round_half_coin(base * rules().tip_mult * g.tip_rank_mult());
}

// A late delivery resets the streak and is counted; an on-time one extends it and may earn a
// bonus. With every at 5, the bonus comes at streaks 5, 10, 15 and so on.
double Orders::_streak_bonus(bool late) {
    Game& g = Game::get();
    double bonus = 0.0;
    if (late) {
        streak = 0;
        Json& stats = g.dict("stats");
        stats["late"] = int_at(stats, {"late"}) + 1;
    } else {
        ++streak;
        const StreakBonus& every = rules().streak_bonus;
        // The test for a positive step comes first, since a remainder by zero is undefined.
        if (every.every > 0 && streak % every.every == 0) {
            bonus = every.amount;
            toast.emit(phrase::streak_bonus(streak, coins(bonus)), STREAK_TOAST_SECONDS);
        }
    }
    // Taken after the update, so the record includes this delivery; a streak just reset to 0
    // cannot lower it.
    g.state["best_streak"] = std::max(g.get_int({"best_streak"}), static_cast<long long>(streak));
    return bonus;
}

// Leads to the active order with the least time left, overdue ones first as their time is
// negative; on a tie the earlier one in the list stays. Before pickup the target is the
// restaurant, afterwards the door.
std::optional<GuideTarget> Orders::gps_target() const {
    OrderPtr best;
    for (const OrderPtr& o : active)
        if (!best || time_left(*o) < time_left(*best)) best = o;
    if (!best) return std::nullopt;
    GuideTarget t;
    t.order = best;
    if (best->state == OrderState::ToRestaurant || best->state == OrderState::Waiting) {
        const Restaurant* rest = data.restaurant(best->rest);
        // If the restaurant is not in the data, the marker falls back to the customer's door but
        // keeps the restaurant's name.
        t.pos = rest ? rest->pickup : best->door.pos;
        t.label = best->rest_name;
        t.kind = "restaurant";
        return t;
    }
    // A pinned door replaces the order's own for guidance only; the order itself is not changed.
    const Door& door = best->flags.pin_door ? *best->flags.pin_door : best->door;
    t.pos = door.pos;
    t.label = door.label;
    t.kind = "door";
    return t;
}

}  // namespace game
