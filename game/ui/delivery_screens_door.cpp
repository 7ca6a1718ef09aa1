// The door of the customer's building: the intercom, or the turnstile and
// the guard of a business tower, and the choice of lift or stairs.
#include "game/audio/sfx.h"
#include "game/core/game.h"
#include "game/core/phrases.h"
#include "game/courier/courier_rig.h"
#include "game/ui/key_names.h"
#include "game/ui/screens.h"
#include "game/ui/text_format.h"
#include "game/ui/trait_note.h"
#include "game/world/world.h"

namespace game {

namespace {

// Decides how the courier gets from the street to the customer. The door screen rings the intercom
// or, in a tower, passes to the guard; both ways meet in _go_up, which picks the lift or the
// stairs. What happens at the door is written into the order's flags, so it still holds when the
// screen is closed and opened again. A timer of one-second ticks changes those flags while the
// courier waits, and leaving the food skips the climb and goes straight to _deliver.
constexpr double DOOR_TICK = 1.0;
// Seconds at the door before someone comes out of the entrance...
constexpr int SOMEONE_COMES_OUT = 8;
// ...and before the food may be left at the door.
constexpr int WAITED_LONG = 20;
constexpr double GUARD_CALL_SECONDS = 20.0;
constexpr float GUARD_TOAST = 2.5f;

// The missing lift is tested first, so even a tower without one gets the stairs line.
std::string building_line(const Door& door, int floor) {
    if (!door.lift) return phrase::stairs_to_floor(floor);
    if (door.kind == "tower")
        return text_format("Бизнес-башня: лифты, на входе охрана%s.",
                           Game::get().get_bool({"pass"}) ? " (у тебя пропуск)" : "");
    return "В доме есть лифт. Если работает...";
}

}  // namespace

void Screens::open_door(OrderPtr order, const Door& door) {
    const bool tower = door.kind == "tower";
    Modal m = _modal({700.0f, 0.0f}, UiKit::CREAM, 0.2f);
    UiKit::title(
        m.box,
        text_format("%s, %s", door.label.c_str(), text_format("этаж %d", order->floor).c_str()), 34,
        UiKit::TURQ_D);
    const Customer& who = order->customer;
    UiKit::label(m.box, phrase::door_customer(who.name, trait_note(who.trait)), 24);
    UiKit::label(m.box, building_line(door, order->floor), 24, UiKit::INK, true)
        ->set_custom_minimum_size({640.0f, 0.0f});
    // Starts empty; the intercom button and the waiting timer both write their news here.
    eng::Label* info = UiKit::label(m.box, "", 24, UiKit::CORAL, true);
    info->set_custom_minimum_size({640.0f, 0.0f});

    // The handler keeps its own copy of the door, because the reference passed in may not last
    // until the click.
    eng::Button* main =
        UiKit::button(m.box, tower ? "Пройти через турникет" : "Позвонить в домофон",
                      [this, order, door, tower, info] {
                          if (tower) {
                              close_named("door");
                              _tower_entry(order, door);
                              return;
                          }
                          Sfx::get().play("intercom");
                          if (world && world->rig)
                              world->rig->animator().play("ring_intercom", true);
                          // A broken intercom is reported before a silent customer. In both cases
                          // the screen stays open, so the timer keeps counting and the courier can
                          // ring again; once the intercom is fixed or someone has answered, the
                          // same button leads up.
                          const OrderFlags& f = order->flags;
                          if (f.intercom && !f.intercom_fixed) {
                              info->set_text(text_format(
                                  "Домофон молчит — сломан. Позвони клиенту (%s), он откроет.",
                                  key_name("call").c_str()));
                          } else if (f.no_answer && !f.answered) {
                              info->set_text("Никто не отвечает... Позвони клиенту или подожди.");
                          } else {
                              close_named("door");
                              _go_up(order, door);
                          }
                      });
    UiKit::button(
        m.box, "Позвонить клиенту",
        [this] {
            close_named("door");
            if (world) world->call_customer();
        },
        260, UiKit::TURQ);
    eng::Button* leave = UiKit::button(
        m.box, "Оставить у двери",
        [this, order] {
            close_named("door");
            _deliver(order, "door");
        },
        260, UiKit::PAPER);
    // Open from the start for a customer who wants the food left there, or if the long wait was
    // already served on an earlier visit.
    leave->set_disabled(who.trait != "leave_at_door" && !order->flags.waited_long);
    UiKit::button(
        m.box, "Отойти", [this] { close_named("door"); }, 260, UiKit::PAPER);
    // Stretches the buttons to the width of the box; the cast passes over the labels.
    for (const auto& c : m.box->children())
        if (auto* b = dynamic_cast<eng::Button*>(c.get()))
            b->set_h_size_flags(eng::size_flags::FILL);

    // The count lives inside the callback, hence mutable, and starts from zero at each opening.
    // Two visits of 10 s therefore do not add up to the 20 s wait.
    _every(m.root, DOOR_TICK, [order, info, leave, waited = 0]() mutable {
        ++waited;
        OrderFlags& f = order->flags;
        // Testing for equality makes this happen on one tick only. Setting answered is what lets
        // the next press of the intercom button go up.
        if (waited == SOMEONE_COMES_OUT && f.no_answer && !f.answered) {
            f.answered = true;
            info->set_text("Щёлк! Дверь подъезда открылась — кто-то выходил. Можно подниматься.");
        }
        if (waited == WAITED_LONG) {
            f.waited_long = true;
            leave->set_disabled(false);
        }
    });
    push("door", take(m));
    focus_later(main);
}

// One customer, known by id, is met right at the entrance with no climb. Otherwise a pass or an
// earlier agreement with the guard goes straight up, and only then does the guard stop the
// courier.
void Screens::_tower_entry(OrderPtr order, const Door& door) {
    if (order->customer.id == "viktor") {
        _customer(order);
        return;
    }
    if (Game::get().get_bool({"pass"}) || order->flags.guard_ok) {
        UiKit::click();
        _go_up(order, door);
        return;
    }
    if (world) world->people_guard_look();
    open_dialog(
        "Охранник",
        "— Стоп-стоп! Курьерам без пропуска наверх нельзя. Или клиент спускается, или звонит на "
        "пост.",
        {{"Позвонить клиенту: пусть закажет пропуск",
          [this, order, door] {
              order->flags.called = true;
              // Remembered in the order, so coming back to the turnstile does not cost the 20 s a
              // second time.
              order->flags.guard_ok = true;
              Sfx::get().play("ring");
              order->elapsed += GUARD_CALL_SECONDS;
              if (world)
                  world->toast("Клиент позвонил на пост. Охранник кивает: проходи! (−20 с)",
                               GUARD_TOAST);
              _go_up(order, door);
          }},
         {"Оставить на ресепшене", [this, order] { _deliver(order, "door"); }},
         {"Отойти", nullptr}});
}

// Three cases: a working lift is ridden; a broken one shows the banner and then the stairs; a
// building without a lift goes to the stairs with no banner.
void Screens::_go_up(OrderPtr order, const Door& door) {
    if (door.lift && !order->flags.broken_lift) {
        open_lift(order);
        return;
    }
    if (door.lift && world)
        world->banner("Лифт не работает", "Табличка «Лифт на ремонте». Опять. Только пешком!");
    open_stairs(order);
}

}  // namespace game
