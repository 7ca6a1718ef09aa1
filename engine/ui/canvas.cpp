/*
 * Turns shapes, lines, textures and glyphs into vertices and indices in a shared DrawList, grouped
 * into commands by texture and clip. The public calls mostly build outlines, which fill, band and
 * strip cut into triangles. Before any triangle is added, use() must have chosen the command it
 * belongs to, because triangle() counts its indices on the last one. Smooth edges are made of
 * geometry: an extra rim of vertices whose alpha falls to zero over about a pixel.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/canvas_cache.h"

namespace eng {

namespace {
constexpr float PI = std::numbers::pi_v<float>;

// A quarter turn: (1, 0) becomes (0, -1). With y pointing down, this points out of a ring that
// runs clockwise on screen.
glm::vec2 perp(glm::vec2 d) {
    return {d.y, -d.x};
}

// Gives zero for a vector too short to have a direction, where a plain division could produce NaN.
glm::vec2 safe_normalize(glm::vec2 v) {
    float l = glm::length(v);
    return l > 1e-6f ? v / l : glm::vec2(0.0f);
}

// Per point, the outward direction scaled for a mitred offset of 1, for a
// closed ring of points (repeated points are looked past).
std::vector<glm::vec2> outward_miters(const Polygon2& pts, float sign) {
    size_t n = pts.size();
    std::vector<glm::vec2> out(n, glm::vec2(0.0f));
    for (size_t i = 0; i < n; ++i) {
        size_t prev = (i + n - 1) % n, next = (i + 1) % n;
        // The count on k ends the search when all points are the same.
        for (size_t k = 0; k < n && pts[prev] == pts[i]; ++k)
            prev = (prev + n - 1) % n;
        for (size_t k = 0; k < n && pts[next] == pts[i]; ++k)
            next = (next + 1) % n;
        glm::vec2 n0 = safe_normalize(perp(pts[i] - pts[prev])) * sign;
        glm::vec2 n1 = safe_normalize(perp(pts[next] - pts[i])) * sign;
        glm::vec2 m = safe_normalize(n0 + n1);
        // The two edge normals cancel where the outline doubles back on itself, so one of them is
        // used alone.
        if (m == glm::vec2(0.0f)) m = n1;
        // Dividing by this cosine keeps the offset edges at distance 1: at a square corner it is
        // 0.707, giving a length of 1.414. The floor of 0.35 holds sharp spikes to about 2.86.
        float d = std::max(glm::dot(m, n1), 0.35f);
        out[i] = m / d;
    }
    return out;
}

// Makes the miters point outward whichever way the points run round.
float orientation(const Polygon2& pts) {
    return signed_area(pts) >= 0.0f ? 1.0f : -1.0f;
}
}  // namespace

Canvas::Canvas(DrawList& out, float pixel_scale) : out_(out), pixel_scale_(pixel_scale) {}

// Takes a copy of the rectangle, so the caller's need not outlive the call; null turns clipping
// off.
void Canvas::set_clip(const Rect2* r) {
    clip_on_ = r != nullptr;
    if (r) clip_ = *r;
}

// The width of one target pixel in local units, so rims stay equally thin at any zoom: a scale of
// 2 gives 0.5. A scale near zero falls back to 1 instead of dividing by it.
float Canvas::aa_width() const {
    float s = transform_.scale_factor();
    return s > 1e-6f ? 1.0f / s : 1.0f;
}

// Continues the last command when texture and clip are unchanged, so neighbouring shapes share one
// draw. Only the last command is looked at, which keeps the painting order.
void Canvas::use(const std::shared_ptr<CanvasTexture>& tex, bool premultiplied) {
    auto& cmds = out_.commands;
    if (!cmds.empty()) {
        DrawCommand& last = cmds.back();
        bool same_clip = last.clip == clip_on_ && (!clip_on_ || last.clip_rect == clip_);
        if (last.texture == tex && same_clip) return;
        // A command with no indices yet is taken over. Its first index is still right, since
        // nothing was added after it.
        if (last.count == 0) {
            last.texture = tex;
            last.premultiplied = premultiplied;
            last.clip = clip_on_;
            last.clip_rect = clip_;
            return;
        }
    }
    DrawCommand c;
    c.texture = tex;
    c.premultiplied = premultiplied;
    c.clip = clip_on_;
    c.clip_rect = clip_;
    c.first = static_cast<uint32_t>(out_.indices.size());
    cmds.push_back(std::move(c));
}

void Canvas::draw_cache(const std::shared_ptr<CanvasCache>& cache) {
    if (!cache || cache->empty()) return;
    // A picture still waiting to be drawn is queued for redrawing and placed here all the same.
    if (cache->pending()) out_.redraws.push_back(cache);
    use(cache, true);
    // Straight onto the target's pixels: the picture was drawn where it shows.
    glm::vec2 p0(cache->origin()), p1 = p0 + glm::vec2(cache->size());
    auto at = [&](glm::vec2 p, glm::vec2 uv) {
        // Skips vertex(), so neither the transform nor modulate is applied a second time.
        out_.vertices.push_back({p, uv, COLOR_WHITE});
        return static_cast<uint32_t>(out_.vertices.size() - 1);
    };
    // The picture is a render target: its first row is the bottom one.
    uint32_t a = at(p0, {0, 1}), b = at({p1.x, p0.y}, {1, 1}), d = at(p1, {1, 0}),
             e = at({p0.x, p1.y}, {0, 0});
    triangle(a, b, d);
    triangle(a, d, e);
}

uint32_t Canvas::vertex(glm::vec2 local, Color c, glm::vec2 uv) {
    out_.vertices.push_back({transform_.apply(local), uv, c * modulate_});
    return static_cast<uint32_t>(out_.vertices.size() - 1);
}

// Requires an earlier use(), as there must be a last command to count on. The index list and the
// count have to grow together, or later commands would start at the wrong place.
void Canvas::triangle(uint32_t a, uint32_t b, uint32_t c) {
    out_.indices.insert(out_.indices.end(), {a, b, c});
    out_.commands.back().count += 3;
}

void Canvas::draw_rect(const Rect2& r, Color c) {
    if (r.empty() || c.a <= 0.0f) return;
    use(nullptr);
    uint32_t a = vertex(r.pos, c), b = vertex({r.end().x, r.pos.y}, c), d = vertex(r.end(), c),
             e = vertex({r.pos.x, r.end().y}, c);
    triangle(a, b, d);
    triangle(a, d, e);
}

// The side bars are shortened by w at both ends, so translucent corners are not painted twice. A
// height of 50 with w = 2 leaves sides of 46.
void Canvas::draw_rect_outline(const Rect2& r, Color c, float w) {
    draw_rect({r.pos, {r.size.x, w}}, c);
    draw_rect({{r.pos.x, r.end().y - w}, {r.size.x, w}}, c);
    draw_rect({{r.pos.x, r.pos.y + w}, {w, r.size.y - 2 * w}}, c);
    draw_rect({{r.end().x - w, r.pos.y + w}, {w, r.size.y - 2 * w}}, c);
}

// Grows with the square root of the radius, as larger arcs need more pieces but not in proportion:
// radius 16 gives 8.8, rounded up to 9. The cap of 18 is reached near radius 60.
int Canvas::corner_segments(float radius) {
    if (radius <= 0.0f) return 1;
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(radius) * 2.2f)), 2, 18);
}

// Returns 4 * (segments + 1) points whatever the radii, with a square corner repeating its point.
// Outlines made with the same segment count can therefore be paired index by index. A count of
// zero or less is chosen from the largest radius.
Polygon2 Canvas::rounded_rect_points(const Rect2& r, const CornerRadii& radii, int segments) {
    // Half the shorter side, so that corners cannot overlap: a 40 by 20 box holds a radius of 15
    // to 10.
    float limit = std::max(0.0f, std::min(r.size.x, r.size.y) * 0.5f);
    float rad[4] = {
        std::clamp(radii.top_left, 0.0f, limit), std::clamp(radii.top_right, 0.0f, limit),
        std::clamp(radii.bottom_right, 0.0f, limit), std::clamp(radii.bottom_left, 0.0f, limit)};
    if (segments <= 0)
        segments = corner_segments(std::max(std::max(radii.top_left, radii.top_right),
                                            std::max(radii.bottom_right, radii.bottom_left)));
    glm::vec2 centers[4] = {r.pos + glm::vec2(rad[0], rad[0]),
                            {r.end().x - rad[1], r.pos.y + rad[1]},
                            r.end() - glm::vec2(rad[2], rad[2]),
                            {r.pos.x + rad[3], r.end().y - rad[3]}};
    Polygon2 pts;
    pts.reserve(static_cast<size_t>(4 * (segments + 1)));
    for (int c = 0; c < 4; ++c) {
        // Each corner sweeps a quarter turn. The first begins at its leftmost point and ends at
        // its top, and the next carries on from there, clockwise on screen.
        float start = PI + static_cast<float>(c) * PI * 0.5f;
        for (int s = 0; s <= segments; ++s) {
            float a = start + PI * 0.5f * static_cast<float>(s) / static_cast<float>(segments);
            pts.push_back(centers[c] + glm::vec2(std::cos(a), std::sin(a)) * rad[c]);
        }
    }
    return pts;
}

void Canvas::draw_rounded_rect(const Rect2& r, const CornerRadii& radii, Color c, bool aa) {
    if (r.empty() || c.a <= 0.0f) return;
    draw_polygon(rounded_rect_points(r, radii), c, aa);
}

void Canvas::draw_circle(glm::vec2 center, float radius, Color c, bool aa) {
    if (radius <= 0.0f || c.a <= 0.0f) return;
    // Radius 50 gives 60 points. The first is not repeated at the end, because fill closes the
    // outline itself.
    int n = std::clamp(static_cast<int>(radius * 1.2f), 16, 160);
    Polygon2 pts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        float a = 2.0f * PI * static_cast<float>(i) / static_cast<float>(n);
        pts[static_cast<size_t>(i)] = center + glm::vec2(std::cos(a), std::sin(a)) * radius;
    }
    draw_polygon(pts, c, aa);
}

void Canvas::draw_arc(glm::vec2 center, float radius, float from, float to, Color c, float width,
                      bool aa) {
    float span = std::abs(to - from);
    // About one piece per 5 units of arc length: radius 50 over half a turn is 157 long and gets
    // 31.
    int n = std::clamp(static_cast<int>(radius * span * 0.2f), 4, 160);
    std::vector<glm::vec2> pts(static_cast<size_t>(n + 1));
    for (int i = 0; i <= n; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(n);
        pts[static_cast<size_t>(i)] = center + glm::vec2(std::cos(a), std::sin(a)) * radius;
    }
    bool closed = span >= 2.0f * PI - 1e-4f;
    // On a full turn the last point falls on the first. Dropping it and closing the line gives a
    // proper join in place of two cut ends.
    if (closed) pts.pop_back();
    draw_polyline(pts, c, width, closed, aa);
}

void Canvas::draw_polygon(const Polygon2& pts, Color c, bool aa) {
    if (c.a <= 0.0f) return;
    fill(pts, std::vector<Color>(pts.size(), c), aa);
}

void Canvas::draw_polygon(const Polygon2& pts, const std::vector<Color>& colors, bool aa) {
    if (colors.size() != pts.size()) return;
    fill(pts, colors, aa);
}

// Cleans the outline, cuts it into triangles, and with smoothing on adds a transparent rim. The
// miters need the cleaned points, so the order of these steps matters.
void Canvas::fill(const Polygon2& in, const std::vector<Color>& in_colors, bool aa) {
    // Repeated points (a rounded corner of radius 0) carry no shape.
    Polygon2 pts;
    std::vector<Color> colors;
    for (size_t i = 0; i < in.size(); ++i)
        if (pts.empty() || in[i] != pts.back()) {
            pts.push_back(in[i]);
            colors.push_back(in_colors[i]);
        }
    // The loop above compares neighbours only, so an end that meets the start is removed here
    // along with its colour.
    while (pts.size() > 1 && pts.front() == pts.back()) {
        pts.pop_back();
        colors.pop_back();
    }
    size_t n = pts.size();
    // Fewer than three points or almost no area leaves nothing to fill, and returning before use()
    // avoids opening a command for it.
    if (n < 3 || std::abs(signed_area(pts)) < 1e-6f) return;
    use(nullptr);
    std::vector<uint32_t> tris;
    // A convex shape is a simple fan from point 0; the same fan would spill outside a concave one.
    if (is_convex(pts)) {
        for (uint32_t i = 1; i + 1 < n; ++i)
            tris.insert(tris.end(), {0u, i, i + 1});
    } else {
        tris = triangulate(pts);
    }
    float aw = aa ? aa_width() : 0.0f;
    std::vector<glm::vec2> miters =
        aa ? outward_miters(pts, orientation(pts)) : std::vector<glm::vec2>{};
    // The triangle list counts from 0 within this shape, so the position of its first vertex is
    // added to each index.
    uint32_t base = static_cast<uint32_t>(out_.vertices.size());
    // With smoothing the solid part is pulled in by half a pixel and the rim reaches half a pixel
    // out, so the real edge lies at half strength. For an edge at 10 with a pixel of 1, the colour
    // is full at 9.5 and gone at 10.5.
    for (size_t i = 0; i < n; ++i)
        vertex(aa ? pts[i] - miters[i] * (aw * 0.5f) : pts[i], colors[i]);
    for (size_t t = 0; t + 2 < tris.size(); t += 3)
        triangle(base + tris[t], base + tris[t + 1], base + tris[t + 2]);
    if (!aa) return;
    uint32_t fringe = static_cast<uint32_t>(out_.vertices.size());
    for (size_t i = 0; i < n; ++i)
        vertex(pts[i] + miters[i] * (aw * 0.5f), with_alpha(colors[i], 0.0f));
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t j = (i + 1) % static_cast<uint32_t>(n);
        triangle(base + i, base + j, fringe + j);
        triangle(base + i, fringe + j, fringe + i);
    }
}

// Writes all of a, then all of b, and joins them with two triangles per side. Both outlines need
// the same point count, which the callers check. The returned index lets fill_ring attach its rims
// to these vertices: a starts there and b starts n later.
uint32_t Canvas::band(const Polygon2& a, Color ca, const Polygon2& b, Color cb) {
    use(nullptr);
    auto n = static_cast<uint32_t>(a.size());
    uint32_t ia = static_cast<uint32_t>(out_.vertices.size());
    for (const auto& p : a)
        vertex(p, ca);
    for (const auto& p : b)
        vertex(p, cb);
    for (uint32_t i = 0; i < n; ++i) {
        uint32_t j = (i + 1) % n;
        triangle(ia + i, ia + j, ia + n + j);
        triangle(ia + i, ia + n + j, ia + n + i);
    }
    return ia;
}

void Canvas::fill_ring(const Polygon2& outer, const Polygon2& inner, Color c, bool aa_outer,
                       bool aa_inner) {
    size_t n = outer.size();
    if (n < 3 || inner.size() != n || c.a <= 0.0f) return;
    uint32_t o = band(outer, c, inner, c);
    uint32_t in = o + static_cast<uint32_t>(n);
    auto n32 = static_cast<uint32_t>(n);
    float aw = aa_width();
    // Unlike in fill, the solid part is not pulled in. The rim starts on the outline itself and
    // runs a full pixel away from the ring, outward for the outer edge and, with dir -1, into the
    // hole for the inner one.
    auto fringe = [&](const Polygon2& ring, uint32_t core, float dir) {
        auto m = outward_miters(ring, orientation(ring));
        uint32_t f = static_cast<uint32_t>(out_.vertices.size());
        for (size_t i = 0; i < n; ++i)
            vertex(ring[i] + m[i] * (aw * dir), with_alpha(c, 0.0f));
        for (uint32_t i = 0; i < n32; ++i) {
            uint32_t j = (i + 1) % n32;
            triangle(core + i, core + j, f + j);
            triangle(core + i, f + j, f + i);
        }
    };
    if (aa_outer) fringe(outer, o, 1.0f);
    if (aa_inner) fringe(inner, in, -1.0f);
}

// Has no smoothed rim, so bands laid side by side meet without a seam.
void Canvas::fill_band(const Polygon2& a, Color ca, const Polygon2& b, Color cb) {
    if (a.size() < 3 || b.size() != a.size()) return;
    band(a, ca, b, cb);
}

void Canvas::draw_polyline(const std::vector<glm::vec2>& pts, Color c, float width, bool closed,
                           bool aa) {
    if (c.a <= 0.0f) return;
    strip(pts, std::vector<Color>(pts.size(), c), width, closed, aa);
}

void Canvas::draw_polyline(const std::vector<glm::vec2>& pts, const std::vector<Color>& colors,
                           float width, bool closed, bool aa) {
    if (colors.size() != pts.size()) return;
    strip(pts, colors, width, closed, aa);
}

void Canvas::draw_line(glm::vec2 a, glm::vec2 b, Color c, float width, bool aa) {
    draw_polyline({a, b}, c, width, false, aa);
}

// Puts a pair of solid vertices at each point, and with smoothing a transparent pair further out,
// then joins neighbouring points. Sharing the vertices at a bend keeps translucent lines from
// overlapping themselves there.
void Canvas::strip(const std::vector<glm::vec2>& in, const std::vector<Color>& in_colors,
                   float width, bool closed, bool aa) {
    std::vector<glm::vec2> pts;
    std::vector<Color> colors;
    // Points closer than this give no usable direction, so they are dropped together with their
    // colours.
    for (size_t i = 0; i < in.size(); ++i)
        if (pts.empty() || glm::length(in[i] - pts.back()) > 1e-4f) {
            pts.push_back(in[i]);
            colors.push_back(in_colors[i]);
        }
    size_t n = pts.size();
    if (n < 2 || width <= 0.0f) return;
    // Closing a line of two points would draw its only segment twice.
    if (closed && n < 3) closed = false;
    use(nullptr);
    float aw = aa ? aa_width() : 0.0f;
    float half = width * 0.5f;
    // For a pixel of 1, a width of 3 is solid to 1 and fades out at 2. A width of 0.5 has no solid
    // part, fades out at 0.75 and is drawn at half strength.
    float core = aa ? std::max(0.0f, half - aw * 0.5f) : half;
    float outer = aa ? half + aw * 0.5f : half;
    // Lines thinner than a pixel fade instead of shrinking further.
    float fade = aa && width < aw ? width / aw : 1.0f;

    // Where the vertices of each point begin. Their order is solid plus side, solid minus side,
    // then with smoothing the transparent plus and minus sides, which the offsets 1 to 3 below
    // rely on.
    std::vector<uint32_t> first(n);
    for (size_t i = 0; i < n; ++i) {
        bool has_prev = closed || i > 0, has_next = closed || i + 1 < n;
        glm::vec2 d_in = has_prev ? safe_normalize(pts[i] - pts[(i + n - 1) % n]) : glm::vec2(0);
        glm::vec2 d_out = has_next ? safe_normalize(pts[(i + 1) % n] - pts[i]) : glm::vec2(0);
        glm::vec2 t = safe_normalize(d_in + d_out);
        // At an open end one direction is zero and the sum is enough. Only an exact turn back
        // cancels out, and then the outgoing direction is taken.
        if (t == glm::vec2(0.0f)) t = has_next ? d_out : d_in;
        glm::vec2 nrm(-t.y, t.x);
        glm::vec2 seg = has_next ? d_out : d_in;
        // Keeps the line its full width through a bend: a right angle needs 1.414. The floor of
        // 0.4 limits the factor to 2.5, so sharp turns do not grow long spikes.
        float miter = 1.0f / std::max(std::abs(glm::dot(nrm, glm::vec2(-seg.y, seg.x))), 0.4f);
        Color c = colors[i];
        c.a *= fade;
        glm::vec2 p = pts[i], off = nrm * miter;
        first[i] = vertex(p + off * core, c);
        vertex(p - off * core, c);
        if (aa) {
            vertex(p + off * outer, with_alpha(c, 0.0f));
            vertex(p - off * outer, with_alpha(c, 0.0f));
        }
    }
    // A closed line has one segment more, from the last point back to the first.
    size_t segs = closed ? n : n - 1;
    for (size_t i = 0; i < segs; ++i) {
        uint32_t a = first[i], b = first[(i + 1) % n];
        triangle(a, b, b + 1);
        triangle(a, b + 1, a + 1);
        if (aa) {
            triangle(a + 2, b + 2, b);
            triangle(a + 2, b, a);
            triangle(a + 1, b + 1, b + 3);
            triangle(a + 1, b + 3, a + 3);
        }
    }
}

void Canvas::draw_texture(const std::shared_ptr<CanvasTexture>& tex, const Rect2& dst,
                          Color modulate) {
    if (!tex) return;
    draw_texture_region(tex, dst, Rect2({0, 0}, glm::vec2(tex->size())), modulate);
}

void Canvas::draw_texture_region(const std::shared_ptr<CanvasTexture>& tex, const Rect2& dst,
                                 const Rect2& src, Color c) {
    glm::vec2 ts(tex ? tex->size() : glm::ivec2(0));
    // The size is checked before the division below, and a null texture must not reach use(),
    // where it stands for plain colour.
    if (!tex || ts.x <= 0 || ts.y <= 0 || dst.empty()) return;
    use(tex);
    // The source rectangle is in texture pixels: 16 in a width of 64 becomes 0.25.
    glm::vec2 uv0 = src.pos / ts, uv1 = src.end() / ts;
    if (tex->flipped_y()) {
        uv0.y = 1.0f - uv0.y;
        uv1.y = 1.0f - uv1.y;
    }
    uint32_t a = vertex(dst.pos, c, uv0), b = vertex({dst.end().x, dst.pos.y}, c, {uv1.x, uv0.y}),
             d = vertex(dst.end(), c, uv1), e = vertex({dst.pos.x, dst.end().y}, c, {uv0.x, uv1.y});
    triangle(a, b, d);
    triangle(a, d, e);
}

void Canvas::glyph_quad(const std::shared_ptr<CanvasTexture>& page, glm::vec2 pos, glm::vec2 size,
                        glm::vec2 uv0, glm::vec2 uv1, Color c) {
    use(page);
    // Only the origin is moved for the snap, so the glyph keeps its size, and it must be put back
    // before the next glyph. A corner landing at 10.6 goes to 11, a shift of 0.4 for all four
    // vertices.
    Transform2 saved = transform_;
    if (transform_.axis_aligned()) {
        // Snap glyphs to whole target pixels so unrotated text stays crisp.
        glm::vec2 t = transform_.apply(pos);
        glm::vec2 snapped = glm::floor(t + 0.5f);
        transform_.origin += snapped - t;
    }
    uint32_t a = vertex(pos, c, uv0), b = vertex(pos + glm::vec2(size.x, 0), c, {uv1.x, uv0.y}),
             d = vertex(pos + size, c, uv1),
             e = vertex(pos + glm::vec2(0, size.y), c, {uv0.x, uv1.y});
    transform_ = saved;
    triangle(a, b, d);
    triangle(a, d, e);
}

}  // namespace eng
