#pragma once
// The round icon at the left of a title-menu button (an ink disc with a
// symbol: "play", "new", "gear" or "exit") and the chevron at its right
// ("chev", no disc, pushed right by `nudge` when the button has the focus).
#include <string>

#include "engine/ui/control.h"

namespace game {

class MenuIcon : public eng::Control {
  public:
    MenuIcon(std::string kind, eng::Color glyph);

    const std::string& kind() const { return kind_; }
    eng::Color glyph() const { return glyph_; }
    float nudge() const { return nudge_; }
    void set_nudge(float px) { nudge_ = px; }

    void draw(eng::Canvas& canvas) override;

  private:
    void draw_symbol(eng::Canvas& canvas, glm::vec2 c, float r) const;

    std::string kind_;
    eng::Color glyph_;
    float nudge_ = 0.0f;
};

}  // namespace game
