/*
 * Builds a particle emitter in two steps: look_of() picks a row of settings for the kind, and
 * add_ambient_particles() translates that row into emitter parameters, a material and a sphere
 * mesh. The finished node hangs under the given parent and is returned for further changes.
 */
#include "engine/scene/ambient_particles.h"

#include <glm/geometric.hpp>

#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/scene/particles3d.h"

namespace eng {

namespace {

// One kind's emitter: `velocity` gives the direction and the speed (each
// particle 0.7 ... 1.2 times it); the cone's half angle is `spread` x 60
// degrees; `size` is the sphere's radius.
struct Look {
    glm::vec3 colour;
    float opacity;
    int amount;
    float life;
    glm::vec3 velocity;
    float size, spread;
    glm::vec3 gravity;
    bool glow;
};

// `scale` reaches the steam's size alone; the other kinds ignore it.
Look look_of(AmbientKind kind, float scale) {
    switch (kind) {
        case AmbientKind::Steam:
            return {{1, 1, 1},     0.35f, 12,           2.4f, {0, 0.6f, 0},
                    0.25f * scale, 0.4f,  {0, 0.3f, 0}, false};
        case AmbientKind::Fountain:
            return {{0.7f, 0.9f, 1.0f}, 0.7f, 60, 1.1f, {-1.2f, 2.5f, 0}, 0.06f, 0.25f,
                    {0, -9.8f, 0},      false};
        case AmbientKind::Sparks:
            break;
    }
    // Sparks leave the switch and land here, so a value outside the enum also gets a complete
    // look. Their spread of 1.2 gives a half angle of 72 degrees.
    return {{1.0f, 0.8f, 0.3f}, 1.0f, 20, 0.5f, {0, 2.0f, 0}, 0.03f, 1.2f, {0, -9.8f, 0}, true};
}

}  // namespace

Particles3D* add_ambient_particles(Node3D& parent, AmbientKind kind, glm::vec3 at, float scale) {
    Look k = look_of(kind, scale);
    ParticleParams p;
    p.amount = k.amount;
    p.lifetime = k.life;
    // The velocity must not be zero, since normalizing it would divide by its length.
    p.direction = glm::normalize(k.velocity);
    float speed = glm::length(k.velocity);
    // Steam's 0.6 upward gives speeds from 0.42 to 0.72.
    p.speed_min = 0.7f * speed;
    p.speed_max = 1.2f * speed;
    p.spread = k.spread * 60.0f;
    p.gravity = k.gravity;
    p.scale_min = 0.6f;
    p.scale_max = 1.4f;
    p.scale_curve.points = {{0.0f, 0.4f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    auto* fx = parent.add<Particles3D>("Fx", p);
    auto m = make_particle_material(k.colour, k.opacity);
    m->cull = CullMode::Back;
    if (k.glow) {
        m->emission_enabled = true;
        m->emission = k.colour;
        m->emission_energy = 3.0f;
    }
    fx->set_particle_mesh(make_sphere(k.size, k.size * 2.0f, 6, 3, m));
    // The fastest fountain drop starts at about 3.3 m/s and lives 1.1 s, so it drifts less than
    // 3.7 m sideways and stays within the 4 m sides.
    fx->set_visibility_box({{-4, -4, -4}, {4, 6, 4}});
    fx->set_position(at);
    return fx;
}

}  // namespace eng
