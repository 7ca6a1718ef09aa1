#pragma once
// The delivery-bag emblem of the title logo and the loading card: a
// turquoise thermal bag with a handle, a lid, a cream band and a clasp, and
// three strands of steam rising and waving above it. It runs its own clock
// and redraws every frame; it ignores the pointer.
#include "engine/ui/control.h"

namespace game {

class TitleBag : public eng::Control {
  public:
    static constexpr eng::Color LID = eng::rgb_hex(0x2fd0c6);

    TitleBag();

    double time() const { return t_; }
    void process(double delta) override;
    void draw(eng::Canvas& canvas) override;

  private:
    void draw_steam(eng::Canvas& canvas, glm::vec2 size) const;
    void draw_bag(eng::Canvas& canvas, glm::vec2 size) const;

    double t_ = 0.0;
};

}  // namespace game
