#pragma once
// A soft round shadow under a character or vehicle: a flat quad facing up,
// with one shared material and one small radial-gradient picture for all.
#include "engine/scene/mesh_instance3d.h"

namespace eng {

// Adds a blob of `radius` metres 0.04 m above `parent`'s origin, casting no
// shadow, and returns it: 2 x radius across and `stretch` times that along
// the parent's z, for things longer than they are wide.
MeshInstance3D* add_blob_shadow(Node3D& parent, float radius, float stretch = 1.0f);

}  // namespace eng
