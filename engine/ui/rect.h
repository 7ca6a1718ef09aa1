#pragma once
// Axis-aligned rectangle in interface pixels: position is the top-left
// corner, y grows downwards.
#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace eng {

struct Rect2 {
    glm::vec2 pos{0.0f};
    glm::vec2 size{0.0f};

    Rect2() = default;
    Rect2(glm::vec2 p, glm::vec2 s) : pos(p), size(s) {}
    Rect2(float x, float y, float w, float h) : pos(x, y), size(w, h) {}

    glm::vec2 end() const { return pos + size; }
    glm::vec2 center() const { return pos + size * 0.5f; }
    bool contains(glm::vec2 p) const {
        return p.x >= pos.x && p.y >= pos.y && p.x < pos.x + size.x && p.y < pos.y + size.y;
    }
    bool empty() const { return size.x <= 0.0f || size.y <= 0.0f; }
    Rect2 grown(float d) const { return {pos - glm::vec2(d), size + glm::vec2(2.0f * d)}; }
    // Grown by a different amount on each side (negative shrinks).
    Rect2 grown_sides(float left, float top, float right, float bottom) const {
        return {pos - glm::vec2(left, top), size + glm::vec2(left + right, top + bottom)};
    }
    Rect2 intersection(const Rect2& o) const {
        glm::vec2 a = glm::max(pos, o.pos);
        glm::vec2 b = glm::min(end(), o.end());
        return {a, glm::max(b - a, glm::vec2(0.0f))};
    }
    bool operator==(const Rect2&) const = default;
};

}  // namespace eng
