// The covered market: a long brick hall under a glazed gable roof whose
// front is an arcade of stalls open to the pavement. The middle stall is
// the fishmonger's, where the courier picks up: fish laid on a bed of
// crushed ice that drips into a puddle on the floor, because that stall's
// ice is forever melting.
#include <cmath>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/angles.h"
#include "tools/model_gen/buildings/buildings.h"
#include "tools/model_gen/buildings/signs.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

namespace {

constexpr float W = 24.0f, D = 14.0f;
constexpr float WALL_H = 6.0f;
constexpr float ARCADE = 3.0f;  // depth of the open stalls along the front
constexpr float STALL_W = 5.0f, PIER = 1.2f;
constexpr int STALLS = 3;
constexpr float OPENING_H = 3.6f;

float stall_x(int i) {
    return (i - (STALLS - 1) / 2.0f) * (STALL_W + PIER);
}

// A fish lying on its side along x, nose to +x.
void fish(MeshBuilder& mb, const glm::mat4& m, float len, int body, int fin) {
    sphere(mb, m * scaled({len / 2, 0.07f, 0.11f}), 1.0f, 8, 4, body);
    box(mb, m * at(-len / 2 - 0.06f, 0, 0) * rot_z(0.0f), {0.14f, 0.03f, 0.2f}, fin);
}

// The fishmonger's counter: a sloping bed of ice with fish and lemons, and
// melt water running off its front edge.
void fish_counter(Kit& k, float x, float z) {
    int steel = k.mats("counter_steel", "#b8c2c8", 0.35f, 0.7f);
    int ice = k.mats("ice_bed", "#e4f4fa", 0.25f);
    int silver = k.mats("fish_silver", "#9aa8b4", 0.3f, 0.5f);
    int salmon = k.mats("fish_salmon", "#f08a6a", 0.5f);
    int fin = k.mats("fish_fin", "#5d6a78", 0.6f);
    int lemon = k.mats("lemon", pal::SUN, 0.6f);
    box(k.details, at(x, 0.45f, z), {STALL_W - 0.6f, 0.9f, 0.9f}, steel);
    k.solids.push_back({{x, 0.45f, z}, {STALL_W - 0.6f, 0.9f, 0.9f}});
    // The bed tilts towards the buyer; fish lie on it in two rows.
    glm::mat4 bed = at(x, 1.0f, z) * rot_x(0.18f);
    box(k.details, bed, {STALL_W - 0.7f, 0.12f, 0.85f}, ice);
    for (int i = 0; i < 6; ++i) {
        float fx = -1.8f + i * 0.72f;
        fish(k.details, bed * at(fx, 0.1f, -0.18f) * rot_y(0.15f * ((i % 3) - 1)), 0.55f,
             i % 3 == 1 ? salmon : silver, fin);
        fish(k.details, bed * at(fx + 0.3f, 0.1f, 0.2f) * rot_y(PI + 0.1f * (i % 2)), 0.45f, silver,
             fin);
    }
    for (int i = 0; i < 4; ++i)
        sphere(k.details, bed * at(-1.5f + i * 1.0f, 0.14f, 0.36f), 0.07f, 6, 3, lemon);
    // Melt water: drips down the counter's front and a puddle below.
    int melt = k.mats.glass("melt_water", "#bfe6f2a0");
    for (int i = 0; i < 5; ++i)
        box(k.details, at(x - 1.6f + i * 0.8f, 0.6f, z + 0.46f),
            {0.04f, 0.5f + 0.08f * (i % 3), 0.01f}, melt);
    prism(k.details, at(x + 0.3f, 0.005f, z + 0.8f) * scaled({1.8f, 1.0f, 0.6f}), 1.0f, 1.0f, 0.01f,
          12, melt);
    // A scale on the counter and a slate of the day's catch.
    box(k.details, at(x + 1.9f, 1.12f, z - 0.2f), {0.35f, 0.12f, 0.3f}, steel);
    box(k.details, at(x - 2.1f, 1.5f, z - 0.3f) * rot_x(-0.2f), {0.45f, 0.6f, 0.04f},
        k.mats("slate", pal::INK, 0.8f));
}

// The other stalls: crates of vegetables and fruit, a bread stand.
void produce_stall(Kit& k, float x, float z, int kind) {
    int wood = k.mats("crate_wood", "#c98a4b", 0.85f);
    const char* goods[3][3] = {{"#e04a3a", "#f6a040", "#6aa84f"},
                               {"#f2d16b", "#d9a05b", "#b86a3a"},
                               {"#7a3a8a", "#e04a3a", "#8fcf5a"}};
    box(k.details, at(x, 0.45f, z), {STALL_W - 0.6f, 0.9f, 0.9f}, wood);
    k.solids.push_back({{x, 0.45f, z}, {STALL_W - 0.6f, 0.9f, 0.9f}});
    for (int i = 0; i < 4; ++i) {
        float cx = x - 1.6f + i * 1.07f;
        box(k.details, at(cx, 1.0f, z) * rot_x(0.2f), {0.95f, 0.2f, 0.7f}, wood);
        int g = k.mats(std::string("goods_") + std::to_string(kind) + "_" + std::to_string(i % 3),
                       goods[kind % 3][i % 3], 0.7f);
        for (int n = 0; n < 6; ++n)
            sphere(k.details, at(cx - 0.3f + (n % 3) * 0.3f, 1.15f, z - 0.15f + (n / 3) * 0.3f),
                   0.11f, 6, 3, g);
    }
}

}  // namespace

void make_market(Output& out) {
    Model m;
    Kit k(m);
    int brick = k.mats("wall", "#b9654c", 0.9f);
    int stone = k.mats("trim", "#e8dcc4", 0.85f);
    int green = k.mats("accent", "#2a8f86", 0.6f);
    const float front = D / 2, hall_d = D - ARCADE;
    // The closed hall behind the stalls, and the piers and lintel of the
    // arcade. The front pieces reach a little into the hall and the lintel
    // stops short of the ends, so no two solids share a corner (they would
    // weld into one piece that is no box).
    k.block({0, WALL_H / 2, -ARCADE / 2}, {W, WALL_H, hall_d}, brick);
    const float edge = W / 2 - (stall_x(STALLS - 1) + STALL_W / 2);
    const float fz = front - (ARCADE + 0.2f) / 2, fd = ARCADE + 0.2f;
    for (float side : {-1.0f, 1.0f})
        k.block({side * (W / 2 - edge / 2), WALL_H / 2, fz}, {edge, WALL_H, fd}, brick);
    for (int i = 0; i + 1 < STALLS; ++i)
        k.block({(stall_x(i) + stall_x(i + 1)) / 2, WALL_H / 2, fz}, {PIER, WALL_H, fd}, brick);
    k.block({0, (OPENING_H + WALL_H) / 2, fz}, {W - 0.1f, WALL_H - OPENING_H, fd}, brick);
    // Round-headed arch rings and a cornice of pale stone.
    // The arch rings stand on the lintel over each opening, a half ring of
    // stone segments.
    for (int i = 0; i < STALLS; ++i)
        for (int s = 0; s < 9; ++s) {
            float a = PI * (s + 0.5f) / 9;
            float r = STALL_W / 2 - 0.2f;
            box(k.details,
                at(stall_x(i) + r * std::cos(a), OPENING_H + 0.1f + 0.45f * r * std::sin(a),
                   front + 0.04f) *
                    rot_z(std::atan2(std::sin(a), 0.45f * std::cos(a))),
                {0.3f, 0.7f, 0.1f}, stone);
        }
    box(k.details, at(0, WALL_H - 0.15f, 0), {W + 0.3f, 0.3f, D + 0.3f}, stone);
    box(k.details, at(0, 0.15f, -ARCADE / 2), {W + 0.1f, 0.3f, hall_d + 0.1f}, stone);
    // The arcade's stone floor, level with the pavement in front.
    box(k.details, at(0, 0.04f, front - ARCADE / 2), {W - 0.1f, 0.08f, ARCADE - 0.05f}, stone);
    // Awnings over the stalls, striped green and cream.
    for (int i = 0; i < STALLS; ++i)
        for (int s = 0; s < 6; ++s)
            box(k.details,
                at(stall_x(i) - STALL_W / 2 + (s + 0.5f) * STALL_W / 6, OPENING_H - 0.9f,
                   front + 0.5f) *
                    rot_x(0.3f),
                {STALL_W / 6, 0.05f, 1.1f}, s % 2 ? stone : green);
    // Stalls: the fishmonger in the middle, greengrocers either side.
    const float counter_z = front - 0.55f;
    for (int i = 0; i < STALLS; ++i) {
        if (i == STALLS / 2)
            fish_counter(k, stall_x(i), counter_z);
        else
            produce_stall(k, stall_x(i), counter_z, i);
        box(k.details, at(stall_x(i), OPENING_H - 0.1f, front - ARCADE + 0.3f), {0.5f, 0.06f, 0.3f},
            k.mats.glow("EMIT_lamp", "#fff0c8"));
        k.lamp({stall_x(i), OPENING_H - 0.4f, front - 1.2f}, 1.1f, 6.0f);
    }
    // The hall's door in the east end of the front, tall windows elsewhere.
    Faces f = faces_of(W, D);
    const float door_u = W / 2 - edge / 2;
    k.door(f.front, door_u, k.mats("door", "#6b3f2a", 0.7f), 1.4f, true);
    for (const Face* face : {&f.left, &f.right, &f.back})
        k.window_row(*face, 0, face == &f.back ? 6 : 3,
                     {.width = 1.6f, .height = 3.0f, .sill = 1.2f, .arched = true, .frame = stone},
                     1.5f);
    // The glazed gable roof: iron ribs over glass, a lantern on the ridge.
    const float rise = 3.2f;
    k.add_roof(RoofKind::Gable, W, D, WALL_H, rise, k.mats("roof", "#5a6a70", 0.5f, 0.4f), brick);
    int iron = k.mats("rib_iron", pal::INK, 0.45f, 0.5f);
    for (int i = 0; i <= 8; ++i) {
        float x = -W / 2 + 1.0f + i * (W - 2.0f) / 8;
        for (float side : {-1.0f, 1.0f})
            rod(k.details, {x, WALL_H + 0.05f, side * (D / 2 + 0.05f)},
                {x, WALL_H + rise + 0.05f, 0}, 0.06f, 4, iron);
    }
    for (float side : {-1.0f, 1.0f})
        box(k.glass,
            at(0, WALL_H + rise * 0.55f, side * D * 0.22f) *
                rot_x(side * std::atan(rise / (D / 2))),
            {W - 2.0f, 0.04f, D * 0.3f}, k.mats.glass());
    box(k.details, at(0, WALL_H + rise + 0.45f, 0), {W * 0.4f, 0.8f, 1.4f}, stone);
    // The market's sign over the middle arch.
    MeshBuilder sign;
    box(sign, at(0, WALL_H - 0.62f, front + 0.08f), {7.0f, 0.9f, 0.12f},
        k.mats("sign_board", pal::INK, 0.6f));
    sign.append(sign_icon(k.mats, "fish"),
                at(-2.6f, WALL_H - 0.62f, front + 0.2f) * scaled(vec3(0.6f)));
    sign.append(sign_icon(k.mats, "fish"),
                at(2.6f, WALL_H - 0.62f, front + 0.2f) * scaled(vec3(0.6f)));
    k.finish();
    m.add_mesh_node("sign", -1, std::move(sign));
    const float mid = stall_x(STALLS / 2);
    out.write(m, "buildings",
              {.id = "market_hall",
               .kind = "restaurant",
               .group = "restaurant",
               .size = {W, WALL_H + rise + 0.85f, D},
               .floors = 1,
               .tags = {"fish", "market"},
               .door = Spot{{door_u, 0, D / 2 + 0.6f}, 0},
               .points = {{"cook", {{mid, 0, counter_z - 0.9f}, 0}},
                          {"counter", {{mid, 0, front + 0.55f}, 180}},
                          {"parking", {{mid + 3.0f, 0, front + 1.8f}, 180}}}});
}

}  // namespace model_gen
