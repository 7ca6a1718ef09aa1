/*
 * Turns a size, a place and a material into a child box node, making a mesh only for the first box
 * of its kind.
 */
#include "game/ui/scene_boxes.h"

#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/scene/mesh_instance3d.h"

namespace game {

eng::MeshInstance3D* SceneBoxes::add(eng::Node3D& parent, glm::vec3 size, glm::vec3 at,
                                     const std::shared_ptr<eng::Material>& material, float roll) {
    // A new key yields a null pointer, filled on the next line. Materials are compared by address,
    // so equal ones in separate objects get separate meshes.
    std::shared_ptr<eng::Mesh>& mesh = meshes_[Key{size.x, size.y, size.z, material.get()}];
    if (!mesh) mesh = eng::make_box(size, material);
    auto* box = parent.add<eng::MeshInstance3D>("Box", mesh);
    box->set_position(at);
    if (roll != 0.0f) box->set_rotation_euler({0.0f, 0.0f, roll});
    box->set_cast_shadow(false);
    return box;
}

}  // namespace game
