// The clock tower over its square and the player's dream restaurant, dressed
// as empty premises until it opens.
#include <cmath>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/angles.h"
#include "tools/model_gen/buildings/buildings.h"
#include "tools/model_gen/buildings/signs.h"
#include "tools/model_gen/buildings/storefront.h"
#include "tools/model_gen/fit.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

namespace {

// A brick shaft 18 m high carries a 4 m stone block, set back 0.3 m on every side, which holds the
// clocks. Both are solid.
void clock_tower(Output& out) {
    Model m;
    Kit k(m);
    constexpr float W = 6.0f, SHAFT = 18.0f;
    int brick = k.mats("wall", "#c9735a", 0.9f), stone = k.mats("trim", "#e8dcc4", 0.85f);
    k.block({0, SHAFT / 2, 0}, {W, SHAFT, W}, brick);
    k.block({0, SHAFT + 2.0f, 0}, {W - 0.6f, 4.0f, W - 0.6f}, stone);
    box(k.details, at(0, 0.5f, 0), {W + 0.4f, 1.0f, W + 0.4f}, stone);
    for (float y : {6.0f, 12.0f, SHAFT})
        box(k.details, at(0, y, 0), {W + 0.25f, 0.3f, W + 0.25f}, stone);
    Faces f = faces_of(W, W);
    for (const Face* face : {&f.front, &f.back, &f.left, &f.right}) {
        // Called directly and not through `window_row`, so 7 and 13 are heights above the ground
        // and not sills above a floor.
        k.window(*face, 0, 7.0f, {.width = 1.0f, .height = 2.2f, .arched = true});
        k.window(*face, 0, 13.0f, {.width = 1.0f, .height = 2.2f, .arched = true});
    }
    k.door(f.front, 0, k.mats("door", "#6b3f2a", 0.7f), 1.4f, false);
    // Clock faces and hands at ten past ten, the hour clocks are sold at.
    MeshBuilder clock;
    int dial = k.mats.glow("EMIT_clock", pal::CREAM);
    int hand = k.mats("clock_hand", pal::INK, 0.5f);
    // The clocks sit at mid-height of the stone block, 20 m up, and `half` is the distance from
    // the axis to its faces.
    float cy = SHAFT + 2.0f, half = (W - 0.6f) / 2;
    for (const Face* face : {&f.front, &f.back, &f.left, &f.right}) {
        // Places x across the face, y up and z outward. The face centres belong to the 6 m shaft,
        // so they are scaled by 2.7 / 3 to reach the narrower stone block.
        glm::mat4 frame(glm::vec4(face->right, 0), glm::vec4(0, 1, 0, 0),
                        glm::vec4(face->normal, 0),
                        glm::vec4(face->centre * (half / face->half_width) + vec3(0, cy, 0), 1));
        // The quarter turn points the prism's axis out of the wall, making it a flat twelve-sided
        // dial.
        prism(clock, frame * rot_x(PI / 2), 1.3f, 1.3f, 0.08f, 12, dial);
        // Shifting a hand by half its length before turning it puts the pivot at its lower end.
        // Seen from the street a negative angle runs clockwise: -1.05 rad is about 60 degrees, so
        // the long hand points at two. The short hand lies 2 cm further out, which keeps their
        // front faces apart.
        box(clock, frame * at(0, 0, 0.1f) * rot_z(-1.05f) * at(0, 0.45f, 0), {0.12f, 0.9f, 0.04f},
            hand);
        box(clock, frame * at(0, 0, 0.12f) * rot_z(0.6f) * at(0, 0.3f, 0), {0.14f, 0.6f, 0.04f},
            hand);
    }
    m.add_mesh_node("clock", -1, std::move(clock));
    // Starts where the stone block ends, at 22 m, and brings the tower to 28 m.
    k.add_roof(RoofKind::Hip, W - 0.6f, W - 0.6f, SHAFT + 4.0f, 6.0f,
               k.mats("roof", "#6fae9a", 0.6f, 0.3f), stone);
    k.finish();
    out.write(m, "buildings",
              {.id = "clock_tower",
               .kind = "landmark",
               .group = "landmark",
               .floors = 0,
               .tags = {"clock"},
               .door = Spot{{0, 0, W / 2 + 0.6f}, 0}});
}

// The restaurant the courier dreams of: "ACC_closed" boards it up with a
// to-let sign, "ACC_open" lights its sign and sets out its terrace.
void dream(Output& out) {
    // The building itself is finished first; the closed and open dressings then follow as two
    // separate nodes beside it, so either can be shown without touching the walls. Materials can
    // still be made after `finish`, which moves only meshes.
    Model m;
    Kit k(m);
    Storefront s{.w = 10,
                 .d = 9,
                 .floors = 2,
                 .wall = pal::CREAM,
                 .accent = pal::TURQ,
                 .roof = "#c8643c",
                 .roof_kind = RoofKind::Hip,
                 .icon = "star"};
    StorefrontSpots spots = build_storefront(k, s);
    k.finish();

    // The middle of the left half of the front, -2.5 here, where the planks for the bay are
    // centred.
    float nx = -s.w / 4;
    int closed = m.add_node("ACC_closed");
    MeshBuilder boards;
    int wood = k.mats("boards", "#b08a5a", 0.9f);
    // Four planks 0.6 m apart, tilted by turns about 3 degrees either way so that they look nailed
    // up by hand.
    for (int i = 0; i < 4; ++i)
        box(boards, at(nx, 0.5f + i * 0.6f, s.d / 2 + 0.04f) * rot_z(i % 2 ? 0.06f : -0.06f),
            {s.bay_width + 0.2f, 0.45f, 0.05f}, wood);
    // Midway between the bay's right edge and a point 2.2 m in from the right corner, which is x =
    // 2.8 here.
    float shop_u = (nx + s.bay_width / 2 + s.w / 2 - 2.2f) / 2;
    for (int i = 0; i < 3; ++i)
        box(boards, at(shop_u, 0.9f + i * 0.6f, s.d / 2 + 0.04f) * rot_z(i % 2 ? -0.08f : 0.08f),
            {2.0f, 0.4f, 0.05f}, wood);
    box(boards, at(0, 3.85f, s.d / 2 + 0.12f), {3.0f, 1.0f, 0.06f},
        k.mats("to_let", pal::CREAM, 0.8f));
    // The board's front is 0.15 m off the wall and the stripe's back starts exactly there, so the
    // stripe lies on the board.
    box(boards, at(0, 3.85f, s.d / 2 + 0.155f), {2.6f, 0.12f, 0.01f},
        k.mats("to_let_band", pal::CORAL, 0.7f));
    m.add_mesh_node("INT_boards", closed, std::move(boards));

    int open = m.add_node("ACC_open");
    m.add_mesh_node("sign", open, storefront_sign(k, s));
    MeshBuilder terrace;
    int pot = k.mats("planter", "#d9855f", 0.8f), leaf = k.mats("leaf", "#5aa06a", 0.8f);
    // One planter at each front corner. The bush's lowest point is 0.5 m up and the pot is 0.6 m
    // tall, so it sinks 10 cm into the pot.
    for (float x : {-s.w / 2 + 0.5f, s.w / 2 - 0.5f}) {
        prism(terrace, at(x, 0, s.d / 2 + 0.5f), 0.3f, 0.35f, 0.6f, 8, pot);
        sphere(terrace, at(x, 0.95f, s.d / 2 + 0.5f), 0.45f, 7, 4, leaf);
    }
    int cloth = k.mats("tablecloth", pal::CREAM, 0.7f),
        chair = k.mats("cafe_chair", pal::TURQ, 0.6f);
    // Two tables 2 m in front of the wall, both right of the middle and so away from the centre of
    // the bay.
    for (float x : {1.0f, 3.4f}) {
        prism(terrace, at(x, 0, s.d / 2 + 2.0f), 0.05f, 0.05f, 0.72f, 6, chair);
        prism(terrace, at(x, 0.72f, s.d / 2 + 2.0f), 0.45f, 0.45f, 0.05f, 10, cloth);
        // A seat is 0.06 thick and centred 0.03 lower, which puts its top exactly at
        // `SEAT_HEIGHT`.
        for (float dz : {-0.7f, 0.7f})
            box(terrace, at(x, fit::SEAT_HEIGHT - 0.03f, s.d / 2 + 2.0f + dz),
                {0.42f, 0.06f, 0.42f}, chair);
    }
    m.add_mesh_node("INT_terrace", open, std::move(terrace));
    // Height, door and points come from `build_storefront`, so they follow the storefront's
    // measures when those change.
    out.write(
        m, "buildings",
        {.id = "restaurant_dream",
         .kind = "restaurant",
         .group = "restaurant",
         .size = {s.w, spots.height, s.d},
         .floors = s.floors,
         .tags = {"dream"},
         .door = spots.door,
         .points = {{"cook", spots.cook}, {"counter", spots.counter}, {"parking", spots.bay}}});
}

}  // namespace

void make_landmarks(Output& out) {
    clock_tower(out);
    dream(out);
}

}  // namespace model_gen
