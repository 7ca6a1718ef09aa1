/*
 * Builds a character's visible body from simple boxes, prisms and spheres, as rigid pieces hung on
 * the rig's joints, so moving a joint carries its piece along. The shared materials are made first
 * and passed down as indices; each stage then gathers its shapes in the joint's own space and
 * moves the finished mesh into the model. The rig's nodes must exist before this runs, since the
 * pieces attach to them. Sizes are multiples of the rig's scale, with +z to the front and +x to
 * the character's left, and the look decides which clothes and extras are added.
 */
#include "tools/model_gen/characters/body.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/angles.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

// A linear search, so an item listed twice has the same effect as once.
bool Look::has(Item i) const {
    return std::find(items.begin(), items.end(), i) != items.end();
}

namespace {

// A limb segment hanging from its joint down to `len`.
void limb(MeshBuilder& mb, float len, float r0, float r1, int mat) {
    // A prism grows upward from its origin; the half turn about x makes it hang down instead. r0
    // is therefore the radius at the joint and r1 the one at the far end.
    prism(mb, rot_x(PI), r0, r1, len, 6, mat);
}

bool couriers_jacket(const Look& l) {
    return l.gear != Gear::None;
}

// Everything here is laid out around the head joint at normal size and enlarged in one go at the
// end.
void head(Model& m, Mats& mats, const Rig& r, const Look& l, int skin) {
    float s = r.s;
    MeshBuilder mb;
    prism(mb, glm::mat4(1), 0.05f * s, 0.05f * s, 0.07f * s, 6, skin);
    sphere(mb, at(0, 0.16f * s, 0.01f * s) * scaled({0.95f, 1.05f, 1.0f}), 0.125f * s, 8, 6, skin);
    int ink = mats("eyes", pal::INK, 0.4f);
    // The eyes sit near the front of the skull, which reaches 0.01 + 0.125 = 0.135 * s. Much
    // smaller z values would bury them in the sphere.
    for (float x : {-1.0f, 1.0f})
        box(mb, at(x * 0.045f * s, 0.175f * s, 0.128f * s), vec3(0.024f, 0.032f, 0.01f) * s, ink);
    box(mb, at(0, 0.145f * s, 0.132f * s), vec3(0.03f, 0.04f, 0.03f) * s, skin);
    if (l.has(Item::Glasses)) {
        int frame = mats("glasses", pal::INK, 0.3f);
        // Each lens is a solid plate, 0.05 by 0.04 against the eye's 0.024 by 0.032, and lies a
        // little further forward, so it covers the eye like dark glass.
        for (float x : {-1.0f, 1.0f})
            box(mb, at(x * 0.045f * s, 0.175f * s, 0.136f * s), vec3(0.05f, 0.04f, 0.008f) * s,
                frame);
        box(mb, at(0, 0.18f * s, 0.136f * s), vec3(0.04f, 0.008f, 0.008f) * s, frame);
    }
    // Requested even for a bald look, because the mustache and beard use the same material.
    int hair = mats("hair", l.hair_color, 0.9f);
    if (l.has(Item::Mustache))
        box(mb, at(0, 0.118f * s, 0.13f * s), vec3(0.08f, 0.022f, 0.02f) * s, hair);
    if (l.has(Item::Beard))
        bevel_box(mb, at(0, 0.08f * s, 0.09f * s), vec3(0.2f, 0.09f, 0.1f) * s, 0.02f * s, hair);
    if (l.has(Item::Mask))
        box(mb, at(0, 0.12f * s, 0.115f * s), vec3(0.22f, 0.08f, 0.05f) * s,
            mats("mask", pal::INK, 0.8f));
    // With any gear on, no hair goes into the head mesh.
    if (l.gear == Gear::None && l.hair != Hair::None) mb.append(hair_mesh(r, l.hair, hair));

    // Sizes are passed unscaled and multiplied by s inside. The base at 0.24 * s lies below the
    // crown, which is at 0.16 + 0.125 * 1.05 = 0.29 * s, so no gap shows under the hat.
    auto hat_top = [&](const char* name, const char* color, float h, float r0, float r1) {
        int mat = mats(name, color, 0.7f);
        prism(mb, at(0, 0.24f * s, 0.01f * s), r0 * s, r1 * s, h * s, 8, mat);
        return mat;
    };
    // One chain, so a head gets at most one hat and the earlier test wins when a look lists
    // several.
    if (l.has(Item::ChefHat)) {
        hat_top("chef_hat", "#ffffff", 0.22f, 0.12f, 0.15f);
    } else if (l.has(Item::PoliceCap) || l.has(Item::GuardCap)) {
        // Both caps share one shape and differ in material name and color; if both are listed, the
        // police cap is used.
        bool police = l.has(Item::PoliceCap);
        int mat = hat_top(police ? "police_cap" : "guard_cap", police ? "#2c4a86" : pal::INK, 0.07f,
                          0.13f, 0.145f);
        box(mb, at(0, 0.255f * s, 0.14f * s), vec3(0.2f, 0.015f, 0.09f) * s,
            mats("visor", pal::INK, 0.4f));
        box(mb, at(0, 0.28f * s, 0.15f * s), vec3(0.04f, 0.03f, 0.01f) * s,
            mats("badge", pal::SUN, 0.3f, 0.8f));
        (void)mat;
    } else if (l.has(Item::SunHat)) {
        int mat = mats("sun_hat", "#f3e3b0", 0.8f);
        prism(mb, at(0, 0.24f * s, 0), 0.24f * s, 0.24f * s, 0.015f * s, 10, mat);
        prism(mb, at(0, 0.25f * s, 0), 0.12f * s, 0.1f * s, 0.08f * s, 8, mat);
    } else if (l.has(Item::FlatCap) || l.has(Item::OldCap)) {
        int mat = mats("flat_cap", l.has(Item::OldCap) ? "#5f6f86" : "#7a6a58", 0.8f);
        bevel_box(mb, at(0, 0.26f * s, 0.0f), vec3(0.27f, 0.07f, 0.28f) * s, 0.03f * s, mat);
        box(mb, at(0, 0.245f * s, 0.15f * s), vec3(0.22f, 0.02f, 0.08f) * s, mat);
    } else if (l.has(Item::Beanie)) {
        prism(mb, at(0, 0.2f * s, 0.0f), 0.135f * s, 0.09f * s, 0.13f * s, 8,
              mats("beanie", "#3a3544", 0.9f));
    } else if (l.has(Item::HardHat)) {
        int mat = mats("hard_hat", pal::SUN, 0.5f);
        // Pairs of radius and height from the brim up. The last radius is 0, which closes the dome
        // at the top.
        const glm::vec2 dome[] = {
            {0.16f * s, 0}, {0.14f * s, 0.06f * s}, {0.08f * s, 0.12f * s}, {0, 0.13f * s}};
        lathe(mb, at(0, 0.2f * s, 0), dome, 8, mat);
    } else if (l.has(Item::Headscarf)) {
        int mat = mats("headscarf", "#c75b7a", 0.9f);
        sphere(mb, at(0, 0.18f * s, -0.005f * s) * scaled({1.02f, 1.08f, 1.05f}), 0.135f * s, 8, 5,
               mat);
        box(mb, at(0, 0.05f * s, 0.05f * s), vec3(0.08f, 0.06f, 0.06f) * s, mat);
    }
    // Has to come after the last shape, hair and hat included, so that everything grows together
    // about the joint. A mesh made elsewhere to fit this head needs the same scaling.
    mb.transform(scaled(glm::vec3(HEAD_SCALE)));
    m.add_mesh_node("head_part", r.node[HEAD], std::move(mb));
}

void torso(Model& m, Mats& mats, const Rig& r, const Look& l, int top, int pants) {
    float s = r.s, w = r.width;
    MeshBuilder mb;
    // The width factor applies to x only, so a broad build gets wider without getting deeper or
    // taller.
    bevel_box(mb, at(0, 0.24f * s, 0), vec3(0.38f * w, 0.46f, 0.24f) * s, 0.05f * s, top);
    // Shares the top's material so it reads as one garment. Its front is at 0.08 + 0.07 = 0.15 *
    // s, ahead of the torso's 0.12.
    if (l.has(Item::Belly))
        bevel_box(mb, at(0, 0.14f * s, 0.08f * s), vec3(0.3f * w, 0.24f, 0.14f) * s, 0.05f * s,
                  top);
    if (l.has(Item::Apron))
        box(mb, at(0, 0.12f * s, 0.113f * s), vec3(0.28f * w, 0.36f, 0.012f) * s,
            mats("apron", "#ffffff", 0.9f));
    if (l.has(Item::Tie))
        box(mb, at(0, 0.32f * s, 0.112f * s), vec3(0.04f, 0.22f, 0.01f) * s,
            mats("tie", pal::CORAL, 0.6f));
    if (l.has(Item::HiVis)) {
        int vis = mats("hi_vis", "#f2a03a", 0.6f);
        box(mb, at(0, 0.2f * s, 0), vec3(0.35f * w, 0.05f, 0.22f) * s, vis);
        box(mb, at(0, 0.32f * s, 0), vec3(0.35f * w, 0.05f, 0.22f) * s, vis);
    }
    // Its front face is at -0.17 + 0.07 = -0.10 * s, inside the torso's back at -0.12, so no gap
    // opens between them.
    if (l.has(Item::Backpack))
        bevel_box(mb, at(0, 0.24f * s, -0.17f * s), vec3(0.28f, 0.34f, 0.14f) * s, 0.04f * s,
                  mats("backpack", pal::CORAL, 0.8f));
    if (l.has(Item::OldBag)) {
        int bag = mats("old_bag", "#3e8f86", 0.8f);
        bevel_box(mb, at(0, 0.26f * s, -0.22f * s), vec3(0.38f, 0.38f, 0.2f) * s, 0.05f * s, bag);
        // The bag ends at -0.22 - 0.10 = -0.32 * s, and the badge, 0.01 thick and centered at
        // -0.325, lies right on that face.
        box(mb, at(0, 0.3f * s, -0.325f * s), vec3(0.16f, 0.16f, 0.01f) * s,
            mats("bag_badge", pal::CREAM, 0.7f));
    }
    if (l.has(Item::Camera)) {
        bevel_box(mb, at(0, 0.26f * s, 0.13f * s), vec3(0.12f, 0.08f, 0.05f) * s, 0.01f * s,
                  mats("camera", pal::INK, 0.4f));
    }
    m.add_mesh_node("torso", r.node[SPINE], std::move(mb));

    // A separate mesh on the hips, so it stays put when the spine bends.
    MeshBuilder pelvis;
    bevel_box(pelvis, at(0, -0.03f * s, 0), vec3(0.34f * w, 0.18f, 0.23f) * s, 0.04f * s, pants);
    // Starts at the hem and grows up 0.32 * s to just below the hip joint, wider at the bottom. It
    // is rigid and follows the hips, not the thighs.
    if (l.has(Item::Skirt))
        prism(pelvis, at(0, -0.36f * s, 0), 0.2f * s * w, 0.17f * s * w, 0.32f * s, 8, pants);
    if (l.has(Item::Handbag)) {
        int bag = mats("handbag", "#b0563f", 0.6f);
        bevel_box(pelvis, at(0.2f * s * w, -0.05f * s, 0.0f), vec3(0.06f, 0.2f, 0.24f) * s,
                  0.03f * s, bag);
    }
    m.add_mesh_node("pelvis", r.node[HIPS], std::move(pelvis));
}

void limbs(Model& m, Mats& mats, const Rig& r, const Look& l, int top, int skin, int pants) {
    float s = r.s, w = r.width;
    // The color is the look's sleeve color either way; only the material name depends on whether
    // gear is worn.
    int sleeve = couriers_jacket(l) ? mats("cloth_5fa9a3", l.sleeve, 0.85f)
                                    : mats("sleeve", l.sleeve, 0.85f);
    int shoes = mats("shoes", l.shoes, 0.7f);
    // Short sleeves bare the forearm only; the upper arm keeps the sleeve material.
    int fore = l.short_sleeves ? skin : sleeve;
    (void)top;
    // Both sides get identical shapes, because each is symmetric in x and built in its joint's own
    // space. Only the joint and the name suffix differ.
    for (int side = 0; side < 2; ++side) {
        Joint up = side == 0 ? UPPER_ARM_L : UPPER_ARM_R;
        Joint fa = side == 0 ? FOREARM_L : FOREARM_R;
        Joint hd = side == 0 ? HAND_L : HAND_R;
        Joint th = side == 0 ? THIGH_L : THIGH_R;
        Joint sh = side == 0 ? SHIN_L : SHIN_R;
        Joint ft = side == 0 ? FOOT_L : FOOT_R;
        const char* sfx = side == 0 ? "_l_part" : "_r_part";
        MeshBuilder a, b, h, t, k, f;
        // Each lower segment starts slightly thinner than the upper one ends, 0.055 against 0.058
        // at the elbow and 0.074 against 0.078 at the knee, so it tucks inside when the joint
        // bends.
        limb(a, r.upper_arm, 0.066f * s * w, 0.058f * s * w, sleeve);
        limb(b, r.forearm, 0.055f * s * w, 0.048f * s * w, fore);
        bevel_box(h, at(0, -0.05f * s, 0.005f * s), vec3(0.085f, 0.1f, 0.06f) * s, 0.015f * s,
                  skin);
        limb(t, r.thigh, 0.094f * s * w, 0.078f * s * w, pants);
        limb(k, r.shin, 0.074f * s * w, 0.06f * s * w, pants);
        // Shifted forward of the ankle, so the shoe reaches 0.185 * s to the toe but only 0.075
        // behind to the heel.
        bevel_box(f, at(0, -0.035f * s, 0.055f * s), vec3(0.115f, 0.08f, 0.26f) * s, 0.02f * s,
                  shoes);
        m.add_mesh_node(std::string("upper_arm") + sfx, r.node[up], std::move(a));
        m.add_mesh_node(std::string("forearm") + sfx, r.node[fa], std::move(b));
        m.add_mesh_node(std::string("hand") + sfx, r.node[hd], std::move(h));
        m.add_mesh_node(std::string("thigh") + sfx, r.node[th], std::move(t));
        m.add_mesh_node(std::string("shin") + sfx, r.node[sh], std::move(k));
        m.add_mesh_node(std::string("foot") + sfx, r.node[ft], std::move(f));
    }
}

// Things a character holds in a hand all the time (mentor's cup, police
// whistle and pad, a pedestrian's phone).
void held(Model& m, Mats& mats, const Rig& r, const Look& l) {
    // The tests are independent, not a chain, so two items for the same hand, such as Cup and Pad,
    // would both be drawn. Each hangs near the end of the hand, which reaches down to -0.1 * s,
    // and follows it through every clip.
    float s = r.s;
    if (l.has(Item::Cup)) {
        MeshBuilder mb;
        prism(mb, at(0, -0.12f * s, 0.05f * s), 0.035f * s, 0.04f * s, 0.09f * s, 8,
              mats("cup", pal::CREAM, 0.4f));
        // The band's radius of 0.041 is just over the cup's widest, 0.04, so it shows all the way
        // round.
        prism(mb, at(0, -0.08f * s, 0.05f * s), 0.041f * s, 0.041f * s, 0.02f * s, 8,
              mats("cup_band", pal::TURQ, 0.5f));
        m.add_mesh_node("cup", r.node[HAND_L], std::move(mb));
    }
    if (l.has(Item::Whistle)) {
        MeshBuilder mb;
        box(mb, at(0, -0.1f * s, 0.04f * s), vec3(0.02f, 0.02f, 0.05f) * s,
            mats("whistle", "#c9d1d6", 0.3f, 0.8f));
        m.add_mesh_node("whistle", r.node[HAND_R], std::move(mb));
    }
    if (l.has(Item::Pad)) {
        MeshBuilder mb;
        box(mb, at(0, -0.1f * s, 0.03f * s), vec3(0.1f, 0.14f, 0.015f) * s,
            mats("pad", pal::CREAM, 0.8f));
        m.add_mesh_node("ticket_pad", r.node[HAND_L], std::move(mb));
    }
    if (l.has(Item::Phone)) {
        MeshBuilder mb;
        box(mb, at(0, -0.1f * s, 0.03f * s), vec3(0.07f, 0.13f, 0.012f) * s,
            mats("phone", pal::INK, 0.3f));
        m.add_mesh_node("phone", r.node[HAND_R], std::move(mb));
    }
}

}  // namespace

// The mesh comes back in head space at normal size, without HEAD_SCALE; head() applies that after
// appending it. A style of None gives an empty mesh.
MeshBuilder hair_mesh(const Rig& r, Hair style, int mat) {
    float s = r.s;
    MeshBuilder mb;
    if (style == Hair::None) return mb;
    // Every style starts from a cap of hair over the crown and the back.
    bevel_box(mb, at(0, 0.245f * s, -0.01f * s), vec3(0.26f, 0.08f, 0.27f) * s, 0.035f * s, mat);
    box(mb, at(0, 0.17f * s, -0.1f * s), vec3(0.25f, 0.17f, 0.08f) * s, mat);
    // Short and Grey add nothing to the cap, so they share one shape. None has already returned
    // above and is listed only to complete the cases.
    switch (style) {
        case Hair::Short:
        case Hair::Grey:
        case Hair::None:
            break;
        case Hair::Long:
            bevel_box(mb, at(0, 0.08f * s, -0.1f * s), vec3(0.27f, 0.24f, 0.1f) * s, 0.03f * s,
                      mat);
            for (float x : {-1.0f, 1.0f})
                box(mb, at(x * 0.125f * s, 0.13f * s, -0.02f * s), vec3(0.03f, 0.2f, 0.14f) * s,
                    mat);
            break;
        case Hair::Ponytail:
            prism(mb, at(0, 0.02f * s, -0.15f * s) * rot_x(0.35f), 0.03f * s, 0.05f * s, 0.18f * s,
                  6, mat);
            break;
        case Hair::Bun:
            sphere(mb, at(0, 0.3f * s, -0.06f * s), 0.065f * s, 6, 4, mat);
            break;
        case Hair::Curly:
            // Six cubes, 60 degrees apart, on a ring of radius 0.1 * s, each turned to face
            // outward. The ring is set back by 0.02, so the front cube is at z = 0.08 * s and the
            // rear one at -0.12.
            for (int i = 0; i < 6; ++i) {
                float a = PI * 2 * i / 6.0f;
                box(mb,
                    at(0.1f * s * std::sin(a), 0.25f * s, 0.1f * s * std::cos(a) - 0.02f * s) *
                        rot_y(a),
                    vec3(0.09f) * s, mat);
            }
            break;
    }
    return mb;
}

void build_body(Model& m, Mats& mats, const Rig& rig, const Look& look) {
    int skin = mats("skin", look.skin, 0.7f);
    // Only the material name changes with gear; the color comes from the look's top in both cases.
    int top =
        couriers_jacket(look) ? mats("jacket", look.top, 0.85f) : mats("top", look.top, 0.85f);
    int pants = mats("pants", look.pants, 0.85f);
    head(m, mats, rig, look, skin);
    torso(m, mats, rig, look, top, pants);
    limbs(m, mats, rig, look, top, skin, pants);
    held(m, mats, rig, look);
}

}  // namespace model_gen
