#pragma once
// A gold star filled from the left by a fraction, or a coin: custom drawing
// with polygons, polygon clipping and an anti-aliased outline.
#include "engine/ui/control.h"

namespace gallery {

class StarIcon : public eng::Control {
  public:
    enum class Kind { Star, Coin };
    StarIcon(Kind kind, float size, float fill = 1.0f);

    void set_fill(float f) { fill_ = f; }
    float fill() const { return fill_; }
    void draw(eng::Canvas& canvas) override;

  private:
    Kind kind_;
    float fill_;
};

}  // namespace gallery
