#pragma once
// How the courier looks: the saved look and the worn helmet, read without
// trusting the save (missing or mistyped values give the new game's look).
#include <string>

namespace game {

class Game;

struct CourierLook {
    std::string gender = "m";  // "f", anything else is male
    std::string hair = "short";
    bool cap = true;
    std::string jacket = "#22b8b0";
    std::string bag = "#22b8b0";
    std::string helmet;  // "" or a helmet's shop id ("helmet_bike")

    static CourierLook from_state(const Game& game);
    // The character model for the gender.
    std::string model() const { return gender == "f" ? "courier_f" : "courier_m"; }
};

}  // namespace game
