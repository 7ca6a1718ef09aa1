#pragma once
// Turns an emitter's living particles into instance placements for one
// view: quads turned toward the camera as the emitter's facing asks, or
// mesh copies scaled in place. CPU only.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/render/draw_list.h"

namespace eng {

class Particles3D;

struct BillboardView {
    glm::vec3 position{0.0f};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
    glm::vec3 forward{0, 0, -1};
};

// Appends one instance per living particle; returns how many.
size_t append_particle_instances(const Particles3D& emitter, const BillboardView& view,
                                 std::vector<InstanceData>& out);

}  // namespace eng
