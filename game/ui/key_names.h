#pragma once
// How a text names the control for an input action: the keyboard key ("E",
// "Tab", "пробел") or, with touch controls, the on-screen button in quotes
// («Действие»), so a touch player is never told to press a key.
#include <string>
#include <string_view>

namespace game {

std::string key_name(std::string_view action, bool touch);
// The same for the controls in use now (Game::is_touch).
std::string key_name(std::string_view action);

// A fixed text with its keys in brackets ("пристегнуть (L)") as it reads
// with the controls in use: with touch controls each "(L)" names the
// button instead.
std::string with_keys_named(std::string_view text);

}  // namespace game
