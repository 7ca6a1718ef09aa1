// The bicycle and the e-bike: one frame, built around the rider's contact
// points so the riding poses fit both.
#include "tools/model_gen/vehicles/bikes.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/fit.h"
#include "tools/model_gen/materials.h"
#include "tools/model_gen/vehicles/parts.h"

namespace model_gen {

using namespace eng::meshgen;
using glm::vec3;

// Each vehicle file names its own wheel radius and axles.
namespace bike {

// Also the height of both axles, so the wheels just touch the ground at y = 0.
constexpr float R = 0.3f;
constexpr vec3 REAR_AXLE{0.0f, R, -0.52f};
constexpr vec3 FRONT_AXLE{0.0f, R, 0.53f};
constexpr vec3 STEER_PIVOT{0.0f, 0.0f, 0.42f};
constexpr vec3 HEAD_LOW{0.0f, 0.62f, 0.42f};
constexpr vec3 HEAD_HIGH{0.0f, 0.80f, 0.385f};
constexpr vec3 SEAT_CLUSTER{0.0f, 0.78f, -0.235f};

void tube(MeshBuilder& mb, const vec3& a, const vec3& b, int mat, float r = 0.022f) {
    rod(mb, a, b, r, 5, mat);
}

// Handlebar, stem, fork: everything that turns with the front wheel, in the
// STEER node's space.
int add_steering(Model& m, Mats& mats, int frame_mat, const WheelStyle& wheel) {
    int steer = m.add_node("STEER", -1, STEER_PIVOT);
    int ink = mats("bike_grip", pal::INK);
    int chrome = mats("chrome", "#c9d1d6", 0.3f, 0.8f);
    MeshBuilder mb;
    // The constants are in the bike's space, but this mesh hangs under STEER. Adding o moves a
    // point into the node's space: the front axle becomes (0, 0.3, 0.11). A point left without it
    // would be off by the pivot's position.
    vec3 o = -STEER_PIVOT;
    vec3 axle = FRONT_AXLE + o;
    // The blades start 3 cm either side of the middle and spread to 5 cm at the axle, leaving room
    // for the wheel between them.
    for (float x : {-0.05f, 0.05f})
        tube(mb, HEAD_LOW + o + vec3(x * 0.6f, 0, 0), axle + vec3(x, 0, 0), frame_mat, 0.015f);
    tube(mb, HEAD_LOW + o, HEAD_HIGH + o, frame_mat, 0.03f);
    // The grip points are where the hands go; the bar itself runs 2 cm lower and 2 cm further
    // forward. This is the middle of that bar, so the stem ends on it.
    vec3 bar_mid{0.0f, fit::GRIP_LEFT.y - 0.02f, fit::GRIP_LEFT.z + 0.02f};
    tube(mb, HEAD_HIGH + o, bar_mid + o, chrome, 0.016f);
    vec3 gl = fit::GRIP_LEFT, gr{-gl.x, gl.y, gl.z};
    tube(mb, gr + o - vec3(0, 0.02f, -0.02f), gl + o - vec3(0, 0.02f, -0.02f), chrome, 0.013f);
    tube(mb, gl + o + vec3(-0.05f, -0.02f, 0.02f), gl + o + vec3(0.04f, -0.02f, 0.02f), ink, 0.02f);
    tube(mb, gr + o + vec3(0.05f, -0.02f, 0.02f), gr + o + vec3(-0.04f, -0.02f, 0.02f), ink, 0.02f);
    m.add_mesh_node("fork", steer, std::move(mb));
    add_wheel(m, "front", steer, axle, wheel);

    MeshBuilder lamp;
    int lamp_body = mats("lamp_body", pal::INK, 0.5f);
    int lens = mats.glow("EMIT_headlight", "#fff6dc");
    // Both factors are pure shifts, so their order does not matter. The housing ends at z 0.50 and
    // the lens fills 0.50 to 0.51, directly in front of it.
    bevel_box(lamp, at(0, 0.93f, 0.46f) * at(o), {0.09f, 0.07f, 0.08f}, 0.015f, lamp_body);
    box(lamp, at(0, 0.93f, 0.505f) * at(o), {0.07f, 0.05f, 0.01f}, lens);
    m.add_mesh_node("ACC_headlight", steer, std::move(lamp));
    return steer;
}

// The parts are modelled around the origin and the node is placed at the bottom bracket, so
// turning CRANK spins arms, pedals and chainring about their axle.
void add_crank(Model& m, Mats& mats) {
    int crank = m.add_node("CRANK", -1, fit::BOTTOM_BRACKET);
    int metal = mats("chrome", "#c9d1d6", 0.3f, 0.8f);
    int pedal = mats("bike_grip", pal::INK);
    MeshBuilder mb;
    float l = fit::CRANK_LENGTH;
    // The left arm points down at rest, the right one up: the riding clip
    // starts with the left foot at the bottom.
    tube(mb, {0.06f, 0, 0}, {0.08f, -l, 0}, metal, 0.012f);
    tube(mb, {-0.06f, 0, 0}, {-0.08f, l, 0}, metal, 0.012f);
    tube(mb, {-0.06f, 0, 0}, {0.06f, 0, 0}, metal, 0.015f);
    box(mb, at(fit::PEDAL_X, -l, 0), {0.09f, 0.02f, 0.07f}, pedal);
    box(mb, at(-fit::PEDAL_X, l, 0), {0.09f, 0.02f, 0.07f}, pedal);
    // The quarter turn lays the disc's axis along x, in line with the axle.
    prism(mb, at(-0.055f, 0, 0) * rot_z(1.5707964f), 0.09f, 0.09f, 0.01f, 10, metal);
    m.add_mesh_node("crankset", crank, std::move(mb));
}

}  // namespace bike

// Both versions share the frame, steering and crank; the electric one changes the frame colour and
// adds a battery, its lamp and a disc at the rear axle. Geometry gathers in local builders that
// are moved into the model as nodes, so nothing may be added to a builder after its node is made.
Model make_bike(bool electric) {
    using namespace bike;
    Model m;
    Mats mats(m);
    int frame = electric ? mats("bike_frame", pal::TURQ, 0.45f, 0.2f)
                         : mats("bike_frame", pal::CORAL, 0.45f, 0.2f);
    int saddle = mats("saddle", "#5a4636", 0.7f);
    int tyre = mats("tyre", "#26232a", 0.9f);
    int rim = mats("chrome", "#c9d1d6", 0.3f, 0.8f);
    WheelStyle wheel{.radius = R, .width = 0.045f, .spokes = 8, .tyre = tyre, .rim = rim};

    MeshBuilder mb;
    vec3 bb = fit::BOTTOM_BRACKET;
    tube(mb, bb, SEAT_CLUSTER, frame);
    tube(mb, SEAT_CLUSTER + vec3(0, -0.03f, 0.02f), HEAD_HIGH + vec3(0, -0.04f, 0), frame);
    tube(mb, bb, HEAD_LOW + vec3(0, 0.03f, -0.01f), frame, 0.026f);
    for (float x : {-0.05f, 0.05f}) {
        // These stays and the pair below start close to the middle and end 5 cm to either side of
        // the axle, so they straddle the rear wheel.
        tube(mb, bb + vec3(x * 0.5f, 0, 0), REAR_AXLE + vec3(x, 0, 0), frame, 0.014f);
        tube(mb, SEAT_CLUSTER + vec3(x * 0.3f, 0, 0), REAR_AXLE + vec3(x, 0, 0), frame, 0.013f);
    }
    // The post stops 4 cm under the saddle's top while the saddle is 5 cm thick, so it ends inside
    // the saddle and no gap shows.
    tube(mb, SEAT_CLUSTER, fit::SADDLE_TOP - vec3(0, 0.04f, 0), rim, 0.014f);
    bevel_box(mb, at(fit::SADDLE_TOP + vec3(0, -0.025f, 0.0f)), {0.15f, 0.05f, 0.26f}, 0.02f,
              saddle);
    // Mudguard over the rear wheel keeps the courier's back clean.
    box(mb, at(REAR_AXLE + vec3(0, R + 0.04f, -0.05f)) * rot_x(0.2f), {0.07f, 0.012f, 0.34f},
        frame);
    if (electric) {
        int battery = mats("battery", pal::INK, 0.5f);
        vec3 mid = (bb + HEAD_LOW) * 0.5f + vec3(0, 0.05f, 0);
        // Turns the box's long z axis onto the line from the bottom bracket to the head tube.
        // glm::rotation expects unit vectors, hence the normalize.
        glm::quat along = glm::rotation(vec3(0, 0, 1), glm::normalize(HEAD_LOW - bb));
        box(mb, at(mid) * glm::mat4_cast(along), {0.08f, 0.07f, 0.34f}, battery);
        MeshBuilder lamp;
        box(lamp, glm::mat4(1), {0.03f, 0.012f, 0.05f}, mats.glow("EMIT_battery", "#3bff6a"));
        // The lamp is built at the origin and placed by its node, using the battery's rotation for
        // both offset and direction. The offset of 0.04 leaves it about 1 cm above the battery's
        // top face, which is 0.035 from the middle.
        m.add_mesh_node("EMIT_battery_lamp", -1, std::move(lamp),
                        mid + along * vec3(0, 0.04f, 0.05f), along);
        axle_disc(mb, REAR_AXLE, 0.07f, 0.07f, 8, battery);
    }
    // Has to come after the electric branch, which still adds the battery and the axle disc to mb.
    m.add_mesh_node("frame", -1, std::move(mb));
    add_wheel(m, "rear", -1, REAR_AXLE, wheel);
    add_steering(m, mats, frame, wheel);
    add_crank(m, mats);

    MeshBuilder rack;
    int rack_mat = mats("rack", pal::INK, 0.5f, 0.4f);
    box(rack, at(0, 0.76f, -0.56f), {0.16f, 0.02f, 0.36f}, rack_mat);
    // Two struts on each side carry the rack, one down to the rear axle and one forward to the
    // seat cluster. They start 2 cm in from the ends of the plate.
    for (float x : {-0.07f, 0.07f}) {
        tube(rack, {x, 0.76f, -0.72f}, REAR_AXLE + vec3(x, 0, 0), rack_mat, 0.01f);
        tube(rack, {x, 0.76f, -0.40f}, SEAT_CLUSTER + vec3(x * 0.4f, -0.02f, 0), rack_mat, 0.01f);
    }
    m.add_mesh_node("ACC_rack", -1, std::move(rack));
    MeshBuilder wide;
    // Slightly larger than the normal tyre, 0.312 against 0.3 in radius and 0.075 against 0.045 in
    // width, so it encloses the tyre.
    wide_tyre(wide, REAR_AXLE, R + 0.012f, 0.075f, tyre);
    wide_tyre(wide, FRONT_AXLE, R + 0.012f, 0.075f, tyre);
    m.add_mesh_node("ACC_wide_tires", -1, std::move(wide));

    MeshBuilder tail;
    box(tail, at(0, 0.74f, -0.755f), {0.05f, 0.03f, 0.015f}, mats.glow("EMIT_brake", "#d83a2f"));
    m.add_mesh_node("tail_lamp", -1, std::move(tail));
    // The light positions lie just outside the lamp meshes: 0.62 is ahead of the lens, which ends
    // at 0.51, and -0.8 is behind the tail lamp.
    add_vehicle_lights(m, -1, {0, 0.93f, 0.62f}, {0, 0.74f, -0.8f});
    return m;
}

}  // namespace model_gen
