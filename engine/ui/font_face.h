#pragma once
// One typeface file opened with FreeType, optionally at a weight of its
// variable 'wght' axis. Answers glyph, advance, kerning and metric queries
// and rasterises glyphs (filled or as an outline ring) into coverage
// bitmaps. No GL here: fonts work in headless runs.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/gpos_kerning.h"

struct FT_FaceRec_;

namespace eng {

struct FontMetrics {
    float ascent = 0.0f;   // above the baseline, positive
    float descent = 0.0f;  // below the baseline, positive
    float line_gap = 0.0f;
};

// 8-bit coverage; `left` and `top` place it relative to the pen on the
// baseline (top is upwards, as FreeType gives it).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<uint8_t> coverage;
};

class FontFace {
  public:
    // nullptr with "cannot open <path>" when FreeType cannot read the file.
    // `weight` > 0 sets the 'wght' axis of a variable font (ignored for a
    // static one).
    static std::shared_ptr<FontFace> open(const std::filesystem::path& path, int weight = 0);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::filesystem::path& path() const { return path_; }
    bool is_variable() const { return variable_; }
    // The 'wght' value in use (0 for a static face).
    int weight() const { return weight_; }
    // Whether the variable axes include 'wght'.
    bool has_weight_axis() const { return has_wght_; }

    // 0 when the face has no glyph for the code point.
    uint32_t glyph_index(char32_t cp) const;
    // Unhinted advance in pixels at this pixel size, so text measures the
    // same at every size and with or without a GL context.
    float advance(uint32_t glyph, float size) const;
    float kerning(uint32_t left, uint32_t right, float size) const;
    FontMetrics metrics(float size) const;
    // `outline` > 0 rasterises the ring of that width around the glyph
    // (half inside, half outside its edge) filled to the glyph's outer
    // border, for drawing under the glyph itself.
    GlyphBitmap rasterize(uint32_t glyph, int pixel_size, float outline = 0.0f) const;

  private:
    FontFace() = default;
    void set_pixel_size(int px) const;

    std::filesystem::path path_;
    FT_FaceRec_* face_ = nullptr;
    bool variable_ = false;
    bool has_wght_ = false;
    int weight_ = 0;
    float units_per_em_ = 1000.0f;
    mutable int pixel_size_ = 0;
    GposKerning gpos_;
    mutable std::unordered_map<uint32_t, float> advance_units_;
};

}  // namespace eng
