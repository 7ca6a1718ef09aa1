/*
 * Holds a picture as tightly packed 8-bit RGBA rows, loads and saves it through stb, and gives
 * pixel access as bytes or as floats from 0 to 1. The float calls go through the byte calls, so
 * both share the same bounds checks.
 */
#include "engine/gfx/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

Image::Image(int width, int height, Rgba8 fill)
    : w_(std::max(0, width)), h_(std::max(0, height)), px_(static_cast<size_t>(w_) * h_ * 4) {
    for (size_t i = 0; i < px_.size(); i += 4) {
        px_[i] = fill.r;
        px_[i + 1] = fill.g;
        px_[i + 2] = fill.b;
        px_[i + 3] = fill.a;
    }
}

std::optional<Image> Image::load(const std::filesystem::path& path) {
    int w = 0, h = 0, n = 0;
    // Asks stb for four channels whatever the file has, so n is not needed and a file without
    // alpha comes back opaque.
    unsigned char* p = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!p) {
        log_error("cannot open " + path.string());
        return std::nullopt;
    }
    Image img(w, h);
    std::copy_n(p, static_cast<size_t>(w) * h * 4, img.px_.data());
    stbi_image_free(p);
    return img;
}

bool Image::save_png(const std::filesystem::path& path) const {
    if (empty() || !stbi_write_png(path.c_str(), w_, h_, 4, px_.data(), w_ * 4)) {
        log_error("cannot write " + path.string());
        return false;
    }
    return true;
}

bool Image::save_jpg(const std::filesystem::path& path, int quality) const {
    if (empty() ||
        !stbi_write_jpg(path.c_str(), w_, h_, 4, px_.data(), std::clamp(quality, 1, 100))) {
        log_error("cannot write " + path.string());
        return false;
    }
    return true;
}

Rgba8 Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return {};
    // In an image 4 pixels wide, (2, 1) starts at byte (1 * 4 + 2) * 4 = 24. The cast makes the
    // arithmetic run in size_t instead of int.
    const uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set_pixel(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    uint8_t* p = &px_[(static_cast<size_t>(y) * w_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

glm::vec4 Image::pixelf(int x, int y) const {
    Rgba8 c = pixel(x, y);
    return glm::vec4(c.r, c.g, c.b, c.a) / 255.0f;
}

void Image::set_pixelf(int x, int y, glm::vec4 c) {
    auto q = [](float v) {
        // Rounds rather than truncates, so 0.5 becomes 127.5 and then 128, and a byte read by
        // pixelf() is written back unchanged.
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    set_pixel(x, y, {q(c.r), q(c.g), q(c.b), q(c.a)});
}

}  // namespace eng
