/*
 * Builds a complete car from a handful of side-view measurements. Two outlines, the lower body and
 * the glass above it, are pushed across the width, and boxes placed from the same measurements add
 * roof, pillars, skirts, bumpers and mirrors. Painted parts, windows and lamps collect in separate
 * builders, so each becomes its own node at the root, next to the four wheel pivots. Paints are
 * material indices: a negative skirt or roof falls back to the trim or the body paint, while the
 * body paint has no fallback and must be set.
 */
#include "tools/model_gen/vehicles/car_body.h"

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/vehicles/parts.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec2;
using glm::vec3;

namespace {

// Profiles are drawn as (z, y); this turns them so the drawing's x runs
// along the car's length and the extrusion across its width.
glm::mat4 side_on(float x = 0.0f) {
    // The turn takes the drawing's x to +z, so larger first coordinates lie nearer the nose. Both
    // outlines use the same placement, which keeps glass and body lined up.
    return at(x, 0, 0) * rot_y(-1.5707964f);
}

}  // namespace

int add_car(Model& m, Mats& mats, const CarShape& s, const CarPaints& p) {
    int trim = mats("car_trim", pal::INK, 0.6f);
    int glass = mats.glass();
    int tyre = mats("tyre", "#26232a", 0.9f);
    int rim = mats("rim", "#d8dde0", 0.35f, 0.6f);
    // The car is centred on z = 0: a length of 4.2 spans -2.1 to 2.1.
    float hl = s.length / 2;

    MeshBuilder mb;
    // Runs from the rear sill forward, up the nose and back over the cabin to the tail. The 0.12
    // steps cut the corners of nose and tail: the default nose goes from (2.1, 0.63) to (1.98,
    // 0.75).
    const vec2 lower[] = {{-hl, s.sill},           {hl, s.sill},
                          {hl, s.nose - 0.12f},    {hl - 0.12f, s.nose},
                          {s.cabin_front, s.belt}, {s.cabin_rear, s.belt},
                          {-hl + 0.12f, s.tail},   {-hl, s.tail - 0.12f}};
    extrude(mb, side_on(), lower, s.width, p.body);
    // Goes round in the same direction as the lower outline. The top stops 4 cm below s.roof,
    // exactly at the underside of the 8 cm roof slab.
    const vec2 green[] = {{s.cabin_front, s.belt},
                          {s.cabin_front - s.rake, s.roof - 0.04f},
                          {s.cabin_rear + s.rear_rake, s.roof - 0.04f},
                          {s.cabin_rear, s.belt}};
    MeshBuilder windows;
    extrude(windows, side_on(), green, s.width - 0.14f, glass);
    // Pillars and the roof keep the greenhouse from reading as a glass box.
    float roof_len = s.cabin_front - s.rake - (s.cabin_rear + s.rear_rake);
    // With the default shape the glass top runs from 0.05 back to -0.95, so the length is 1.0 and
    // the middle -0.45. The two rakes together must stay shorter than the cabin, or the length
    // turns negative.
    float roof_mid = (s.cabin_front - s.rake + s.cabin_rear + s.rear_rake) / 2;
    bevel_box(mb, at(0, s.roof, roof_mid), {s.width - 0.1f, 0.08f, roof_len + 0.1f}, 0.03f,
              p.roof >= 0 ? p.roof : p.body);
    // Pillars at the back of the glass, so the driver stays in view.
    float pillar_z = s.cabin_rear + s.rear_rake * 0.5f + 0.08f;
    // The pillars straddle the side of the glass, 1.2 cm outside it, and stay under the wider
    // roof.
    for (float x : {-1.0f, 1.0f})
        box(mb, at(x * (s.width / 2 - 0.068f), (s.belt + s.roof) / 2, pillar_z),
            {0.02f, s.roof - s.belt, 0.16f}, p.body);
    box(mb, at(0, s.sill + 0.06f, 0), {s.width + 0.02f, 0.12f, s.length - 0.5f},
        p.skirt >= 0 ? p.skirt : trim);
    for (float z : {-hl, hl})
        bevel_box(mb, at(0, s.sill + 0.1f, z), {s.width + 0.04f, 0.16f, 0.16f}, 0.04f, trim);
    for (float x : {-1.0f, 1.0f})  // mirrors
        bevel_box(mb, at(x * (s.width / 2 + 0.06f), s.belt + 0.05f, s.cabin_front - 0.1f),
                  {0.1f, 0.08f, 0.06f}, 0.02f, p.body);
    int body = m.add_mesh_node("body", -1, std::move(mb));
    m.add_mesh_node("windows", -1, std::move(windows));

    MeshBuilder lamps;
    int head = mats.glow("EMIT_headlight", "#fff6dc");
    int brake = mats.glow("EMIT_brake", "#d83a2f");
    for (float x : {-1.0f, 1.0f}) {
        box(lamps, at(x * (s.width / 2 - 0.2f), s.nose - 0.2f, hl + 0.005f), {0.24f, 0.1f, 0.02f},
            head);
        box(lamps, at(x * (s.width / 2 - 0.16f), s.tail - 0.22f, -hl - 0.005f), {0.2f, 0.1f, 0.02f},
            brake);
    }
    m.add_mesh_node("lamps", -1, std::move(lamps));

    WheelStyle w{.radius = s.wheel_r, .width = 0.2f, .spokes = 0, .tyre = tyre, .rim = rim};
    float wx = s.track / 2, wz = s.wheelbase / 2;
    add_wheel(m, "front", -1, {wx, s.wheel_r, wz}, w);
    add_wheel(m, "rear", -1, {wx, s.wheel_r, -wz}, w);
    add_wheel(m, "front_right", -1, {-wx, s.wheel_r, wz}, w);
    add_wheel(m, "rear_right", -1, {-wx, s.wheel_r, -wz}, w);
    return body;
}

}  // namespace model_gen
