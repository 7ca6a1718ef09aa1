#include "engine/meshgen/color.h"

#include <algorithm>
#include <cmath>

namespace eng::meshgen {

namespace {

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool byte_at(std::string_view s, size_t i, float& out) {
    int hi = hex_digit(s[i]);
    int lo = hex_digit(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out = static_cast<float>(hi * 16 + lo) / 255.0f;
    return true;
}

}  // namespace

Rgba hex(std::string_view text) {
    const Rgba bad{1.0f, 0.0f, 1.0f, 1.0f};
    if (text.empty() || text[0] != '#') return bad;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return bad;
    Rgba c;
    bool ok = byte_at(text, 0, c.r) && byte_at(text, 2, c.g) && byte_at(text, 4, c.b);
    if (ok && text.size() == 8) ok = byte_at(text, 6, c.a);
    return ok ? c : bad;
}

Rgba mix(const Rgba& a, const Rgba& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

float srgb_to_linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

Rgba shade(const Rgba& c, float k) {
    auto f = [k](float v) { return std::clamp(v * k, 0.0f, 1.0f); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

}  // namespace eng::meshgen
