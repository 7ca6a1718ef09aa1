/*
 * Matches the trait exactly, case included, so an unknown or empty trait gives an empty note.
 */
#include "game/ui/trait_note.h"

namespace game {

std::string trait_note(std::string_view trait) {
    if (trait == "capricious") return "привередливый клиент!";
    if (trait == "no_call") return "просит НЕ звонить";
    if (trait == "leave_at_door") return "просит оставить у двери";
    return "";
}

}  // namespace game
