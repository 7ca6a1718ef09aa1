#pragma once
// Behind the title menu: the city picture (assets/ui/title.jpg, or the
// menu's own drawing of the city when the file is missing or unreadable),
// covering the window with its aspect kept and drifting slowly, under two
// shadings: a dark band from the left behind the logo and buttons, and a
// darkening towards the bottom.
//
// The picture is drawn as one quad: cropped, scaled to the window's pixels
// and shaded once per window size. The drift moves the shadings with it by
// at most 14 px and 3 %, which a soft gradient does not show; a software
// rasteriser pays for every full-window layer it blends.
#include <memory>
#include <optional>

#include "engine/ui/canvas_texture.h"
#include "engine/ui/control.h"

namespace game {

class TitleBackdrop : public eng::Control {
  public:
    static constexpr const char* PICTURE = "assets/ui/title.jpg";

    TitleBackdrop();

    bool has_picture() const { return source_.has_value(); }
    void set_time(double t) { t_ = t; }
    // The drift at time t: the scale about the window centre and the shift.
    static float drift_scale(double t);
    static glm::vec2 drift_shift(double t);

    void draw(eng::Canvas& canvas) override;

  private:
    // The picture cropped to cover `px` pixels, shaded.
    void bake(glm::ivec2 px);

    std::optional<eng::Image> source_;
    std::shared_ptr<eng::ImageTexture> picture_;
    glm::ivec2 baked_for_{0};
    std::shared_ptr<eng::ImageTexture> left_shade_, bottom_shade_;
    double t_ = 0.0;
};

}  // namespace game
