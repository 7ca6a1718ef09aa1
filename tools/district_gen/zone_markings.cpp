/*
 * Draws the no-parking paint when the object is constructed, cutting each zone along the ground
 * cells it touches. Every piece takes its height from the painter, so the surface codes must be
 * final by then. Within a cell, the border strips go down first, then the diagonal bars are
 * clipped to what remains inside the border.
 */
#include "zone_markings.h"

#include <cmath>

#include "ground_faces.h"

namespace district_gen {

namespace {

constexpr float BORDER = 0.3f;
// Hatching runs at 45 degrees: bars of this width, one every SPACING metres
// of x + z.
constexpr float BAR = 0.3f;
// Measured across the bars, this is 1.4 / sqrt(2), about 0.99 m from one to the next.
constexpr float SPACING = 1.4f;
// Over the road paint, which lies 12 mm up.
constexpr float PAINT_LIFT = 0.016f;

std::optional<Rect> overlap(const Rect& a, const Rect& b) {
    Rect r{std::max(a.x0, b.x0), std::max(a.z0, b.z0), std::min(a.x1, b.x1), std::min(a.z1, b.z1)};
    // Besides disjoint rectangles, this drops slivers under 1 mm, such as those from cells that
    // merely touch a zone's edge.
    if (r.x1 - r.x0 < 1e-3f || r.z1 - r.z0 < 1e-3f) return std::nullopt;
    return r;
}

// The part of a convex polygon where s * (x + z) >= s * k.
std::vector<glm::vec2> clip(const std::vector<glm::vec2>& pts, float k, float s) {
    std::vector<glm::vec2> out;
    for (size_t i = 0; i < pts.size(); ++i) {
        glm::vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        float da = s * (a.x + a.y - k), db = s * (b.x + b.y - k);
        if (da >= 0) out.push_back(a);
        // The edge crosses the limit, so da and db lie on opposite sides of it and da - db cannot
        // be zero. Empty input simply yields empty output, which lets clips be chained.
        if ((da >= 0) != (db >= 0)) out.push_back(a + (b - a) * (da / (da - db)));
    }
    return out;
}

}  // namespace

ZoneMarkings::ZoneMarkings(const eng::Json& plan, const SurfacePainter& painter,
                           const GroundPalette& pal, GroundSurface& surface)
    : painter_(painter), pal_(pal), surface_(surface) {
    if (const eng::Json* zs = eng::json_arr(plan, "zones"))
        for (const auto& z : *zs)
            if (auto r = read_rect(z.value("rect", eng::Json()))) zone(*r);
}

void ZoneMarkings::zone(const Rect& r) {
    const float c = painter_.cell();
    const glm::vec2 o = painter_.origin();
    const int i0 = std::max(0, static_cast<int>(std::floor((r.x0 - o.x) / c)));
    const int i1 = std::min(painter_.w() - 1, static_cast<int>(std::floor((r.x1 - o.x) / c)));
    const int j0 = std::max(0, static_cast<int>(std::floor((o.y - r.z1) / c)));
    const int j1 = std::min(painter_.h() - 1, static_cast<int>(std::floor((o.y - r.z0) / c)));
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            const glm::vec2 mid = painter_.cell_center(i, j);
            const Rect box = Rect::of(mid.x - c / 2, mid.y - c / 2, mid.x + c / 2, mid.y + c / 2);
            if (auto part = overlap(box, r)) cell(r, *part, painter_.height_at(mid) + PAINT_LIFT);
        }
}

void ZoneMarkings::cell(const Rect& r, const Rect& part, float y) {
    auto& mb = surface_.tile_at(part.center());
    const Rect inner = Rect::of(r.x0 + BORDER, r.z0 + BORDER, r.x1 - BORDER, r.z1 - BORDER);
    // The side strips stop at inner.z0 and inner.z1, so the corners are not painted twice at the
    // same height.
    for (const Rect& edge :
         {Rect{r.x0, r.z0, r.x1, inner.z0}, Rect{r.x0, inner.z1, r.x1, r.z1},
          Rect{r.x0, inner.z0, inner.x0, inner.z1}, Rect{inner.x1, inner.z0, r.x1, inner.z1}})
        if (auto e = overlap(edge, part)) flat(mb, e->x0, e->z0, e->x1, e->z1, y, pal_.no_parking);
    auto in = overlap(inner, part);
    if (!in) return;
    const std::vector<glm::vec2> square = {
        {in->x0, in->z0}, {in->x1, in->z0}, {in->x1, in->z1}, {in->x0, in->z1}};
    const float lo = in->x0 + in->z0, hi = in->x1 + in->z1;
    // Starting from a multiple of SPACING in world coordinates makes bars line up across cells.
    // The first k may lie before the corner so that a bar's tail is kept: with lo 4.5, k starts at
    // 4.2 and the bar reaches about 4.62. The sqrt(2) turns the width across the bar into a span
    // of x + z.
    for (float k = std::floor(lo / SPACING) * SPACING; k < hi; k += SPACING) {
        std::vector<glm::vec2> bar = clip(clip(square, k, 1.0f), k + BAR * std::sqrt(2.0f), -1.0f);
        if (bar.size() >= 3) polygon(std::move(bar), y);
    }
}

void ZoneMarkings::polygon(std::vector<glm::vec2> pts, float y) {
    // The mean of a convex polygon's corners lies within it, so the tile is chosen from ground the
    // bar covers.
    glm::vec2 mid(0.0f);
    for (glm::vec2 p : pts)
        mid += p / static_cast<float>(pts.size());
    std::vector<glm::vec3> out;
    for (glm::vec2 p : pts)
        out.push_back({p.x, y, p.y});
    face_toward(surface_.tile_at(mid), std::move(out), {0, 1, 0}, pal_.no_parking);
}

}  // namespace district_gen
