// Small still lifes for the garage tiles: one model per upgrade and gear
// item, plus coins and tools, each about half a metre across and facing +z.
// The icon tool renders them (and the vehicles) into pictures.
#include <cmath>
#include <functional>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/angles.h"
#include "tools/model_gen/characters/body.h"
#include "tools/model_gen/generators.h"
#include "tools/model_gen/materials.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec2;
using glm::vec3;

namespace {

// A zigzag outline 0.24 tall, listed counterclockwise like the raincoat's, and given thickness by
// extrusion.
void bolt(MeshBuilder& mb, const glm::mat4& m, int mat) {
    const vec2 p[] = {{0.02f, 0.12f},   {-0.06f, -0.01f}, {0.0f, -0.01f},
                      {-0.03f, -0.12f}, {0.07f, 0.02f},   {0.01f, 0.02f}};
    extrude(mb, m, p, 0.03f, mat);
}

// The quarter turn about z lays the axle along x, so the wheel stands upright. A ring of radius r
// - w / 2 with a tube of w / 2 makes r the outer radius: 0.3 and 0.16 give 0.22 + 0.08.
void tyre(MeshBuilder& mb, const glm::mat4& m, float r, float w, Mats& mats) {
    torus(mb, m * rot_z(HALF_PI), r - w / 2, w / 2, 14, 6, mats("tyre", "#26232a", 0.9f));
    // After the turn the prism grows toward -x, so starting at 0.3 w with length 0.6 w centres the
    // rim in the tyre.
    prism(mb, m * at(w * 0.3f, 0, 0) * rot_z(HALF_PI), r * 0.55f, r * 0.55f, w * 0.6f, 10,
          mats("rim", "#d8dde0", 0.35f, 0.6f));
}

// Runs one drawing function on an empty mesh and puts the result in a model of its own, as a
// single top-level node. The mesh is moved in after drawing has finished.
Model one(const std::function<void(MeshBuilder&, Mats&)>& draw) {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    draw(mb, mats);
    m.add_mesh_node("icon", -1, std::move(mb));
    return m;
}

struct IconMaker {
    const char* id;
    std::function<void(MeshBuilder&, Mats&)> draw;
};

// Each entry pairs the catalog id with the function that draws it. The functions capture nothing,
// so they can be copied and called after this one returns.
std::vector<IconMaker> icons() {
    return {
        {"battery",
         [](MeshBuilder& mb, Mats& mats) {
             bevel_box(mb, at(0, 0.22f, 0), {0.3f, 0.44f, 0.2f}, 0.03f,
                       mats("battery", pal::INK, 0.5f));
             // Slightly larger than the case in width and depth, so the band stands 5 mm proud
             // instead of sharing its faces.
             box(mb, at(0, 0.3f, 0), {0.31f, 0.08f, 0.21f}, mats("band", pal::TURQ, 0.5f));
             for (float x : {-0.08f, 0.08f})
                 prism(mb, at(x, 0.44f, 0), 0.03f, 0.03f, 0.04f, 6,
                       mats("terminal", "#c9d1d6", 0.3f, 0.8f));
             bolt(mb, at(0, 0.18f, 0.11f), mats("bolt", pal::SUN, 0.4f));
         }},
        {"motor",
         [](MeshBuilder& mb, Mats& mats) {
             prism(mb, at(0.08f, 0.25f, 0) * rot_z(HALF_PI), 0.22f, 0.22f, 0.16f, 12,
                   mats("motor", "#9aa3a8", 0.35f, 0.7f));
             // Runs from x 0.1 to -0.1 while the housing runs from 0.08 to -0.08, so the core
             // shows at both ends.
             prism(mb, at(0.1f, 0.25f, 0) * rot_z(HALF_PI), 0.12f, 0.12f, 0.2f, 10,
                   mats("motor_core", pal::CORAL, 0.5f));
             // Six bolts at 60 degree steps on a circle of 0.17, between the core's radius of 0.12
             // and the housing's 0.22.
             for (int i = 0; i < 6; ++i)
                 box(mb,
                     at(0.1f, 0.25f + 0.17f * std::sin(i * PI / 3), 0.17f * std::cos(i * PI / 3)),
                     {0.21f, 0.03f, 0.03f}, mats("bolt_dark", pal::INK, 0.4f));
             // Read from the right: the symbol is pushed out 0.11 along z, then the turn about y
             // swings it to +x, just beyond the core's end at 0.1.
             bolt(mb, at(0.0f, 0.25f, 0.0f) * rot_y(HALF_PI) * at(0, 0, 0.11f),
                  mats("bolt", pal::SUN, 0.4f));
         }},
        {"tires", [](MeshBuilder& mb,
                     Mats& mats) { tyre(mb, at(0, 0.3f, 0) * rot_y(0.5f), 0.3f, 0.16f, mats); }},
        {"brakes",
         [](MeshBuilder& mb, Mats& mats) {
             prism(mb, at(0.02f, 0.28f, 0) * rot_z(HALF_PI), 0.26f, 0.26f, 0.03f, 16,
                   mats("disc", "#c9d1d6", 0.3f, 0.8f));
             prism(mb, at(0.03f, 0.28f, 0) * rot_z(HALF_PI), 0.08f, 0.08f, 0.05f, 8,
                   mats("hub", pal::INK, 0.5f));
             bevel_box(mb, at(0, 0.5f, 0.05f), {0.12f, 0.12f, 0.2f}, 0.03f,
                       mats("caliper", pal::CORAL, 0.5f));
         }},
        {"rack",
         [](MeshBuilder& mb, Mats& mats) {
             int steel = mats("rack", pal::INK, 0.45f, 0.4f);
             for (float x : {-0.12f, 0.0f, 0.12f})
                 box(mb, at(x, 0.3f, 0), {0.03f, 0.03f, 0.5f}, steel);
             box(mb, at(0, 0.3f, 0.24f), {0.3f, 0.03f, 0.03f}, steel);
             box(mb, at(0, 0.3f, -0.24f), {0.3f, 0.03f, 0.03f}, steel);
             for (float x : {-0.13f, 0.13f})
                 rod(mb, {x, 0.3f, -0.2f}, {x, 0.02f, 0.1f}, 0.015f, 5, steel);
             bevel_box(mb, at(0, 0.42f, -0.05f), {0.26f, 0.2f, 0.26f}, 0.03f,
                       mats("parcel", "#d9a66b", 0.8f));
         }},
        {"lock",
         [](MeshBuilder& mb, Mats& mats) {
             int steel = mats("shackle", "#c9d1d6", 0.3f, 0.8f);
             // Eight straight rods approximate a half circle of radius 0.12 about y 0.3. Each
             // starts where the last one ended, and the arc peaks at y 0.42.
             for (int i = 0; i < 8; ++i) {
                 float a0 = PI * i / 8, a1 = PI * (i + 1) / 8;
                 rod(mb, {0.12f * std::cos(a0), 0.3f + 0.12f * std::sin(a0), 0},
                     {0.12f * std::cos(a1), 0.3f + 0.12f * std::sin(a1), 0}, 0.025f, 6, steel);
             }
             // The legs meet the arc's ends at y 0.3. Their lower ends at 0.15 are buried in the
             // body, whose top is at 0.19.
             for (float x : {-0.12f, 0.12f})
                 rod(mb, {x, 0.15f, 0}, {x, 0.3f, 0}, 0.025f, 6, steel);
             bevel_box(mb, at(0, 0.12f, 0), {0.34f, 0.14f, 0.1f}, 0.03f,
                       mats("lock_body", pal::SUN, 0.4f));
             box(mb, at(0, 0.12f, 0.051f), {0.04f, 0.06f, 0.01f}, mats("keyhole", pal::INK, 0.5f));
         }},
        {"headlight",
         [](MeshBuilder& mb, Mats& mats) {
             // The turn about x lays the prism along z, from -0.1 to 0.1, widening toward the
             // front where the glowing lens begins.
             prism(mb, at(0, 0.25f, -0.1f) * rot_x(HALF_PI), 0.12f, 0.15f, 0.2f, 10,
                   mats("lamp_body", pal::INK, 0.5f));
             prism(mb, at(0, 0.25f, 0.1f) * rot_x(HALF_PI), 0.13f, 0.13f, 0.01f, 10,
                   mats.glow("EMIT_headlight", "#fff6dc"));
             int ray = mats.glow("EMIT_lamp", pal::SUN);
             // The sign of i sets the side, height and turn of each ray together, so the outer two
             // fan away from the middle one.
             for (int i = -1; i <= 1; ++i)
                 box(mb, at(i * 0.1f, 0.25f + i * 0.05f, 0.3f) * rot_y(i * 0.3f),
                     {0.02f, 0.02f, 0.16f}, ray);
         }},
        {"mudguards",
         [](MeshBuilder& mb, Mats& mats) {
             tyre(mb, at(0, 0.28f, 0) * rot_y(0.6f), 0.26f, 0.07f, mats);
             int guard = mats("guard", pal::TURQ, 0.5f);
             // Seven plates from 18 to 162 degrees, 24 degrees apart, follow the top of the wheel
             // at radius 0.31, 5 cm clear of the tyre. That spacing is about 0.13 along the arc,
             // the length of a plate, so changing the count or the radius opens gaps or overlaps.
             for (int i = 0; i < 7; ++i) {
                 float a = PI * (0.1f + 0.8f * i / 6.0f);
                 box(mb,
                     at(0, 0.28f, 0) * rot_y(0.6f) *
                         at(0, 0.31f * std::sin(a), 0.31f * std::cos(a)) * rot_x(-a + HALF_PI),
                     {0.1f, 0.015f, 0.13f}, guard);
             }
         }},
        {"raincoat",
         [](MeshBuilder& mb, Mats& mats) {
             int coat = mats("raincoat", pal::SUN, 0.5f);
             const vec2 body[] = {{-0.22f, 0}, {0.22f, 0}, {0.14f, 0.42f}, {-0.14f, 0.42f}};
             extrude(mb, glm::mat4(1), body, 0.14f, coat);
             sphere(mb, at(0, 0.48f, -0.01f), 0.1f, 8, 5, coat);
             // x is a sign here: it mirrors both the position and the tilt, so the sleeves' lower
             // ends spread outward on either side.
             for (float x : {-1.0f, 1.0f})
                 box(mb, at(x * 0.21f, 0.3f, 0) * rot_z(x * 0.5f), {0.07f, 0.3f, 0.1f}, coat);
             for (int i = 0; i < 3; ++i)
                 box(mb, at(0, 0.1f + i * 0.1f, 0.072f), {0.03f, 0.03f, 0.01f},
                     mats("buttons", pal::INK, 0.5f));
         }},
        {"waterproof_bag",
         [](MeshBuilder& mb, Mats& mats) {
             bevel_box(mb, at(0, 0.2f, 0), {0.4f, 0.4f, 0.26f}, 0.04f,
                       mats("bag", pal::TURQ, 0.3f, 0.1f));
             int drop = mats("drops", pal::SKY, 0.1f);
             // i % 2 lifts the middle drop by 0.05, so the three do not sit in a row.
             for (int i = 0; i < 3; ++i)
                 sphere(mb, at(-0.12f + i * 0.12f, 0.46f + 0.05f * (i % 2), 0.1f), 0.035f, 6, 4,
                        drop);
         }},
        {"cooling_pack",
         [](MeshBuilder& mb, Mats& mats) {
             bevel_box(mb, at(0, 0.16f, 0), {0.36f, 0.32f, 0.2f}, 0.04f,
                       mats("pack", pal::SKY, 0.4f));
             int snow = mats("snowflake", "#ffffff", 0.5f);
             // Three bars through the same centre at 0, 60 and 120 degrees make six arms.
             for (int i = 0; i < 3; ++i)
                 box(mb, at(0, 0.16f, 0.105f) * rot_z(i * PI / 3), {0.24f, 0.025f, 0.01f}, snow);
         }},
        {"cup_holder",
         [](MeshBuilder& mb, Mats& mats) {
             prism(mb, glm::mat4(1), 0.07f, 0.09f, 0.32f, 10, mats("cup", pal::CREAM, 0.5f));
             prism(mb, at(0, 0.32f, 0), 0.095f, 0.08f, 0.04f, 10,
                   mats("cup_lid", pal::CORAL, 0.5f));
             // At this height the cup's radius is about 0.079, and the ring's inner radius is 0.1
             // - 0.02 = 0.08, so it just clears the cup.
             torus(mb, at(0, 0.15f, 0), 0.1f, 0.02f, 12, 4, mats("holder", pal::INK, 0.4f, 0.4f));
             box(mb, at(0, 0.15f, -0.16f), {0.04f, 0.04f, 0.14f},
                 mats("holder", pal::INK, 0.4f, 0.4f));
         }},
        {"soft_bag",
         [](MeshBuilder& mb, Mats& mats) {
             bevel_box(mb, at(0, 0.18f, 0), {0.4f, 0.36f, 0.26f}, 0.04f,
                       mats("bag", pal::TURQ, 0.6f));
             // The cushion spans 0.32 to 0.44 and the bag ends at 0.36, so it is sunk 4 cm into
             // the top.
             bevel_box(mb, at(0, 0.38f, 0), {0.34f, 0.12f, 0.22f}, 0.06f,
                       mats("cushion", "#f2a7a0", 0.9f));
         }},
        {"warm_gloves",
         [](MeshBuilder& mb, Mats& mats) {
             int wool = mats("mittens", pal::CORAL, 0.9f);
             for (float x : {-0.12f, 0.12f}) {
                 bevel_box(mb, at(x, 0.14f, 0.05f), {0.14f, 0.2f, 0.07f}, 0.03f, wool);
                 // The thumb goes on the inner side of each mitten: x 0.12 puts it at 0.03, and x
                 // -0.12 at -0.03.
                 bevel_box(mb, at(x + (x > 0 ? -0.09f : 0.09f), 0.14f, 0.05f),
                           {0.05f, 0.08f, 0.06f}, 0.02f, wool);
                 box(mb, at(x, 0.03f, 0.05f), {0.15f, 0.05f, 0.08f},
                     mats("cuff", pal::CREAM, 0.9f));
             }
             prism(mb, at(0, 0.24f, -0.12f), 0.14f, 0.08f, 0.16f, 8, mats("hat", pal::TURQ, 0.9f));
             sphere(mb, at(0, 0.43f, -0.12f), 0.05f, 6, 4, mats("pompom", pal::CREAM, 0.9f));
         }},
        {"helmet_bike",
         [](MeshBuilder& mb, Mats& mats) {
             // At scale 1.8 the dome's rim is at 0.17 * 1.8 = 0.306, so lowering it by 0.3 brings
             // it close to the ground. The other two helmets use the same numbers.
             mb.append(helmet_mesh(mats, "bike", 1.8f), at(0, -0.3f, 0));
         }},
        {"helmet_half",
         [](MeshBuilder& mb, Mats& mats) {
             mb.append(helmet_mesh(mats, "half", 1.8f), at(0, -0.3f, 0));
         }},
        {"helmet_retro",
         [](MeshBuilder& mb, Mats& mats) {
             mb.append(helmet_mesh(mats, "retro", 1.8f), at(0, -0.3f, 0));
         }},
        {"coins",
         [](MeshBuilder& mb, Mats& mats) {
             int gold = mats("coin", pal::SUN, 0.3f, 0.8f);
             // A step of 0.045 for coins 0.04 thick leaves a thin gap that keeps them distinct,
             // and every second coin is shifted by 0.01.
             for (int i = 0; i < 4; ++i)
                 prism(mb, at(0.01f * (i % 2), i * 0.045f, 0), 0.14f, 0.14f, 0.04f, 12, gold);
             // The innermost shift centres the coin's thickness on the pivot before it is stood
             // upright. It then spans z 0 to 0.04, and the mark below starts at that front face.
             prism(mb, at(0.22f, 0.15f, 0.02f) * rot_x(HALF_PI) * at(0, -0.02f, 0), 0.14f, 0.14f,
                   0.04f, 12, gold);
             box(mb, at(0.22f, 0.15f, 0.045f), {0.05f, 0.12f, 0.01f},
                 mats("coin_mark", "#c9a030", 0.4f, 0.6f));
         }},
        {"tools",
         [](MeshBuilder& mb, Mats& mats) {
             int steel = mats("steel", "#c9d1d6", 0.3f, 0.8f);
             box(mb, at(-0.05f, 0.25f, 0) * rot_z(0.6f), {0.06f, 0.42f, 0.03f}, steel);
             // Continues in the handle's tilted frame, so the ring stays at its end, 0.21 from the
             // centre, whatever the tilt. The last turn makes the ring face the viewer.
             torus(mb, at(-0.05f, 0.25f, 0) * rot_z(0.6f) * at(0, 0.22f, 0) * rot_x(HALF_PI), 0.06f,
                   0.025f, 8, 3, steel);
             rod(mb, {0.08f, 0.05f, 0.04f}, {0.2f, 0.3f, 0.04f}, 0.012f, 5, steel);
             rod(mb, {0.2f, 0.3f, 0.04f}, {0.26f, 0.45f, 0.04f}, 0.035f, 6,
                 mats("handle", pal::CORAL, 0.6f));
         }},
    };
}

}  // namespace

// Draws and writes one icon at a time. The entries name no clips or tags, and the list lives until
// the loop ends, so the references into it stay valid.
void make_icons(Output& out) {
    for (const IconMaker& icon : icons())
        out.write(one(icon.draw), "models/icons", {.id = icon.id, .kind = "icon", .group = ""});
}

}  // namespace model_gen
