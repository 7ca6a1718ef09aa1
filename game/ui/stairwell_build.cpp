// The cut-open stairwell: walls, the building in section around it, the
// flights with their rails, landings, windows, and on every floor a lamp,
// the floor's number and two apartment doors.
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/section_materials.h"
#include "engine/scene/label3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/offscreen_view3d.h"
#include "game/ui/stairwell_dims.h"
#include "game/ui/stairwell_view.h"
#include "game/ui/text_format.h"

namespace game {

namespace {

using namespace stairwell;

constexpr const char* DOORS[] = {"#6b3a2e", "#4d5a3c", "#7a5b3a", "#3e4a5c", "#8a3f35", "#5c4636"};
constexpr const char* WALL_PAINTS[] = {"#4f8a7e", "#5f86a8", "#7c9a5a"};
constexpr int FLOOR_NUMBER_FONT = 115;
constexpr int DOOR_NUMBER_FONT = 48;
constexpr float BULB_R = 0.07f;
// The slab under a flight, and how far its middle lies under the flight's
// line (the steps' outer corners): the steps reach 0.35 m below that line.
constexpr float SLAB_THICK = 0.32f, SLAB_BELOW = 0.21f;

glm::vec3 well_hex(const char* h) {
    return glm::vec3(eng::color_from_hex(h));
}

}  // namespace

// Builds one storey of stairs more than the climb uses: with 3 floors the flights end at y = 9,
// while the target landing lies at y = 6. Parts that must hide above the courier take a _cutaway()
// material, whose cut height _place() moves along; those from _flat() take no cut height.
void Stairwell3D::_build_stairs() {
    eng::Node3D& w = *view_;
    const int top = floors;
    const glm::vec3 paint = well_hex(WALL_PAINTS[floors % 3]);
    auto concrete = _cutaway(well_hex("#b8b0a3"));
    auto slab = _cutaway(well_hex("#a39b8f"));
    auto edge = _cutaway(well_hex("#57504a"));
    auto metal = _cutaway(well_hex("#39434a"), 0.5f, 0.4f);
    auto wood = _cutaway(well_hex("#7b4a2b"), 0.55f);
    auto tile = _cutaway(well_hex("#c4ae8c"), 0.7f);
    auto wall = eng::make_dado_wall_material(paint);
    auto section = eng::make_section_material(true);

    // One storey and 1 m of wall above the topmost landing's level, less the 0.3 m by which the
    // walls start below zero: 3 floors give 13 m, from -0.3 to 12.7.
    const float tall = static_cast<float>(top + 1) * H + 1.0f;
    boxes_.add(w, {2 * XW + 0.4f, tall, 0.2f}, {0, tall / 2 - 0.3f, -ZW - 0.1f}, wall);
    for (float s : {-1.0f, 1.0f}) {
        boxes_.add(w, {0.2f, tall, 2 * ZW + 0.2f}, {s * (XW + 0.1f), tall / 2 - 0.3f, -0.1f}, wall);
        // The inner face, at XW + 0.2, meets the outer face of the side wall, and the block goes
        // down to y = -8.
        boxes_.add(w, {12, tall + 8, 2 * ZW + 0.2f}, {s * (XW + 6.2f), tall / 2 - 4, -0.1f},
                   section);
    }
    boxes_.add(w, {2 * XW + 0.4f, 6, 2 * ZW + 0.2f}, {0, -3.3f, -0.1f}, section);
    boxes_.add(w, {2 * XW, 0.3f, 2 * ZW}, {0, -0.15f, 0}, tile);

    const float a = flight_slope(), slope_len = flight_length();
    for (int k = 0; k < top; ++k) {
        const float y = static_cast<float>(k) * H;
        for (int i = 0; i < STEPS; ++i) {
            const float fi = static_cast<float>(i);
            const glm::vec3 step{RUN, RISE + 0.16f, W};
            // Heights of the tread tops. The eighth step ends at y + 1.5 in front and y + 3
            // behind, flush with the landings there.
            const float t1 = y + (fi + 1) * RISE, t2 = y + H / 2 + (fi + 1) * RISE;
            boxes_.add(w, step, {-L / 2 + (fi + 0.5f) * RUN, t1 - step.y / 2, ZF}, concrete);
            boxes_.add(w, {0.05f, 0.03f, W}, {-L / 2 + fi * RUN + 0.02f, t1 - 0.012f, ZF}, edge);
            boxes_.add(w, {0.025f, 0.9f, 0.025f},
                       {-L / 2 + (fi + 0.5f) * RUN, t1 + 0.45f, GAP / 2 + 0.04f}, metal);
            // The back flight is the front one mirrored in x and z, starting half a storey higher.
            boxes_.add(w, step, {L / 2 - (fi + 0.5f) * RUN, t2 - step.y / 2, ZB}, concrete);
            boxes_.add(w, {0.05f, 0.03f, W}, {L / 2 - fi * RUN - 0.02f, t2 - 0.012f, ZB}, edge);
            boxes_.add(w, {0.025f, 0.9f, 0.025f},
                       {L / 2 - (fi + 0.5f) * RUN, t2 + 0.45f, -GAP / 2 - 0.04f}, metal);
        }
        // Thick enough to take in the bottoms of the steps: from below a
        // flight shows one flat concrete underside, not the steps' teeth.
        boxes_.add(w, {slope_len, SLAB_THICK, W}, {0, y + H / 4 - SLAB_BELOW, ZF}, slab, a);
        // The back flight climbs towards -x, hence the opposite tilt.
        boxes_.add(w, {slope_len, SLAB_THICK, W}, {0, y + 3 * H / 4 - SLAB_BELOW, ZB}, slab, -a);
        // At x = 0 the line over the tread centres is RISE / 2 above the flight's middle height.
        // The balusters end 0.9 m over that line, so 0.92 m puts the rail on their tops.
        boxes_.add(w, {slope_len, 0.055f, 0.07f},
                   {0, y + H / 4 + RISE / 2 + 0.92f, GAP / 2 + 0.04f}, wood, a);
        boxes_.add(w, {slope_len, 0.055f, 0.07f},
                   {0, y + 3 * H / 4 + RISE / 2 + 0.92f, -GAP / 2 - 0.04f}, wood, -a);
        // Both rails reach this height at x = L / 2, so this piece joins them across the well.
        boxes_.add(w, {0.07f, 0.06f, GAP + 0.14f}, {L / 2 + 0.02f, y + H / 2 + 0.92f + RISE / 2, 0},
                   wood);
        boxes_.add(w, {D, 0.22f, 2 * ZW}, {L / 2 + D / 2, y + H / 2 - 0.11f, 0}, tile);
        _window({L / 2 + D / 2, y + H / 2 + 1.35f, -ZW + 0.005f});
    }
    // Starts at 1 because the ground floor already has its tile over the whole shaft.
    for (int k = 1; k <= top; ++k)
        boxes_.add(w, {D, 0.22f, 2 * ZW}, {-L / 2 - D / 2, static_cast<float>(k) * H - 0.11f, 0},
                   tile);

    auto bulb_glow = _flat(well_hex("#fff2c8"), true);
    // One mesh serves the bulbs of all floors.
    auto bulb = eng::make_sphere(BULB_R, 2 * BULB_R, 12, 6, bulb_glow);
    auto mat = _cutaway(well_hex("#4a3b33"));
    auto red_mat = _cutaway(well_hex("#8a3a30"));
    const float landing_x = -L / 2 - D / 2;
    // One turn more than the flights: the landing at the top of the last flight is furnished too,
    // and its number is floors + 1.
    for (int k = 0; k <= top; ++k) {
        const float y = static_cast<float>(k) * H;
        const int fl = k + 1;
        _label(w, text_format("%d", fl), FLOOR_NUMBER_FONT, paint * 0.55f,
               {landing_x, y + 2.45f, -ZW + 0.01f}, 0.0f);
        auto* b = w.add<eng::MeshInstance3D>("Bulb", bulb);
        b->set_position({landing_x, y + 2.72f, -0.55f});
        b->set_cast_shadow(false);
        if (k == 0) {
            _ground_floor();
            continue;
        }
        // Each floor takes two neighbouring colours, so the pairs repeat after three floors. The
        // number falls within 4k + 1 to 4k + 3 and so differs on every floor: k = 1 gives 6, k = 2
        // gives 11.
        eng::Node3D* hinge =
            _door({landing_x, y, -ZW}, 0.0f, well_hex(DOORS[(2 * k) % 6]), 4 * k + 1 + k % 3);
        _door({-XW, y, ZF - 0.1f}, glm::half_pi<float>(), well_hex(DOORS[(2 * k + 1) % 6]), 0);
        const bool target = fl == floors;
        eng::MeshInstance3D* m = boxes_.add(
            w, {0.8f, 0.02f, 0.5f}, {landing_x, y + 0.01f, -ZW + 0.3f}, target ? red_mat : mat);
        if (target) {
            door_hinge_ = hinge;
            target_mat_ = m;
            // front() needs a label under the hinge. There is one because this door's number is
            // above zero; _door() adds none for 0.
            target_number_ = eng::find_all_of_type<eng::Label3D>(*hinge).front();
        }
    }
}

// Builds a door standing on `at` and returns its hinge node. Leaf, knob and number plate hang on
// the hinge and swing with it, while the frame belongs to the outer node and stays still. A number
// of 0 leaves the plate out.
eng::Node3D* Stairwell3D::_door(glm::vec3 at, float yaw, glm::vec3 leaf, int number) {
    auto* door = view_->add<eng::Node3D>("Door");
    door->set_position(at);
    door->set_yaw(yaw);
    boxes_.add(*door, {1.06f, 2.18f, 0.04f}, {0, 1.09f, 0.02f}, _cutaway(well_hex("#e6dfd2")));
    auto* hinge = door->add<eng::Node3D>("Hinge");
    // The hinge sits at the leaf's left edge; the leaf's own offset of 0.45 brings it back to the
    // middle of the frame.
    hinge->set_position({-0.45f, 0.0f, 0.06f});
    boxes_.add(*hinge, {0.9f, 2.05f, 0.05f}, {0.45f, 1.025f, 0}, _cutaway(leaf, 0.6f));
    boxes_.add(*hinge, {0.72f, 0.5f, 0.02f}, {0.45f, 1.55f, 0.035f}, _cutaway(leaf * 0.8f, 0.6f));
    boxes_.add(*hinge, {0.05f, 0.05f, 0.08f}, {0.8f, 1.0f, 0.065f},
               _cutaway(well_hex("#c9a64a"), 0.3f, 0.8f));
    if (number > 0) {
        boxes_.add(*hinge, {0.2f, 0.12f, 0.01f}, {0.45f, 1.88f, 0.03f},
                   _cutaway(well_hex("#f2ead8")));
        _label(*hinge, text_format("%d", number), DOOR_NUMBER_FONT, well_hex("#2f2a33"),
               {0.45f, 1.88f, 0.037f}, 0.0f);
    }
    return hinge;
}

// Stacks thin boxes whose front faces lie at different depths, so that they don't flicker against
// each other: frame 0.015, pane 0.02, stars 0.027, bars 0.035 in front of `at`.
void Stairwell3D::_window(glm::vec3 at) {
    eng::Node3D& w = *view_;
    auto frame = _cutaway(well_hex("#e6dfd2"));
    boxes_.add(w, {1.04f, 1.24f, 0.03f}, at, frame);
    boxes_.add(w, {0.9f, 1.1f, 0.02f}, at + glm::vec3(0, 0, 0.01f),
               _flat(well_hex(night ? "#22355c" : "#bfe0ef"), true));
    boxes_.add(w, {0.04f, 1.1f, 0.02f}, at + glm::vec3(0, 0, 0.025f), frame);
    boxes_.add(w, {0.9f, 0.04f, 0.02f}, at + glm::vec3(0, 0.15f, 0.025f), frame);
    boxes_.add(w, {1.1f, 0.05f, 0.16f}, at + glm::vec3(0, -0.62f, 0.08f),
               _cutaway(well_hex("#d9d2c4")));
    // The stars belong to the night pane only. They zigzag from (-0.3, 0.32) over (-0.03, 0.12) to
    // (0.24, 0.32).
    if (!night) return;
    auto star = _flat(well_hex("#ffe9a8"), true);
    for (int i = 0; i < 3; ++i)
        boxes_.add(w, {0.05f, 0.05f, 0.01f},
                   at + glm::vec3(-0.3f + 0.27f * i, 0.32f - 0.2f * (i % 2), 0.022f), star);
}

// Furnishes the back wall where the upper floors have their numbered door: a panel with three rows
// of four plates, centred on the landing. The side door has no number, and its hinge is not kept.
void Stairwell3D::_ground_floor() {
    eng::Node3D& w = *view_;
    const float x = -L / 2 - D / 2;
    boxes_.add(w, {1.1f, 0.7f, 0.14f}, {x, 1.45f, -ZW + 0.07f}, _cutaway(well_hex("#6f8796")));
    auto small = _cutaway(well_hex("#8aa1ae"));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            boxes_.add(w, {0.2f, 0.15f, 0.01f},
                       {x - 0.39f + 0.26f * c, 1.67f - 0.21f * r, -ZW + 0.145f}, small);
    _door({-XW, 0.0f, ZF - 0.1f}, glm::half_pi<float>(), well_hex("#55606a"), 0);
}

}  // namespace game
