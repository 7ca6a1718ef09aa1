// What the yards of the housing estates hold: the children's playground
// with its sandpit, swings and slide in painted steel.
#include <cmath>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/props/prop_kit.h"
#include "tools/model_gen/props/street.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

namespace {

constexpr float PIPE = 0.05f;

// A sandpit of four painted boards round the sand, at `c`.
void sandpit(MeshBuilder& mb, Mats& mats, vec3 c, std::vector<BoxPiece>& solids) {
    const float side = 2.4f, board = 0.12f, high = 0.3f;
    const int wood = mats("sandpit_board", pal::CORAL, 0.8f);
    // The boards along x run the full 2.4 m and those along z are two thicknesses shorter, 2.16 m,
    // so they fit between without overlapping at the corners.
    for (float s : {-1.0f, 1.0f}) {
        box(mb, at(c + vec3(0, high / 2, s * (side - board) / 2)), {side, high, board}, wood);
        box(mb, at(c + vec3(s * (side - board) / 2, high / 2, 0)), {board, high, side - 2 * board},
            wood);
    }
    box(mb, at(c + vec3(0, 0.1f, 0)), {side - 2 * board, 0.2f, side - 2 * board},
        mats("sand", "#e9d59c", 0.95f));
    // One block covers the whole pit up to the board tops at 0.3 m, so the body lies above the
    // visible sand at 0.2 m.
    solids.push_back({c + vec3(0, high / 2, 0), {side, high, side}});
}

// A pair of swings under one bar held by two A-frames, along x at `c`.
void swings(MeshBuilder& mb, Mats& mats, vec3 c, std::vector<BoxPiece>& solids) {
    const float span = 3.0f, top = 2.2f, spread = 0.7f;
    const int steel = mats("swing_steel", pal::TURQ, 0.5f, 0.4f);
    const int chain = mats("swing_chain", "#8a8f96", 0.4f, 0.7f);
    const int seat = mats("swing_seat", pal::SUN, 0.7f);
    for (float s : {-1.0f, 1.0f}) {
        const vec3 apex = c + vec3(s * span / 2, top, 0);
        for (float z : {-spread, spread})
            rod(mb, c + vec3(s * span / 2, 0, z), apex, PIPE, 6, steel);
        // Only the two A-frames are solid, each as a slab 0.2 m thick. The space between them
        // stays open, as the bar, chains and seats add no body.
        solids.push_back({c + vec3(s * span / 2, top / 2, 0), {0.2f, top, 2 * spread}});
    }
    rod(mb, c + vec3(-span / 2, top, 0), c + vec3(span / 2, top, 0), PIPE, 6, steel);
    // Chains hang 0.1 m either side of the bar and spread to 0.2 m at the seat, ending at 0.5 m,
    // level with its top.
    for (float x : {-0.7f, 0.7f}) {
        for (float z : {-0.2f, 0.2f})
            rod(mb, c + vec3(x, top, z * 0.5f), c + vec3(x, 0.5f, z), 0.015f, 4, chain);
        box(mb, at(c + vec3(x, 0.47f, 0)), {0.5f, 0.05f, 0.45f}, seat);
    }
}

// A small tower with a roof and a ladder, its slide running down along +x.
void slide(MeshBuilder& mb, Mats& mats, vec3 c, std::vector<BoxPiece>& solids) {
    const float deck = 1.3f, half = 0.55f;
    const int steel = mats("slide_steel", pal::SKY, 0.5f, 0.4f);
    const int chute = mats("slide_chute", pal::SUN, 0.35f, 0.3f);
    const int roof = mats("slide_roof", pal::CORAL, 0.7f);
    for (float x : {-half, half})
        for (float z : {-half, half})
            rod(mb, c + vec3(x, 0, z), c + vec3(x, deck + 1.0f, z), PIPE, 6, steel);
    box(mb, at(c + vec3(0, deck, 0)), {2 * half + 0.1f, 0.08f, 2 * half + 0.1f}, steel);
    // The eighth of a turn squares the four-sided roof with the deck.
    prism(mb, at(c + vec3(0, deck + 1.0f, 0)) * rot_y(0.7853982f), 0.95f, 0.05f, 0.6f, 4, roof);
    // Four rungs split the climb into fifths, at 0.26, 0.52, 0.78 and 1.04 m; a fifth would land
    // on the deck itself.
    for (int i = 1; i < 5; ++i)
        box(mb, at(c + vec3(-half - 0.05f, deck * i / 5.0f, 0)), {0.06f, 0.05f, 0.7f}, steel);
    // The chute is the hypotenuse of deck height and run: 1.3 and 2.4 give about 2.73 m at 28
    // degrees. Centring it halfway along both and tilting by -angle brings its +x end down to the
    // ground.
    const float run = 2.4f, angle = std::atan2(deck, run);
    const float length = std::hypot(deck, run);
    box(mb, at(c + vec3(half + run / 2, deck / 2 + 0.05f, 0)) * rot_z(-angle),
        {length, 0.06f, 0.6f}, chute);
    for (float z : {-0.3f, 0.3f})
        box(mb, at(c + vec3(half + run / 2, deck / 2 + 0.15f, z)) * rot_z(-angle),
            {length, 0.2f, 0.04f}, chute);
    solids.push_back({c + vec3(0, (deck + 1.0f) / 2, 0), {2 * half, deck + 1.0f, 2 * half}});
    // The pieces carry a centre and a size but no tilt, so the slope is stood in for by a level
    // block half the deck's height, 0.65 m.
    solids.push_back({c + vec3(half + run / 2, deck / 4, 0), {run, deck / 2, 0.6f}});
}

Model playground() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    // The three parts share this list and one mesh, so all must be added before the mesh is moved
    // into its node and the collider is built. Their positions keep them apart; check the slide's
    // reach to x = 3.15 before moving anything.
    std::vector<BoxPiece> solids;
    sandpit(mb, mats, {-2.3f, 0, 0.9f}, solids);
    swings(mb, mats, {1.2f, 0, -1.3f}, solids);
    slide(mb, mats, {0.2f, 0, 1.4f}, solids);
    m.add_mesh_node("playground", -1, std::move(mb));
    solid_collider(m, solids, 8);
    return m;
}

}  // namespace

std::vector<PropMaker> yard_props() {
    return {{"playground", playground}};
}

}  // namespace model_gen
