// Opening the garage, and the rule that keeps hair and gender together.
#include <algorithm>

#include "game/core/game.h"
#include "game/ui/garage_screen.h"
#include "game/ui/screens.h"

namespace game {

void Screens::open_garage(const std::string& tab) {
    bool known = std::any_of(GarageScreen::TABS.begin(), GarageScreen::TABS.end(),
                             [&](const GarageScreen::Tab& t) { return t.id == tab; });
    if (known) _garage_tab = tab;
    close_named("garage");
    GarageScreen::tab = _garage_tab;
    push("garage", std::make_unique<GarageScreen>(world, this));
}

void Screens::_set_gender(eng::Json& look, const std::string& gender) {
    if (str_at(look, {"gender"}, "m") == gender) return;
    look["gender"] = gender;
    std::string hair = str_at(look, {"hair"}, "short");
    // A ponytail or a bun is the girl's; short hair the boy's.
    if (gender == "f" && hair == "short") look["hair"] = "ponytail";
    if (gender != "f" && (hair == "ponytail" || hair == "bun")) look["hair"] = "short";
    Game::get().save_game();
}

}  // namespace game
