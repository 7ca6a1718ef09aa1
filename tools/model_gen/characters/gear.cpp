// The courier's switchable parts. The game shows one hair style, the cap or
// one helmet, and the bag; the food box and the phone only when held.
#include <numbers>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/characters/body.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec2;
using glm::vec3;

namespace {

// A helmet shell over the head: a dome profile turned about y.
void dome(MeshBuilder& mb, float s, float r, float h, float stretch, int mat) {
    // Points are (radius, height) from the rim up, and the last one has radius 0 so the shell
    // closes at the top. With r 0.15, h 0.16 and s 1 they are (0.15, 0), (0.1455, 0.072), (0.1125,
    // 0.136) and (0, 0.16).
    const vec2 p[] = {
        {r * s, 0}, {r * 0.97f * s, h * 0.45f * s}, {r * 0.75f * s, h * 0.85f * s}, {0, h * s}};
    // The stretch applies before the move, so it lengthens the shell front to back about its own
    // axis without shifting it.
    lathe(mb, at(0, 0.17f * s, -0.005f * s) * scaled({1.0f, 1.0f, stretch}), p, 8, mat);
}

void helmets(Model& m, Mats& mats, const Rig& r) {
    for (const char* kind : {"bike", "half", "retro"}) {
        MeshBuilder mb = helmet_mesh(mats, kind, r.s);
        // Scales about the neck after the parts are placed, so heights grow too: the rim goes from
        // 0.17 to 0.19 at s 1. helmet_mesh leaves this out, which lets the icons use its shapes at
        // their own size.
        mb.transform(scaled(vec3(HEAD_SCALE)));
        m.add_mesh_node(std::string("ACC_helmet_") + kind, r.node[HEAD], std::move(mb));
    }
}

// The crown, the tilted peak and the badge are one mesh under the head joint, enlarged together so
// they keep fitting the enlarged head.
void cap(Model& m, Mats& mats, const Rig& r) {
    float s = r.s;
    MeshBuilder mb;
    int mat = mats("cap", pal::CORAL, 0.7f);
    prism(mb, at(0, 0.235f * s, -0.005f * s), 0.14f * s, 0.115f * s, 0.08f * s, 8, mat);
    box(mb, at(0, 0.245f * s, 0.16f * s) * rot_x(0.1f), vec3(0.2f, 0.015f, 0.12f) * s, mat);
    box(mb, at(0, 0.27f * s, 0.128f * s), vec3(0.06f, 0.04f, 0.01f) * s,
        mats("cap_badge", pal::CREAM, 0.7f));
    mb.transform(scaled(vec3(HEAD_SCALE)));
    m.add_mesh_node("ACC_cap", r.node[HEAD], std::move(mb));
}

// Hangs from the spine, so it follows the torso and takes no HEAD_SCALE. The body faces +z, which
// puts the bag at negative z.
void bag(Model& m, Mats& mats, const Rig& r, bool courier) {
    float s = r.s, w = r.width;
    MeshBuilder mb;
    int mat = courier ? mats("bag_turq", pal::TURQ, 0.6f) : mats("bag_rival", "#8a6fd1", 0.6f);
    bevel_box(mb, at(0, 0.27f * s, -0.27f * s), vec3(0.44f, 0.44f, 0.26f) * s, 0.04f * s, mat);
    int trim = mats("bag_trim", pal::INK, 0.7f);
    box(mb, at(0, 0.44f * s, -0.27f * s), vec3(0.45f, 0.03f, 0.27f) * s, trim);
    // The bag's back face is at -0.27 - 0.13 = -0.40, so a badge 0.01 thick centred at -0.405 lies
    // on its outside.
    box(mb, at(0, 0.26f * s, -0.405f * s), vec3(0.18f, 0.18f, 0.01f) * s,
        mats("bag_badge", pal::CREAM, 0.7f));
    // Width moves the straps in or out with the shoulders but leaves the straps themselves the
    // same size.
    for (float x : {-0.1f, 0.1f}) {
        box(mb, at(x * s * w, 0.47f * s, -0.02f * s), vec3(0.05f, 0.02f, 0.26f) * s, trim);
        box(mb, at(x * s * w, 0.3f * s, 0.108f * s), vec3(0.05f, 0.34f, 0.01f) * s, trim);
    }
    m.add_mesh_node("ACC_bag", r.node[SPINE], std::move(mb));
}

// The food box hangs from the spine, in front of the chest, so it does not follow the hands; arm
// poses have to reach for it. The phone hangs from the right hand and moves with it.
void held_items(Model& m, Mats& mats, const Rig& r) {
    float s = r.s;
    MeshBuilder box_mb;
    int kraft = mats("food_box", "#d9a66b", 0.8f);
    box(box_mb, at(0, 0.2f * s, 0.3f * s), vec3(0.32f, 0.14f, 0.3f) * s, kraft);
    box(box_mb, at(0, 0.271f * s, 0.3f * s), vec3(0.12f, 0.004f, 0.12f) * s,
        mats("food_sticker", pal::TURQ, 0.6f));
    m.add_mesh_node("HELD_box", r.node[SPINE], std::move(box_mb));
    MeshBuilder phone;
    box(phone, at(0, -0.1f * s, 0.03f * s), vec3(0.07f, 0.13f, 0.012f) * s,
        mats("phone", pal::INK, 0.3f));
    box(phone, at(0, -0.1f * s, 0.037f * s), vec3(0.06f, 0.11f, 0.002f) * s,
        mats("phone_screen", pal::SKY, 0.2f));
    m.add_mesh_node("HELD_phone", r.node[HAND_R], std::move(phone));
}

MeshBuilder head_sized(MeshBuilder mb) {
    mb.transform(scaled(vec3(HEAD_SCALE)));
    return mb;
}

}  // namespace

// Any kind other than "bike" or "half" falls through to the retro helmet, with no error for a
// misspelt name.
MeshBuilder helmet_mesh(Mats& mats, const std::string& kind, float s) {
    MeshBuilder mb;
    if (kind == "bike") {
        dome(mb, s, 0.15f, 0.16f, 1.25f, mats("helmet_bike", pal::SUN, 0.4f));
        int vent = mats("helmet_vent", pal::INK, 0.5f);
        for (float x : {-0.05f, 0.05f})
            box(mb, at(x * s, 0.32f * s, -0.01f * s), vec3(0.02f, 0.02f, 0.22f) * s, vent);
        box(mb, at(0, 0.2f * s, 0.18f * s), vec3(0.16f, 0.02f, 0.05f) * s, vent);
    } else if (kind == "half") {
        dome(mb, s, 0.148f, 0.14f, 1.05f, mats("helmet_half", pal::INK, 0.35f));
        box(mb, at(0, 0.16f * s, 0.0f), vec3(0.3f, 0.02f, 0.02f) * s,
            mats("helmet_strip", pal::CORAL, 0.4f));
    } else {
        dome(mb, s, 0.15f, 0.15f, 1.05f, mats("helmet_retro", pal::CREAM, 0.35f));
        prism(mb, at(0, 0.16f * s, 0), 0.16f * s, 0.16f * s, 0.02f * s, 10,
              mats("helmet_rim", "#8a5a3c", 0.6f));
        int lens = mats("goggles", pal::SKY, 0.2f, 0.3f);
        for (float x : {-0.05f, 0.05f})
            prism(mb, at(x * s, 0.26f * s, 0.13f * s) * rot_x(1.5707964f), 0.035f * s, 0.035f * s,
                  0.02f * s, 6, lens);
    }
    return mb;
}

// Hair here is chosen by gear, not by the look's hair field. The courier carries four styles at
// once as separate nodes, a rival one.
void build_gear(Model& m, Mats& mats, const Rig& r, const Look& l) {
    int hair = mats("hair", l.hair_color, 0.9f);
    int head = r.node[HEAD];
    switch (l.gear) {
        case Gear::None:
            // Returning instead of breaking skips the cap and bag below, which the courier and
            // both rivals share.
            return;
        case Gear::Courier:
            m.add_mesh_node("ACC_hair_short", head, head_sized(hair_mesh(r, Hair::Short, hair)));
            m.add_mesh_node("ACC_hair_ponytail", head,
                            head_sized(hair_mesh(r, Hair::Ponytail, hair)));
            m.add_mesh_node("ACC_hair_curly", head, head_sized(hair_mesh(r, Hair::Curly, hair)));
            m.add_mesh_node("ACC_hair_bun", head, head_sized(hair_mesh(r, Hair::Bun, hair)));
            helmets(m, mats, r);
            held_items(m, mats, r);
            break;
        case Gear::RivalShort:
            m.add_mesh_node("ACC_hair_short", head, head_sized(hair_mesh(r, Hair::Short, hair)));
            break;
        case Gear::RivalPonytail:
            m.add_mesh_node("ACC_hair_ponytail", head,
                            head_sized(hair_mesh(r, Hair::Ponytail, hair)));
            break;
    }
    cap(m, mats, r);
    bag(m, mats, r, l.gear == Gear::Courier);
}

}  // namespace model_gen
