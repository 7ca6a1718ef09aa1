// Cars that drive the district's lanes, the player's electric car, the bus
// and the tram. Body panels of traffic use "car_paint", which traffic
// recolours per car.
#include "tools/model_gen/vehicles/traffic.h"

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/fit.h"
#include "tools/model_gen/vehicles/car_body.h"
#include "tools/model_gen/vehicles/parts.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

namespace {

// The plain CarShape defaults. Editing them in the header changes the sedan, taxi and police car,
// and also whatever fields the other shapes leave unset.
CarShape sedan() {
    return {};
}

// The cabin reaches back to -1.8 of a tail at -1.9 and the rear glass is nearly upright. The roof
// therefore runs from 0.75 - 0.55 = 0.2 to -1.7.
CarShape hatch() {
    CarShape s;
    s.length = 3.8f;
    s.wheelbase = 2.45f;
    s.roof = 1.5f;
    s.cabin_front = 0.75f;
    s.cabin_rear = -1.8f;
    s.rear_rake = 0.1f;
    s.tail = 1.0f;
    return s;
}

// Small rakes and a long cabin give a roof from 0.9 back to -2.1, 3 m of the 4.4 m length.
CarShape van() {
    CarShape s;
    s.length = 4.4f;
    s.width = 1.84f;
    s.track = 1.52f;
    s.wheelbase = 2.8f;
    s.roof = 1.95f;
    s.belt = 1.05f;
    s.cabin_front = 1.35f;
    s.rake = 0.45f;
    s.cabin_rear = -2.15f;
    s.rear_rake = 0.05f;
    s.nose = 0.85f;
    s.tail = 1.1f;
    return s;
}

// A light bar or a taxi sign on the roof.
void roof_sign(Model& m, const CarShape& s, int shell, int lit, const vec3& size) {
    MeshBuilder mb;
    // The same middle of the roof that add_car() works out, -0.45 for the sedan. Pass the shape
    // the car was built with, or the sign will sit off centre.
    float z = (s.cabin_front - s.rake + s.cabin_rear + s.rear_rake) / 2;
    // The roof slab's top is 4 cm above s.roof, so the sign's underside rests on it.
    bevel_box(mb, at(0, s.roof + 0.04f + size.y / 2, z), size, 0.02f, shell);
    // The lit box is 4 cm smaller across and in height but 2 cm deeper than the shell. It shows 1
    // cm at the front and back, framed by a 2 cm border. The taxi's measures 0.46 by 0.12 by 0.24.
    box(mb, at(0, s.roof + 0.04f + size.y / 2, z), size + vec3(-0.04f, -0.04f, 0.02f), lit);
    m.add_mesh_node("roof_sign", -1, std::move(mb));
}

}  // namespace

Model make_traffic_car(TrafficCar kind) {
    Model m;
    Mats mats(m);
    // Created before the switch because each kind uses it somewhere. On the taxi and the police
    // car it is only the skirt, so a recolour leaves their main paint alone.
    int paint = mats("car_paint", pal::CORAL, 0.35f, 0.15f);
    // There is no default, so a new kind needs its own case or the model comes back without a car.
    switch (kind) {
        case TrafficCar::Sedan:
            // Skirt and roof stay at -1, so add_car() gives them the trim and the body paint.
            add_car(m, mats, sedan(), {.body = paint});
            break;
        case TrafficCar::Hatch:
            add_car(m, mats, hatch(), {.body = paint, .roof = mats("car_roof", pal::CREAM, 0.5f)});
            break;
        case TrafficCar::Van:
            add_car(m, mats, van(), {.body = paint, .skirt = mats("car_trim", pal::INK, 0.6f)});
            break;
        case TrafficCar::Taxi: {
            // Kept in a variable because the sign and the checks are placed from the same
            // measurements.
            CarShape s = sedan();
            int yellow = mats("taxi_paint", pal::SUN, 0.35f, 0.1f);
            add_car(m, mats, s, {.body = yellow, .skirt = paint});
            roof_sign(m, s, mats("car_trim", pal::INK, 0.6f), mats.glow("EMIT_taxi", pal::SUN),
                      {0.5f, 0.16f, 0.22f});
            MeshBuilder checks;
            int ink = mats("car_trim", pal::INK, 0.6f);
            // i % 2 switches between two rows while z moves on by one check, giving a staggered
            // pattern. Check 0 is centred at y 0.81, z -1.2 and check 1 at 0.87, -1.08. The upper
            // row ends exactly at the belt line, 0.9.
            for (int i = 0; i < 10; ++i)
                for (float x : {-1.0f, 1.0f})
                    box(checks,
                        at(x * (s.width / 2 + 0.004f), s.belt - 0.09f + (i % 2) * 0.06f,
                           -1.2f + i * 0.12f),
                        {0.01f, 0.06f, 0.12f}, ink);
            m.add_mesh_node("checker", -1, std::move(checks));
            break;
        }
        case TrafficCar::Police: {
            CarShape s = sedan();
            add_car(m, mats, s,
                    {.body = mats("police_paint", pal::CREAM, 0.35f, 0.1f),
                     .skirt = paint,
                     .roof = mats("police_blue", "#3f6fc9", 0.4f)});
            roof_sign(m, s, mats("car_trim", pal::INK, 0.6f), mats.glow("EMIT_police", "#4a7dff"),
                      {0.9f, 0.1f, 0.22f});
            break;
        }
    }
    return m;
}

// Uses add_car() for the shell, then adds an interior and the accessory nodes. The additions take
// their places from `s` or from fit.h where they must match the shell or the driver.
Model make_ecar() {
    Model m;
    Mats mats(m);
    CarShape s;
    s.length = 2.7f;
    s.width = 1.5f;
    s.track = 1.22f;
    s.wheel_r = 0.3f;
    s.wheelbase = 1.82f;
    s.sill = 0.36f;
    s.belt = 0.85f;
    s.roof = 1.5f;
    s.cabin_front = 0.95f;
    s.rake = 0.6f;
    s.cabin_rear = -1.3f;
    s.rear_rake = 0.12f;
    s.nose = 0.78f;
    s.tail = 0.9f;
    add_car(m, mats, s,
            {.body = mats("ecar_paint", pal::TURQ, 0.35f, 0.15f),
             .skirt = mats("ecar_trim", pal::CREAM, 0.5f),
             .roof = mats("ecar_roof", pal::CREAM, 0.5f)});
    // Inside: the driver's seat at the courier's seat offset and a wheel.
    MeshBuilder cab;
    int seat = mats("seat", pal::INK, 0.8f);
    vec3 o = fit::CAR_SEAT_OFFSET;
    // The top of the cushion is exactly at fit::SEAT_HEIGHT. The passenger seat below repeats it
    // with x negated.
    box(cab, at(o.x, fit::SEAT_HEIGHT - 0.05f, o.z), {0.46f, 0.1f, 0.46f}, seat);
    box(cab, at(o.x, fit::SEAT_HEIGHT + 0.3f, o.z - 0.26f) * rot_x(-0.15f), {0.46f, 0.6f, 0.1f},
        seat);
    box(cab, at(-o.x, fit::SEAT_HEIGHT - 0.05f, o.z), {0.46f, 0.1f, 0.46f}, seat);
    box(cab, at(-o.x, fit::SEAT_HEIGHT + 0.3f, o.z - 0.26f) * rot_x(-0.15f), {0.46f, 0.6f, 0.1f},
        seat);
    box(cab, at(0, 0.82f, 0.62f), {1.3f, 0.12f, 0.3f}, mats("car_trim", pal::INK, 0.6f));
    // Shares the driver's x offset, so the steering wheel stays in front of the seat if that
    // offset changes.
    torus(cab, at(o.x, 0.98f, 0.42f) * rot_x(1.1f), 0.16f, 0.02f, 10, 3,
          mats("car_trim", pal::INK, 0.6f));
    // Low side skirts and a floor between the wheels hide the seated
    // courier's feet, which rest at ground level.
    for (float x : {-1.0f, 1.0f})
        box(cab, at(x * (s.width / 2 - 0.03f), (0.06f + s.sill) / 2, 0),
            {0.06f, s.sill - 0.06f, 1.1f}, seat);
    // The floor is 1.38 m wide and ends at x = 0.69, where the inner faces of the side skirts
    // begin.
    box(cab, at(0, 0.2f, 0), {s.width - 0.12f, 0.04f, 1.1f}, seat);
    m.add_mesh_node("cabin", -1, std::move(cab));
    MeshBuilder lamp;
    box(lamp, at(0, 0.9f, 0.72f), {0.14f, 0.03f, 0.04f}, mats.glow("EMIT_battery", "#3bff6a"));
    m.add_mesh_node("EMIT_battery_lamp", -1, std::move(lamp));

    int rack_mat = mats("rack", pal::INK, 0.5f, 0.4f);
    MeshBuilder rack;
    for (float x : {-0.55f, 0.55f})
        box(rack, at(x, s.roof + 0.1f, -0.35f), {0.05f, 0.05f, 1.1f}, rack_mat);
    // The crossbars start 1 cm below the top of the rails, so they join without a gap. The three
    // positions lie within the rails' range of -0.9 to 0.2.
    for (float z : {-0.8f, -0.35f, 0.1f})
        box(rack, at(0, s.roof + 0.13f, z), {1.15f, 0.03f, 0.05f}, rack_mat);
    m.add_mesh_node("ACC_rack", -1, std::move(rack));
    MeshBuilder wide;
    int tyre = mats("tyre", "#26232a", 0.9f);
    // The same wheel centres that add_car() uses, here x = 0.61 and z = 0.91 either way. Passing
    // false selects the drum form to match the car's wheels, 1 cm larger in radius and 28 cm wide
    // where the normal tyre has 20.
    for (float x : {-s.track / 2, s.track / 2})
        for (float z : {-s.wheelbase / 2, s.wheelbase / 2})
            wide_tyre(wide, {x, s.wheel_r, z}, s.wheel_r + 0.01f, 0.28f, tyre, false);
    m.add_mesh_node("ACC_wide_tires", -1, std::move(wide));
    MeshBuilder fog;
    for (float x : {-0.45f, 0.45f}) {
        // The bumper reaches 8 cm past the end of the body and this housing 9 cm, so it stands out
        // 1 cm in front. The lens goes a little further still.
        bevel_box(fog, at(x, 0.5f, s.length / 2 + 0.06f), {0.16f, 0.1f, 0.06f}, 0.02f, rack_mat);
        box(fog, at(x, 0.5f, s.length / 2 + 0.092f), {0.12f, 0.07f, 0.01f},
            mats.glow("EMIT_headlight", "#fff6dc"));
    }
    m.add_mesh_node("ACC_headlight", -1, std::move(fog));
    // Both lights are placed off the ends of the car, at z = 1.75 and -1.55, so they lie outside
    // the body.
    add_vehicle_lights(m, -1, {0, 0.6f, s.length / 2 + 0.4f}, {0, 0.7f, -s.length / 2 - 0.2f});
    return m;
}

}  // namespace model_gen
