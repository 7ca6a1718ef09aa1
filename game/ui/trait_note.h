#pragma once
// The short note about a customer's manner shown with the customer's name
// (order cards, the door screen); "" when there is nothing to warn of.
#include <string>
#include <string_view>

namespace game {

std::string trait_note(std::string_view trait);

}  // namespace game
