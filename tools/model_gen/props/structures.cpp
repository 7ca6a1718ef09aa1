// Street lamps, traffic lights, the fountain, river parapets, bridge ends
// and wide stairs.
#include <cmath>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/angles.h"
#include "tools/model_gen/props/prop_kit.h"
#include "tools/model_gen/props/street.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

namespace {

// The parts meet by height: the shaft runs from 0.4 to 4.3, the arm reaches forward from it, and
// the hood's lower edge at 4.05 is where the glass, starting at 3.85, ends. Glass, hood and light
// share z 0.45 and must be moved together.
Model lamp_post() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    int iron = mats("lamp_iron", pal::INK, 0.45f, 0.5f);
    prism(mb, glm::mat4(1), 0.14f, 0.12f, 0.4f, 8, iron);
    prism(mb, at(0, 0.4f, 0), 0.07f, 0.05f, 3.9f, 8, iron);
    rod(mb, {0, 4.1f, 0}, {0, 4.3f, 0.35f}, 0.03f, 5, iron);
    prism(mb, at(0, 4.05f, 0.45f), 0.2f, 0.06f, 0.25f, 8, iron);
    m.add_mesh_node("lamp_post", -1, std::move(mb));
    MeshBuilder glass;
    prism(glass, at(0, 3.85f, 0.45f), 0.1f, 0.17f, 0.2f, 8, mats.glow("EMIT_lamp", "#fff0c8"));
    m.add_mesh_node("lamp_glass", -1, std::move(glass));
    m.add_light("lamp", -1, {0, 3.7f, 0.45f},
                {.color = hex("#ffd690"), .intensity = 1.4f, .range = 9.0f});
    // Covers only the lowest 2 m of the post; the arm and lamp above have no body.
    prop_box_collider(m, {0, 1.0f, 0}, {0.28f, 2.0f, 0.28f});
    return m;
}

// Lamps face +z, with the same lamps on the back for the other way.
Model traffic_light() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    int pole = mats("tl_pole", "#3a3f45", 0.5f, 0.4f);
    int housing = mats("tl_housing", pal::INK, 0.5f);
    prism(mb, glm::mat4(1), 0.07f, 0.06f, 3.0f, 8, pole);
    bevel_box(mb, at(0, 3.25f, 0), {0.34f, 0.95f, 0.26f}, 0.05f, housing);
    // Lamp centres are at 3.55, 3.25 and 2.95. A small visor sits 0.12 above each one, on both
    // faces of the housing.
    for (int i = 0; i < 3; ++i)
        for (float z : {1.0f, -1.0f})
            box(mb, at(0, 3.55f - i * 0.3f + 0.12f, z * 0.16f), {0.3f, 0.03f, 0.08f}, housing);
    m.add_mesh_node("traffic_light", -1, std::move(mb));
    const char* names[3] = {"red", "yellow", "green"};
    const char* dark[3] = {"#5a2420", "#5a4a20", "#20502a"};
    // Gives each colour its own material and its own node. Both faces' discs are in that one node,
    // so whatever is done to a colour shows on the front and the back alike.
    for (int i = 0; i < 3; ++i) {
        MeshBuilder lamp;
        int mat = mats(std::string("TL_") + names[i], dark[i], 0.4f);
        // A prism grows along its own y axis; the quarter turn, with its sign taken from z, points
        // it outward from the housing face at 0.13.
        for (float z : {1.0f, -1.0f})
            prism(lamp, at(0, 3.55f - i * 0.3f, z * 0.13f) * rot_x(z * PI / 2), 0.1f, 0.1f, 0.02f,
                  8, mat);
        m.add_mesh_node(std::string("TLAMP_") + names[i], -1, std::move(lamp));
    }
    prop_box_collider(m, {0, 1.0f, 0}, {0.2f, 2.0f, 0.2f});
    return m;
}

// The square's fountain: an eight-sided basin, a column with two bowls and
// a water surface that freezes in winter.
Model fountain() {
    Model m;
    Mats mats(m);
    constexpr int SIDES = 8;
    constexpr float R = 2.4f, WALL = 0.35f, H = 0.6f;
    MeshBuilder mb;
    int stone = mats("fountain_stone", "#e8dcc4", 0.85f),
        rim = mats("fountain_rim", "#cdbfa4", 0.85f);
    std::vector<BoxPiece> pieces;
    // R is the distance from the centre to the middle of an outer face, not to a corner. The
    // length of a side follows from that: 2 * 2.4 * tan(22.5 degrees), about 1.99.
    float side = 2 * R * std::tan(PI / SIDES);
    for (int i = 0; i < SIDES; ++i) {
        // The half step aims at the middle of a side: 22.5 degrees, then 67.5 and so on. The
        // wall's centre lies half a wall thickness inside R, which puts its outer face at R.
        float a = PI * 2 * (i + 0.5f) / SIDES;
        vec3 c{(R - WALL / 2) * std::sin(a), H / 2, (R - WALL / 2) * std::cos(a)};
        box(mb, at(c) * rot_y(a), {side, H, WALL}, stone);
        box(mb, at(c + vec3(0, H / 2 + 0.04f, 0)) * rot_y(a), {side + 0.04f, 0.08f, WALL + 0.08f},
            rim);
        // The collider gets the same centre, size and yaw as the visible wall. Separate pieces
        // keep the basin hollow, where one box would fill it.
        pieces.push_back({c, {side, H, WALL}, a});
    }
    prism(mb, glm::mat4(1), 0.35f, 0.25f, 1.6f, 8, stone);
    // Pairs of radius and height, from the foot outward to the lip. The last point returns to
    // radius 0, which closes the top of the bowl.
    const glm::vec2 bowl[] = {{0.2f, 0}, {1.0f, 0.25f}, {1.05f, 0.35f}, {0.0f, 0.3f}};
    lathe(mb, at(0, 1.0f, 0), bowl, 10, rim);
    const glm::vec2 small[] = {{0.12f, 0}, {0.5f, 0.18f}, {0.52f, 0.25f}, {0.0f, 0.22f}};
    lathe(mb, at(0, 1.7f, 0), small, 8, rim);
    sphere(mb, at(0, 2.1f, 0), 0.15f, 6, 4, mats("fountain_gold", pal::SUN, 0.3f, 0.7f));
    m.add_mesh_node("fountain", -1, std::move(mb));
    MeshBuilder water;
    // Dividing by the cosine turns the distance to a flat side into the distance to a corner: 2.05
    // becomes about 2.22. The surface lies near 0.43, below the wall's top at 0.6.
    prism(water, at(0, 0.42f, 0) * rot_y(PI / SIDES), (R - WALL) / std::cos(PI / SIDES),
          (R - WALL) / std::cos(PI / SIDES), 0.02f, SIDES, mats("water", "#6fc6dfd0", 0.1f));
    m.add_mesh_node("pond_fountain", -1, std::move(water));
    // A plain box for the column, with no yaw given, so it stays at 0. The bowls are not part of
    // the collider.
    pieces.push_back({{0, 0.8f, 0}, {0.6f, 1.6f, 0.6f}});
    solid_collider(m, pieces);
    return m;
}

// A 4 m piece of embankment wall with an iron railing, along x.
Model parapet() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    int stone = mats("parapet_stone", "#d8cdb8", 0.85f),
        iron = mats("rail_iron", pal::INK, 0.45f, 0.5f);
    box(mb, at(0, 0.35f, 0), {4.0f, 0.7f, 0.4f}, stone);
    // The cap is 5 cm longer than the wall, so it sticks out 2.5 cm at either end and overlaps the
    // next piece when parapets are set 4 m apart.
    box(mb, at(0, 0.74f, 0), {4.05f, 0.08f, 0.46f}, mats("parapet_cap", "#c4b79e", 0.85f));
    rod(mb, {-2.0f, 1.15f, 0}, {2.0f, 1.15f, 0}, 0.03f, 5, iron);
    // Nine posts for eight gaps, hence the <=. They stand on the cap's top face at 0.78 and reach
    // the rail at 1.15.
    for (int i = 0; i <= 8; ++i)
        rod(mb, {-2.0f + i * 0.5f, 0.78f, 0}, {-2.0f + i * 0.5f, 1.15f, 0}, 0.015f, 4, iron);
    m.add_mesh_node("parapet_body", -1, std::move(mb));
    solid_collider(m, {{{0, 0.6f, 0}, {4.0f, 1.2f, 0.46f}}});
    return m;
}

// The end of a bridge: an 8 m span along z, deck top at ground level, with
// railings and a stone arch under it.
Model bridge_stub() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    int stone = mats("bridge_stone", "#d8cdb8", 0.85f), deck = mats("bridge_deck", "#8a8f96", 0.9f);
    int iron = mats("rail_iron", pal::INK, 0.45f, 0.5f);
    box(mb, at(0, -0.25f, 0), {8.0f, 0.5f, 8.0f}, deck);
    for (float x : {-3.8f, 3.8f}) {
        // The outer faces are flush with the deck's edges at x 4 and -4. The inner faces at 3.6
        // and -3.6 leave the 7.2 m that the cross beams below fill.
        box(mb, at(x, -1.6f, 0), {0.4f, 2.7f, 8.0f}, stone);
        box(mb, at(x, 0.5f, 0), {0.3f, 1.0f, 8.0f}, stone);
        rod(mb, {x, 1.15f, -4}, {x, 1.15f, 4}, 0.04f, 5, iron);
    }
    for (float z : {-2.0f, 2.0f})
        box(mb, at(0, -1.8f, z), {7.2f, 0.5f, 0.6f}, stone);
    m.add_mesh_node("bridge_body", -1, std::move(mb));
    // Only the deck and the two side walls above it are solid; the supports underneath are just
    // for show.
    solid_collider(m, {{{0, -0.25f, 0}, {8.0f, 0.5f, 8.0f}},
                       {{-3.8f, 0.5f, 0}, {0.3f, 1.0f, 8.0f}},
                       {{3.8f, 0.5f, 0}, {0.3f, 1.0f, 8.0f}}});
    return m;
}

// Six metres wide, five steps rising 0.75 m toward +z over 1.75 m.
Model stairs_wide() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    int stone = mats("stair_stone", "#e0d6c2", 0.85f), nose = mats("stair_nose", "#c4b79e", 0.85f);
    std::vector<BoxPiece> pieces;
    for (int i = 0; i < 5; ++i) {
        // Each step is a block from the ground up and from its own front edge to the back of the
        // flight, so there are no hollows beneath. The first is 0.15 high and 1.75 deep, the last
        // 0.75 high and 0.35 deep.
        float top = 0.15f * (i + 1), z0 = -0.875f + 0.35f * i;
        vec3 c{0, top / 2, (z0 + 0.875f) / 2};
        vec3 size{6.0f, top, 0.875f - z0};
        box(mb, at(c), size, stone);
        // The edging starts at the step's front edge and rises 5 mm above the tread, so the two
        // surfaces do not coincide.
        box(mb, at(0, top - 0.01f, z0 + 0.03f), {6.02f, 0.03f, 0.06f}, nose);
        pieces.push_back({c, size});
    }
    for (float x : {-3.1f, 3.1f})
        box(mb, at(x, 0.5f, 0), {0.2f, 1.0f, 1.75f}, nose);
    m.add_mesh_node("stairs_body", -1, std::move(mb));
    solid_collider(m, pieces);
    return m;
}

// A park pond, 8 m across: a low stone rim round water that freezes on snow
// days. No body: the water is walked on as ice in winter and the ground
// under it carries the courier.
Model pond() {
    Model m;
    Mats mats(m);
    constexpr int SIDES = 12;
    constexpr float R = 4.0f;
    MeshBuilder rim;
    int stone = mats("pond_stone", "#cdbfa4", 0.9f);
    // Here R runs to the middle of the stones, unlike the fountain, where it runs to the outer
    // face. The extra 5 cm of length below makes neighbouring stones overlap at the corners.
    float side = 2 * R * std::tan(PI / SIDES);
    for (int i = 0; i < SIDES; ++i) {
        float a = TAU * (i + 0.5f) / SIDES;
        box(rim, at(R * std::sin(a), 0.08f, R * std::cos(a)) * rot_y(a),
            {side + 0.05f, 0.16f, 0.4f}, stone);
    }
    int reed = mats("reeds", "#6a9a4a", 0.9f);
    for (int i = 0; i < 5; ++i)
        prism(rim, at(-2.8f + i * 0.25f, 0, 2.4f - i * 0.2f), 0.03f, 0.0f, 0.8f + 0.1f * (i % 2), 4,
              reed);
    m.add_mesh_node("rim_stones", -1, std::move(rim));
    MeshBuilder water;
    // Taking off 0.1 puts the water's flat sides about 3.9 from the centre, past the stones' inner
    // faces at 3.8, so its edge is hidden in the rim.
    prism(water, at(0, 0.03f, 0) * rot_y(PI / SIDES), R / std::cos(PI / SIDES) - 0.1f,
          R / std::cos(PI / SIDES) - 0.1f, 0.02f, SIDES, mats("pond_water_mat", "#6fc6dfd0", 0.1f));
    m.add_mesh_node("pond_water", -1, std::move(water));
    return m;
}

}  // namespace

// make_props compares ids with "fountain" to file it as a landmark, so renaming that entry changes
// its group.
std::vector<PropMaker> street_structures() {
    return {
        {"lamp_post", lamp_post}, {"traffic_light", traffic_light}, {"fountain", fountain},
        {"parapet", parapet},     {"bridge_stub", bridge_stub},     {"stairs_wide", stairs_wide},
        {"pond", pond},
    };
}

}  // namespace model_gen
