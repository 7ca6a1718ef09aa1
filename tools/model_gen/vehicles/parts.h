#pragma once
// Parts every vehicle model shares: wheels on their pivots, lamps, lights.
#include <glm/vec3.hpp>
#include <string>

#include "engine/meshgen/model.h"

namespace model_gen {

struct WheelStyle {
    float radius = 0.3f;
    float width = 0.05f;
    int spokes = 0;  // 0: a drum tyre with a disc hub
    int tyre = -1;   // materials
    int rim = -1;
};

// A solid round part about the x axis, centred on the origin (a hub, a disc).
void axle_disc(eng::meshgen::MeshBuilder& mb, const glm::vec3& centre, float r, float width,
               int sides, int mat);
// The mesh of one wheel around its own centre, the axle along x.
eng::meshgen::MeshBuilder wheel_mesh(const WheelStyle& s);
// "WHEEL_<name>" pivot on its axle at `axle` (under `parent`), holding the
// wheel mesh "WHEEL_<name>_mesh". Returns the pivot.
int add_wheel(eng::meshgen::Model& m, const std::string& name, int parent, const glm::vec3& axle,
              const WheelStyle& s);
// A fat tyre around an axle, for the wide-tyre upgrade: round in section
// for two-wheelers, a drum for cars.
void wide_tyre(eng::meshgen::MeshBuilder& mb, const glm::vec3& axle, float radius, float width,
               int mat, bool round = true);
// Head and tail point lights of a vehicle.
void add_vehicle_lights(eng::meshgen::Model& m, int parent, const glm::vec3& head,
                        const glm::vec3& tail);

}  // namespace model_gen
