/*
 * Turns the plan into a grid of one-letter surface codes with a parallel grid of carriageway
 * flags. The constructor paints in a fixed order, and each shape goes through paint_where, which
 * overwrites both grids for the cells it accepts, so the last shape painted decides a cell. Lots
 * and zebras come later through their own calls, and lookups answer from whatever has been painted
 * by then. Malformed water, areas and streets are reported as faults and skipped.
 */
#include "surface_painter.h"

#include <cmath>

namespace district_gen {

namespace {

// Gives def unless the value is exactly one byte long, so a longer string or a non-ASCII letter in
// UTF-8 also falls back.
char code_of(const eng::Json& j, std::string_view key, char def) {
    std::string s = eng::json_str(j, key);
    return s.size() == 1 ? s[0] : def;
}

}  // namespace

SurfacePainter::SurfacePainter(const eng::Json& plan, Report& report) : report_(report) {
    if (const eng::Json* hs = eng::json_obj(plan, "heights"))
        for (const auto& [code, h] : hs->items())
            if (code.size() == 1 && h.is_number())
                heights_[static_cast<unsigned char>(code[0])] = h.get<float>();
    const eng::Json* g = eng::json_obj(plan, "grid");
    // w_ and h_ are still 0 here, so cell_of puts every point off the grid and nothing indexes the
    // empty rows_.
    if (!g) {
        report_.fault("plan.json: grid is missing");
        return;
    }
    w_ = static_cast<int>(eng::json_int(*g, "w"));
    h_ = static_cast<int>(eng::json_int(*g, "h"));
    cell_ = static_cast<float>(eng::json_num(*g, "cell", 2.0));
    auto o = g->contains("origin") ? read_xz((*g)["origin"]) : std::nullopt;
    if (w_ <= 0 || h_ <= 0 || w_ > 2000 || h_ > 2000 || cell_ <= 0.0f || !o) {
        report_.fault("plan.json: grid needs w and h (1..2000), cell above 0 and origin [x, z]");
        // Rejected sizes must not survive: lookups check against w_ and h_, while rows_ and road_
        // stay empty.
        w_ = h_ = 0;
        return;
    }
    // The grid's corner with the lowest x and highest z. The vector's y holds z, and row numbers
    // grow as z falls.
    origin_ = *o;
    base_ = code_of(*g, "base", 'x');
    rows_.assign(h_, std::string(w_, base_));
    road_.assign(h_, std::vector<bool>(w_, false));

    if (const eng::Json* water = eng::json_obj(plan, "water")) {
        if (auto r = read_rect(water->value("rect", eng::Json())))
            paint_rect(*r, code_of(*water, "code", 'w'));
        else
            report_.fault("plan.json: water needs rect [x0, z0, x1, z1]");
    }
    // These areas lie under the streets; the later pass covers streets and clears the carriageway
    // flag where it paints.
    paint_areas(plan, false);
    const eng::Json* streets = eng::json_arr(plan, "streets");
    if (streets) {
        // All sidewalks first, so where streets meet no sidewalk cuts a road.
        for (const auto& s : *streets) {
            auto line = read_line(s.value("line", eng::Json()));
            // With road 6 and walk 2 the band reaches 5 m either side of the line. The carriageway
            // pass then covers the inner 3 m, leaving 2 m of sidewalk on each side.
            float half = static_cast<float>(eng::json_num(s, "road", 6.0) / 2.0 +
                                            eng::json_num(s, "walk", 0.0));
            if (line.size() < 2) {
                report_.fault("plan.json: street «" + eng::json_str(s, "id") +
                              "» needs a line of at least two [x, z] points");
                continue;
            }
            paint_band(line, half, code_of(s, "walk_code", 's'));
        }
        for (const auto& s : *streets) {
            auto line = read_line(s.value("line", eng::Json()));
            // Short lines were reported in the sidewalk pass, so they are passed over here without
            // a second fault.
            if (line.size() >= 2)
                paint_band(line, static_cast<float>(eng::json_num(s, "road", 6.0) / 2.0),
                           code_of(s, "road_code", 'a'), true);
        }
    }
    paint_areas(plan, true);
    if (const eng::Json* paths = eng::json_arr(plan, "paths")) {
        for (const auto& p : *paths) {
            auto line = read_line(p.value("line", eng::Json()));
            paint_band(line, static_cast<float>(eng::json_num(p, "width", 3.0) / 2.0),
                       code_of(p, "code", 'p'));
        }
    }
}

template <class Inside>
void SurfacePainter::paint_where(float x0, float z0, float x1, float z1, char code, Inside inside,
                                 bool road) {
    // The index box is clamped to the grid and may take in a row or column too many; the centre
    // test settles it. With origin z 100 and cell 2, z 90 to 94 gives rows 3 to 5, but row 5 has
    // its centre at 89 and is refused. A shape wholly off the grid leaves an empty range.
    int i0 = std::max(0, static_cast<int>(std::floor((x0 - origin_.x) / cell_)));
    int i1 = std::min(w_ - 1, static_cast<int>(std::floor((x1 - origin_.x) / cell_)));
    int j0 = std::max(0, static_cast<int>(std::floor((origin_.y - z1) / cell_)));
    int j1 = std::min(h_ - 1, static_cast<int>(std::floor((origin_.y - z0) / cell_)));
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i)
            if (inside(cell_center(i, j), rows_[j][i])) {
                rows_[j][i] = code;
                road_[j][i] = road;
            }
}

void SurfacePainter::paint_rect(const Rect& r, char code) {
    paint_where(r.x0, r.z0, r.x1, r.z1, code, [&](glm::vec2 c, char) { return r.contains(c); });
}

void SurfacePainter::paint_band(const std::vector<glm::vec2>& line, float half, char code,
                                bool road) {
    // Testing the distance to each segment rounds the ends and closes the corners between
    // segments. A line of fewer than two points paints nothing.
    for (size_t k = 1; k < line.size(); ++k) {
        glm::vec2 a = line[k - 1], b = line[k];
        paint_where(
            std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half,
            std::max(a.y, b.y) + half, code,
            [&](glm::vec2 c, char) { return segment_distance(c, a, b) <= half; }, road);
    }
}

void SurfacePainter::paint_areas(const eng::Json& plan, bool after_streets) {
    const eng::Json* areas = eng::json_arr(plan, "areas");
    if (!areas) return;
    for (const auto& a : *areas) {
        // Filtering by pass before validating means a bad area is reported once, not in both
        // passes.
        if (eng::json_bool(a, "after_streets") != after_streets) continue;
        auto r = read_rect(a.value("rect", eng::Json()));
        char code = code_of(a, "code", '?');
        if (!r || code == '?') {
            report_.fault("plan.json: area «" + eng::json_str(a, "name") +
                          "» needs rect [x0, z0, x1, z1] and a one-letter code");
            continue;
        }
        paint_rect(*r, code);
    }
}

// The test also counts clashes, so it relies on seeing a cell's old code before the overwrite.
// Clashing cells are still painted, cells already holding the lot's own code do not count, and the
// fault names the last clashing code found.
void SurfacePainter::paint_lot(const Rect& r, char code, const std::string& what) {
    int clash = 0;
    char over = 0;
    paint_where(r.x0, r.z0, r.x1, r.z1, code, [&](glm::vec2 c, char now) {
        if (!r.contains(c)) return false;
        if (now != base_ && now != code) {
            ++clash;
            over = now;
        }
        return true;
    });
    if (clash > 0)
        report_.fault(what + " overlaps " + std::to_string(clash) + " cell(s) of ground \"" +
                      std::string(1, over) + "\" (a street, square, park or water)");
}

// Passing true keeps the carriageway flag that repainting would otherwise clear. Roads painted
// with codes other than a and c take no zebra.
void SurfacePainter::paint_zebra(const Rect& r) {
    paint_where(
        r.x0, r.z0, r.x1, r.z1, 'z',
        [&](glm::vec2 c, char now) { return r.contains(c) && (now == 'a' || now == 'c'); }, true);
}

std::optional<glm::ivec2> SurfacePainter::cell_of(glm::vec2 p) const {
    // Floor, not truncation: a point half a cell left of the origin must give -1 and be rejected,
    // where a plain cast would give column 0.
    int i = static_cast<int>(std::floor((p.x - origin_.x) / cell_));
    int j = static_cast<int>(std::floor((origin_.y - p.y) / cell_));
    if (i < 0 || j < 0 || i >= w_ || j >= h_) return std::nullopt;
    return glm::ivec2(i, j);
}

bool SurfacePainter::carriageway_at(glm::vec2 p) const {
    auto c = cell_of(p);
    return c && road_[c->y][c->x];
}

char SurfacePainter::code_at(glm::vec2 p) const {
    auto c = cell_of(p);
    return c ? rows_[c->y][c->x] : '#';
}

eng::Json SurfacePainter::grid_json() const {
    return {{"w", w_},
            {"h", h_},
            {"cell", cell_},
            {"origin", eng::Json::array({origin_.x, 0.0, origin_.y})},
            {"rows", rows_}};
}

}  // namespace district_gen
