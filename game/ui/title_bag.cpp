/*
 * Draws the emblem afresh from the control's size and a clock that process() advances. The steam
 * is the only part that reads the clock; the bag is painted after it and so covers the strands
 * where the two meet. Positions are mostly fractions of the size, while outlines, corners and line
 * widths are fixed pixels, so a much smaller emblem looks heavier.
 */
#include "game/ui/title_bag.h"

#include <cmath>

#include "game/ui/ui_kit.h"

namespace game {

using eng::BoxStyle;
using eng::Color;
using eng::Rect2;

namespace {
// Rectangles of the bag are drawn as polygons so that their edges stay
// smooth when the emblem is turned.
void fill(eng::Canvas& canvas, const Rect2& r, Color c) {
    glm::vec2 a = r.pos, b = r.end();
    canvas.draw_polygon({a, {b.x, a.y}, b, {a.x, b.y}}, c);
}
}  // namespace

TitleBag::TitleBag() {
    set_mouse_filter(eng::MouseFilter::Ignore);
    set_process(true);
}

void TitleBag::process(double delta) {
    t_ += delta;
}

void TitleBag::draw(eng::Canvas& canvas) {
    draw_steam(canvas, size());
    draw_bag(canvas, size());
}

void TitleBag::draw_steam(eng::Canvas& canvas, glm::vec2 s) const {
    constexpr int POINTS = 16;
    const float t = float(t_);
    for (int i = 0; i < 3; ++i) {
        float x0 = s.x * (0.22f + 0.22f * float(i));
        // Pulses between 0.5 and 1; the 2.1 per strand keeps the three from brightening together.
        float fade = 0.75f + 0.25f * std::sin(1.3f * t + 2.1f * float(i));
        std::vector<glm::vec2> pts, shadow;
        std::vector<Color> colours;
        for (int k = 0; k < POINTS; ++k) {
            float f = float(k) / float(POINTS - 1);
            // The phase moves with time, so the waves travel upward and widen.
            float wave = std::sin(5.5f * f - 3.0f * t + 1.9f * float(i));
            // The sway grows from 0.018 of the width at the foot to 0.078 at the tip. The strand
            // runs from 0.3 of the height up to −0.12, so its tip lies above the control's
            // rectangle and clipping to it would cut the steam.
            glm::vec2 p(x0 + wave * 0.06f * s.x * (0.3f + f), 0.3f * s.y - 0.42f * s.y * f);
            pts.push_back(p);
            shadow.push_back(p + glm::vec2(2.0f, 3.0f));
            colours.push_back(Color(1.0f, 1.0f, 1.0f, (1.0f - f) * 0.95f * fade));
        }
        canvas.draw_polyline(shadow, eng::with_alpha(UiKit::DEEP, 0.1f * fade), 11.0f);
        canvas.draw_polyline(pts, colours, 10.0f);
    }
}

void TitleBag::draw_bag(eng::Canvas& canvas, glm::vec2 s) const {
    BoxStyle handle = BoxStyle::flat(UiKit::TURQ_D, UiKit::INK, 5, 8, 0);
    handle.draw(canvas, Rect2(0.32f * s.x, 0.27f * s.y, 0.36f * s.x, 0.13f * s.y));

    Rect2 body(0.06f * s.x, 0.36f * s.y, 0.88f * s.x, 0.6f * s.y);
    BoxStyle(BoxStyle::flat(UiKit::TURQ, UiKit::INK, 6, 14, 0))
        .with_shadow(eng::with_alpha(UiKit::DEEP, 0.9f), 0.0f, {0.0f, 7.0f})
        .draw(canvas, body);

    glm::vec2 b = body.pos, bs = body.size;
    Rect2 lid(b, {bs.x, 0.3f * bs.y});
    BoxStyle::flat(LID, UiKit::INK, 6, 14, 0).draw(canvas, lid);

    // Set in by 6 px on either side, the same 6 as in the body's style, to leave its ink outline
    // showing.
    Rect2 band(b.x + 6.0f, b.y + 0.56f * bs.y, bs.x - 12.0f, 0.14f * bs.y);
    fill(canvas, band, UiKit::CREAM);
    fill(canvas, Rect2(band.pos.x, band.end().y, band.size.x, 3.0f),
         eng::with_alpha(UiKit::DEEP, 0.35f));

    canvas.draw_circle({b.x + 0.5f * bs.x, lid.end().y}, 6.0f, UiKit::INK);
    fill(canvas, Rect2(b.x + 0.12f * bs.x, b.y + 0.4f * bs.y, 0.1f * bs.x, 0.1f * bs.y),
         Color(1.0f, 1.0f, 1.0f, 0.35f));
}

}  // namespace game
