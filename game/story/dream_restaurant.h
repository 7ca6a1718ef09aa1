#pragma once
// The courier's own restaurant: the prompt at its empty premises, what the
// purchase needs, and what it earns each shift once open.
#include <cstddef>
#include <string>

namespace game {

// The interaction prompt; "" once it is open.
std::string dream_prompt(long long chapter, bool open);
// The money and rating the purchase needs.
bool dream_affordable(double money, double rating);
// A shift's income: 40, 60 for each star of rating above 4, and 6 for each
// keepsake, in whole coins.
double restaurant_income_for(double rating, size_t keepsakes);

}  // namespace game
