#pragma once
// Plan geometry of a district description: points on the ground as (x, z)
// in metres, north towards -z, and the readers that turn description JSON
// into them.
#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "engine/core/json.h"

namespace district_gen {

// An axis-aligned ground rectangle, min corner first.
struct Rect {
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0;

    static Rect of(float ax, float az, float bx, float bz) {
        return {std::min(ax, bx), std::min(az, bz), std::max(ax, bx), std::max(az, bz)};
    }
    bool contains(glm::vec2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= z0 && p.y <= z1; }
    bool strictly_contains(glm::vec2 p) const {
        return p.x > x0 && p.x < x1 && p.y > z0 && p.y < z1;
    }
    glm::vec2 center() const { return {(x0 + x1) * 0.5f, (z0 + z1) * 0.5f}; }
    float width() const { return x1 - x0; }
    float depth() const { return z1 - z0; }
};

inline glm::vec2 flat(const glm::vec3& p) {
    return {p.x, p.z};
}
inline glm::vec3 ground(glm::vec2 p, float y = 0.0f) {
    return {p.x, y, p.y};
}

// [x, z] from the description; nullopt when it is not two numbers.
inline std::optional<glm::vec2> read_xz(const eng::Json& j) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        return std::nullopt;
    return glm::vec2(j[0].get<float>(), j[1].get<float>());
}

// [x0, z0, x1, z1] from the description.
inline std::optional<Rect> read_rect(const eng::Json& j) {
    if (!j.is_array() || j.size() != 4) return std::nullopt;
    for (const auto& v : j)
        if (!v.is_number()) return std::nullopt;
    return Rect::of(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>());
}

inline std::vector<glm::vec2> read_line(const eng::Json& j) {
    std::vector<glm::vec2> out;
    if (!j.is_array()) return out;
    for (const auto& p : j)
        if (auto v = read_xz(p)) out.push_back(*v);
    return out;
}

// Distance from p to the segment a-b.
inline float segment_distance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0.0f ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f)
                          : 0.0f;
    glm::vec2 d = p - (a + ab * t);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

inline float polyline_distance(glm::vec2 p, const std::vector<glm::vec2>& line) {
    float best = 1e30f;
    for (size_t i = 1; i < line.size(); ++i)
        best = std::min(best, segment_distance(p, line[i - 1], line[i]));
    if (line.size() == 1) best = std::hypot(p.x - line[0].x, p.y - line[0].y);
    return best;
}

// JSON position [x, y, z] rounded to centimetres, so the files stay short
// and the same input gives the same bytes on every machine.
inline eng::Json pos_json(const glm::vec3& p) {
    auto r = [](float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; };
    return eng::Json::array({r(p.x), r(p.y), r(p.z)});
}

// Degrees in [0, 360).
inline float wrap_deg(float d) {
    d = std::fmod(d, 360.0f);
    return d < 0.0f ? d + 360.0f : d + 0.0f;  // + 0 turns -0 into 0
}

// A model-space ground point (x, z) turned by a layout yaw in degrees: the
// model's +z goes to (sin h, cos h).
inline glm::vec2 turn(glm::vec2 p, float yaw_deg) {
    const float h = yaw_deg * 3.14159265f / 180.0f, c = std::cos(h), s = std::sin(h);
    return {p.x * c + p.y * s, -p.x * s + p.y * c};
}

inline double round2(double v) {
    return std::round(v * 100.0) / 100.0;
}

}  // namespace district_gen
