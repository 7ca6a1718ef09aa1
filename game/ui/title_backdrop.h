#pragma once
// Behind the title menu: the city picture (assets/ui/title.jpg, or the
// menu's own drawing of the city when the file is missing or unreadable),
// covering the window with its aspect kept and drifting slowly, under two
// shadings: a dark band from the left behind the logo and buttons, and a
// darkening towards the bottom.
#include <memory>

#include "engine/ui/canvas_texture.h"
#include "engine/ui/control.h"

namespace game {

class TitleBackdrop : public eng::Control {
  public:
    static constexpr const char* PICTURE = "assets/ui/title.jpg";

    TitleBackdrop();

    bool has_picture() const { return picture_ != nullptr; }
    void set_time(double t) { t_ = t; }
    // The drift at time t: the scale about the window centre and the shift.
    static float drift_scale(double t);
    static glm::vec2 drift_shift(double t);

    void draw(eng::Canvas& canvas) override;

  private:
    void draw_picture(eng::Canvas& canvas) const;

    std::shared_ptr<eng::ImageTexture> picture_;
    std::shared_ptr<eng::ImageTexture> left_shade_, bottom_shade_;
    double t_ = 0.0;
};

}  // namespace game
