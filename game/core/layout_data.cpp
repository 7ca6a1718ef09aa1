/*
 * Turns a district's layout JSON, read through Field, into the typed Layout, and answers lookups
 * on the result. parse_layout() goes through the sections and hands the larger ones to the helpers
 * above it. Besides reading values, the helpers check what the types cannot express, such as row
 * lengths, list sizes and known district ids, and report faults on the field concerned. The
 * lookups have fallbacks for cells, markers and surface codes that are not there.
 */
#include "game/core/layout_data.h"

#include <algorithm>

#include "game/core/tables.h"

namespace game {

namespace {
// The range checks apply only to fields that are present, so a missing one is not also reported as
// being out of range.
void parse_grid(const Field& f, Grid& g) {
    g.w = f["w"].integer();
    g.h = f["h"].integer();
    g.cell = static_cast<float>(f["cell"].num());
    g.origin = f["origin"].pos();
    g.rows = f["rows"].texts();
    if (f["w"].exists() && g.w <= 0) f["w"].error("must be above 0");
    if (f["h"].exists() && g.h <= 0) f["h"].error("must be above 0");
    if (f["cell"].exists() && g.cell <= 0.0f) f["cell"].error("must be above 0");
    // The size checks below need positive dimensions: cast to size_t, a negative h would become a
    // huge expected row count.
    if (!f["rows"].exists() || g.w <= 0 || g.h <= 0) return;
    // Code reads cells by index, so a short row would read past its end.
    if (g.rows.size() != static_cast<size_t>(g.h))
        f["rows"].error("has " + std::to_string(g.rows.size()) + " rows, h is " +
                        std::to_string(g.h));
    // Lengths are counted in bytes, so each surface code must be a single-byte character. With w =
    // 4, the row "..#" is reported as having 3 characters.
    for (size_t j = 0; j < g.rows.size(); ++j)
        if (g.rows[j].size() != static_cast<size_t>(g.w))
            f["rows"][j].error("has " + std::to_string(g.rows[j].size()) + " characters, w is " +
                               std::to_string(g.w));
}

// The values fill Instance by position, so their order must follow the order of its fields.
Instance parse_instance(const Field& f) {
    return {f["gltf"].data_ref(), f["pos"].pos(), f["yaw"].angle(), f["group"].text(),
            f["asset"].text()};
}

// Only emission and shadow have a default here, matching those in LightKey: no glow and a
// full-strength shadow.
LightKey parse_light_key(const Field& f) {
    LightKey k;
    k.sun_color = f["sun_color"].colour();
    k.sky_top = f["sky_top"].colour();
    k.sky_horizon = f["sky_horizon"].colour();
    k.ambient = f["ambient"].colour();
    k.fog_color = f["fog_color"].colour();
    k.sun_energy = static_cast<float>(f["sun_energy"].num());
    k.sun_pitch = f["sun_pitch"].angle();
    k.sun_yaw = f["sun_yaw"].angle();
    k.ambient_energy = static_cast<float>(f["ambient_energy"].num());
    k.fog_density = static_cast<float>(f["fog_density"].num());
    k.emission = static_cast<float>(f["emission"].num_or(0.0));
    k.shadow = static_cast<float>(f["shadow"].num_or(1.0));
    return k;
}

// A roadblock is described by a rectangle and its position is optional; any other marker needs a
// position and gets no rectangle.
Marker parse_marker(const Field& f) {
    Marker m;
    m.name = f["name"].text();
    if (m.name == "MARK_roadblock") {
        // [x0, m0, x1, m1] with m = -z.
        std::vector<double> r = f["rect"].nums();
        if (f["rect"].exists() && r.size() != 4) f["rect"].error("is not [x0, m0, x1, m1]");
        // The second and fourth numbers change sign to become z: [10, 20, 30, 50] gives the
        // corners (10, -20) and (30, -50).
        if (r.size() == 4)
            m.rect = GroundRect::from_xz(static_cast<float>(r[0]), static_cast<float>(-r[1]),
                                         static_cast<float>(r[2]), static_cast<float>(-r[3]));
        // An explicit position wins, then the middle of the rectangle, then the origin.
        m.pos = f["pos"].exists() ? f["pos"].pos() : (m.rect ? m.rect->center() : glm::vec3(0.0f));
        return m;
    }
    m.pos = f["pos"].pos();
    // A bench must state its yaw, while other markers face 0 when it is left out.
    m.yaw = m.name == "INT_bench" ? f["yaw"].angle() : f["yaw"].angle_or(0.0f);
    return m;
}

void parse_links(const Field& f, DistrictLinks& d) {
    f["entries"].each_key(
        [&](const std::string& from, const Field& e) { d.entries[from] = e.spot(); }, false);
    f["exits"].each(
        [&](const Field& e) {
            Exit x{e["to"].text(), e["rect"].rect(), e["label"].text()};
            // Travel to an unknown id would silently land in the old town.
            if (e["to"].exists() && !find_district(x.to)) e["to"].error("is not a district id");
            d.exits.push_back(std::move(x));
        },
        false);
    f["zones"].each([&](const Field& z) { d.zones.push_back(z["rect"].rect()); }, false);
}

void parse_traffic(const Field& f, LayoutTraffic& t) {
    f["paths"].each(
        [&](const Field& p) {
            TrafficPath path;
            p["points"].each([&](const Field& pt) { path.points.push_back(pt.pos()); }, true);
            // A single point gives no direction to travel in.
            if (p["points"].exists() && path.points.size() < 2)
                p["points"].error("needs at least two points");
            path.loop = p["loop"].boolean_or(false);
            t.paths.push_back(std::move(path));
        },
        true);
    f["crossings"].each(
        [&](const Field& c) {
            Crossing x;
            x.id = c["id"].text();
            x.rect = c["rect"].rect();
            std::vector<double> cycle = c["cycle"].nums();
            if (c["cycle"].exists() && cycle.size() != 3)
                c["cycle"].error("is not [green, yellow, red]");
            // Copies at most three numbers, so a longer list cannot write past the array. After a
            // short one such as [20, 3], the last phase stays 0.
            for (size_t i = 0; i < std::min<size_t>(cycle.size(), 3); ++i)
                x.cycle[i] = static_cast<float>(cycle[i]);
            x.offset = static_cast<float>(c["offset"].num_or(0.0));
            t.crossings.push_back(std::move(x));
        },
        true);
    const Field tram = f["tram"];
    // The tram is optional, and this return skips the rest of the function, so parsing for
    // anything else belongs above it.
    if (!tram.exists()) return;
    Tram tr;
    if (tram["points"].size() < 2) tram["points"].error("needs two track ends");
    // Bounded by both the array and the list: with one point given, the second end stays at the
    // origin.
    for (size_t i = 0; i < 2 && i < tram["points"].size(); ++i)
        tr.points[i] = tram["points"][i].pos();
    tr.period = static_cast<float>(tram["period"].num());
    t.tram = tr;
}
}  // namespace

// Negative indices are refused before the casts to size_t. The column is checked against the row's
// own length, not w, so a short row also yields '#'.
char Grid::code(int i, int j) const {
    if (i < 0 || j < 0 || j >= static_cast<int>(rows.size())) return '#';
    const std::string& row = rows[static_cast<size_t>(j)];
    return i < static_cast<int>(row.size()) ? row[static_cast<size_t>(i)] : '#';
}

// The pointer leads into `markers` and is good only until that vector changes or the Layout goes
// away.
const Marker* Layout::marker(std::string_view name) const {
    auto it = std::find_if(markers.begin(), markers.end(),
                           [&](const Marker& m) { return m.name == name; });
    return it == markers.end() ? nullptr : &*it;
}

// A missing marker looks the same as one placed at the origin; call marker() where the difference
// matters.
glm::vec3 Layout::marker_pos(std::string_view name) const {
    const Marker* m = marker(name);
    return m ? m->pos : glm::vec3(0.0f);
}

// Keeps the order of the file. The pointers last as long as those from marker().
std::vector<const Marker*> Layout::markers_named(std::string_view name) const {
    std::vector<const Marker*> out;
    for (const Marker& m : markers)
        if (m.name == name) out.push_back(&m);
    return out;
}

// A code without an entry counts as ground at height 0. That includes the '#' that Grid::code()
// returns outside the grid, unless the file gives it a height.
float Layout::height_of(char code) const {
    auto it = heights.find(std::string(1, code));
    return it == heights.end() ? 0.0f : it->second;
}

Layout parse_layout(const Field& root) {
    Layout l;
    if (root["grid"].expect()) parse_grid(root["grid"], l.grid);
    root["heights"].each_key(
        [&](const std::string& code, const Field& h) {
            l.heights[code] = static_cast<float>(h.num_or(0.0));
        },
        false);
    l.ground = root["ground"].data_ref();
    root["instances"].each([&](const Field& f) { l.instances.push_back(parse_instance(f)); }, true);
    if (const Field m = root["map"]; m.exists()) {
        MapPicture pic{m["image"].data_ref(), {}};
        std::vector<double> r = m["rect"].nums();
        if (m["rect"].exists() && r.size() != 4) m["rect"].error("is not [x0, z0, x1, z1]");
        // Numbers missing from a short list stay 0.
        for (size_t i = 0; i < std::min<size_t>(r.size(), 4); ++i)
            pic.rect[i] = static_cast<float>(r[i]);
        l.map = pic;
    }
    if (const Field w = root["water"]; w.exists())
        l.water = Water{w["rect"].rect(), static_cast<float>(w["y"].num())};
    l.kill_y = static_cast<float>(root["kill_y"].num_or(-8.0));
    root["lighting"].expect_object();
    // Only the names in LIGHT_KEYS are looked up, so any other key in the file has no effect. A
    // key that is not given gets no entry in the map, so readers must allow for its absence.
    for (const char* key : LIGHT_KEYS)
        if (root["lighting"][key].exists())
            l.lighting[key] = parse_light_key(root["lighting"][key]);
    root["markers"].each([&](const Field& f) { l.markers.push_back(parse_marker(f)); }, true);
    parse_links(root["district"], l.district);
    if (root["traffic"].expect()) parse_traffic(root["traffic"], l.traffic);
    return l;
}

}  // namespace game
