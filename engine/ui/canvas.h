#pragma once
// Immediate 2D drawing into a DrawList: rectangles, rounded boxes, circles,
// arcs, convex and concave polygons, anti-aliased polylines, textured quads
// and text. Coordinates are local to the current transform; anti-aliasing
// fades edges over one target pixel.
#include <string_view>
#include <vector>

#include "engine/ui/draw_list.h"
#include "engine/ui/polygon.h"
#include "engine/ui/transform2.h"

namespace eng {

class CanvasCache;
class Font;

struct CornerRadii {
    float top_left = 0, top_right = 0, bottom_right = 0, bottom_left = 0;
    static CornerRadii all(float r) { return {r, r, r, r}; }
};

struct TextStyle {
    Color color = COLOR_WHITE;
    float outline = 0.0f;  // ring width around each glyph, pixels
    Color outline_color = COLOR_BLACK;
    Color shadow_color = COLOR_CLEAR;  // alpha 0: no shadow
    glm::vec2 shadow_offset{1.0f, 1.0f};
    float spacing = 0.0f;  // extra room between glyphs
};

class Canvas {
  public:
    // `pixel_scale`: target pixels per local unit of the identity transform
    // (a layer drawn scaled), so text is rasterised at the size it shows.
    explicit Canvas(DrawList& out, float pixel_scale = 1.0f);

    void set_transform(const Transform2& t) { transform_ = t; }
    const Transform2& transform() const { return transform_; }
    // Multiplies every colour drawn from now on.
    void set_modulate(Color m) { modulate_ = m; }
    Color modulate() const { return modulate_; }
    // Clip rectangle in target pixels; nullptr for none.
    void set_clip(const Rect2* target_rect);
    bool has_clip() const { return clip_on_; }
    const Rect2& clip() const { return clip_; }
    float pixel_scale() const { return pixel_scale_; }
    // One target pixel measured in local units.
    float aa_width() const;

    void draw_rect(const Rect2& r, Color c);
    void draw_rect_outline(const Rect2& r, Color c, float width);
    void draw_rounded_rect(const Rect2& r, const CornerRadii& radii, Color c, bool aa = true);
    void draw_circle(glm::vec2 center, float radius, Color c, bool aa = true);
    // Angles in radians, clockwise on screen from +x.
    void draw_arc(glm::vec2 center, float radius, float from, float to, Color c, float width,
                  bool aa = true);
    // Convex or concave (simple) polygons.
    void draw_polygon(const Polygon2& pts, Color c, bool aa = true);
    void draw_polygon(const Polygon2& pts, const std::vector<Color>& colors, bool aa = true);
    void draw_polyline(const std::vector<glm::vec2>& pts, Color c, float width, bool closed = false,
                       bool aa = true);
    // One colour per point, blended along the segments.
    void draw_polyline(const std::vector<glm::vec2>& pts, const std::vector<Color>& colors,
                       float width, bool closed = false, bool aa = true);
    void draw_line(glm::vec2 a, glm::vec2 b, Color c, float width, bool aa = true);
    void draw_texture(const std::shared_ptr<CanvasTexture>& tex, const Rect2& dst,
                      Color modulate = COLOR_WHITE);
    // `src` in texture pixels.
    void draw_texture_region(const std::shared_ptr<CanvasTexture>& tex, const Rect2& dst,
                             const Rect2& src, Color modulate = COLOR_WHITE);
    // A kept picture of a control where it was recorded, whatever the
    // transform (queued for a redraw first when it changed).
    void draw_cache(const std::shared_ptr<CanvasCache>& cache);
    // `baseline` is the pen's start on the text's baseline.
    void draw_text(const Font& font, glm::vec2 baseline, std::string_view text, float size,
                   const TextStyle& style);

    // Building blocks for box styles. Outer and inner must have the same
    // number of points, paired in order.
    void fill_ring(const Polygon2& outer, const Polygon2& inner, Color c, bool aa_outer,
                   bool aa_inner);
    // A band whose colour goes from `ca` on `a` to `cb` on `b` (soft shadows).
    void fill_band(const Polygon2& a, Color ca, const Polygon2& b, Color cb);
    // Points around a rounded rectangle, clockwise from the top-left arc;
    // `segments` per corner (0: chosen from the largest radius).
    static Polygon2 rounded_rect_points(const Rect2& r, const CornerRadii& radii, int segments = 0);
    static int corner_segments(float radius);

  private:
    void use(const std::shared_ptr<CanvasTexture>& tex, bool premultiplied = false);
    uint32_t vertex(glm::vec2 local, Color c, glm::vec2 uv = {0.0f, 0.0f});
    void triangle(uint32_t a, uint32_t b, uint32_t c);
    // Quads between two paired rings; returns the first vertex of `a`
    // (those of `b` follow).
    uint32_t band(const Polygon2& a, Color ca, const Polygon2& b, Color cb);
    void fill(const Polygon2& pts, const std::vector<Color>& colors, bool aa);
    void strip(const std::vector<glm::vec2>& pts, const std::vector<Color>& colors, float width,
               bool closed, bool aa);
    void glyph_quad(const std::shared_ptr<CanvasTexture>& page, glm::vec2 pos, glm::vec2 size,
                    glm::vec2 uv0, glm::vec2 uv1, Color c);
    void text_pass(const Font& font, glm::vec2 baseline, std::string_view text, float size,
                   float spacing, float outline, Color c);

    DrawList& out_;
    Transform2 transform_;
    Color modulate_ = COLOR_WHITE;
    bool clip_on_ = false;
    Rect2 clip_;
    float pixel_scale_ = 1.0f;
};

}  // namespace eng
