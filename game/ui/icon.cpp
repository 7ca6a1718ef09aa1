/*
 * Draws a coin or a partly filled star to fit the control's shorter side, and builds and updates
 * rating rows of five such stars. Building and updating share one rule that turns a rating into a
 * fill per star. Drawing then reads the stored fill afresh each time.
 */
#include "game/ui/icon.h"

#include <algorithm>

#include "game/ui/ui_kit.h"

namespace game {

namespace {
// A rating of 3.4 fills stars 0 to 2 fully, star 3 by 0.4 and star 4 not at all.
float star_fill(double rating, int k) {
    return float(std::clamp(rating - k, 0.0, 1.0));
}
}  // namespace

Icon::Icon(std::string kind, float fill) : kind_(std::move(kind)), fill_(fill) {
    set_mouse_filter(eng::MouseFilter::Ignore);
}

Icon* Icon::make(eng::Node* parent, std::string kind, float sz, float fill) {
    auto* icon = parent->add<Icon>(std::move(kind), fill);
    icon->set_custom_minimum_size({sz, sz});
    return icon;
}

eng::HBoxContainer* Icon::stars(eng::Node* parent, double rating, float sz) {
    eng::HBoxContainer* row = UiKit::hbox(parent, 1);
    row->set_mouse_filter(eng::MouseFilter::Ignore);
    for (int k = 0; k < 5; ++k)
        make(row, "star", sz, star_fill(rating, k));
    return row;
}

void Icon::set_stars(eng::Control* row, double rating) {
    int k = 0;
    for (const auto& child : row->children()) {
        auto* star = dynamic_cast<Icon*>(child.get());
        if (!star) continue;
        // k moves on only for children that are icons, so another control in the row would not
        // shift the rating.
        float f = star_fill(rating, k++);
        if (std::abs(f - star->fill()) > 0.01f) star->set_fill(f);
    }
}

void Icon::draw(eng::Canvas& canvas) {
    glm::vec2 c = size() * 0.5f;
    float r = std::min(size().x, size().y) * 0.5f;
    if (kind_ == "coin")
        draw_coin(canvas, c, r);
    else
        draw_star(canvas, c, r);
}

void Icon::draw_coin(eng::Canvas& canvas, glm::vec2 c, float r) const {
    canvas.draw_circle(c, r, UiKit::INK);
    canvas.draw_circle(c, r - 2.5f, COIN_FACE);
    canvas.draw_circle(c, 0.55f * r, COIN_CENTRE);
}

void Icon::draw_star(eng::Canvas& canvas, glm::vec2 c, float r) const {
    eng::Polygon2 star = eng::star_polygon(c, r, 0.45f * r);
    canvas.draw_polygon(star, STAR_EMPTY);
    if (fill_ >= 0.99f) {
        canvas.draw_polygon(star, GOLD);
    } else if (fill_ > 0.01f) {
        // Gold left of the cut: the star minus everything right of it.
        float cut = c.x - r + 2.0f * r * fill_;
        // The box reaches 1 px beyond the star above and below, so no gold is left there. With r =
        // 12 and a fill of 0.4 the cut lies 2.4 px left of the centre.
        eng::Rect2 right_part({cut, c.y - r - 1.0f}, {2.0f * r + 2.0f, 2.0f * r + 2.0f});
        for (const eng::Polygon2& piece : eng::polygon_minus_rect(star, right_part))
            canvas.draw_polygon(piece, GOLD, false);
    }
    canvas.draw_polyline(star, UiKit::INK, 2.0f, true);
}

}  // namespace game
