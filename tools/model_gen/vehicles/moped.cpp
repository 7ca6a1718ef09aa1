// The electric moped: step-through body, long seat and a footboard at the
// height of a level bicycle pedal, so the resting bike pose rides it.
#include "engine/meshgen/shapes.h"
#include "tools/model_gen/fit.h"
#include "tools/model_gen/materials.h"
#include "tools/model_gen/vehicles/parts.h"
#include "tools/model_gen/vehicles/small_electrics.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

// Each vehicle file names its own wheel radius and axles.
namespace moped {
// The axles sit R above the ground so the wheels touch y = 0. STEER_PIVOT lies on the ground, 14
// cm behind the front axle.
constexpr float R = 0.24f;
constexpr vec3 REAR_AXLE{0.0f, R, -0.62f};
constexpr vec3 FRONT_AXLE{0.0f, R, 0.64f};
constexpr vec3 STEER_PIVOT{0.0f, 0.0f, 0.50f};
}  // namespace moped

// Body, seat and rear wheel hang from the root in model coordinates. The handlebar, front wheel
// and accessory headlight hang from STEER, so they turn together.
Model make_moped() {
    using namespace moped;
    Model m;
    Mats mats(m);
    int body = mats("moped_body", pal::SUN, 0.4f, 0.1f);
    int cream = mats("moped_trim", pal::CREAM, 0.5f);
    int ink = mats("moped_dark", pal::INK, 0.6f);
    int tyre = mats("tyre", "#26232a", 0.9f);
    int metal = mats("chrome", "#c9d1d6", 0.3f, 0.8f);
    WheelStyle wheel{.radius = R, .width = 0.09f, .spokes = 0, .tyre = tyre, .rim = metal};

    MeshBuilder mb;
    float floor = fit::MOPED_FLOOR;
    // Centred half its thickness below the floor height, so the upper face is exactly at
    // fit::MOPED_FLOOR.
    bevel_box(mb, at(0, floor - 0.04f, -0.08f), {0.34f, 0.08f, 0.62f}, 0.03f, ink);
    // Rear body under the seat, with the battery inside.
    bevel_box(mb, at(0, 0.56f, -0.42f), {0.36f, 0.42f, 0.62f}, 0.08f, body);
    bevel_box(mb, at(0, 0.80f, -0.30f), {0.30f, 0.10f, 0.66f}, 0.04f, ink);  // seat
    // Only this thin pad follows the saddle height from fit.h, with its top at SADDLE_TOP.y. The
    // seat block under it has a fixed height and needs moving by hand if that value changes.
    box(mb, at(0, fit::SADDLE_TOP.y - 0.01f, -0.30f), {0.26f, 0.02f, 0.56f}, ink);
    // Leg shield rising in front of the rider's knees.
    bevel_box(mb, at(0, 0.56f, 0.34f) * rot_x(-0.18f), {0.38f, 0.62f, 0.10f}, 0.04f, body);
    // Uses the shield's own tilt, so the panel lies flat on the side facing the rider.
    box(mb, at(0, 0.56f, 0.285f) * rot_x(-0.18f), {0.30f, 0.50f, 0.01f}, cream);
    bevel_box(mb, at(0, R + 0.2f, -0.66f), {0.14f, 0.08f, 0.4f}, 0.03f, body);  // rear fender
    rod(mb, {0.1f, 0.35f, -0.5f}, REAR_AXLE + vec3(0.1f, 0, 0), 0.02f, 5, metal);
    m.add_mesh_node("body", -1, std::move(mb));
    MeshBuilder lamp;
    box(lamp, at(0, 0.55f, 0.395f) * rot_x(-0.18f), {0.05f, 0.03f, 0.01f},
        mats.glow("EMIT_battery", "#3bff6a"));
    m.add_mesh_node("EMIT_battery_lamp", -1, std::move(lamp));
    add_wheel(m, "rear", -1, REAR_AXLE, wheel);

    int steer = m.add_node("STEER", -1, STEER_PIVOT);
    // Children of STEER are placed relative to it, so model positions need this offset. The front
    // axle at z 0.64 becomes 0.14, still at height R because the pivot is at y = 0.
    vec3 o = -STEER_PIVOT;
    MeshBuilder fork;
    // Both grips already include the offset, so the lines using them must not add `o` again.
    // Flipping x is a true mirror only while the pivot has x = 0.
    vec3 gl = fit::GRIP_LEFT + o, gr{-gl.x, gl.y, gl.z};
    // One leg on each side of the 9 cm tyre, ending at the height of the axle.
    for (float x : {-0.07f, 0.07f})
        rod(fork, vec3(x, 0.75f, 0.48f) + o, FRONT_AXLE + o + vec3(x, 0, 0), 0.02f, 5, metal);
    bevel_box(fork, at(vec3(0, R + 0.18f, 0.66f) + o), {0.16f, 0.06f, 0.36f}, 0.025f,
              body);  // front fender
    bevel_box(fork, at(vec3(0, 0.92f, 0.42f) + o), {0.22f, 0.16f, 0.14f}, 0.04f, body);
    rod(fork, vec3(0, 0.92f, 0.40f) + o, vec3(0, gl.y - 0.02f, gl.z + 0.04f), 0.025f, 5, metal);
    rod(fork, gr + vec3(0, -0.02f, 0.04f), gl + vec3(0, -0.02f, 0.04f), 0.016f, 5, metal);
    // The x offsets swap signs between the two grips because gr mirrors gl. Each grip is 11 cm
    // long.
    rod(fork, gl + vec3(-0.07f, -0.02f, 0.04f), gl + vec3(0.04f, -0.02f, 0.04f), 0.022f, 5, ink);
    rod(fork, gr + vec3(0.07f, -0.02f, 0.04f), gr + vec3(-0.04f, -0.02f, 0.04f), 0.022f, 5, ink);
    box(fork, at(vec3(0, 0.93f, 0.495f) + o), {0.09f, 0.07f, 0.01f},
        mats.glow("EMIT_headlight", "#fff6dc"));
    m.add_mesh_node("handlebar", steer, std::move(fork));
    add_wheel(m, "front", steer, FRONT_AXLE + o, wheel);
    MeshBuilder extra;
    for (float x : {-0.12f, 0.12f}) {
        // The housing ends at z = 0.55 and the lens covers 0.550 to 0.556, so it sits right on the
        // front face.
        bevel_box(extra, at(vec3(x, 0.72f, 0.52f) + o), {0.07f, 0.07f, 0.06f}, 0.015f, ink);
        box(extra, at(vec3(x, 0.72f, 0.553f) + o), {0.05f, 0.05f, 0.006f},
            mats.glow("EMIT_headlight", "#fff6dc"));
    }
    m.add_mesh_node("ACC_headlight", steer, std::move(extra));

    MeshBuilder rack;
    int rack_mat = mats("rack", pal::INK, 0.5f, 0.4f);
    box(rack, at(0, 0.86f, -0.74f), {0.30f, 0.025f, 0.30f}, rack_mat);
    for (float x : {-0.13f, 0.13f})
        rod(rack, {x, 0.86f, -0.86f}, {x, 0.72f, -0.62f}, 0.012f, 4, rack_mat);
    m.add_mesh_node("ACC_rack", -1, std::move(rack));
    MeshBuilder wide;
    // This node hangs from the root, so both axles go in without the steering offset. The default
    // round section is used, with a ring 1.2 cm larger in radius and 4 cm wider than the normal
    // tyre.
    wide_tyre(wide, REAR_AXLE, R + 0.012f, 0.13f, tyre);
    wide_tyre(wide, FRONT_AXLE, R + 0.012f, 0.13f, tyre);
    m.add_mesh_node("ACC_wide_tires", -1, std::move(wide));
    MeshBuilder tail;
    // The rear body ends at z = -0.42 - 0.31 = -0.73, and the lamp covers the next centimetre.
    box(tail, at(0, 0.66f, -0.735f), {0.14f, 0.04f, 0.01f}, mats.glow("EMIT_brake", "#d83a2f"));
    m.add_mesh_node("tail_lamp", -1, std::move(tail));
    // The tail light sits 6 cm behind the lamp, outside the bodywork.
    add_vehicle_lights(m, -1, {0, 0.93f, 0.7f}, {0, 0.66f, -0.8f});
    return m;
}

}  // namespace model_gen
