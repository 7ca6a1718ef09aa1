#pragma once
// The title logo, drawn entirely in code: the game's name in two heavy
// lines, the bag emblem beside the second, a coral ribbon under them and a
// subtitle. An 820 x 360 group turned about (300, 200); the menu moves and
// rocks it.
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/ui/title_bag.h"

namespace game {

class TitleLogo : public eng::Control {
  public:
    static constexpr glm::vec2 SIZE{820.0f, 360.0f};
    static constexpr glm::vec2 PIVOT{300.0f, 200.0f};
    static constexpr eng::Color LIGHT_TEXT = eng::rgb_hex(0xfff6d8);

    TitleLogo();

    const eng::Label* line1() const { return line1_; }
    const eng::Label* line2() const { return line2_; }
    const TitleBag* bag() const { return bag_; }
    const eng::PanelContainer* ribbon() const { return ribbon_; }

  private:
    eng::Label* line1_ = nullptr;
    eng::Label* line2_ = nullptr;
    TitleBag* bag_ = nullptr;
    eng::PanelContainer* ribbon_ = nullptr;
};

}  // namespace game
