#pragma once
// A plain rectangle of colour; it takes the pointer by default, so a
// full-window one dims and blocks what lies beneath.
#include "engine/ui/control.h"

namespace eng {

class ColorRect : public Control {
  public:
    explicit ColorRect(Color c = COLOR_WHITE, std::string name = {})
        : Control(std::move(name)), color_(c) {}

    void set_color(Color c) { color_ = c; }
    Color color() const { return color_; }
    void draw(Canvas& canvas) override { canvas.draw_rect(Rect2({0, 0}, size()), color_); }

  private:
    Color color_;
};

}  // namespace eng
