#pragma once
// An RGBA8 picture in memory: built pixel by pixel, loaded from PNG/JPEG,
// written to PNG or JPEG. Rows run from the top.
#include <cstdint>
#include <filesystem>
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

namespace eng {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

class Image {
  public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    // nullopt (with "cannot open <path>") when the file is missing or unreadable.
    static std::optional<Image> load(const std::filesystem::path& path);
    bool save_png(const std::filesystem::path& path) const;
    // Opaque: the alpha is dropped. `quality` 1 ... 100.
    bool save_jpg(const std::filesystem::path& path, int quality = 90) const;

    int width() const { return w_; }
    int height() const { return h_; }
    bool empty() const { return w_ == 0 || h_ == 0; }
    Rgba8 pixel(int x, int y) const;
    void set_pixel(int x, int y, Rgba8 c);
    // Colour as 0..1 floats, for drawing code that blends.
    glm::vec4 pixelf(int x, int y) const;
    void set_pixelf(int x, int y, glm::vec4 c);
    const uint8_t* data() const { return px_.data(); }
    uint8_t* data() { return px_.data(); }

  private:
    int w_ = 0, h_ = 0;
    std::vector<uint8_t> px_;
};

}  // namespace eng
