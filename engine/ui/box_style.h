#pragma once
// A flat box: background, borders of their own width per side, a radius per
// corner, content margins (room kept free inside for children), expand
// margins (drawn beyond the control's rectangle) and a soft drop shadow.
#include <glm/vec2.hpp>

#include "engine/ui/canvas.h"

namespace eng {

struct Sides {
    float left = 0, top = 0, right = 0, bottom = 0;
    static Sides all(float v) { return {v, v, v, v}; }
    glm::vec2 size() const { return {left + right, top + bottom}; }
    bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

struct BoxStyle {
    Color bg = COLOR_CLEAR;
    Sides border;
    Color border_color = COLOR_BLACK;
    CornerRadii radius;
    Sides content_margin;
    Sides expand_margin;
    Color shadow_color = COLOR_CLEAR;
    float shadow_size = 0.0f;  // width of the soft fade around the box
    glm::vec2 shadow_offset{0.0f};
    bool anti_aliased = true;

    // Background, uniform border, uniform radius and margin: the usual box.
    static BoxStyle flat(Color bg, Color border_color, float border_width, float radius,
                         float margin);
    // Draws nothing; only keeps room (content margins).
    static BoxStyle empty(float margin = 0.0f);

    BoxStyle& with_shadow(Color c, float size, glm::vec2 offset) {
        shadow_color = c;
        shadow_size = size;
        shadow_offset = offset;
        return *this;
    }
    BoxStyle& with_margins(float left, float top, float right, float bottom) {
        content_margin = {left, top, right, bottom};
        return *this;
    }

    // The room the margins take: a control never gets smaller than this.
    glm::vec2 minimum_size() const { return content_margin.size(); }
    // Where children go inside a control of rectangle r.
    Rect2 content_rect(const Rect2& r) const {
        return r.grown_sides(-content_margin.left, -content_margin.top, -content_margin.right,
                             -content_margin.bottom);
    }
    void draw(Canvas& canvas, const Rect2& r) const;
};

}  // namespace eng
