// The autotest's orders: accepting with a full bag, the counter early and
// late, and what a delivery on time and a late one pay.
#include "engine/core/log.h"
#include "game/core/game.h"
#include "game/harness/autotest.h"
#include "game/orders/delivery_result.h"
#include "game/orders/orders.h"
#include "game/ui/screens.h"
#include "game/world/world.h"

namespace game {

// Queues a scripted playthrough of two deliveries and checks the game's answers along the way. The
// first order is taken from the phone, asked for at the counter before and after the kitchen is
// done, and delivered on time; the second is picked up ready and delivered late. The steps share
// order_, which is set after accepting and read by the later steps, so their sequence matters.
// Times, food condition and the customer's trait are written straight into the order, so the
// results don't hang on how the ride went.
void Autotest::plan_orders() {
    // The step that fills these and the step that reads them each hold a copy of the pointer, so
    // both see one value, and it outlives this function.
    auto money = std::make_shared<double>(0.0);
    auto xp = std::make_shared<long long>(0);
    wait_for("orders: two offers in the phone", 600.0, [this] {
        World* w = world();
        // An empty bag at the start is what lets a count of 1 later mean that the first offer was
        // taken and the second refused.
        return w && w->ui_free() && w->orders->offers.size() >= 2 && w->orders->active.empty();
    });
    script_.now("orders: open the phone", [this] { tap("phone"); });
    press_button("orders: the offers page", "Заказы");
    press_button("orders: accept the first", "Принять");
    press_button("orders: back to the offers", "Заказы");
    press_button("orders: accept the second", "Принять");
    script_.now("orders: a full bag refuses", [this] {
        World& w = *world();
        checks_.check("accept: a second order without the rack is refused",
                      w.orders->active.size() == 1, std::to_string(w.orders->active.size()),
                      "1 active");
        // Null when nothing was accepted; the steps below test for it, so a failed accept shows up
        // as failed checks and not as a crash.
        order_ = w.orders->active.empty() ? nullptr : w.orders->active.front();
        tap("phone");
    });
    // Early at the counter: the kitchen is given time still to go.
    script_.now("orders: the kitchen is slow", [this] {
        // Enough cooking time that the ride to the counter can't use it up; otherwise the early
        // request would find the food ready.
        if (order_) order_->cook_left = 600.0;
    });
    // Looks order_ up at each call and not once here, so the same lambda leads to the second
    // order's restaurant after order_ changes. Without an order or a known restaurant it gives the
    // origin.
    auto counter = [this] {
        const Restaurant* r = order_ ? Game::get().level.orders.restaurant(order_->rest) : nullptr;
        return r ? r->pickup : glm::vec3(0.0f);
    };
    mount();
    ride_to("orders: ride to the counter", counter, 4.0f);
    get_off();
    walk_to("orders: walk to the counter", counter, 1.0f);
    use_focus("orders: ask early", "counter");
    script_.wait(0.5);
    script_.now("orders: early means waiting", [this] {
        World& w = *world();
        // Checked before cook_left drops to zero below, while the kitchen still has time to go.
        checks_.check("counter: early opens the waiting screen", w.screens->top_name() == "wait",
                      w.screens->top_name(), "wait");
        // Stepping away leaves the order to come back for.
        if (order_) order_->cook_left = 0.0;
    });
    press_button("orders: step away from the counter", "Отойти");
    use_focus("orders: ask again when ready", "counter");
    script_.wait(0.5);
    script_.now("orders: ready means the food at once", [this] {
        World& w = *world();
        checks_.check(
            "counter: late takes the food at once",
            order_ && order_->state == OrderState::Carrying && w.screens->top_name() != "wait",
            w.screens->top_name(), "carrying, no waiting screen");
    });
    script_.now("orders: before the delivery", [this, money, xp] {
        // A polite customer, so the stars say only what the courier did.
        if (order_) order_->customer.trait = "polite";
    });
    hand_over_current("orders: on time", [this, money, xp] {
        // The ride's knocks and cooling have their own checks: this one
        // weighs punctuality and manners on food as it left the kitchen.
        if (!order_) return;
        // Logged before the values are overwritten, as this is the last sight of what the ride did
        // to the food.
        eng::log_info("autotest: the food arrives at " + num_text(order_->condition) +
                      " condition, " + num_text(order_->temp) + " warmth");
        order_->condition = 100.0;
        order_->temp = 100.0;
        order_->wet = 0.0;
        *money = Game::get().get_num({"money"});
        *xp = Game::get().get_int({"xp"});
    });
    script_.now("orders: on time and polite", [this, money, xp] {
        World& w = *world();
        // back() on an empty log is undefined, so a missing result is reported as a failed check
        // and the rest skipped.
        if (w.orders->day_log.empty() || !order_) {
            checks_.check("delivery: settled", false, "no result", "a result");
            return;
        }
        const DeliveryResult& r = w.orders->day_log.back();
        const Game& g = Game::get();
        checks_.check("delivery: on time and polite gives 5 stars", r.stars == 5,
                      std::to_string(r.stars), "5");
        checks_.near("delivery: on time pays the whole fee", r.pay, order_->pay, 1e-9);
        // A daily task the delivery completed pays its reward on top.
        const double gained = g.get_num({"money"}) - *money;
        // A lower bound, with a little slack for rounding: for a total of 12 and a task reward of
        // 5 the wallet gains 17 and passes, while a gain of 11 fails.
        checks_.check("delivery: the wallet gains at least the total", gained >= r.total - 1e-6,
                      num_text(gained), num_text(r.total) + " or more");
        // An exact match, so xp from any other source since the baseline was read would fail it.
        checks_.check("delivery: 5 stars on time give 20 xp", g.get_int({"xp"}) - *xp == 20,
                      std::to_string(g.get_int({"xp"}) - *xp), "20");
        checks_.check("delivery: the rating moves toward 5 stars",
                      g.get_num({"rating"}) > 4.0 - 1e-9, num_text(g.get_num({"rating"})),
                      "above 4.0");
    });
    // Late by a tenth of the limit.
    wait_for("orders: another offer", 600.0, [this] {
        World* w = world();
        // One offer is enough this time, but the bag must be empty again so that front() below is
        // the new order.
        return w && w->ui_free() && !w->orders->offers.empty() && w->orders->active.empty();
    });
    script_.now("orders: open the phone again", [this] { tap("phone"); });
    press_button("orders: the offers page again", "Заказы");
    press_button("orders: accept one more", "Принять");
    script_.now("orders: close the phone", [this] {
        World& w = *world();
        order_ = w.orders->active.empty() ? nullptr : w.orders->active.front();
        // The food is ready before the courier arrives, so one request at the counter is enough.
        if (order_) order_->cook_left = 0.0;
        tap("phone");
    });
    mount();
    ride_to("orders: ride to the second counter", counter, 4.0f);
    get_off();
    walk_to("orders: walk to the second counter", counter, 1.0f);
    use_focus("orders: pick up the second", "counter");
    wait_for("orders: the second is carried", 5.0,
             [this] { return order_ && order_->state == OrderState::Carrying; });
    auto settled = std::make_shared<size_t>(0);
    // A limit of 600 gives an elapsed time of 660, whatever the ride really took. The log's size
    // is noted here, before the delivery adds its entry.
    hand_over_current("orders: late", [this, settled] {
        // The limit ran out a tenth ago.
        if (order_) order_->elapsed = order_->limit * 1.1;
        *settled = world()->orders->day_log.size();
    });
    script_.now("orders: late by a tenth", [this, settled] {
        World& w = *world();
        // Exactly one new entry is required: had nothing been added, back() would return the
        // earlier on-time delivery and the checks would judge the wrong one.
        if (w.orders->day_log.size() != *settled + 1 || !order_) {
            checks_.check("delivery: the late order settled", false, "no result", "a result");
            return;
        }
        const DeliveryResult& r = w.orders->day_log.back();
        checks_.check("delivery: late by 10 % is late", r.late, r.late ? "late" : "on time",
                      "late");
        // A fee of 10 must pay 7; the base is the order's own fee, not the total with extras.
        checks_.near("delivery: late pays 70 %", r.pay, order_->pay * 0.7, 1e-9);
        checks_.check("delivery: late resets the streak", w.orders->streak == 0,
                      std::to_string(w.orders->streak), "0");
    });
}

}  // namespace game
