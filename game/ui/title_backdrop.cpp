#include "game/ui/title_backdrop.h"

#include <cmath>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/ui/gradient.h"
#include "game/ui/city_sketch.h"

namespace game {

using eng::Color;

namespace {

std::shared_ptr<eng::ImageTexture> load_picture() {
    auto path = eng::data_path(TitleBackdrop::PICTURE);
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) {
        eng::log_info(std::string("no ") + TitleBackdrop::PICTURE +
                      "; the title menu draws its own city");
        return nullptr;
    }
    // An unreadable file is logged by the loader; the drawing stands in.
    return eng::ImageTexture::load(*path);
}

std::shared_ptr<eng::ImageTexture> shade(const std::vector<eng::GradientStop>& stops,
                                         bool vertical) {
    return std::make_shared<eng::ImageTexture>(eng::gradient_image(stops, 256, vertical));
}

}  // namespace

TitleBackdrop::TitleBackdrop() : picture_(load_picture()) {
    set_mouse_filter(eng::MouseFilter::Ignore);
    constexpr Color LEFT{0.04f, 0.13f, 0.17f, 1.0f}, BOTTOM{0.04f, 0.1f, 0.14f, 1.0f};
    left_shade_ = shade({{0.0f, eng::with_alpha(LEFT, 0.82f)},
                         {0.34f, eng::with_alpha(LEFT, 0.5f)},
                         {0.62f, eng::with_alpha(LEFT, 0.0f)}},
                        false);
    bottom_shade_ = shade({{0.0f, eng::with_alpha(BOTTOM, 0.0f)},
                           {0.7f, eng::with_alpha(BOTTOM, 0.0f)},
                           {1.0f, eng::with_alpha(BOTTOM, 0.55f)}},
                          true);
}

float TitleBackdrop::drift_scale(double t) {
    return float(1.06 + 0.03 * std::sin(0.11 * t));
}

glm::vec2 TitleBackdrop::drift_shift(double t) {
    return {float(14.0 * std::sin(0.07 * t)), float(8.0 * std::cos(0.09 * t))};
}

void TitleBackdrop::draw(eng::Canvas& canvas) {
    const eng::Transform2 base = canvas.transform();
    glm::vec2 centre = size() * 0.5f;
    canvas.set_transform(base * eng::Transform2::translation(centre + drift_shift(t_)) *
                         eng::Transform2::scaling(glm::vec2(drift_scale(t_))) *
                         eng::Transform2::translation(-centre));
    if (picture_)
        draw_picture(canvas);
    else
        draw_city_sketch(canvas, size());
    canvas.set_transform(base);

    eng::Rect2 all({0, 0}, size());
    canvas.draw_texture(left_shade_, all);
    canvas.draw_texture(bottom_shade_, all);
}

void TitleBackdrop::draw_picture(eng::Canvas& canvas) const {
    // Cover: scale until both sides are filled, cut the overflow evenly.
    glm::vec2 pic(picture_->size());
    if (pic.x <= 0.0f || pic.y <= 0.0f) return;
    float k = std::max(size().x / pic.x, size().y / pic.y);
    glm::vec2 shown = size() / k;
    canvas.draw_texture_region(picture_, eng::Rect2({0, 0}, size()),
                               eng::Rect2((pic - shown) * 0.5f, shown));
}

}  // namespace game
