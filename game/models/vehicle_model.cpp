/*
 * Collects raw pointers to a vehicle's moving and glowing nodes; they hold only while those nodes
 * exist, so a changed tree needs another search.
 */
#include "game/models/vehicle_model.h"

#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/omni_light3d.h"

namespace game {

void VehicleModel::find_parts() {
    wheels.clear();
    for (eng::Node* n : eng::find_by_prefix(*this, "WHEEL_"))
        if (auto* w = dynamic_cast<eng::Node3D*>(n); w && !n->name().ends_with("_mesh"))
            wheels.push_back(w);
    steer = eng::find_typed<eng::Node3D>(*this, "STEER");
    // The rest turn must be read before anything steers the node, or the turned pose would become
    // the new rest.
    steer_rest = steer ? steer->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    steer_angle = 0.0f;
    crank = eng::find_typed<eng::Node3D>(*this, "CRANK");
    battery_lamp = nullptr;
    for (eng::Node* n : eng::find_by_prefix(*this, "EMIT_battery"))
        if (auto* m = dynamic_cast<eng::MeshInstance3D*>(n)) {
            battery_lamp = m;
            break;
        }
    lights = eng::find_all_of_type<eng::OmniLight3D>(*this);
}

}  // namespace game
