// The order lifecycle: offers arriving and lapsing, accepting, declining,
// cancelling and picking up, and the clocks of the active orders.
#include "game/orders/orders.h"

#include <algorithm>

#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/core/phrases.h"
#include "game/courier/player.h"
#include "game/ui/text_format.h"

namespace game {

namespace {

constexpr float ORDER_TOAST_SECONDS = 2.5f;
constexpr float CANCEL_TOAST_SECONDS = 3.0f;
constexpr float PICKUP_TOAST_SECONDS = 2.2f;
constexpr float NOTIFY_VOLUME = 0.6f;

// Removes `order` from `list`; false when it was not there.
bool take_out(std::vector<OrderPtr>& list, const OrderPtr& order) {
    // Compares pointers, so two orders with equal fields are still different orders.
    auto it = std::find(list.begin(), list.end(), order);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// The states in which the kitchen clock runs and a pickup is possible.
bool still_at_restaurant(const Order& o) {
    return o.state == OrderState::ToRestaurant || o.state == OrderState::Waiting;
}

}  // namespace

Orders::Orders() : eng::Node("Orders") {}

void Orders::setup(const OrdersLinks& links) {
    links_ = links;
    daynight_ = NodeRef<const DayNight>(links.daynight);
    player_ = NodeRef<Player>(links.player);
    const Game& g = Game::get();
    data = links.data ? *links.data : g.level.orders;
    // With no day stored, day 1 counts and the seed is 1235.
    rs.set_seed(static_cast<uint64_t>(1234 + g.get_int({"day"}, 1)));
    set_process(true);
}

int Orders::capacity() const {
    return Game::get().upgrade_level("rack") > 0 ? 2 : 1;
}

bool Orders::_started() const {
    return links_.started && *links_.started;
}

bool Orders::_phone_alive() const {
    const Player* p = player_.get();
    return !p || p->phone > 0.0;
}

void Orders::process(double delta) {
    if (!_started() || !_phone_alive()) return;
    // Offers are added before the expiry pass, so a new one already loses this step's `delta`.
    _tick_offers(delta);
    _expire_offers(delta);
    _age_active(delta);
}

void Orders::_tick_offers(double delta) {
    // Keeps falling below zero while the list is full or offers are not allowed, so a new offer is
    // tried in the first step after that ends.
    next_offer -= delta;
    if (next_offer > 0.0 || static_cast<int>(offers.size()) >= rules().max_offers) return;
    const DayNight* day = daynight_.get();
    if (day && (!day->running || day->hour >= DayNight::END_H)) return;
    if (!_flag(links_.offers_allowed, true)) return;
    const MinMax& gap = rules().offer_interval_s;
    // Reset before the draw, so a draw that yields no offer waits a whole gap instead of trying
    // again next frame. In the dark a 20 s gap becomes 16 s.
    next_offer = rs.randf_range(gap.min, gap.max) * (day && day->is_dark() ? 0.8 : 1.0);
    std::optional<Order> o = make_offer();
    if (!o) return;
    offers.push_back(std::make_shared<Order>(std::move(*o)));
    sound.emit("notify", NOTIFY_VOLUME);
    changed.emit();
}

void Orders::_expire_offers(double delta) {
    bool gone = false;
    for (size_t i = 0; i < offers.size();) {
        // A copy of the pointer, because the order's name is still needed after the erase.
        OrderPtr o = offers[i];
        o->expires -= delta;
        if (o->expires > 0.0) {
            ++i;
            continue;
        }
        // The index stays put, since the next offer slides into this slot.
        offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(i));
        gone = true;
        if (_flag(links_.rivals_active, false))
            toast.emit(phrase::order_stolen(o->item.name), ORDER_TOAST_SECONDS);
    }
    // One signal covers every offer that lapsed in this step.
    if (gone) changed.emit();
}

void Orders::_age_active(double delta) {
    for (const OrderPtr& o : active) {
        o->elapsed += delta;
        if (o->state == OrderState::Carrying) _food_drift(*o, delta);
        // The kitchen starts the moment the order is accepted.
        if (still_at_restaurant(*o)) o->cook_left = std::max(0.0, o->cook_left - delta);
    }
}

bool Orders::accept(OrderPtr order) {
    // An order already accepted, declined or lapsed has left `offers`, so a repeated request ends
    // here.
    if (!order || std::find(offers.begin(), offers.end(), order) == offers.end()) return false;
    const bool rack = Game::get().upgrade_level("rack") > 0;
    // Checked before the rack rule, so with a full bag the player hears about the bag even if the
    // order also needs a rack.
    if (static_cast<int>(active.size()) >= capacity()) {
        toast.emit(text_format("Сумка занята! Сначала доставь текущий заказ%s.",
                               rack ? "" : " (багажник даёт +1 место)"),
                   ORDER_TOAST_SECONDS);
        return false;
    }
    if (order->needs == "rack" && !rack) {
        toast.emit("Без багажника этот заказ не увезти. Купи в мастерской.", ORDER_TOAST_SECONDS);
        return false;
    }
    // The order changes lists and state before any signal goes out, so handlers see it as active.
    take_out(offers, order);
    order->state = OrderState::ToRestaurant;
    active.push_back(order);
    events.on_accept.emit(order);
    story.on_accept.emit(order);
    sound.emit("accept", 1.0f);
    changed.emit();
    refresh_gps.emit();
    return true;
}

void Orders::decline(const OrderPtr& order) {
    if (take_out(offers, order)) changed.emit();
}

// `order` is taken by value because the erase below would disturb a reference into `active`
// itself.
void Orders::cancel(OrderPtr order, const std::string& reason) {
    if (!take_out(active, order)) return;
    order->state = OrderState::Failed;
    Game::get().add_rating(3.0);
    streak = 0;
    // Only the name and the note are filled in; 0 stars and zero sums mark the line as a
    // cancellation.
    DeliveryResult line;
    line.name = order->item.name;
    line.note = reason;
    day_log.push_back(line);
    toast.emit(text_format("Заказ отменён: %s. Рейтинг немного упал.", reason.c_str()),
               CANCEL_TOAST_SECONDS);
    // Recomputed rather than cleared, because with a rack a second order may still be in the bag.
    // It must follow the removal, or the cancelled order's place in the list would still matter.
    _update_carrying();
    changed.emit();
    refresh_gps.emit();
}

void Orders::pickup(OrderPtr order) {
    // Offers, carried and finished orders fail the state test. Cooking time is not part of it, so
    // a caller who wants the food ready first must look at cook_left.
    if (!order || !still_at_restaurant(*order) ||
        std::find(active.begin(), active.end(), order) == active.end())
        return;
    order->state = OrderState::Carrying;
    order->condition = 100.0;
    order->temp = 100.0;
    // Set directly, since this order alone makes it true; it happens before the signals so
    // handlers find the player already carrying.
    if (Player* p = player_.get()) p->carrying = true;
    sound.emit("pickup", 1.0f);
    toast.emit(text_format("Заказ в сумке: %s. Вези к клиенту!", order->item.name.c_str()),
               PICKUP_TOAST_SECONDS);
    story.on_pickup.emit(order);
    events.on_pickup.emit(order);
    changed.emit();
    refresh_gps.emit();
}

std::vector<OrderPtr> Orders::for_restaurant(const std::string& rest) const {
    std::vector<OrderPtr> out;
    // The state test leaves out orders from the same restaurant that are already in the bag.
    for (const OrderPtr& o : active)
        if (o->rest == rest && still_at_restaurant(*o)) out.push_back(o);
    return out;
}

std::vector<OrderPtr> Orders::carried() const {
    std::vector<OrderPtr> out;
    for (const OrderPtr& o : active)
        if (o->state == OrderState::Carrying) out.push_back(o);
    return out;
}

void Orders::_update_carrying() {
    // Derived from the active list, so call it after changing an order's state or membership, not
    // before.
    if (Player* p = player_.get()) p->carrying = !carried().empty();
}

void Orders::_hint(const std::string& id, const std::string& text, double cooldown) {
    // Without a player the hint is dropped.
    if (Player* p = player_.get()) p->hint(id, text, cooldown);
}

}  // namespace game
