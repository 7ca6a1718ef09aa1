#pragma once
// One active order in the HUD: the item and where it stands, and then
// either the food's state in the bag (condition, warmth or cold, wetness)
// or the kitchen's countdown. Built once from a snapshot; the HUD builds a
// new card when the coarse picture of the orders changes.
#include "engine/ui/panel_container.h"
#include "game/ui/hud_order.h"

namespace game {

class OrderCard : public eng::PanelContainer {
  public:
    static constexpr float WIDTH = 330.0f;
    static constexpr double GOOD_CONDITION = 60.0;
    static constexpr double WET_SHOWN = 10.0;
    static constexpr double COOKED = 0.5;

    explicit OrderCard(const HudOrder& order, float width = WIDTH);

    // "едем в ресторан", "готовится", "в сумке", or the state itself.
    static std::string state_words(const std::string& state);
};

}  // namespace game
