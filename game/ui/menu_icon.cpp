/*
 * Draws the menu button's symbols from plain shapes. The chevron is drawn at a fixed size and
 * returns early; other kinds get an ink disc with a symbol scaled to its radius, and an unknown
 * kind leaves the disc bare.
 */
#include "game/ui/menu_icon.h"

#include <cmath>
#include <numbers>

#include "game/ui/ui_kit.h"

namespace game {

using eng::Polygon2;

MenuIcon::MenuIcon(std::string kind, eng::Color glyph) : kind_(std::move(kind)), glyph_(glyph) {
    set_mouse_filter(eng::MouseFilter::Ignore);
}

void MenuIcon::draw(eng::Canvas& canvas) {
    glm::vec2 c = size() * 0.5f;
    float r = std::min(size().x, size().y) * 0.5f;
    if (kind_ == "chev") {
        // At rest the chevron spans from 12 px left of the centre to 1 px right of it, so a nudge
        // of 8 moves it to -4 and +9.
        float x = c.x - 6.0f + nudge_;
        canvas.draw_polyline({{x - 6.0f, c.y - 13.0f}, {x + 7.0f, c.y}, {x - 6.0f, c.y + 13.0f}},
                             UiKit::INK, 7.0f);
        return;
    }
    canvas.draw_circle(c, r, UiKit::INK);
    draw_symbol(canvas, c, r);
}

void MenuIcon::draw_symbol(eng::Canvas& canvas, glm::vec2 c, float r) const {
    if (kind_ == "play") {
        // The triangle reaches further right than left to look centred: its corners average (-0.28
        // - 0.28 + 0.52) / 3, about -0.01 r.
        canvas.draw_polygon({c + glm::vec2(-0.28f, -0.46f) * r, c + glm::vec2(0.52f, 0.0f) * r,
                             c + glm::vec2(-0.28f, 0.46f) * r},
                            glyph_);
    } else if (kind_ == "new") {
        canvas.draw_polygon(eng::star_polygon(c, 0.64f * r, 0.2f * r, 4), glyph_);
    } else if (kind_ == "gear") {
        // Two points of every five stand out: eight teeth.
        constexpr int POINTS = 40;
        Polygon2 gear;
        for (int i = 0; i < POINTS; ++i) {
            // Starts at the top and steps 9 degrees a point, so a tooth comes every 45 degrees.
            float a = -std::numbers::pi_v<float> / 2.0f +
                      2.0f * std::numbers::pi_v<float> * float(i) / float(POINTS);
            float radius = (i % 5 < 2 ? 0.64f : 0.46f) * r;
            gear.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * radius);
        }
        canvas.draw_polygon(gear, glyph_);
        canvas.draw_circle(c, 0.2f * r, UiKit::INK);
    } else if (kind_ == "exit") {
        // The frame's right side is at 0.05 r. The arrow's shaft starts inside it at -0.15 r,
        // crosses it and ends within the head, whose base is at 0.3 r.
        canvas.draw_rect_outline(
            eng::Rect2(c + glm::vec2(-0.5f, -0.5f) * r, glm::vec2(0.55f, 1.0f) * r), glyph_, 5.0f);
        canvas.draw_line(c + glm::vec2(-0.15f, 0.0f) * r, c + glm::vec2(0.45f, 0.0f) * r, glyph_,
                         6.0f);
        canvas.draw_polygon({c + glm::vec2(0.62f, 0.0f) * r, c + glm::vec2(0.3f, -0.26f) * r,
                             c + glm::vec2(0.3f, 0.26f) * r},
                            glyph_);
    }
}

}  // namespace game
