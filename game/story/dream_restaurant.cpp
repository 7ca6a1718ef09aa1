#include "game/story/dream_restaurant.h"

#include <algorithm>
#include <cmath>

#include "game/core/coins.h"
#include "game/core/russian.h"
#include "game/core/tables.h"
#include "game/ui/text_format.h"

namespace game {

std::string dream_prompt(long long chapter, bool open) {
    if (open) return "";
    if (chapter < 5) return "Помещение «Сдаётся»... Тут бы ресторан открыть";
    return text_format("Купить помещение под ресторан: %d мон. (рейтинг от %s)", coins(DREAM_PRICE),
                       ru::decimal(DREAM_RATING, 1).c_str());
}

bool dream_affordable(double money, double rating) {
    return money >= DREAM_PRICE && rating >= DREAM_RATING;
}

double restaurant_income_for(double rating, size_t keepsakes) {
    // A rating of 4.1 is 0.0999... above 4 in binary: without the nudge it
    // would pay a coin less than the rule says.
    constexpr double NUDGE = 1e-9;
    return std::floor(40.0 + std::max(0.0, rating - 4.0) * 60.0 +
                      6.0 * static_cast<double>(keepsakes) + NUDGE);
}

}  // namespace game
