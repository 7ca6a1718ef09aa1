// The wardrobe tab: a look tile changes the courier at once, with no
// purchase; only the gold bag waits for the top rank.
#include "engine/core/json.h"
#include "game/audio/sfx.h"
#include "game/core/game.h"
#include "game/core/russian.h"
#include "game/courier/player.h"
#include "game/ui/garage_screen.h"
#include "game/ui/screens.h"
#include "game/ui/text_format.h"
#include "game/world/world.h"

namespace game {

// Reads the kind of look from the tile's id, writes it into the saved look and updates the courier
// if there is one. Gender and hair rebuild the model, while colours and the cap are only applied
// to it. The panel, preview and grids are then redrawn; an unknown id or a refused gold bag
// returns before that.
void GarageScreen::_apply_look(const std::string& id) {
    Game& g = Game::get();
    Player* player = world ? world->player : nullptr;
    if (id.starts_with("bag#")) {
        // Cutting three letters keeps the hash, as the colour needs it: "bag#102030" becomes
        // "#102030".
        std::string colour = id.substr(3);
        if (colour == BAG_GOLD && g.rank() < static_cast<int>(RANKS.size()) - 1) {
            _refuse_gold_bag();
            return;
        }
        g.dict("look")["bag"] = colour;
        if (player) player->apply_look();
    } else if (id.starts_with("g_")) {
        screens->_set_gender(g.dict("look"), id.substr(2));
        if (player) player->build_model();
    } else if (id.starts_with("h_")) {
        g.dict("look")["hair"] = id.substr(2);
        if (player) player->build_model();
    } else if (id.starts_with("#")) {
        g.dict("look")["jacket"] = id;
        if (player) player->apply_look();
    } else if (id == "cap") {
        // A missing entry counts as wearing the cap, so the first press takes it off.
        g.dict("look")["cap"] = !g.get_bool({"look", "cap"}, true);
        if (player) player->apply_look();
    } else {
        return;
    }
    _look_panel();
    _preview_model();
    _grids();
}

void GarageScreen::_look_panel() {
    name_->set_text("Внешность курьера");
    desc_->set_text(
        "Пол, причёска, цвет куртки и термосумки, кепка. Шлемы — во вкладке «Экипировка».");
    action_->set_text("Готово");
    action_->set_disabled(false);
    _drop_children(extras_);
}

// Changes only the sound and texts; the look stays as it was.
void GarageScreen::_refuse_gold_bag() {
    Sfx::get().play("fail");
    name_->set_text("Золотая термосумка");
    desc_->set_text(text_format("Только для звания «Курьер-легенда». Сейчас ты — %s.",
                                ru::quoted(Game::get().rank_title()).c_str()));
}

}  // namespace game
