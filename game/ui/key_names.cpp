/*
 * Turns an input action into the control's name for the player, and swaps bracketed keys in fixed
 * texts for touch button labels.
 */
#include "game/ui/key_names.h"

#include <array>
#include <utility>

#include "game/core/game.h"
#include "game/core/russian.h"
#include "game/ui/touch_buttons.h"

namespace game {

namespace {

// The first key of each action's default binding, as the controls screen
// names it.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> KEYBOARD_KEYS{{
    {"interact", "E"},
    {"mount", "F"},
    {"phone", "Tab"},
    {"call", "C"},
    {"lock", "L"},
    {"use_item", "X"},
    {"brake", "пробел"},
    {"bell", "R"},
    {"pause", "Esc"},
    {"cam_reset", "V"},
}};

}  // namespace

// A touch action without a button falls back to its keyboard key, and an action in neither list
// comes back unchanged.
std::string key_name(std::string_view action, bool touch) {
    if (touch)
        for (const TouchButton& b : touch_buttons())
            if (b.sends == action) return ru::quoted(b.label);
    for (const auto& [name, key] : KEYBOARD_KEYS)
        if (name == action) return std::string(key);
    return std::string(action);
}

std::string key_name(std::string_view action) {
    return key_name(action, Game::get().is_touch());
}

std::string with_keys_named(std::string_view text) {
    std::string out(text);
    if (!Game::get().is_touch()) return out;
    for (const auto& [action, key] : KEYBOARD_KEYS) {
        const std::string from = "(" + std::string(key) + ")";
        const std::string to = "(" + key_name(action, true) + ")";
        // The search resumes after the inserted text. An action without a button is replaced by
        // its own key, so searching from the same place again would find it for ever.
        for (size_t at = out.find(from); at != std::string::npos;
             at = out.find(from, at + to.size()))
            out.replace(at, from.size(), to);
    }
    return out;
}

}  // namespace game
