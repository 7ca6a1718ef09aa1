/*
 * Renders text on the CPU into an image and shows it on a quad sized to match. A change of text,
 * style or font goes through rebuild(), which measures the lines, paints outlines and then fills
 * with draw_layer(), and replaces the mesh. Without a usable font or text the mesh is null and
 * nothing is drawn. Rebuilding costs a full rasterisation and a new image, so it suits text that
 * changes rarely.
 */
#include "engine/scene/label3d.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/image.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/ui/font.h"
#include "engine/ui/font_family.h"

namespace eng {

namespace {

// Draws one layer (all outlines, or all fills) of the lines into `img`.
void draw_layer(Image& img, const Font& font, const std::vector<std::string>& lines,
                const LabelStyle& st, float outline, glm::vec4 color, int pad) {
    float line_h = font.line_height(static_cast<float>(st.font_size)) + st.line_spacing;
    float ascent = font.ascent(static_cast<float>(st.font_size));
    for (size_t li = 0; li < lines.size(); ++li) {
        ShapedText shaped = font.shape(lines[li], static_cast<float>(st.font_size));
        // Each line is centred by its own shaped width, so short lines sit in the middle of long
        // ones.
        float x0 = (static_cast<float>(img.width()) - shaped.width) * 0.5f;
        // With pad 2, ascent 25 and a line height of 40, the baselines fall at 27, 67, 107.
        float baseline = static_cast<float>(pad) + ascent + line_h * static_cast<float>(li);
        for (const ShapedGlyph& g : shaped.glyphs) {
            const FontFace* face = font.face(g.face);
            if (!face) continue;
            GlyphBitmap bm = face->rasterize(g.index, st.font_size, outline);
            // Glyphs snap to whole pixels because their bitmaps are copied texel by texel without
            // resampling.
            int ox = static_cast<int>(std::lround(x0 + g.x)) + bm.left;
            int oy = static_cast<int>(std::lround(baseline)) - bm.top;
            for (int y = 0; y < bm.height; ++y)
                for (int x = 0; x < bm.width; ++x) {
                    int px = ox + x, py = oy + y;
                    // Glyphs may reach past their measured width or height; what falls outside the
                    // image is cut off.
                    if (px < 0 || py < 0 || px >= img.width() || py >= img.height()) continue;
                    float a = bm.coverage[static_cast<size_t>(y * bm.width + x)] / 255.0f * color.a;
                    if (a <= 0.0f) continue;
                    glm::vec4 dst = img.pixelf(px, py);
                    // Source-over blending with colours not premultiplied by alpha: 0.5 over 0.5
                    // gives 0.75, and the colour sum is divided by that again. The small floor
                    // guards the division.
                    float out_a = a + dst.a * (1.0f - a);
                    glm::vec3 rgb = (glm::vec3(color) * a + glm::vec3(dst) * dst.a * (1.0f - a)) /
                                    std::max(out_a, 1e-6f);
                    img.set_pixelf(px, py, glm::vec4(rgb, out_a));
                }
        }
    }
}

// Empty lines are kept, so "a\n" yields "a" and "", and a trailing newline still adds height.
// Empty text yields one empty line.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        lines.push_back(
            text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace

Label3D::Label3D(std::string name, std::string text, LabelStyle style)
    : GeometryInstance3D(std::move(name)), text_(std::move(text)), style_(style) {
    set_cast_shadow(false);
    // The constructor builds the picture too, so the family font must be obtainable by then unless
    // the text is empty.
    rebuild();
}

void Label3D::set_text(std::string text) {
    // Setting the same text again, as a display updated each frame might, costs just this
    // comparison.
    if (text == text_) return;
    text_ = std::move(text);
    rebuild();
}

void Label3D::set_style(const LabelStyle& style) {
    // Styles are not compared, so each call rebuilds even when nothing differs.
    style_ = style;
    rebuild();
}

void Label3D::set_font(std::shared_ptr<Font> font) {
    // A null font goes back to the family's font of the style's weight.
    font_ = std::move(font);
    rebuild();
}

void Label3D::rebuild() {
    std::shared_ptr<Font> font = font_ ? font_ : FontFamily::shared().font(style_.weight);
    // Cleared before the early return, so a label with nothing to show reports no size.
    size_ = {0.0f, 0.0f};
    if (!font || !font->valid() || text_.empty() || style_.font_size <= 0) {
        set_mesh_internal(nullptr);
        return;
    }
    auto lines = split_lines(text_);
    float fs = static_cast<float>(style_.font_size);
    float width = 0.0f;
    for (const auto& l : lines)
        width = std::max(width, font->measure(l, fs));
    float line_h = font->line_height(fs) + style_.line_spacing;
    // The outline grows outward by its own size; two more texels keep an empty border around the
    // glyphs for filtering.
    int pad = style_.outline_size + 2;
    // A measured width of 100.3 without outline needs 101 + 4 = 105 texels; rounding down would
    // clip the last column.
    int w = static_cast<int>(std::ceil(width)) + pad * 2;
    int h = static_cast<int>(std::ceil(line_h * static_cast<float>(lines.size()))) + pad * 2;
    // Transparent texels carry the edge colour, so filtering leaves no dark fringe.
    glm::vec4 edge = style_.outline_size > 0 ? style_.outline_color : style_.color;
    auto img = std::make_shared<Image>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img->set_pixelf(x, y, glm::vec4(glm::vec3(edge), 0.0f));
    // The outlines of the whole text go first. Drawn glyph by glyph, one letter's outline would
    // cover its neighbour's fill.
    if (style_.outline_size > 0)
        draw_layer(*img, *font, lines, style_, static_cast<float>(style_.outline_size),
                   style_.outline_color, pad);
    draw_layer(*img, *font, lines, style_, 0.0f, style_.color, pad);

    // The material object is kept across rebuilds and its fields are set again, so changes made to
    // these fields from outside are lost.
    if (!material_) material_ = std::make_shared<StandardMaterial>();
    material_->name = "label";
    material_->albedo_texture = img;
    material_->transparency = Transparency::Alpha;
    material_->unshaded = !style_.shaded;
    // The quad is mostly transparent; writing its depth would let the empty parts hide things
    // drawn later behind it.
    material_->depth_write = false;
    material_->roughness = 0.9f;

    // The padding counts toward the size: 105 texels at 0.005 are 0.525 m.
    size_ = glm::vec2(static_cast<float>(w), static_cast<float>(h)) * style_.pixel_size;
    glm::vec2 hs = size_ * 0.5f;
    // Seen from -z, the viewer's right is -x: the text's start lies at +x.
    std::vector<Vertex> v(4);
    glm::vec3 pos[4] = {{hs.x, -hs.y, 0}, {-hs.x, -hs.y, 0}, {-hs.x, hs.y, 0}, {hs.x, hs.y, 0}};
    // v is 0 at the quad's upper corners because image row 0 is the top line of the text.
    glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        v[static_cast<size_t>(i)].pos = pos[i];
        v[static_cast<size_t>(i)].uv = uv[i];
        v[static_cast<size_t>(i)].normal = {0, 0, -1};
    }
    auto mesh = std::make_shared<Mesh>("label");
    // Both triangles wind counter-clockwise seen from -z, in agreement with the normals.
    mesh->add_surface(std::move(v), {0, 1, 2, 0, 2, 3}, material_);
    set_mesh_internal(std::move(mesh));
}

}  // namespace eng
