/*
 * Opens a typeface through FreeType, answers measuring queries in scaled font units and renders
 * single glyphs to coverage bitmaps. open() does the setup in one go: axis coordinates first, then
 * the GPOS table for kerning. Advances, kerning and metrics are multiplied by size / units_per_em_
 * and don't touch the face's pixel size; rasterize() alone sets it. The const methods still change
 * cached state and the FreeType face behind it.
 */
#include "engine/ui/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_MULTIPLE_MASTERS_H
#include FT_STROKER_H
#include FT_TRUETYPE_TAGS_H
#include FT_TRUETYPE_TABLES_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace eng {

namespace {
// The library is not released at exit, so faces held by other static objects can still be closed
// then. open() tests the result for null.
FT_Library library() {
    // One library for the run; FreeType is used from the main thread only.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) log_error("cannot start FreeType");
        return l;
    }();
    return lib;
}

constexpr FT_ULong TAG_WGHT = FT_MAKE_TAG('w', 'g', 'h', 't');
}  // namespace

std::shared_ptr<FontFace> FontFace::open(const std::filesystem::path& path, int weight) {
    FT_Library lib = library();
    FT_Face face = nullptr;
    if (!lib || FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
        log_error("cannot open " + path.string());
        return nullptr;
    }
    // The constructor is private, which rules out make_shared. From here on the destructor closes
    // the FreeType face.
    std::shared_ptr<FontFace> f(new FontFace());
    f->path_ = path;
    f->face_ = face;
    // Every measurement divides by this value, so a face that reports 0 gets 1000 instead.
    f->units_per_em_ = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1000.0f;
    FT_MM_Var* mm = nullptr;
    if (FT_HAS_MULTIPLE_MASTERS(face) && FT_Get_MM_Var(face, &mm) == 0) {
        f->variable_ = true;
        // FreeType takes the coordinates of all axes together, so those other than 'wght' are
        // filled with their defaults.
        std::vector<FT_Fixed> coords(mm->num_axis);
        for (FT_UInt i = 0; i < mm->num_axis; ++i) {
            const FT_Var_Axis& ax = mm->axis[i];
            coords[i] = ax.def;
            if (ax.tag == TAG_WGHT) {
                f->has_wght_ = true;
                // Axis values are 16.16 fixed point, hence the factor 65536. A weight of 0 takes
                // the axis default, and the clamp keeps a request within the font: 1000 on an axis
                // of 300 to 900 gives 900.
                FT_Fixed want = static_cast<FT_Fixed>(weight > 0 ? weight : ax.def / 65536) * 65536;
                coords[i] = std::clamp(want, ax.minimum, ax.maximum);
                f->weight_ = static_cast<int>(coords[i] / 65536);
            }
        }
        // Has to come before any advance is read, since advances can vary with the weight and
        // advance() caches them for good.
        FT_Set_Var_Design_Coordinates(face, mm->num_axis, coords.data());
        FT_Done_MM_Var(lib, mm);
    }
    FT_ULong len = 0;
    // The first call has no buffer and only asks for the table's length; the second fills a buffer
    // of that size.
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &len) == 0 && len > 0) {
        std::vector<uint8_t> table(len);
        if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, table.data(), &len) == 0)
            f->gpos_ = GposKerning(std::move(table));
    }
    return f;
}

FontFace::~FontFace() {
    if (face_) FT_Done_Face(face_);
}

void FontFace::set_pixel_size(int px) const {
    px = std::max(1, px);
    // Remembering the last size spares FreeType a rescale when many glyphs of one size are
    // rendered in a row.
    if (px == pixel_size_) return;
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(px));
    pixel_size_ = px;
}

uint32_t FontFace::glyph_index(char32_t cp) const {
    return FT_Get_Char_Index(face_, static_cast<FT_ULong>(cp));
}

float FontFace::advance(uint32_t glyph, float size) const {
    auto it = advance_units_.find(glyph);
    // The cache holds font units, so one entry per glyph serves all sizes: 600 units at 1000 per
    // em and size 20 give 12 pixels. If FreeType fails, the advance stays 0.
    if (it == advance_units_.end()) {
        FT_Fixed adv = 0;
        // Font units: independent of any pixel size or hinting.
        FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &adv);
        it = advance_units_.emplace(glyph, static_cast<float>(adv)).first;
    }
    return it->second * size / units_per_em_;
}

float FontFace::kerning(uint32_t left, uint32_t right, float size) const {
    int units = 0;
    // GPOS kerning replaces the old kern table rather than adding to it, so a font that carries
    // both is not kerned twice.
    if (!gpos_.empty()) {
        units = gpos_.adjust(left, right);
    } else if (FT_HAS_KERNING(face_)) {
        FT_Vector k{};
        FT_Get_Kerning(face_, left, right, FT_KERNING_UNSCALED, &k);
        units = static_cast<int>(k.x);
    }
    return static_cast<float>(units) * size / units_per_em_;
}

FontMetrics FontFace::metrics(float size) const {
    float k = size / units_per_em_;
    FontMetrics m;
    m.ascent = static_cast<float>(face_->ascender) * k;
    m.descent = static_cast<float>(-face_->descender) * k;
    // FreeType's height is the distance between baselines, so the gap is what ascent and descent
    // leave of it. With 950, -250 and 1300 units at 1000 per em and size 20, that is 26 - 19 - 5 =
    // 2 pixels.
    m.line_gap = std::max(0.0f, static_cast<float>(face_->height) * k - m.ascent - m.descent);
    return m;
}

GlyphBitmap FontFace::rasterize(uint32_t glyph, int pixel_size, float outline) const {
    GlyphBitmap out;
    set_pixel_size(pixel_size);
    // Embedded bitmaps are refused because the stroker needs an outline to work on.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return out;
    FT_Glyph g = nullptr;
    if (FT_Get_Glyph(face_->glyph, &g) != 0) return out;
    if (outline > 0.0f && g->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library(), &stroker) == 0) {
            // The stroker wants a radius, half the ring's width, in 1/64 pixel: an outline of 3
            // becomes 96, or 1.5 pixels.
            auto radius = static_cast<FT_Fixed>(outline * 0.5f * 64.0f);
            FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // The 0 picks the outer border, and the 1 frees the old glyph as g is replaced.
            // Filled, that border covers the glyph grown by the radius.
            FT_Glyph_StrokeBorder(&g, stroker, 0, 1);
            FT_Stroker_Done(stroker);
        }
    }
    // On success g is replaced by its bitmap and the old glyph freed; on failure g is unchanged.
    // Either way one FT_Done_Glyph below is enough.
    if (FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        auto* bg = reinterpret_cast<FT_BitmapGlyph>(g);
        const FT_Bitmap& bm = bg->bitmap;
        out.width = static_cast<int>(bm.width);
        out.height = static_cast<int>(bm.rows);
        out.left = bg->left;
        out.top = bg->top;
        out.coverage.resize(static_cast<size_t>(out.width) * out.height);
        // Rows are copied one by one because FreeType may pad them, making pitch larger than the
        // width.
        for (int y = 0; y < out.height; ++y)
            std::memcpy(&out.coverage[static_cast<size_t>(y) * out.width],
                        bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch,
                        static_cast<size_t>(out.width));
    }
    FT_Done_Glyph(g);
    return out;
}

}  // namespace eng
