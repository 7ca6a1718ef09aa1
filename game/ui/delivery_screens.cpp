// The end of a delivery: the meeting with the customer, the hand-over and
// its result; and the screen timers the delivery screens share.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "game/core/coins.h"
#include "game/core/game.h"
#include "game/core/russian.h"
#include "game/courier/courier_rig.h"
#include "game/courier/player.h"
#include "game/orders/orders.h"
#include "game/ui/icon.h"
#include "game/ui/screens.h"
#include "game/ui/stairwell_view.h"
#include "game/ui/text_format.h"
#include "game/world/world.h"

namespace game {

namespace {

// Carries an order from the customer's greeting to its result. The dialog offers three replies,
// and each passes its code to _deliver, which settles the order first and only then builds the
// result from what came back. A lift or stairs screen stays in the stack meanwhile, so that the
// hand-over can be shown in its view, and it closes together with the result. The helpers look
// screens up in that same stack, by address or by name.
constexpr float HAND_OVER_BUSY = 0.8f;
constexpr const char* THANKS = "Спасибо!";

}  // namespace

// The pointer is only compared, never followed, so a late callback can ask about a screen that has
// already gone.
bool Screens::_is_open(const eng::Control* root) const {
    return std::any_of(stack.begin(), stack.end(),
                       [root](const Entry& e) { return e.node == root; });
}

// The first call comes after one full interval, not at once. Each round checks the stack before it
// calls fn, so fn may use raw pointers to the screen's own widgets. Without a tree no timer
// starts.
void Screens::_every(eng::Control* root, double seconds, std::function<void()> fn) {
    if (!tree()) return;
    tree()
        ->create_tween(root)
        ->tween_interval(seconds)
        .tween_callback([this, root, fn = std::move(fn)] {
            if (_is_open(root)) fn();
        })
        .set_loops(0);
}

// Returns null when nobody climbed or rode, for example when the food is left at the door.
Stairwell3D* Screens::_way_up_view() const {
    for (const Entry& e : stack)
        if (e.name == "stairs" || e.name == "lift")
            if (auto* view = e.node->find_child_of_type<Stairwell3D>()) return view;
    return nullptr;
}

// Closes by both names, so callers need not know which way the courier came up.
void Screens::_close_way_up() {
    close_named("stairs");
    close_named("lift");
}

// The greeting is the customer's first line; a capricious one picks at random from all of them.
// The second emptiness test keeps the random index from being asked for a list of size zero.
void Screens::_customer(OrderPtr order) {
    const Customer& who = order->customer;
    std::string greeting = who.lines.empty() ? THANKS : who.lines.front();
    if (who.trait == "capricious" && !who.lines.empty())
        greeting = who.lines[eng::global_rng().index(who.lines.size())];
    // The code is held as a bare pointer, which is fine for string literals only: they outlive the
    // dialog.
    auto reply = [this, order](const char* code) {
        return [this, order, code] { _deliver(order, code); };
    };
    open_dialog(who.name.empty() ? "Клиент" : who.name, "— " + greeting,
                {{"«Ваш заказ! Приятного аппетита!» (вежливо)", reply("polite")},
                 {"«Доставка со скоростью ветра и ароматом кухни!» (шутка)", reply("funny")},
                 {"«Держите.» (коротко)", reply("curt")}});
}

// Reached from the dialog and straight from the door or reception, so there may be no climb view
// to animate.
void Screens::_deliver(OrderPtr order, const std::string& reply) {
    if (!world || !world->orders) return;
    std::optional<DeliveryResult> res = world->orders->deliver(order, reply);
    // Already handed over (or given up) meanwhile: nothing more to show.
    if (!res) {
        _close_way_up();
        return;
    }
    if (world->rig) world->rig->animator().play("hand_over", true);
    // Up the stairs or out of the lift, the hand-over is seen at the door there.
    if (Stairwell3D* up = _way_up_view()) up->hand_over();
    if (world->player) world->player->busy = HAND_OVER_BUSY;
    const std::vector<std::string>& lines = order->customer.lines;
    // The last line serves as the farewell only if there are at least two; a customer with a
    // single line gives thanks instead of repeating the greeting.
    const std::string farewell = lines.size() > 1 ? lines.back() : THANKS;

    Modal m = _modal({620.0f, 0.0f}, UiKit::CREAM, 0.2f);
    UiKit::title(m.box, res->late ? "Доставлено с опозданием" : "Доставлено!", 40,
                 res->late ? UiKit::CORAL : UiKit::TURQ_D);
    UiKit::label(m.box, "— " + farewell, 24, UiKit::INK, true)
        ->set_custom_minimum_size({560.0f, 0.0f});
    eng::HBoxContainer* stars = Icon::stars(m.box, res->stars, 52.0f);
    stars->set_h_size_flags(eng::size_flags::SHRINK_CENTER);
    // The gap before the bonus is part of this text, so without a bonus the pay line ends cleanly
    // after the tip.
    std::string bonus = res->bonus > 0.0 ? text_format("   Бонус %d мон.", coins(res->bonus)) : "";
    UiKit::label(m.box,
                 text_format("Оплата %d мон.   Чаевые %d мон.%s", coins(res->pay), coins(res->tip),
                             bonus.c_str()),
                 26, UiKit::INK, false, eng::HAlign::Center);
    UiKit::label(
        m.box,
        text_format("Рейтинг: %s", ru::decimal(Game::get().get_num({"rating"}, 5.0), 2).c_str()),
        24, UiKit::TURQ_D, false, eng::HAlign::Center);
    eng::Button* next = UiKit::button(m.box, "Дальше", [this] {
        close_named("result");
        _close_way_up();
    });
    next->set_h_size_flags(eng::size_flags::SHRINK_CENTER);
    push("result", take(m));
    focus_later(next);
    world->spawn_customer(order, *res);
}

}  // namespace game
