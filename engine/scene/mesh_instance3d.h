#pragma once
// A mesh placed in the scene.
#include "engine/scene/geometry_instance3d.h"

namespace eng {

class MeshInstance3D : public GeometryInstance3D {
  public:
    explicit MeshInstance3D(std::string name = {}, std::shared_ptr<Mesh> mesh = nullptr)
        : GeometryInstance3D(std::move(name)) {
        set_mesh(std::move(mesh));
    }
    // A mesh may be shared by many instances; rebuilding it (clear and add
    // surfaces) shows in all of them on the next frame.
    void set_mesh(std::shared_ptr<Mesh> m) { set_mesh_internal(std::move(m)); }
};

}  // namespace eng
