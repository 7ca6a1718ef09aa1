// The courier's own restaurant: its premises' prompt, the purchase and the
// shift's income.
#include "game/core/coins.h"
#include "game/core/game.h"
#include "game/core/phrases.h"
#include "game/core/tables.h"
#include "game/story/dream_restaurant.h"
#include "game/story/mentor_lines.h"
#include "game/story/story.h"
#include "game/ui/text_format.h"
#include "game/world/world.h"

namespace game {

std::string Story::dream_label() const {
    return dream_prompt(chapter(), Game::get().get_str({"dream"}, "locked") == "open");
}

void Story::dream_action() {
    Game& g = Game::get();
    // Once bought, the premises have nothing more to offer here, so the action ends before any
    // message.
    if (g.get_str({"dream"}, "locked") == "open") return;
    if (chapter() < 5) {
        world_->toast("Дверь заколочена. Табличка: «Сдаётся». Когда-нибудь...", 2.5f);
        return;
    }
    const double money = g.get_num({"money"}), rating = g.get_num({"rating"});
    // Chapter 5 alone is not enough: money and rating must both pass, and the toast is given the
    // current figures beside the required ones.
    if (!dream_affordable(money, rating)) {
        world_->toast(
            phrase::dream_shortfall(coins(DREAM_PRICE), g.money_text(), DREAM_RATING, rating),
            3.0f);
        sound.emit("fail", 1.0f);
        return;
    }
    world_->dialog("Хозяин помещения", mentor::landlord_offer(),
                   {{"По рукам!", [this] { buy_dream(); }}, {"Ещё подумаю", nullptr}});
}

// Marks the restaurant as open and saves before dream_opened goes out, so listeners that read the
// state already find it open.
void Story::buy_dream() {
    Game& g = Game::get();
    // The dialogue may have stayed open while the wallet changed.
    if (g.get_str({"dream"}, "locked") == "open" ||
        !dream_affordable(g.get_num({"money"}), g.get_num({"rating"})))
        return;
    g.spend(DREAM_PRICE);
    g.state["dream"] = "open";
    g.save_game();
    dream_opened.emit();
    sound.emit("level_up", 1.0f);
    world_->banner("Ресторан «Пламбик Ровель» открыт!",
                   "Вывеска горит, повар на месте. Первый заказ — от самого строгого критика "
                   "города...");
    // The critic's quest requires an open restaurant, so this check is the first that can offer
    // it; the delay leaves the banner time to be read.
    _later(CRITIC_CHECK_DELAY, [this] { _check_quests(); });
}

// Earns the money as well as returning it, so each call pays again. It must be called once per
// summary, and a closed restaurant gives 0.
double Story::restaurant_income() {
    Game& g = Game::get();
    if (g.get_str({"dream"}, "locked") != "open") return 0.0;
    const double income = restaurant_income_for(g.get_num({"rating"}), g.list("keepsakes").size());
    g.earn(income);
    return income;
}

}  // namespace game
