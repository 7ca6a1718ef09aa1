// Houses of the old streets and the panel blocks of the suburbs: the same
// kit with different widths, storeys, colours, roofs and window rhythms,
// so no two neighbours look copied.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/buildings/buildings.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

namespace {

// One house as data. `w` runs along the street (x) and `d` away from it (z), both in metres;
// `windows` counts the front windows of an upper floor; `door_u` shifts the door from the middle
// of the front, negative to the left as seen from the street. Rows may stop early and take the
// defaults of the last members.
struct HouseSpec {
    const char* id;
    float w, d;
    int floors;
    const char* wall;
    const char* trim;
    const char* roof;
    RoofKind roof_kind;
    int windows;
    bool shutters = false;
    bool arched = false;
    bool balconies = false;
    const char* door = pal::TURQ;
    float door_u = 0.0f;
    const char* style = "plaster";
};

const HouseSpec HOUSES[] = {
    {"house_cream", 10, 9, 3, "#f3e6c8", pal::CREAM, "#c8643c", RoofKind::Gable, 4, true, false,
     false, pal::TURQ, -1.3f},
    {"house_coral", 8, 9, 2, "#f2a48e", pal::CREAM, "#8a4a3a", RoofKind::Hip, 3, false, true, false,
     pal::INK, 0.0f},
    {"house_mint", 12, 10, 4, "#bfe3cc", pal::CREAM, "#8a8f96", RoofKind::Flat, 5, false, false,
     true, pal::CORAL, 0.0f},
    {"house_sky", 9, 9, 3, "#bcdcf0", pal::CREAM, "#5a6270", RoofKind::Gable, 3, true, false, false,
     pal::CORAL, 1.5f},
    {"house_sun", 7, 8, 2, "#f8dc86", pal::CREAM, "#c8643c", RoofKind::Gable, 2, false, true, false,
     pal::TURQ, 0.0f},
    {"house_brick", 11, 10, 4, "#b5654a", "#f0e0c8", "#6a6f76", RoofKind::Flat, 4, false, true,
     false, pal::INK, 1.4f, "brick"},
    {"house_lilac", 10, 9, 3, "#cdbde6", pal::CREAM, "#6fae9a", RoofKind::Hip, 4, false, false,
     true, pal::TURQ, -1.4f},
    {"house_turq", 9, 10, 3, "#7fcfc8", pal::CREAM, "#5a6270", RoofKind::Gable, 3, true, false,
     false, pal::SUN, 0.0f},
    {"house_pink", 8, 8, 2, "#f7c6d0", pal::CREAM, "#c8643c", RoofKind::Hip, 3, true, false, false,
     pal::TURQ, 1.2f},
    {"house_stone", 14, 10, 5, "#e4dccb", "#fbf3e2", "#8a8f96", RoofKind::Flat, 6, false, true,
     true, pal::CORAL, 0.0f, "stone"},
};

// The wall's colour taken toward ink: railings read as the house's own
// ironwork, not as holes in the facade.
std::string deeper(const char* hex, float k) {
    // Zeros stand in for channels that cannot be parsed, so a malformed colour gives a dark tone
    // and no garbage.
    unsigned r = 0, g = 0, b = 0;
    std::sscanf(hex, "#%02x%02x%02x", &r, &g, &b);
    // Blends each channel linearly: `k` = 0 keeps the wall, `k` = 1 gives #2a2a2a. With `k` = 0.7
    // the mint wall #bfe3cc has red 191 * 0.3 + 42 * 0.7 = 86.7, cut to 86, and comes out as
    // #56615a.
    auto ch = [k](unsigned c) { return static_cast<unsigned>(c * (1.0f - k) + 0x2a * k); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", ch(r), ch(g), ch(b));
    return buf;
}

// A flat strip of half extents `a` and `b` about `c`, turned to face
// `facing`: railings are seen from the street, and a strip costs two
// triangles where a bar as a box costs twelve (a house stays under 1000).
void strip(Kit& k, vec3 c, vec3 a, vec3 b, vec3 facing, int mat) {
    // The quad's winding gives it the normal a x b. Negating `a` turns that normal round without
    // moving the strip, so callers need not care about the order of their axes. The top of the
    // hand rail needs it: right x normal points down, while `facing` is up.
    if (glm::dot(glm::cross(a, b), facing) < 0.0f) a = -a;
    k.details.quad(c - a - b, c + a - b, c + a + b, c - a + b, mat);
}

// A slab with a railing of bars round its three open sides.
void balcony(Kit& k, const Face& f, float u, int floor, int slab, int rail) {
    // `W`, `D` and `H` are the width, depth and rail height; `FOOT` is the height of the foot
    // rail, `BAR` a bar's width and `GAP` the widest spacing aimed at, which the rounding below
    // may exceed slightly.
    constexpr float W = 1.9f, D = 1.0f, H = 0.95f, FOOT = 0.2f, BAR = 0.04f, GAP = 0.3f;
    const vec3 up(0, 1, 0), r = f.right, n = f.normal;
    const float y = floor_base(floor), front = D - 0.03f;
    // The slab's box is not turned to the face: its width runs along x and its depth along z. This
    // fits the front and back faces; a side face would need a rotated box.
    box(k.details, at(f.at(u, y + 0.05f, D / 2)), {W, 0.12f, D}, slab);
    // Reaches from just below the slab to just above the hand rail, y - 0.035 to y + 1.015, so one
    // box stops the camera for the whole balcony.
    k.camera_stop(f, u, y + (H + 0.03f) / 2, D / 2, {W, H + 0.1f, D});
    // The hand rail's face and top, its two arms back to the wall, the foot rail.
    strip(k, f.at(u, y + H, front), r * (W / 2), up * 0.03f, n, rail);
    strip(k, f.at(u, y + H + 0.03f, front), r * (W / 2), n * 0.03f, up, rail);
    for (float side : {-1.0f, 1.0f})
        strip(k, f.at(u + side * (W / 2 - 0.03f), y + H, D / 2), n * (D / 2), up * 0.03f, r * side,
              rail);
    strip(k, f.at(u, y + FOOT, front), r * (W / 2), up * 0.03f, n, rail);
    // Bars are centred between the foot rail and the hand rail and span exactly that gap, 0.2 to
    // 0.95 above the floor.
    const float bar_y = y + (H + FOOT) / 2;
    const vec3 tall = up * ((H - FOOT) / 2);
    // 1.9 / 0.3 is cut to 6 gaps, hence 7 bars about 0.31 apart, the outer two 3 cm in from the
    // slab's ends.
    const int across = static_cast<int>(W / GAP);
    for (int i = 0; i <= across; ++i)
        strip(k, f.at(u - W / 2 + 0.03f + i * (W - 0.06f) / across, bar_y, front), r * (BAR / 2),
              tall, n, rail);
    const int deep = static_cast<int>(D / GAP);
    // Three bars a side at quarters of the depth. Starting at 1 and dividing by `deep` + 1 leaves
    // out the wall end and the front corner, where the front row already has a bar.
    for (float side : {-1.0f, 1.0f})
        for (int i = 1; i <= deep; ++i)
            strip(k, f.at(u + side * (W / 2 - 0.03f), bar_y, i * front / (deep + 1)), n * (BAR / 2),
                  tall, r * side, rail);
}

// Builds one house from its row: solid walls first, then trim, windows, balconies, door and roof,
// all gathered in the kit until `finish` turns them into nodes of the model.
void house(Output& out, const HouseSpec& h) {
    Model m;
    Kit k(m);
    float height = storeys_height(h.floors);
    int wall = k.mats("wall", h.wall, 0.9f);
    int trim = k.mats("trim", h.trim, 0.8f);
    k.block({0, height / 2, 0}, {h.w, height, h.d}, wall);
    box(k.details, at(0, 0.3f, 0), {h.w + 0.12f, 0.6f, h.d + 0.12f},
        k.mats("plinth", "#9a8f80", 0.9f));
    // The band ends 1 cm below the first floor's level and so marks the ground storey from
    // outside.
    box(k.details, at(0, GROUND_STOREY - 0.1f, 0), {h.w + 0.1f, 0.18f, h.d + 0.1f}, trim);
    if (h.roof_kind == RoofKind::Flat)
        box(k.details, at(0, height - 0.2f, 0), {h.w + 0.25f, 0.3f, h.d + 0.25f}, trim);
    Faces f = faces_of(h.w, h.d);
    WindowStyle ws{.shutters = h.shutters,
                   .arched = h.arched,
                   .frame = trim,
                   .shutter = k.mats("shutter", pal::TURQ, 0.7f)};
    // Back and side windows keep the default -1 for frame and shutter, so they are bare panes.
    WindowStyle plain{.width = 1.0f, .height = 1.4f};
    for (int fl = 0; fl < h.floors; ++fl) {
        if (fl == 0) {
            // The ground floor gives the door's slot to the door.
            float span = 2 * f.front.half_width - 2.0f;
            // Same spacing as `window_row` with its default margin, so the ground floor lines up
            // with the floors above. Windows within 1.3 m of the door are left out: `house_cream`
            // has them at -4, -1.33, 1.33 and 4, and the door at -1.3 removes the second. A door
            // between two close windows can remove both, as in `house_stone`.
            for (int i = 0; i < h.windows; ++i) {
                float u = h.windows == 1 ? 0.0f
                                         : -span / 2 + span * i / static_cast<float>(h.windows - 1);
                if (std::abs(u - h.door_u) > 1.3f) k.window(f.front, u, ws.sill, ws);
            }
        } else {
            k.window_row(f.front, fl, h.windows, ws);
        }
        k.window_row(f.back, fl, h.windows, plain);
        // About one window per 3.5 m of depth, rounded down; the depths of 8 to 10 m in the table
        // give two.
        int side = static_cast<int>(h.d / 3.5f);
        k.window_row(f.left, fl, side, plain, 1.5f);
        k.window_row(f.right, fl, side, plain, 1.5f);
    }
    if (h.balconies) {
        int slab = k.mats("balcony", "#d8d2c6", 0.9f),
            rail = k.mats("rail", deeper(h.wall, 0.7f), 0.45f, 0.5f);
        // Starts above the ground floor and alternates sides: on the 12 m wide `house_mint` floors
        // 1 and 3 have theirs at -3 and floor 2 at +3.
        for (int fl = 1; fl < h.floors; fl += 1)
            balcony(k, f.front, (fl % 2 ? -1.0f : 1.0f) * h.w / 4, fl, slab, rail);
    }
    k.door(f.front, h.door_u, k.mats("door", h.door, 0.6f), 1.1f, h.floors > 3);
    // The shorter side sets the pitch, so a long house does not get a towering roof: 10 x 9 m
    // gives a rise of 9 * 0.38 = 3.42 m.
    float rise = h.roof_kind == RoofKind::Flat ? 0.0f : std::min(h.d, h.w) * 0.38f;
    k.add_roof(h.roof_kind, h.w, h.d, height, rise, k.mats("roof", h.roof, 0.85f), wall);
    // A flat roof carries a box, a sloped one a chimney. The chimney is `rise` + 0.6 tall and
    // centred at 0.6 of the rise, so its foot is hidden inside the roof and its top stands clear
    // of the ridge.
    if (h.roof_kind == RoofKind::Flat)
        box(k.roof, at(h.w / 4, height + 0.6f, -h.d / 5), {1.2f, 0.8f, 1.0f},
            k.mats("roof_box", "#b8b2a6", 0.9f));
    else
        box(k.roof, at(h.w / 3, height + rise * 0.6f, -h.d / 6), {0.6f, rise + 0.6f, 0.6f}, trim);
    // `finish` moves the meshes out of the kit, so every part has to be added before it.
    k.finish();
    // The size counts the roof's rise but not the chimney or roof box. The door spot lies 0.6 m in
    // front of the wall.
    CatalogEntry e{.id = h.id,
                   .kind = "house",
                   .group = "house",
                   .size = {h.w, height + rise, h.d},
                   .floors = h.floors,
                   .tags = {h.style},
                   .door = Spot{{h.door_u, 0, h.d / 2 + 0.6f}, 0}};
    out.write(m, "buildings", e);
}

struct PanelSpec {
    const char* id;
    float w, d;
    int floors, entrances, windows;
    const char* wall;
    const char* band;
};

const PanelSpec PANELS[] = {
    {"panel_a", 30, 12, 9, 3, 12, "#e8e4da", pal::SKY},
    {"panel_b", 24, 12, 9, 2, 10, "#efe2cf", pal::CORAL},
    {"panel_c", 16, 14, 12, 1, 6, "#dfe6e2", pal::MINT},
};

// Nine storeys and more: lifts inside, an entrance canopy per stairwell,
// coloured bands across the balconies.
void panel(Output& out, const PanelSpec& p) {
    Model m;
    Kit k(m);
    float height = storeys_height(p.floors);
    int wall = k.mats("wall", p.wall, 0.9f);
    int band = k.mats("band", p.band, 0.8f);
    k.block({0, height / 2, 0}, {p.w, height, p.d}, wall);
    Faces f = faces_of(p.w, p.d);
    WindowStyle ws{.width = 1.2f, .height = 1.4f, .frame = -1};
    // Upper floors only; the ground floor gets its own windows and doors below. A band falls on
    // every third floor, so nine storeys have bands on floors 3 and 6.
    for (int fl = 1; fl < p.floors; ++fl) {
        k.window_row(f.front, fl, p.windows, ws, 1.2f);
        k.window_row(f.back, fl, p.windows, ws, 1.2f);
        k.window_row(f.left, fl, 3, ws, 2.0f);
        k.window_row(f.right, fl, 3, ws, 2.0f);
        if (fl % 3 == 0)
            box(k.details, at(0, floor_base(fl) + 0.35f, p.d / 2 + 0.03f), {p.w, 0.5f, 0.06f},
                band);
    }
    std::vector<float> doors;
    // Entrances spread over the middle two thirds of the front: -10, 0 and 10 for three on 30 m. A
    // single one is centred, which also avoids dividing by zero.
    for (int i = 0; i < p.entrances; ++i)
        doors.push_back(p.entrances == 1 ? 0.0f : -p.w / 3 + (2 * p.w / 3) * i / (p.entrances - 1));
    WindowStyle ground{.width = 1.4f, .height = 1.2f, .sill = 1.2f};
    k.window_row(f.front, 0, p.windows / 2, ground, 1.5f);
    for (float u : doors)
        k.door(f.front, u, k.mats("door", "#6a5a4a", 0.6f), 1.2f, true);
    k.add_roof(RoofKind::Flat, p.w, p.d, height, 0, k.mats("roof", "#8a8f96", 0.9f), wall);
    // Its top is 2.4 m above the roof line, the same 2.4 that the catalogue size adds.
    box(k.roof, at(0, height + 1.2f, 0), {3.0f, 2.4f, 3.0f}, wall);  // lift machine room
    k.finish();
    // The main door is the middle entrance, or the right-hand one of two.
    CatalogEntry e{.id = p.id,
                   .kind = "panel",
                   .group = "house",
                   .size = {p.w, height + 2.4f, p.d},
                   .floors = p.floors,
                   .tags = {"lift"},
                   .door = Spot{{doors[doors.size() / 2], 0, p.d / 2 + 0.6f}, 0}};
    // Entrance names count from 1, left to right as seen from the street.
    for (size_t i = 0; i < doors.size(); ++i)
        e.points.push_back(
            {"entrance_" + std::to_string(i + 1), {{doors[i], 0, p.d / 2 + 0.6f}, 0}});
    out.write(m, "buildings", e);
}

}  // namespace

void make_houses(Output& out) {
    for (const HouseSpec& h : HOUSES)
        house(out, h);
    for (const PanelSpec& p : PANELS)
        panel(out, p);
}

}  // namespace model_gen
