#include "tools/model_gen/vehicles/parts.h"

#include <cmath>
#include <numbers>

#include "engine/meshgen/shapes.h"
#include "tools/model_gen/angles.h"
#include "tools/model_gen/materials.h"

namespace model_gen {

using namespace eng::meshgen;

namespace {}

void axle_disc(MeshBuilder& mb, const glm::vec3& c, float r, float width, int sides, int mat) {
    // Turned half a side so a corner, not a flat, meets the ground: the
    // drum then stands exactly `r` tall about its axle.
    float half_side = std::numbers::pi_v<float> / static_cast<float>(sides);
    prism(mb, at(c + glm::vec3(width / 2, 0, 0)) * rot_z(HALF_PI) * rot_y(half_side), r, r, width,
          sides, mat);
}

MeshBuilder wheel_mesh(const WheelStyle& s) {
    MeshBuilder mb;
    if (s.spokes > 0) {
        // Thin round tyre on spokes: a bicycle or scooter wheel.
        float tube = s.width / 2;
        torus(mb, rot_z(HALF_PI), s.radius - tube, tube, 12, 4, s.tyre);
        axle_disc(mb, {0, 0, 0}, 0.035f, s.width * 1.4f, 6, s.rim);
        float rim_r = s.radius - s.width;
        for (int i = 0; i < s.spokes; ++i) {
            float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / s.spokes;
            rod(mb, {0, 0, 0}, {0, rim_r * std::cos(a), rim_r * std::sin(a)}, 0.006f, 3, s.rim);
        }
    } else {
        // A drum of rubber with a disc hub standing out of it.
        axle_disc(mb, {0, 0, 0}, s.radius, s.width, 12, s.tyre);
        axle_disc(mb, {0, 0, 0}, s.radius * 0.62f, s.width + 0.02f, 8, s.rim);
    }
    return mb;
}

int add_wheel(Model& m, const std::string& name, int parent, const glm::vec3& axle,
              const WheelStyle& s) {
    int pivot = m.add_node("WHEEL_" + name, parent, axle);
    m.add_mesh_node("WHEEL_" + name + "_mesh", pivot, wheel_mesh(s));
    return pivot;
}

void wide_tyre(MeshBuilder& mb, const glm::vec3& axle, float radius, float width, int mat,
               bool round) {
    if (round)
        torus(mb, at(axle) * rot_z(HALF_PI), radius - width / 2, width / 2, 12, 4, mat);
    else
        axle_disc(mb, axle, radius, width, 12, mat);
}

void add_vehicle_lights(Model& m, int parent, const glm::vec3& head, const glm::vec3& tail) {
    m.add_light("light_head", parent, head,
                {.color = eng::meshgen::hex("#fff2c0"), .intensity = 1.6f, .range = 8.0f});
    m.add_light("light_tail", parent, tail,
                {.color = eng::meshgen::hex("#ff3b2f"), .intensity = 0.5f, .range = 3.0f});
}

}  // namespace model_gen
