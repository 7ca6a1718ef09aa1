/*
 * Paints the menu's background under a slow drift, by one of two paths fixed at construction. If
 * the picture loaded, draw() shows one opaque texture that bake() has cropped, scaled and shaded,
 * and bakes again only when the window's pixel size changes. Otherwise it paints the sketch and
 * blends the two gradient strips over it. The strips serve both paths: bake() reads their pixels,
 * the sketch path draws them as textures.
 */
#include "game/ui/title_backdrop.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <glm/common.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/ui/gradient.h"
#include "game/ui/city_sketch.h"

namespace game {

using eng::Color;

namespace {

std::optional<eng::Image> load_picture() {
    auto path = eng::data_path(TitleBackdrop::PICTURE);
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) {
        eng::log_info(std::string("no ") + TitleBackdrop::PICTURE +
                      "; the title menu draws its own city");
        return std::nullopt;
    }
    // An unreadable file is logged by the loader; the drawing stands in.
    std::optional<eng::Image> img = eng::Image::load(*path);
    if (img && img->empty()) return std::nullopt;
    return img;
}

// The colour between the four pixels around `p` (pixel centres at .5).
glm::vec4 bilinear(const eng::Image& img, glm::vec2 p) {
    // Moves pixel centres onto whole numbers: x = 3.25 becomes 2.75, a blend of pixels 2 and 3
    // with weight 0.75 on pixel 3. The clamp repeats the edge pixels outside the picture.
    p = glm::clamp(p - 0.5f, glm::vec2(0.0f), glm::vec2(img.width() - 1, img.height() - 1));
    const glm::ivec2 a(p);
    const glm::ivec2 b = glm::min(a + 1, glm::ivec2(img.width() - 1, img.height() - 1));
    const glm::vec2 f = p - glm::vec2(a);
    return glm::mix(glm::mix(img.pixelf(a.x, a.y), img.pixelf(b.x, a.y), f.x),
                    glm::mix(img.pixelf(a.x, b.y), img.pixelf(b.x, b.y), f.x), f.y);
}

// A gradient strip's colour at `t` (0 ... 1) along it.
glm::vec4 along(const eng::Image& strip, float t) {
    // The longer side is the strip's length; with 256 pixels, t = 0.5 gives 127.5, rounded to
    // pixel 128.
    const int n = std::max(strip.width(), strip.height()) - 1;
    const int i = std::clamp(int(std::lround(t * float(n))), 0, n);
    return strip.width() > strip.height() ? strip.pixelf(i, 0) : strip.pixelf(0, i);
}

std::shared_ptr<eng::ImageTexture> shade(const std::vector<eng::GradientStop>& stops,
                                         bool vertical) {
    return std::make_shared<eng::ImageTexture>(eng::gradient_image(stops, 256, vertical));
}

}  // namespace

TitleBackdrop::TitleBackdrop() : source_(load_picture()) {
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

// Stays between 1.03 and 1.09. Even at 1.03 a window 1280 px wide has 19 px to spare on either
// side, which hides the 14 px sideways shift.
float TitleBackdrop::drift_scale(double t) {
    return float(1.06 + 0.03 * std::sin(0.11 * t));
}

glm::vec2 TitleBackdrop::drift_shift(double t) {
    return {float(14.0 * std::sin(0.07 * t)), float(8.0 * std::cos(0.09 * t))};
}

void TitleBackdrop::draw(eng::Canvas& canvas) {
    const eng::Transform2 base = canvas.transform();
    glm::vec2 centre = size() * 0.5f;
    // Applied right to left: the window's centre goes to the origin, the scaling happens there,
    // and the way back adds the shift, so the shift itself is not scaled.
    canvas.set_transform(base * eng::Transform2::translation(centre + drift_shift(t_)) *
                         eng::Transform2::scaling(glm::vec2(drift_scale(t_))) *
                         eng::Transform2::translation(-centre));
    eng::Rect2 all({0, 0}, size());
    if (source_) {
        // The drift's scale is left out, or the changing size would force a bake in every frame.
        // The minimum of 1 never equals the initial baked_for_ of 0, so the first draw bakes
        // before picture_ is used.
        const glm::ivec2 px = glm::max(glm::ivec2(glm::round(size() * base.scale_factor())), 1);
        if (px != baked_for_) bake(px);
        canvas.draw_texture(picture_, all);
        canvas.set_transform(base);
        return;
    }
    draw_city_sketch(canvas, size());
    canvas.set_transform(base);
    canvas.draw_texture(left_shade_, all);
    canvas.draw_texture(bottom_shade_, all);
}

void TitleBackdrop::bake(glm::ivec2 px) {
    // Cover: scale until both sides are filled, cut the overflow evenly.
    const eng::Image& src = *source_;
    const glm::vec2 pic(src.width(), src.height());
    // For a 1600 x 900 picture and 1000 x 1000 pixels, k is 1.11, set by the height; 900 x 900 of
    // the picture shows, starting at x = 350.
    const float k = std::max(float(px.x) / pic.x, float(px.y) / pic.y);
    const glm::vec2 from = (pic - glm::vec2(px) / k) * 0.5f;
    const eng::Image &left = left_shade_->image(), &bottom = bottom_shade_->image();
    eng::Image out(px.x, px.y);
    for (int y = 0; y < px.y; ++y) {
        const glm::vec4 b = along(bottom, (float(y) + 0.5f) / float(px.y));
        for (int x = 0; x < px.x; ++x) {
            const glm::vec4 l = along(left, (float(x) + 0.5f) / float(px.x));
            glm::vec3 c(bilinear(src, from + (glm::vec2(x, y) + 0.5f) / k));
            // In the order the shadings are laid over the drawn city.
            c = glm::mix(glm::mix(c, glm::vec3(l), l.a), glm::vec3(b), b.a);
            out.set_pixelf(x, y, glm::vec4(c, 1.0f));
        }
    }
    picture_ = std::make_shared<eng::ImageTexture>(std::move(out));
    baked_for_ = px;
}

}  // namespace game
