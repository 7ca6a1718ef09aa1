// The street kiosk, the couriers' café and the bag menu: small shops that
// do not pause the game, and the consumables used wherever the courier is.
#include <algorithm>

#include "engine/core/scene_tree.h"
#include "game/audio/sfx.h"
#include "game/core/coins.h"
#include "game/core/game.h"
#include "game/core/tables.h"
#include "game/courier/courier_animator.h"
#include "game/courier/courier_rig.h"
#include "game/courier/player.h"
#include "game/ui/screens.h"
#include "game/ui/text_format.h"
#include "game/world/world.h"

namespace game {

namespace {

constexpr float NARROW_MEAL_TEXT = 21.0f;

// The button captions below spell out these prices and the café's effects as plain text, so a
// change here needs the same change there.
constexpr double MEAL_PRICE = 7.0;
constexpr double COFFEE_PRICE = 4.0;
constexpr double PHONE_CHARGE_PRICE = 3.0;
constexpr double MECHANIC_PRICE = 25.0;
constexpr double MECHANIC_SECONDS = 8.0;

// Pays `price` when the wallet holds it; "fail" otherwise.
bool pay(double price) {
    // Callers must give the goods only on true, since a refusal takes no money. The exact sum is
    // enough: 7 coins buy the 7-coin meal.
    Game& g = Game::get();
    if (g.get_num({"money"}) < price) {
        Sfx::get().play("fail");
        return false;
    }
    g.spend(price);
    Sfx::get().play("coin");
    return true;
}

}  // namespace

void Screens::_shop_window(const std::string& title, const std::string& subtitle,
                           const std::function<void(eng::VBoxContainer*)>& fill,
                           const std::string& name) {
    // A shop refreshes by being opened again, so the old window of that name goes first and two
    // never lie on each other.
    close_named(name);
    Modal m = _modal({860.0f, 0.0f});
    eng::HBoxContainer* header = UiKit::hbox(m.box, 8);
    UiKit::title(header, title, 36, UiKit::INK)->set_h_size_flags(eng::size_flags::EXPAND_FILL);
    // The balance is read once, as the window is built; a purchase shows in it only when the shop
    // is opened anew.
    UiKit::label(header, Game::get().money_text() + " мон.", 26, UiKit::GOLD);
    if (!subtitle.empty()) UiKit::label(m.box, subtitle, 20, UiKit::GREY, true);
    auto* scroll = m.box->add<eng::ScrollContainer>();
    scroll->set_custom_minimum_size({820.0f, 560.0f});
    eng::VBoxContainer* list = UiKit::vbox(scroll, 10);
    list->set_h_size_flags(eng::size_flags::EXPAND_FILL);
    // Runs at once, before the window is pushed, so the rows already exist when the focus looks
    // for its first usable button.
    fill(list);
    UiKit::button(
        m.box, "Закрыть", [this, name] { close_named(name); }, 260, UiKit::PAPER);
    push(name, take(m));
}

void Screens::_shop_row(eng::VBoxContainer* list, const std::string& id,
                        std::function<void()> after) {
    const ShopItem* item = find_shop(id);
    // An id the shop table does not know adds no row.
    if (!item) return;
    Game& g = Game::get();
    auto [card, box] = _card(list);
    eng::HBoxContainer* row = UiKit::hbox(box, 8);
    UiKit::label(row, std::string(item->name), 24, UiKit::INK);
    UiKit::label(row, text_format("  в сумке: %d", g.item_count(id)), 22, UiKit::DONE)
        ->set_h_size_flags(eng::size_flags::EXPAND_FILL);
    eng::Button* price = UiKit::button(
        row, text_format("%d мон.", coins(item->price)),
        [this, id, after = std::move(after)] {
            // Buying can still fail although the button was enabled when the row was built, so the
            // result is checked before the world hears of the purchase.
            if (!Game::get().buy(id)) {
                Sfx::get().play("fail");
                return;
            }
            Sfx::get().play("coin");
            if (world) world->on_bought(id);
            // Last, because it may rebuild the shop and so close the window this button belongs
            // to. The button itself lives until the end of the frame.
            if (after) after();
        },
        160, UiKit::GO);
    // Fixed when the row is built. Spending on one item can put another out of reach, which is why
    // the kiosk passes a callback that opens it again.
    price->set_disabled(!g.can_buy(id));
    UiKit::label(box, std::string(item->desc), 18, UiKit::GREY, true);
}

void Screens::open_kiosk() {
    _shop_window(
        "Ларёк «Перекус»", "Еда для курьера и полезное в сумку.",
        [this](eng::VBoxContainer* list) {
            // Each purchase reopens the kiosk, which brings the balance, the counts in the bag and
            // the disabled buttons up to date together.
            for (const char* id : {"snack", "energy_drink", "powerbank", "repair_kit"})
                _shop_row(list, id, [this] { open_kiosk(); });
            eng::Button* meal = UiKit::button(
                list, "Съесть шаурму прямо сейчас — 7 мон.", [this] { _eat_now(); }, 520,
                UiKit::SUN);
            // Its long line fits a narrow window's list in smaller letters.
            if (UiKit::narrow()) meal->add_font_size_override("font_size", NARROW_MEAL_TEXT);
        },
        "kiosk");
}

void Screens::_eat_now() {
    // Paid before anything changes; on a refusal the kiosk stays open and the hunger is left
    // alone.
    if (!pay(MEAL_PRICE)) return;
    if (world && world->player) {
        // Hunger counts upwards, so 0 means fully fed.
        world->player->hunger = 0.0;
        world->player->busy = 2.0f;
        if (world->rig) world->rig->animator().play("eat_snack", true);
    }
    // Closed only after the meal has been paid for, and before the toast so that the message is
    // not shown behind the shop.
    close_named("kiosk");
    if (world) world->toast("Ням! Сытость восстановлена.", 1.8f);
}

void Screens::open_cafe() {
    _shop_window(
        "Кафе курьеров", "Тут свои. Кофе, розетка и сплетни Михалыча.",
        [this](eng::VBoxContainer* list) {
            UiKit::button(
                list, "Капучино (+50 сил) — 4 мон.",
                [this] {
                    if (!pay(COFFEE_PRICE)) return;
                    // Capped at 100: a stamina of 30 becomes 80, while 70 becomes 100 and the rest
                    // of the coffee's 50 is lost.
                    if (world && world->player)
                        world->player->stamina = std::min(100.0, world->player->stamina + 50.0);
                    close_named("cafe");
                    if (world) world->toast("Бодрость +50!", 1.6f);
                },
                520, UiKit::SUN);
            UiKit::button(
                list, "Зарядить телефон до 100% — 3 мон.",
                [this] {
                    if (!pay(PHONE_CHARGE_PRICE)) return;
                    if (world && world->player) world->player->phone = 100.0;
                    close_named("cafe");
                    if (world) world->toast("Телефон заряжен!", 1.6f);
                },
                520, UiKit::TURQ);
            UiKit::button(
                list, "Сохранить игру",
                [this] {
                    // Saving costs nothing and, unlike the two purchases above, leaves the café
                    // open.
                    Game::get().save_game();
                    if (world) world->toast("Игра сохранена.", 1.5f);
                },
                520, UiKit::PAPER);
        },
        "cafe");
}

void Screens::quick_item() {
    // The actions below use `world` and `p` without checking them again, relying on this return.
    if (!world || !world->player) return;
    Game& g = Game::get();
    Player* p = world->player;
    std::vector<Option> options;
    // An item is offered only while the bag holds some; the count in the caption is that of the
    // moment the menu opens.
    if (int n = g.item_count("snack"); n > 0)
        options.push_back({text_format("Перекус (%d) — сытость", n), [this, p] {
                               // The item is taken from the bag first, and if that fails the
                               // courier gets nothing.
                               if (!Game::get().use_item("snack")) return;
                               // Held at 0 from below: a hunger of 75 drops to 15, and one of 40
                               // drops to 0 rather than -20.
                               p->hunger = std::max(0.0, p->hunger - 60.0);
                               world->toast("Ням!", 1.2f);
                           }});
    if (int n = g.item_count("energy_drink"); n > 0)
        options.push_back({text_format("Энергетик (%d) — +60 сил", n), [this, p] {
                               if (!Game::get().use_item("energy_drink")) return;
                               p->stamina = std::min(100.0, p->stamina + 60.0);
                               // The drink has a price in hunger: 10 points more, up to 100,
                               // besides the 60 points of stamina it gives.
                               p->hunger = std::min(100.0, p->hunger + 10.0);
                               world->toast("Вжух! Силы +60", 1.2f);
                           }});
    if (int n = g.item_count("powerbank"); n > 0) {
        // Decides only what the caption promises; the action asks again about the vehicle.
        bool electric = g.is_electric(world->current_vehicle());
        options.push_back({text_format("Павербанк (%d) — телефон 100%%%s", n,
                                       electric ? " и заряд транспорта +50%" : ""),
                           [this, p] {
                               if (!Game::get().use_item("powerbank")) return;
                               p->phone = 100.0;
                               // The vehicle of the moment the bank is used, not of the menu.
                               if (Game::get().is_electric(world->current_vehicle()))
                                   world->battery = std::min(100.0, world->battery + 50.0);
                               world->toast("Заряжено!", 1.2f);
                           }});
    }
    // The events may not have set the callback, and calling an empty std::function throws, so it
    // is tested before it is called.
    if (flat_tyre && flat_tyre()) {
        // The mechanic is offered only when the bag has no repair kit, so the two ways to mend the
        // tyre never appear together.
        if (g.item_count("repair_kit") > 0)
            options.push_back({"Ремкомплект — заклеить прокол", [this] {
                                   // The order matters: the kit is used up first, and the tyre is
                                   // mended only if there was one to use.
                                   if (Game::get().use_item("repair_kit") && fix_flat) fix_flat();
                               }});
        else
            options.push_back(
                {"Вызвать мастера из мастерской — 25 мон.", [this] { _call_mechanic(); }});
    }
    // Tested before the cancel option is added, or the list would never be empty and the player
    // would get a menu with nothing to choose.
    if (options.empty()) {
        world->toast("В сумке нет полезных предметов. Загляни в ларёк.", 2.0f);
        return;
    }
    // Its empty action makes the button do no more than close the dialog.
    options.push_back({"Отмена", nullptr});
    open_dialog("Сумка курьера", "Что используем?", std::move(options));
}

void Screens::_call_mechanic() {
    Game& g = Game::get();
    // Checked here instead of through pay() because a refusal also needs a toast, and a successful
    // call plays no coin sound.
    if (g.get_num({"money"}) < MECHANIC_PRICE) {
        world->toast("Не хватает монет на выезд мастера.", 2.0f);
        Sfx::get().play("fail");
        return;
    }
    // The money goes at once, when the mechanic is called, not when the repair is done.
    g.spend(MECHANIC_PRICE);
    world->toast("Мастер выехал! Подожди немного...", 2.5f);
    // The mechanic comes whatever screens are open and through the pause;
    // a scene left in the meantime takes the timer with it.
    tree()->create_timer(
        MECHANIC_SECONDS,
        [this] {
            // The tyre is looked at again after the wait, because within those 8 seconds the
            // player may have bought a kit and mended it; fix_flat() is then not run a second
            // time.
            if (flat_tyre && flat_tyre() && fix_flat) fix_flat();
            world->toast("Мастер заклеил прокол: «Шины бы получше купил, а?»", 3.0f);
        },
        world, eng::TimerPause::Runs);
}

}  // namespace game
