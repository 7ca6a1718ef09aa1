/*
 * Reads the saved look field by field, falling back to the struct's own defaults, except that the
 * bag falls back to the first entry of BAGS.
 */
#include "game/models/courier_look.h"

#include "game/core/game.h"

namespace game {

CourierLook CourierLook::from_state(const Game& game) {
    CourierLook l;
    l.gender = game.get_str({"look", "gender"}, l.gender);
    l.hair = game.get_str({"look", "hair"}, l.hair);
    l.cap = game.get_bool({"look", "cap"}, l.cap);
    l.jacket = game.get_str({"look", "jacket"}, l.jacket);
    l.bag = game.get_str({"look", "bag"}, BAGS.front());
    l.helmet = game.get_str({"helmet"}, "");
    return l;
}

}  // namespace game
