// Benches, bins, planters, crates, post boxes, bollards, menu boards, cones,
// fairy lights, bike racks, cafe sets, chargers and road-works barriers.
#include "tools/model_gen/props/street.h"

#include <cmath>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/angles.h"
#include "tools/model_gen/fit.h"
#include "tools/model_gen/props/prop_kit.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

namespace {

// The sitter sits at the origin facing +z, so the seat reaches back from it.
Model bench() {
    Model m;
    Mats mats(m);
    int wood = mats("bench_wood", "#c98a4b", 0.8f);
    int iron = mats("bench_iron", pal::INK, 0.5f, 0.5f);
    MeshBuilder mb;
    // Everything below hangs off the shared seat height, so the bench stays matched to the sitting
    // pose if that constant changes.
    float seat = fit::SEAT_HEIGHT;
    // Three planks at z 0.1, -0.05 and -0.2, each 0.12 deep, which leaves 3 cm gaps. Their centres
    // lie half a thickness below the seat height, so the top faces land exactly on it.
    for (int i = 0; i < 3; ++i)
        box(mb, at(0, seat - 0.025f, 0.1f - i * 0.15f), {1.7f, 0.05f, 0.12f}, wood);
    for (int i = 0; i < 2; ++i)
        box(mb, at(0, seat + 0.18f + i * 0.16f, -0.34f) * rot_x(-0.15f), {1.7f, 0.12f, 0.04f},
            wood);
    // The front post ends at seat height, while the rear one runs 0.6 m further up to carry the
    // two back slats. Both are centred at half their length, which puts their feet on y = 0.
    for (float x : {-0.7f, 0.7f}) {
        box(mb, at(x, seat / 2, 0.08f), {0.06f, seat, 0.06f}, iron);
        box(mb, at(x, (seat + 0.6f) / 2, -0.32f), {0.06f, seat + 0.6f, 0.06f}, iron);
        box(mb, at(x, seat - 0.06f, -0.1f), {0.06f, 0.06f, 0.5f}, iron);
    }
    m.add_mesh_node("bench", -1, std::move(mb));
    prop_box_collider(m, {0, 0.4f, -0.12f}, {1.8f, 0.8f, 0.55f});
    return m;
}

Model trash_bin() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    prism(mb, glm::mat4(1), 0.25f, 0.28f, 0.85f, 8, mats("bin_body", pal::TURQ, 0.6f));
    prism(mb, at(0, 0.85f, 0), 0.3f, 0.26f, 0.08f, 8, mats("bin_lid", pal::INK, 0.6f));
    m.add_mesh_node("bin", -1, std::move(mb));
    prop_box_collider(m, {0, 0.45f, 0}, {0.56f, 0.9f, 0.56f});
    return m;
}

// The soil is a thin slab around the planter's top face at y 0.5, showing 1 cm above it. Plants
// are then placed by index in a zigzag, with no randomness, so repeated runs give the same pot.
Model flower_pot() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    bevel_box(mb, at(0, 0.25f, 0), {1.0f, 0.5f, 0.5f}, 0.05f, mats("planter", "#d9855f", 0.8f));
    box(mb, at(0, 0.5f, 0), {0.9f, 0.02f, 0.4f}, mats("soil", "#5a4030", 0.9f));
    const char* petals[] = {pal::CORAL, pal::SUN, "#ff8fb5", pal::CREAM};
    int leaf = mats("leaf", "#5aa06a", 0.8f);
    for (int i = 0; i < 6; ++i) {
        // x runs from -0.36 to 0.365 in six steps, and z flips between -0.08 and 0.08 so that
        // neighbouring leaf balls are staggered.
        float x = -0.36f + i * 0.145f, z = (i % 2) ? 0.08f : -0.08f;
        sphere(mb, at(x, 0.6f, z), 0.1f, 6, 3, leaf);
        // Six flowers share four colours: indices 4 and 5 come back to petal_0 and petal_1. The
        // name and the colour must use the same modulus, or one material name would be asked for
        // with two colours.
        box(mb, at(x, 0.7f, z), {0.09f, 0.09f, 0.09f},
            mats(std::string("petal_") + std::to_string(i % 4), petals[i % 4], 0.7f));
    }
    m.add_mesh_node("flower_pot", -1, std::move(mb));
    prop_box_collider(m, {0, 0.3f, 0}, {1.0f, 0.6f, 0.5f});
    return m;
}

Model crates() {
    Model m;
    Mats mats(m);
    int wood = mats("crate_wood", "#c9a064", 0.85f), dark = mats("crate_slat", "#9a7448", 0.85f);
    MeshBuilder mb;
    // Builds one crate around the given transform. The slats go through the same transform, so
    // they follow the crate's turn; at 0.205 they stand 1 cm proud of the faces at 0.2.
    auto crate = [&](const glm::mat4& where) {
        box(mb, where, {0.5f, 0.4f, 0.4f}, wood);
        box(mb, where * at(0, 0, 0.205f), {0.46f, 0.08f, 0.01f}, dark);
        box(mb, where * at(0, 0, -0.205f), {0.46f, 0.08f, 0.01f}, dark);
    };
    crate(at(-0.27f, 0.2f, 0));
    // The turn swings this crate's corner toward its neighbour: its half width grows from 0.25 to
    // about 0.269, still just short of the 0.27 offset from the middle.
    crate(at(0.27f, 0.2f, 0.03f) * rot_y(0.1f));
    // The lower crates are 0.4 high, so a centre at 0.6 rests this one on them. Its top is then at
    // 0.8, and the apples centred at 0.82 sit 3 cm deep in it with the rest showing.
    crate(at(0.0f, 0.6f, 0.0f) * rot_y(-0.2f));
    // Produce showing at the top.
    for (int i = 0; i < 4; ++i)
        sphere(mb, at(-0.12f + i * 0.08f, 0.82f, 0.0f), 0.05f, 5, 3,
               mats("apples", pal::CORAL, 0.6f));
    m.add_mesh_node("crates", -1, std::move(mb));
    prop_box_collider(m, {0, 0.4f, 0}, {1.05f, 0.8f, 0.45f});
    return m;
}

// The post reaches y 0.9 and the body starts at 0.875, so the two overlap and no gap shows. Slot
// and badge are thin plates whose backs touch the body's front face at z 0.16.
Model mailbox() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    int blue = mats("mailbox_body", "#3f6fc9", 0.5f);
    box(mb, at(0, 0.45f, 0), {0.1f, 0.9f, 0.1f}, mats("mailbox_post", pal::INK, 0.5f));
    bevel_box(mb, at(0, 1.15f, 0), {0.45f, 0.55f, 0.32f}, 0.06f, blue);
    box(mb, at(0, 1.3f, 0.165f), {0.28f, 0.03f, 0.01f}, mats("mailbox_slot", pal::INK, 0.5f));
    box(mb, at(0, 1.1f, 0.165f), {0.14f, 0.1f, 0.01f}, mats("mailbox_badge", pal::SUN, 0.5f));
    m.add_mesh_node("mailbox", -1, std::move(mb));
    prop_box_collider(m, {0, 0.72f, 0}, {0.45f, 1.45f, 0.32f});
    return m;
}

Model bollard() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    prism(mb, glm::mat4(1), 0.1f, 0.09f, 0.85f, 8, mats("bollard", pal::INK, 0.5f, 0.3f));
    // The band has to be wider than the shaft to be seen: the shaft has narrowed to about 0.092
    // here, so the band stands out by nearly a centimetre.
    prism(mb, at(0, 0.65f, 0), 0.101f, 0.098f, 0.08f, 8, mats("bollard_band", pal::CREAM, 0.5f));
    // The ball has the shaft's top radius and is centred on its end, which makes a rounded cap
    // reaching 0.94, the height of the collider.
    sphere(mb, at(0, 0.85f, 0), 0.09f, 8, 3, mats("bollard", pal::INK, 0.5f, 0.3f));
    m.add_mesh_node("bollard", -1, std::move(mb));
    prop_box_collider(m, {0, 0.47f, 0}, {0.2f, 0.94f, 0.2f});
    return m;
}

Model menu_board() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    int wood = mats("board_frame", "#9a6a3e", 0.8f), chalk = mats("chalkboard", "#2d3a34", 0.9f);
    for (float side : {-1.0f, 1.0f}) {
        glm::mat4 leg = at(0, 0.5f, side * 0.14f) * rot_x(side * 0.28f);
        box(mb, leg, {0.62f, 1.0f, 0.03f}, wood);
        // Board and writing are placed in the panel's own space, so they stay flat on it whatever
        // its tilt. Multiplying the offset by side puts them on the outer face, with the writing a
        // few millimetres further out than the board.
        box(mb, leg * at(0, 0.05f, side * 0.017f), {0.52f, 0.74f, 0.005f}, chalk);
        // Odd rows are shifted by 0.06 and are 0.1 shorter, which makes the four strokes read as
        // uneven lines of text.
        for (int i = 0; i < 4; ++i)
            box(mb, leg * at(-0.05f + (i % 2) * 0.06f, 0.28f - i * 0.15f, side * 0.021f),
                {0.32f - (i % 2) * 0.1f, 0.03f, 0.004f}, mats("chalk", pal::CREAM, 0.9f));
    }
    m.add_mesh_node("menu_board", -1, std::move(mb));
    prop_box_collider(m, {0, 0.5f, 0}, {0.62f, 1.0f, 0.6f});
    return m;
}

Model traffic_cone() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    int orange = mats("cone_orange", "#f07a3a", 0.6f), white = mats("cone_white", "#ffffff", 0.6f);
    box(mb, at(0, 0.02f, 0), {0.4f, 0.04f, 0.4f}, orange);
    // Each section starts at the height and radius where the one below ends: 0.04 + 0.16 = 0.2,
    // then 0.34, then the tip at 0.7. Changing one height or radius means changing the sections
    // above it too.
    prism(mb, at(0, 0.04f, 0), 0.16f, 0.13f, 0.16f, 8, orange);
    prism(mb, at(0, 0.2f, 0), 0.13f, 0.1f, 0.14f, 8, white);
    prism(mb, at(0, 0.34f, 0), 0.1f, 0.0f, 0.36f, 8, orange);
    m.add_mesh_node("cone", -1, std::move(mb));
    prop_box_collider(m, {0, 0.35f, 0}, {0.4f, 0.7f, 0.4f});
    return m;
}

Model string_lights() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    int pole = mats("pole", pal::INK, 0.5f, 0.4f);
    int bulb = mats.glow("EMIT_lamp", "#fff0c8");
    constexpr float HALF = 3.0f, TOP = 3.2f;
    for (float x : {-HALF, HALF})
        prism(mb, at(x, 0, 0), 0.05f, 0.04f, TOP, 6, pole);
    vec3 prev{-HALF, TOP, 0};
    // Draws the wire as twelve straight rods, each starting where the last one ended.
    for (int i = 1; i <= 12; ++i) {
        float x = -HALF + 2 * HALF * i / 12.0f;
        // A parabola that is zero at both poles, so the wire meets their tops, and deepest in the
        // middle: at x = 0 the sag is 0.45 and the wire hangs at 2.75; at x = 1.5 the sag is
        // 0.3375.
        float sag = 0.45f * (1 - (x / HALF) * (x / HALF));
        vec3 p{x, TOP - sag, 0};
        rod(mb, prev, p, 0.008f, 3, pole);
        // The last point is the far pole's top and gets no bulb. The near pole has none either,
        // since the loop starts at 1, so eleven bulbs hang between them.
        if (i < 12) sphere(mb, at(p + vec3(0, -0.07f, 0)), 0.05f, 5, 3, bulb);
        prev = p;
    }
    m.add_mesh_node("string_lights", -1, std::move(mb));
    // One light stands in for the whole string. At 2.6 it is just under the lowest bulb, whose
    // centre is at 2.68.
    m.add_light("lamp", -1, {0, TOP - 0.6f, 0},
                {.color = hex("#ffd690"), .intensity = 0.8f, .range = 7.0f});
    prop_box_collider(m, {-HALF, TOP / 2, 0}, {0.12f, TOP, 0.12f});
    return m;
}

Model bike_rack() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    int steel = mats("rack_steel", "#9aa3a8", 0.35f, 0.7f);
    // Four hoops at x -0.9, -0.3, 0.3 and 0.9, each made of two uprights and a crossbar that share
    // their end points.
    for (int i = 0; i < 4; ++i) {
        float x = -0.9f + i * 0.6f;
        vec3 a{x, 0, -0.3f}, b{x, 0.75f, -0.3f}, c{x, 0.75f, 0.3f}, d{x, 0, 0.3f};
        rod(mb, a, b, 0.025f, 5, steel);
        rod(mb, b, c, 0.025f, 5, steel);
        rod(mb, c, d, 0.025f, 5, steel);
    }
    m.add_mesh_node("bike_rack", -1, std::move(mb));
    // A single box spans all the hoops, so the spaces between them are solid to collisions.
    prop_box_collider(m, {0, 0.38f, 0}, {1.9f, 0.76f, 0.66f});
    return m;
}

// A round table with chairs; the first chair is where the mentor sits,
// 0.75 m to the table's -x, facing +z.
Model cafe_set(bool turq) {
    Model m;
    Mats mats(m);
    // Both variants use the same material names with different colours. They cannot clash, because
    // each call fills its own Model.
    int top = turq ? mats("cafe_table", pal::TURQ, 0.5f) : mats("cafe_table", pal::CREAM, 0.5f);
    int metal = mats("cafe_metal", pal::INK, 0.5f, 0.5f);
    int seat = turq ? mats("cafe_chair", pal::CREAM, 0.6f) : mats("cafe_chair", pal::CORAL, 0.6f);
    MeshBuilder mb;
    prism(mb, at(0, 0.72f, 0), 0.4f, 0.4f, 0.04f, 10, top);
    prism(mb, glm::mat4(1), 0.04f, 0.04f, 0.72f, 6, metal);
    prism(mb, glm::mat4(1), 0.25f, 0.2f, 0.03f, 8, metal);
    // Builds a chair whose sitter is at the local origin facing +z, with the back behind at z
    // -0.3. The seat's top face is at the shared seat height, as on the bench.
    auto chair = [&](const glm::mat4& where) {
        float h = fit::SEAT_HEIGHT;
        box(mb, where * at(0, h - 0.025f, -0.08f), {0.42f, 0.05f, 0.42f}, seat);
        box(mb, where * at(0, h + 0.25f, -0.3f), {0.42f, 0.45f, 0.04f}, seat);
        for (float x : {-0.18f, 0.18f})
            for (float z : {-0.26f, 0.1f})
                box(mb, where * at(x, h / 2, z), {0.03f, h, 0.03f}, metal);
    };
    // The "seat" points in street_props repeat this position, so the chair and those points must
    // move together.
    chair(at(-0.75f, 0, 0));
    // Half a turn makes this chair face -z, back toward the table.
    chair(at(0.0f, 0, 0.78f) * rot_y(PI));
    if (!turq) {
        prism(mb, glm::mat4(1), 0.02f, 0.02f, 2.3f, 5, metal);
        int cloth = mats("parasol", pal::CORAL, 0.8f),
            stripe = mats("parasol_stripe", pal::CREAM, 0.8f);
        // Eight 45 degree wedges run from the peak at 2.4 down to a rim of radius 1.3 at 2.0. An
        // even count keeps the two colours alternating where the last wedge meets the first.
        for (int i = 0; i < 8; ++i) {
            float a0 = PI * 2 * i / 8, a1 = PI * 2 * (i + 1) / 8;
            vec3 p0{1.3f * std::sin(a0), 2.0f, 1.3f * std::cos(a0)},
                p1{1.3f * std::sin(a1), 2.0f, 1.3f * std::cos(a1)};
            mb.tri({0, 2.4f, 0}, p0, p1, i % 2 ? cloth : stripe);
            // The same wedge with its corners in reverse order, so that the thin canopy also has a
            // face toward people sitting under it.
            mb.tri({0, 2.4f, 0}, p1, p0, i % 2 ? cloth : stripe);
        }
    }
    m.add_mesh_node(turq ? "cafe_set_turq" : "cafe_set", -1, std::move(mb));
    // The body covers the table alone. The nearer edge of the first chair's seat is at x -0.54,
    // outside the box, which ends at -0.425.
    prop_box_collider(m, {0, 0.4f, 0}, {0.85f, 0.8f, 0.85f});
    return m;
}

// The charger: a post with a lit screen and a plug on a coiled cable.
Model charger_station() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    bevel_box(mb, at(0, 0.7f, 0), {0.4f, 1.4f, 0.3f}, 0.05f,
              mats("charger_body", pal::CREAM, 0.5f));
    box(mb, at(0, 1.42f, 0), {0.44f, 0.06f, 0.34f}, mats("charger_cap", pal::TURQ, 0.5f));
    // Nearly all of this box is buried in the post. It is narrower than the body and pushed
    // forward, so only its front centimetre shows, as a strip across the face.
    box(mb, at(0, 0.85f, 0.02f), {0.3f, 0.04f, 0.28f}, mats("charger_band", pal::TURQ, 0.5f));
    box(mb, at(0.23f, 0.6f, 0.0f), {0.06f, 0.12f, 0.12f}, mats("charger_plug", pal::INK, 0.5f));
    torus(mb, at(0.26f, 0.45f, 0) * rot_z(PI / 2), 0.12f, 0.015f, 8, 3,
          mats("charger_plug", pal::INK, 0.5f));
    m.add_mesh_node("charger", -1, std::move(mb));
    // Screen and pad get their own meshes and nodes, which keeps the glowing parts separate from
    // the post.
    MeshBuilder screen;
    box(screen, at(0, 1.15f, 0.151f), {0.28f, 0.2f, 0.01f}, mats.glow("EMIT_screen", "#38e0d0"));
    m.add_mesh_node("screen", -1, std::move(screen));
    MeshBuilder pad;
    // The pad's centre, z 0.9, is also the "charger" point in street_props; keep the two equal.
    box(pad, at(0, 0.01f, 0.9f), {1.2f, 0.02f, 1.2f}, mats.glow("EMIT_pad", "#2a9f96"));
    m.add_mesh_node("pad", -1, std::move(pad));
    prop_box_collider(m, {0, 0.72f, 0}, {0.44f, 1.44f, 0.34f});
    return m;
}

// A striped barrier 2 m long with a warning lamp.
Model barrier_works() {
    Model m;
    Mats mats(m);
    MeshBuilder mb;
    int red = mats("barrier_red", "#e04a3a", 0.6f), white = mats("barrier_white", "#ffffff", 0.6f);
    // Eight boards of 0.25 m, centred from -0.875 to 0.875, meet edge to edge and fill exactly -1
    // to 1.
    for (int i = 0; i < 8; ++i)
        box(mb, at(-0.875f + i * 0.25f, 0.85f, 0), {0.25f, 0.22f, 0.05f}, i % 2 ? red : white);
    int foot = mats("barrier_foot", pal::INK, 0.6f);
    for (float x : {-0.85f, 0.85f}) {
        box(mb, at(x, 0.42f, 0), {0.06f, 0.84f, 0.06f}, foot);
        box(mb, at(x, 0.04f, 0), {0.12f, 0.08f, 0.6f}, foot);
    }
    // A small bracket standing on the boards' top edge at 0.96. It reaches 1.12, into the lamp
    // ball centred at 1.16, so the lamp does not float.
    box(mb, at(-0.85f, 1.04f, 0), {0.1f, 0.16f, 0.08f}, foot);
    m.add_mesh_node("barrier", -1, std::move(mb));
    MeshBuilder lamp;
    sphere(lamp, at(-0.85f, 1.16f, 0), 0.07f, 6, 3, mats.glow("EMIT_warn", "#ffb030"));
    m.add_mesh_node("warn_lamp", -1, std::move(lamp));
    prop_box_collider(m, {0, 0.5f, 0}, {1.9f, 1.0f, 0.3f});
    return m;
}

}  // namespace

// Pairs each id with a function that is not run until make_props calls it. The ids go into the
// catalogue, and the lambdas fix the colour variant because a maker takes no arguments. Points are
// in the model's own space and have to follow the geometry built above.
std::vector<PropMaker> street_props() {
    return {
        {"bench", bench, {{"seat", {{0, 0, 0}, 0}}}},
        {"trash_bin", trash_bin},
        {"flower_pot", flower_pot},
        {"crates", crates},
        {"mailbox", mailbox},
        {"bollard", bollard},
        {"menu_board", menu_board},
        {"traffic_cone", traffic_cone},
        {"string_lights", string_lights},
        {"bike_rack", bike_rack},
        {"cafe_set", [] { return cafe_set(false); }, {{"seat", {{-0.75f, 0, 0}, 0}}}},
        {"cafe_set_turq", [] { return cafe_set(true); }, {{"seat", {{-0.75f, 0, 0}, 0}}}},
        {"charger_station", charger_station, {{"charger", {{0, 0, 0.9f}, 0}}}},
        {"barrier_works", barrier_works},
    };
}

}  // namespace model_gen
