// The kick e-scooter: a low deck, a tall stem, small wheels.
#include "engine/meshgen/shapes.h"
#include "tools/model_gen/fit.h"
#include "tools/model_gen/materials.h"
#include "tools/model_gen/vehicles/parts.h"
#include "tools/model_gen/vehicles/small_electrics.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

// Each vehicle file names its own wheel radius and axles.
namespace scooter {
// Also the height of both axles, so changing it resizes the wheels and keeps them on the ground.
constexpr float R = 0.11f;
constexpr vec3 REAR_AXLE{0.0f, R, -0.42f};
constexpr vec3 FRONT_AXLE{0.0f, R, 0.44f};
constexpr vec3 STEER_PIVOT{0.0f, 0.0f, 0.40f};
}  // namespace scooter

// Deck and rear wheel hang from the root, while stem, front wheel, display, basket and accessory
// headlight hang from STEER and turn with it.
Model make_scooter() {
    using namespace scooter;
    Model m;
    Mats mats(m);
    int body = mats("scooter_body", pal::TURQ, 0.45f, 0.2f);
    int ink = mats("scooter_dark", pal::INK, 0.6f);
    int grip = mats("rubber", "#26232a", 0.9f);
    int metal = mats("chrome", "#c9d1d6", 0.3f, 0.8f);
    WheelStyle wheel{.radius = R,
                     .width = 0.045f,
                     .spokes = 0,
                     .tyre = grip,
                     .rim = mats("rim", pal::CREAM, 0.5f)};

    MeshBuilder deck;
    float top = fit::SCOOTER_DECK;
    // The upper face lands exactly on fit::SCOOTER_DECK, the height the stem base also starts
    // from.
    bevel_box(deck, at(0, top - 0.03f, -0.08f), {0.16f, 0.06f, 0.62f}, 0.02f, body);
    // The grip sheet begins 1 mm inside the deck and rises 5 mm above it, so the two top faces
    // never share a plane.
    box(deck, at(0, top + 0.002f, -0.08f), {0.13f, 0.006f, 0.54f}, grip);
    // The neck overlaps the front of the deck by 2 cm and reaches z = 0.39, past the foot of the
    // stem at 0.36, which ties the two together.
    bevel_box(deck, at(0, top - 0.02f, 0.30f), {0.07f, 0.05f, 0.18f}, 0.015f, ink);
    // Rear fender doubles as the foot brake.
    box(deck, at(0, R + 0.07f, -0.44f) * rot_x(0.25f), {0.07f, 0.015f, 0.2f}, body);
    // A pair of struts joins the deck to the rear axle, one on each side of the wheel.
    for (float x : {-0.04f, 0.04f})
        rod(deck, {x, top - 0.03f, -0.36f}, REAR_AXLE + vec3(x, 0, 0), 0.012f, 4, ink);
    m.add_mesh_node("deck", -1, std::move(deck));
    add_wheel(m, "rear", -1, REAR_AXLE, wheel);

    int steer = m.add_node("STEER", -1, STEER_PIVOT);
    // Turns model positions into positions relative to STEER. The front axle at z 0.44 becomes
    // 0.04, and heights stay the same because the pivot is on the ground.
    vec3 o = -STEER_PIVOT;
    MeshBuilder stem;
    // `base` and `head` already contain the offset, so parts built from them add only local
    // distances. The head follows the grip height in fit.h, so raising the grips lengthens the
    // stem.
    vec3 base = vec3(0, top, 0.36f) + o;
    vec3 head = vec3(0, fit::SCOOTER_GRIP_LEFT.y - 0.03f, fit::SCOOTER_GRIP_LEFT.z + 0.02f) + o;
    rod(stem, base, head, 0.022f, 6, body);
    // The fork starts beside the foot of the stem and spreads its legs around the front wheel.
    for (float x : {-0.035f, 0.035f})
        rod(stem, base + vec3(x, 0, 0), FRONT_AXLE + o + vec3(x, 0, 0), 0.012f, 4, ink);
    vec3 gl = fit::SCOOTER_GRIP_LEFT + o, gr{-gl.x, gl.y, gl.z};
    // The bar runs 1 cm below and 2 cm ahead of the fit points. The thicker grips lie on the same
    // line and cover 9 cm at each hand.
    rod(stem, gr + vec3(0, -0.01f, 0.02f), gl + vec3(0, -0.01f, 0.02f), 0.012f, 5, metal);
    rod(stem, gl + vec3(-0.06f, -0.01f, 0.02f), gl + vec3(0.03f, -0.01f, 0.02f), 0.018f, 5, grip);
    rod(stem, gr + vec3(0.06f, -0.01f, 0.02f), gr + vec3(-0.03f, -0.01f, 0.02f), 0.018f, 5, grip);
    bevel_box(stem, at(head + vec3(0, -0.01f, 0.0f)), {0.08f, 0.03f, 0.07f}, 0.01f, ink);
    m.add_mesh_node("stem", steer, std::move(stem));
    MeshBuilder lamp;
    box(lamp, at(head + vec3(0, 0.012f, -0.005f)), {0.035f, 0.008f, 0.02f},
        mats.glow("EMIT_battery", "#3bff6a"));
    m.add_mesh_node("EMIT_battery_display", steer, std::move(lamp));
    add_wheel(m, "front", steer, FRONT_AXLE + o, wheel);

    MeshBuilder basket;
    int wire = mats("rack", pal::INK, 0.5f, 0.4f);
    // The middle of an open-topped basket. The floor is 10 cm lower, level with the bottom edge of
    // the 20 cm walls, which leaves the top free.
    vec3 b = vec3(0, 0.78f, 0.47f) + o;
    box(basket, at(b + vec3(0, -0.10f, 0)), {0.26f, 0.015f, 0.16f}, wire);
    for (float x : {-0.125f, 0.125f})
        box(basket, at(b + vec3(x, 0, 0)), {0.012f, 0.2f, 0.16f}, wire);
    for (float z : {-0.075f, 0.075f})
        box(basket, at(b + vec3(0, 0, z)), {0.26f, 0.2f, 0.012f}, wire);
    m.add_mesh_node("ACC_rack", steer, std::move(basket));
    MeshBuilder light;
    bevel_box(light, at(vec3(0, 0.62f, 0.43f) + o), {0.07f, 0.06f, 0.05f}, 0.012f, ink);
    // The housing's front is at z = 0.455 and the lens covers 0.454 to 0.460, sunk 1 mm and
    // showing 5 mm.
    box(light, at(vec3(0, 0.62f, 0.457f) + o), {0.05f, 0.04f, 0.006f},
        mats.glow("EMIT_headlight", "#fff6dc"));
    m.add_mesh_node("ACC_headlight", steer, std::move(light));

    MeshBuilder wide;
    // Model coordinates without `o`, since this node is not under STEER. The outer radius is 0.12
    // and the section 7 cm wide, so the ring's centre line lies at 0.12 - 0.035 = 0.085.
    wide_tyre(wide, REAR_AXLE, R + 0.01f, 0.07f, grip);
    wide_tyre(wide, FRONT_AXLE, R + 0.01f, 0.07f, grip);
    m.add_mesh_node("ACC_wide_tires", -1, std::move(wide));
    MeshBuilder tail;
    // The fender's tilt lifts its rear end to about y = 0.20, z = -0.54, and the lamp is placed
    // just behind that edge.
    box(tail, at(0, R + 0.09f, -0.55f), {0.05f, 0.02f, 0.01f}, mats.glow("EMIT_brake", "#d83a2f"));
    m.add_mesh_node("tail_lamp", -1, std::move(tail));
    add_vehicle_lights(m, -1, {0, 0.65f, 0.55f}, {0, 0.22f, -0.6f});
    return m;
}

}  // namespace model_gen
