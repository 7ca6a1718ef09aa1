#pragma once
// Draws the theme's "panel" style over its rectangle; children are placed
// by their own anchors (PanelContainer is the one that fits them).
#include "engine/ui/control.h"

namespace eng {

class Panel : public Control {
  public:
    explicit Panel(std::string name = {}) : Control(std::move(name)) {}

    std::vector<std::string_view> theme_types() const override { return {"Panel"}; }
    void draw(Canvas& canvas) override {
        if (const BoxStyle* s = get_style("panel")) s->draw(canvas, Rect2({0, 0}, size()));
    }
};

}  // namespace eng
