/*
 * Converts living particles to instance matrices for one camera. Each facing mode picks three
 * axes, scales them by the particle's size and places them at its position. The view's axes are
 * expected to be unit length, because that scale is applied straight to them.
 */
#include "engine/render/particle_instances.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/particles3d.h"

namespace eng {

namespace {

// Rows of the 3x4 placement whose columns are x, y, z and the origin.
InstanceData placement(glm::vec3 x, glm::vec3 y, glm::vec3 z, glm::vec3 o) {
    InstanceData d;
    // The shader rows take one component of each axis, with the origin last.
    d.row0 = {x.x, y.x, z.x, o.x};
    d.row1 = {x.y, y.y, z.y, o.y};
    d.row2 = {x.z, y.z, z.z, o.z};
    d.params = {1.0f, 0.0f, 0.0f, 0.0f};
    return d;
}

// The unit direction toward the camera in the horizontal plane.
glm::vec3 flat_toward(glm::vec3 from, const BillboardView& view) {
    glm::vec3 d = view.position - from;
    d.y = 0.0f;
    float len = std::sqrt(d.x * d.x + d.z * d.z);
    if (len > 1e-4f) return d / len;
    // The camera is straight above or below, so face against its view direction, or +z if it also
    // looks straight up or down.
    glm::vec3 back(-view.forward.x, 0.0f, -view.forward.z);
    float bl = glm::length(back);
    return bl > 1e-4f ? back / bl : glm::vec3(0, 0, 1);
}

}  // namespace

size_t append_particle_instances(const Particles3D& emitter, const BillboardView& view,
                                 std::vector<InstanceData>& out) {
    // Entries already in the list stay; only the added ones are counted.
    size_t before = out.size();
    const glm::vec2 q = emitter.quad_size();
    const glm::vec3 back = -view.forward;
    for (const Particle& p : emitter.particles()) {
        if (!p.alive) continue;
        float s = emitter.size_of(p);
        if (s <= 0.0f) continue;
        float w = q.x * s, h = q.y * s;
        switch (emitter.facing()) {
            case ParticleFacing::Camera:
                out.push_back(placement(view.right * w, view.up * h, back * s, p.position));
                break;
            case ParticleFacing::VerticalAxis: {
                glm::vec3 z = flat_toward(p.position, view);
                // Up cross z keeps the axes right-handed: z (0,0,1) gives x (1,0,0).
                glm::vec3 x = glm::cross(glm::vec3(0, 1, 0), z);
                out.push_back(placement(x * w, glm::vec3(0, h, 0), z * s, p.position));
                break;
            }
            case ParticleFacing::Velocity: {
                float speed = glm::length(p.velocity);
                // A particle at rest has no direction, so it stands along the view's up.
                glm::vec3 y = speed > 1e-4f ? p.velocity / speed : view.up;
                glm::vec3 z = view.position - p.position;
                // Remove the part along the motion, so the quad turns only about its velocity: y
                // (0,1,0) and z (0,3,4) leave (0,0,4). Nothing is left when the camera lies on
                // that line, hence the fallback.
                z -= y * glm::dot(z, y);
                float zl = glm::length(z);
                z = zl > 1e-4f ? z / zl : back;
                out.push_back(placement(glm::cross(y, z) * w, y * h, z * s, p.position));
                break;
            }
            case ParticleFacing::Fixed:
                // Uniform scale with world axes; the quad size is not used.
                out.push_back(placement({s, 0, 0}, {0, s, 0}, {0, 0, s}, p.position));
                break;
        }
    }
    return out.size() - before;
}

}  // namespace eng
