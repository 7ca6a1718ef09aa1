/*
 * Builds the small pictures that hang on shop signs, each a thin relief around the origin that
 * faces +z and reaches roughly 0.6 to each side. A caller asks sign_icon for a picture by name,
 * then scales and places the returned mesh itself. The drawing functions stack flat shapes, with a
 * glowing material for the main shape and mostly plain ones for details, which are set forward or
 * made thicker so they show. Material numbers come from the caller's Mats, so the mesh belongs in
 * the model that Mats serves.
 */
#include "tools/model_gen/buildings/signs.h"

#include <cmath>
#include <vector>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/angles.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec2;
using glm::vec3;

namespace {

// The common thickness of the flat shapes. A box this deep, centred on z = 0, has its front at
// 0.04, and details have to reach past that to be seen.
constexpr float DEPTH = 0.08f;

// Returns n + 1 points, both ends included, so n must be at least 1. A half circle comes back
// open: arc(0.55, 0, PI, 8) runs from (0.55, 0) over the top to (-0.55, 0) in 9 points, and the
// straight side is left to the outline's closing edge.
std::vector<vec2> arc(float r, float a0, float a1, int n, vec2 c = {0, 0}) {
    std::vector<vec2> p;
    for (int i = 0; i <= n; ++i) {
        // The product with i is already a float when it is divided by n, so no step is lost to
        // whole-number division.
        float a = a0 + (a1 - a0) * i / n;
        p.push_back(c + vec2(r * std::cos(a), r * std::sin(a)));
    }
    return p;
}

// A flat disc facing +z.
void disc(MeshBuilder& mb, vec3 c, float r, int sides, int mat, float depth = DEPTH) {
    // A prism grows from its base along y. The turn about x points it along z, and starting half a
    // depth back centres it on c.
    prism(mb, at(c - vec3(0, 0, depth / 2)) * rot_x(PI / 2), r, r, depth, sides, mat);
}

void pizza(MeshBuilder& mb, Mats& mats) {
    int cheese = mats.glow("EMIT_sign_pizza", "#f6c945");
    int crust = mats.glow("EMIT_sign_pizza_crust", "#e0a050");
    const vec2 slice[] = {{0, -0.55f}, {0.5f, 0.4f}, {-0.5f, 0.4f}};
    extrude(mb, glm::mat4(1), slice, DEPTH, cheese);
    // The crust overlaps the top of the slice a little and is half as deep again, so it stands out
    // in front.
    box(mb, at(0, 0.47f, 0), {1.1f, 0.16f, DEPTH * 1.5f}, crust);
    int pep = mats("pepperoni", pal::CORAL, 0.6f);
    for (vec2 p : {vec2(-0.15f, 0.2f), vec2(0.17f, 0.15f), vec2(0.0f, -0.15f)})
        disc(mb, {p.x, p.y, DEPTH / 2 + 0.01f}, 0.08f, 6, pep, 0.02f);
}

void burger(MeshBuilder& mb, Mats& mats) {
    int bun = mats.glow("EMIT_sign_burger", "#e9a04a");
    std::vector<vec2> top = arc(0.55f, 0, PI, 8, {0, 0.05f});
    extrude(mb, glm::mat4(1), top, DEPTH, bun);
    // The layers differ in depth as well as width. Lettuce and patty overlap by 0.01 in height,
    // and their unequal depths keep the two fronts from lying in one plane and flickering.
    box(mb, at(0, -0.02f, 0), {1.2f, 0.1f, DEPTH * 1.2f}, mats("lettuce", "#7cc46a", 0.7f));
    box(mb, at(0, -0.13f, 0), {1.1f, 0.14f, DEPTH * 1.3f}, mats("patty", "#6b3f2a", 0.8f));
    box(mb, at(0, -0.24f, 0), {1.12f, 0.06f, DEPTH * 1.1f}, mats("cheese", pal::SUN, 0.6f));
    bevel_box(mb, at(0, -0.36f, 0), {1.1f, 0.16f, DEPTH}, 0.04f, bun);
}

void sushi(MeshBuilder& mb, Mats& mats) {
    disc(mb, {0, 0, 0}, 0.5f, 10, mats("nori", pal::INK, 0.7f));
    // Equal depths with centres 0.02 apart put the three fronts at 0.04, 0.06 and 0.08, so each
    // smaller disc shows inside the larger one.
    disc(mb, {0, 0, 0.02f}, 0.42f, 10, mats.glow("EMIT_sign_sushi", "#fbf3e2"));
    disc(mb, {0, 0, 0.04f}, 0.18f, 6, mats("salmon", "#f08a6a", 0.6f));
}

void coffee(MeshBuilder& mb, Mats& mats) {
    int cup = mats.glow("EMIT_sign_coffee", "#fbf3e2");
    const vec2 body[] = {{-0.35f, 0.25f}, {0.35f, 0.25f}, {0.28f, -0.4f}, {-0.28f, -0.4f}};
    extrude(mb, glm::mat4(1), body, DEPTH, cup);
    // Turned to face the viewer, the ring reaches left into the cup, so only its outer part shows
    // as a handle.
    torus(mb, at(0.4f, -0.05f, 0) * rot_x(PI / 2), 0.13f, 0.035f, 8, 3, cup);
    box(mb, at(0, 0.22f, DEPTH / 2 + 0.005f), {0.6f, 0.06f, 0.01f},
        mats("coffee", "#6b3f2a", 0.6f));
    for (int i = 0; i < 3; ++i)
        box(mb, at(-0.18f + i * 0.18f, 0.45f + 0.04f * (i % 2), 0) * rot_z(0.3f * (i % 2 ? 1 : -1)),
            {0.05f, 0.22f, 0.03f}, cup);
}

void cake(MeshBuilder& mb, Mats& mats) {
    int sponge = mats.glow("EMIT_sign_cake", "#f7a8c4");
    box(mb, at(0, -0.25f, 0), {1.0f, 0.3f, DEPTH}, sponge);
    box(mb, at(0, 0.02f, 0), {0.75f, 0.26f, DEPTH}, sponge);
    // The cream is slightly wider than the sponge and 0.005 further forward; at equal size and
    // depth it would be lost in the sponge's face.
    box(mb, at(0, -0.1f, 0.005f), {1.02f, 0.05f, DEPTH}, mats("cream_layer", pal::CREAM, 0.6f));
    box(mb, at(0, 0.16f, 0.005f), {0.77f, 0.05f, DEPTH}, mats("cream_layer", pal::CREAM, 0.6f));
    disc(mb, {0, 0.3f, 0}, 0.1f, 8, mats("cherry", "#d83a4a", 0.4f));
}

void ramen(MeshBuilder& mb, Mats& mats) {
    // Angles from PI to 2 PI give the lower half of the circle, so the flat side is on top, where
    // the rim covers it.
    std::vector<vec2> bowl = arc(0.55f, PI, 2 * PI, 8, {0, 0.05f});
    extrude(mb, glm::mat4(1), bowl, DEPTH, mats.glow("EMIT_sign_ramen", "#ff6f9d"));
    box(mb, at(0, 0.08f, 0), {1.15f, 0.06f, DEPTH}, mats("bowl_rim", pal::CREAM, 0.6f));
    int stick = mats("chopsticks", "#c98a4b", 0.7f);
    for (float x : {0.05f, 0.2f})
        box(mb, at(x, 0.35f, 0.01f) * rot_z(-0.5f), {0.05f, 0.7f, 0.03f}, stick);
}

void pelmeni(MeshBuilder& mb, Mats& mats) {
    int dough = mats.glow("EMIT_sign_pelmeni", "#fff0c8");
    for (int i = 0; i < 3; ++i) {
        // Centres 0.38 apart with a radius of 0.26 make neighbours overlap, and the middle one
        // sits 0.12 higher.
        std::vector<vec2> d = arc(0.26f, 0, PI, 6, {-0.38f + i * 0.38f, -0.1f + 0.12f * (i % 2)});
        extrude(mb, glm::mat4(1), d, DEPTH, dough);
    }
    box(mb, at(0, -0.22f, 0), {1.2f, 0.06f, DEPTH}, mats("plate", pal::SKY, 0.6f));
}

void bliny(MeshBuilder& mb, Mats& mats) {
    int pancake = mats.glow("EMIT_sign_bliny", "#f6c945");
    // A step of 0.13 for pancakes 0.1 thick leaves gaps of 0.03. They all glow alike, so without
    // the gaps they would merge into one block.
    for (int i = 0; i < 4; ++i)
        box(mb, at(0, -0.3f + i * 0.13f, 0), {1.1f - i * 0.05f, 0.1f, DEPTH}, pancake);
    disc(mb, {0.1f, 0.3f, 0}, 0.09f, 6, mats("berry", "#d83a4a", 0.4f));
    box(mb, at(-0.05f, 0.22f, 0.01f), {0.5f, 0.06f, DEPTH}, mats("sour_cream", pal::CREAM, 0.6f));
}

void burrito(MeshBuilder& mb, Mats& mats) {
    int wrap = mats.glow("EMIT_sign_burrito", "#f0c070");
    // Leaning 0.9 radians to the right, the roll ends near (0.33, 0.32), which is where the
    // filling is put. It is round, so it reaches much further back and forward than DEPTH.
    prism(mb, at(-0.45f, -0.3f, 0) * rot_z(-0.9f), 0.2f, 0.22f, 1.0f, 8, wrap);
    box(mb, at(0.32f, 0.28f, 0.08f), {0.18f, 0.18f, 0.05f}, mats("filling", "#7cc46a", 0.7f));
}

void fish(MeshBuilder& mb, Mats& mats) {
    // The nose is at -x. The outline narrows to 0.05 either side of the middle at x = 0.45, then
    // widens again into the tail.
    const vec2 outline[] = {{-0.6f, 0},      {-0.3f, 0.25f}, {0.2f, 0.25f},
                            {0.45f, 0.05f},  {0.65f, 0.25f}, {0.65f, -0.25f},
                            {0.45f, -0.05f}, {0.2f, -0.25f}, {-0.3f, -0.25f}};
    extrude(mb, glm::mat4(1), outline, DEPTH, mats.glow("EMIT_neon_teal", "#38e0d0"));
    disc(mb, {-0.35f, 0.06f, 0.01f}, 0.05f, 5, mats("fish_eye", pal::INK, 0.5f));
}

void shawarma(MeshBuilder& mb, Mats& mats) {
    prism(mb, at(0, -0.5f, 0), 0.12f, 0.32f, 0.9f, 8, mats.glow("EMIT_sign_shawarma", "#f0a050"));
    box(mb, at(0, 0.42f, 0), {0.7f, 0.06f, DEPTH}, mats("wrapper", pal::CREAM, 0.6f));
}

void wrench(MeshBuilder& mb, Mats& mats) {
    int lit = mats.glow("EMIT_neon_teal", "#38e0d0");
    box(mb, at(0, 0, 0) * rot_z(0.785f), {0.16f, 0.9f, DEPTH}, lit);
    torus(mb, at(0.33f, 0.33f, 0) * rot_x(PI / 2), 0.14f, 0.05f, 8, 3, lit);
    disc(mb, {-0.33f, -0.33f, 0}, 0.12f, 6, lit);
}

void bag(MeshBuilder& mb, Mats& mats) {
    int lit = mats.glow("EMIT_neon_teal", "#38e0d0");
    bevel_box(mb, at(0, -0.1f, 0), {0.8f, 0.7f, DEPTH}, 0.06f, lit);
    // The ring's centre is just above the bag's top edge at 0.25, so its lower part sinks into the
    // bag and the rest reads as a handle.
    torus(mb, at(0, 0.3f, 0) * rot_x(PI / 2), 0.2f, 0.04f, 8, 3, lit);
    box(mb, at(0, -0.1f, DEPTH / 2 + 0.005f), {0.3f, 0.3f, 0.01f},
        mats("bag_badge", pal::CREAM, 0.6f));
}

void star(MeshBuilder& mb, Mats& mats) {
    std::vector<vec2> p;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, alternate between radius 0.5 and 0.22. The first is at PI
        // / 2, so one point of the star is straight up.
        float a = PI / 2 + PI * i / 5, r = i % 2 ? 0.22f : 0.5f;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    extrude(mb, glm::mat4(1), p, DEPTH, mats.glow("EMIT_neon_pink", "#ff6f9d"));
}

}  // namespace

// Names must match exactly. An unknown or empty one gives the star and no error, so a misspelt
// icon shows up only in the picture, and a new icon needs its own branch here.
MeshBuilder sign_icon(Mats& mats, const std::string& icon) {
    MeshBuilder mb;
    if (icon == "pizza")
        pizza(mb, mats);
    else if (icon == "burger")
        burger(mb, mats);
    else if (icon == "sushi")
        sushi(mb, mats);
    else if (icon == "coffee")
        coffee(mb, mats);
    else if (icon == "cake")
        cake(mb, mats);
    else if (icon == "ramen")
        ramen(mb, mats);
    else if (icon == "pelmeni")
        pelmeni(mb, mats);
    else if (icon == "bliny")
        bliny(mb, mats);
    else if (icon == "burrito")
        burrito(mb, mats);
    else if (icon == "fish")
        fish(mb, mats);
    else if (icon == "shawarma")
        shawarma(mb, mats);
    else if (icon == "wrench")
        wrench(mb, mats);
    else if (icon == "bag")
        bag(mb, mats);
    else
        star(mb, mats);
    return mb;
}

}  // namespace model_gen
