// Waiting at the kitchen window until the food is ready.
#include <algorithm>

#include "game/audio/sfx.h"
#include "game/core/phrases.h"
#include "game/orders/orders.h"
#include "game/ui/screens.h"
#include "game/world/world.h"

namespace game {

namespace {

// Shows the cooking of one order and lets the courier take it, step away or cancel. The screen
// does not count the cooking itself: five times a second it reads cook_left and redraws the bar
// and the button from it. Each button closes the screen and leaves the rest to the world or its
// orders.
constexpr eng::Color READY_GREEN = eng::rgb_hex(0x3bd16a);
constexpr double WAIT_TICK = 0.2;
// Cooking this close to done counts as done (as at the counter).
constexpr double READY_SLACK = 0.5;
constexpr float READY_VOLUME = 0.6f;

}  // namespace

void Screens::open_wait(OrderPtr order) {
    Modal m = _modal({640.0f, 0.0f}, UiKit::CREAM, 0.2f);
    UiKit::title(m.box, order->rest_name, 36, UiKit::TURQ_D);
    std::string text =
        order->flags.delay
            ? "Повар машет руками: «Завал на кухне! Ещё пару минут!» Можно подождать, отменить "
              "или взять второй заказ рядом."
            : phrase::cook_almost_ready(order->item.name);
    UiKit::label(m.box, text, 24, UiKit::INK, true)->set_custom_minimum_size({580.0f, 0.0f});
    eng::ProgressBar* bar = UiKit::bar(m.box, 0.0, UiKit::TURQ, 580.0f, 22.0f);

    eng::Button* take_food = UiKit::button(
        m.box, "Забрать заказ",
        [this, order] {
            close_named("wait");
            if (world) world->take_when_ready(order);
        },
        260, READY_GREEN);
    // Stays disabled until the first tick, 0.2 s later, even if the food is already done.
    take_food->set_disabled(true);
    UiKit::button(
        m.box, "Отойти (заказ подождёт)",
        [this, order] {
            // The state is set before the signal goes out, so that listeners already see the order
            // as waiting to be fetched.
            order->state = OrderState::ToRestaurant;
            close_named("wait");
            if (world && world->orders) world->orders->changed.emit();
        },
        260, UiKit::PAPER);
    UiKit::button(
        m.box, "Отменить заказ",
        [this, order] {
            close_named("wait");
            if (world && world->orders) world->orders->cancel(order, "долго готовили");
        },
        260, UiKit::CORAL);
    for (const auto& c : m.box->children())
        if (auto* b = dynamic_cast<eng::Button*>(c.get()))
            b->set_h_size_flags(eng::size_flags::FILL);

    // The bar measures from the moment the screen opened: with 20 s left then and 5 s now it shows
    // 0.75. The floor of 1 avoids dividing by zero for food that is already cooked.
    const double total = std::max(1.0, order->cook_left);
    _every(m.root, WAIT_TICK, [this, order, bar, take_food, total, announced = false]() mutable {
        bar->set_value(1.0 - order->cook_left / total);
        const bool ready = order->cook_left <= READY_SLACK;
        take_food->set_disabled(!ready);
        // The sound, the new text and the focus come once; repeating them each tick would pull the
        // focus back from the other buttons.
        if (ready && !announced) {
            announced = true;
            take_food->set_text("Готово! Забрать заказ");
            Sfx::get().play("notify", READY_VOLUME);
            focus_later(take_food);
        }
    });
    push("wait", take(m));
}

}  // namespace game
