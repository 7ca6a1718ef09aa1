// The screens that frame a working day: the summary at the end of the
// shift, the block when the rating falls too low, and the ending once the
// courier's own restaurant has served the critic.
#include "game/audio/sfx.h"
#include "game/core/coins.h"
#include "game/core/game.h"
#include "game/core/russian.h"
#include "game/core/tables.h"
#include "game/orders/orders.h"
#include "game/ui/icon.h"
#include "game/ui/screens.h"
#include "game/ui/text_format.h"
#include "game/world/world.h"

namespace game {

namespace {

// Three modal screens follow one pattern: build a box of labels, take the world's or the saved
// game's numbers as text, push the modal under a name, play a sound and ask for focus on the main
// button. The blocked screen leads into the summary, and it changes the saved rating first because
// the summary reads the rating again. The summary leaves either to the next day or to the menu,
// while the ending just closes and lets the shift go on. A null world is allowed for throughout.
constexpr eng::Color BLOCK_PINK = eng::rgb_hex(0xffe0dc);

}  // namespace

// Adds up the log in one pass. An empty log gives back the totals as DayTotals starts them.
DayTotals day_totals(const std::vector<DeliveryResult>& log) {
    DayTotals t;
    for (const DeliveryResult& r : log) {
        t.earned += r.total;
        t.tips += r.tip;
        // Money and stars are counted apart from deliveries: an entry with pay 0 still adds its
        // total and tip and can count as five-star, but not as delivered. Two entries with pay 120
        // and 0 make one delivery.
        if (r.pay > 0.0) ++t.delivered;
        if (r.stars >= 5) ++t.five_star;
    }
    return t;
}

void Screens::open_summary() {
    Game& g = Game::get();
    // With no world or no orders an empty log stands in, so the summary still opens. The
    // conditional yields a temporary copy of the log, which lives until the totals are returned.
    DayTotals t =
        day_totals(world && world->orders ? world->orders->day_log : std::vector<DeliveryResult>());
    Modal m = _modal({780.0f, 0.0f}, UiKit::CREAM, 0.6f);
    UiKit::title(m.box, text_format("Смена %lld окончена", g.get_int({"day"}, 1)), 40, UiKit::INK);
    UiKit::label(
        m.box, text_format("Доставлено заказов: %d   ·   пять звёзд: %d", t.delivered, t.five_star),
        24, UiKit::INK);
    UiKit::label(m.box,
                 text_format("Заработано: %d мон. (чаевые %d)", coins(t.earned), coins(t.tips)), 24,
                 UiKit::INK);
    UiKit::label(m.box,
                 text_format("Рейтинг: %s из 5", ru::decimal(g.get_num({"rating"}), 2).c_str()), 24,
                 UiKit::INK);
    // Both conditions are needed: the dream must be open in the saved state, and the income
    // callback must be set before it is called.
    if (g.get_str({"dream"}) == "open" && restaurant_income) {
        double income = restaurant_income();
        UiKit::label(
            m.box,
            text_format("Твой ресторан «Пламбик Ровель» принёс за день: +%d мон.", coins(income)),
            22, UiKit::DONE, true);
    }
    UiKit::label(m.box, "Кошелёк: " + g.money_text() + " мон.", 24, UiKit::GOLD);
    for (const eng::Json& task : g.list("daily")) {
        bool done = bool_at(task, {"done"});
        UiKit::label(m.box, (done ? "[готово] " : "[нет] ") + str_at(task, {"text"}), 20,
                     done ? UiKit::DONE : UiKit::GREY, true);
    }
    if (objective) UiKit::label(m.box, objective(), 22, UiKit::TURQ_D, true);
    // The pause is lifted before the world moves on to its next day.
    eng::Button* next = UiKit::button(
        m.box, "Следующий день",
        [this] {
            set_game_paused(false);
            if (world) world->next_day();
        },
        260, UiKit::GO);
    UiKit::button(
        m.box, "Выйти в меню",
        [this] {
            set_game_paused(false);
            Game& game = Game::get();
            // Leaving for the menu skips next_day, so the day is advanced here, and before the
            // save, or the file would keep the finished day. Finishing day 3 saves day 4; a
            // missing day counts as 1 and saves 2.
            game.state["day"] = game.get_int({"day"}, 1) + 1;
            game.save_game();
            if (world) world->to_menu();
        },
        260, UiKit::PAPER);
    buttons_full_width(m.box);
    push("summary", take(m), true);
    Sfx::get().play("level_up", 0.5);
    focus_later(next);
}

void Screens::open_blocked() {
    // The active order is cancelled before anything is drawn, so no delivery stays open behind the
    // block.
    if (world) world->cancel_active("аккаунт заблокирован");
    Modal m = _modal({760.0f, 0.0f}, BLOCK_PINK, 0.6f);
    UiKit::title(m.box, "Аккаунт заблокирован", 40, UiKit::CORAL);
    UiKit::label(m.box,
                 "Приложение «Хоп!» считает, что курьеру нужен выходной: рейтинг упал ниже 2,5. "
                 "Михалыч только машет рукой: «Бывает, сынок. Выспись — завтра начнём с чистого "
                 "листа».",
                 22, UiKit::INK, true)
        ->set_custom_minimum_size({700.0f, 0.0f});
    eng::Button* rest = UiKit::button(m.box, "Отдохнуть до завтра", [this] {
        Game& g = Game::get();
        // Written before open_summary, which reads the rating afresh: the summary then shows 3.2,
        // above the 2.5 named in the text, and not the rating that caused the block.
        g.state["rating"] = 3.2;
        g.state["votes"] = 5;
        close_named("blocked");
        open_summary();
    });
    buttons_full_width(m.box);
    push("blocked", take(m), true);
    Sfx::get().play("fail");
    focus_later(rest);
}

void Screens::open_ending() {
    Game& g = Game::get();
    const eng::Json& stats = g.dict("stats");
    Modal m = _modal({860.0f, 0.0f}, UiKit::CREAM, 0.7f);
    UiKit::title(m.box, "Ресторан мечты открыт!", 40, UiKit::TURQ_D);
    // Shared by all the text lines: the fixed width of 800 inside the 860 modal gives the long
    // ones a width to wrap at. It holds the modal by reference, so it must not outlive this
    // function.
    auto line = [&](const std::string& text, eng::Color color = UiKit::INK) {
        UiKit::label(m.box, text, 22, color, true)->set_custom_minimum_size({800.0f, 0.0f});
    };
    line(
        "«Лучший ужин сезона мне принёс сам хозяин — на старом велосипеде и с курьерской сумкой "
        "за спиной», — пишет городской критик.");
    line("Ещё недавно — новичок с рейтингом 4,0, а теперь — свой ресторан на Часовой площади.");
    line(
        text_format("Дней в городе: %lld   ·   доставок: %lld   ·   чаевых: %lld мон.   ·   "
                    "падений: %lld",
                    g.get_int({"day"}, 1), int_at(stats, {"delivered"}), int_at(stats, {"tips"}),
                    int_at(stats, {"falls"})));
    line(text_format("Рейтинг: %s   ·   лучшая серия без опозданий: %lld   ·   звание: %s",
                     ru::decimal(g.get_num({"rating"}), 2).c_str(), g.get_int({"best_streak"}),
                     g.rank_title().c_str()));
    std::string gifts;
    // Joins the titles of the kept gifts in the order of the saved list, not of the table. An id
    // that matches no quest adds nothing, and the string test must come before get, which throws
    // on another JSON type. A comma goes before each title except the first.
    for (const eng::Json& id : g.list("keepsakes"))
        for (const Keepsake& k : KEEPSAKES)
            if (id.is_string() && k.quest == id.get<std::string>())
                gifts += (gifts.empty() ? "" : ", ") + std::string(k.title);
    // Without a single known gift the whole line is left out.
    if (!gifts.empty()) line("В зале — подарки постоянных клиентов: " + gifts + ".");
    line(
        "Спасибо! Ресторан теперь приносит доход каждый день, заказы к нему идут через «Хоп!», а "
        "город — твой: катайся сколько хочешь.",
        UiKit::TURQ_D);
    eng::CenterContainer* stars = m.box->add<eng::CenterContainer>();
    // Five stars are drawn whatever the rating is; the real figure stands in the text above.
    Icon::stars(stars, 5.0, 56);
    eng::Button* go_on = UiKit::button(
        m.box, "Продолжить смену",
        [this] {
            set_game_paused(false);
            close_named("ending");
        },
        260, UiKit::GO);
    buttons_full_width(m.box);
    push("ending", take(m), true);
    Sfx::get().play("level_up", 1.0);
    focus_later(go_on);
}

}  // namespace game
