/*
 * Builds two ready-made particle emitters as children of the given node, one of fast upright
 * streaks and one of slow drifting flakes. Each function fills in the parameters before creating
 * the emitter that takes them, then sets the quad, the visibility box and the height, and returns
 * the new node.
 */
#include "engine/scene/weather_particles.h"

#include "engine/render/material.h"
#include "engine/render/radial_gradient.h"
#include "engine/scene/particles3d.h"

namespace eng {

Particles3D* add_rain(Node3D& parent) {
    // At 22 m/s a drop covers 19.8 m in its 0.9 s even before gravity adds to it, so it passes the
    // parent's level, 14 m down.
    ParticleParams p;
    p.amount = 1600;
    p.lifetime = 0.9f;
    p.box_extents = {22, 1, 22};
    p.direction = {0.1f, -1.0f, 0.0f};
    p.spread = 2.0f;
    p.speed_min = 22.0f;
    p.speed_max = 26.0f;
    p.gravity = {0, -10, 0};
    auto* rain = parent.add<Particles3D>("Rain", p);
    rain->set_quad({0.06f, 1.1f}, make_particle_material({0.85f, 0.9f, 1.0f}, 0.6f),
                   ParticleFacing::VerticalAxis);
    rain->set_visibility_box({{-25, -20, -25}, {25, 20, 25}});
    rain->set_position({0, 14, 0});
    return rain;
}

Particles3D* add_snow(Node3D& parent) {
    ParticleParams p;
    p.amount = 1400;
    p.lifetime = 7.0f;
    // Equal to the lifetime: a shorter head start would leave the lower air empty at first.
    p.preprocess = 7.0f;
    p.box_extents = {26, 1, 26};
    p.direction = {0.2f, -1.0f, 0.1f};
    p.spread = 25.0f;
    p.speed_min = 1.4f;
    p.speed_max = 2.6f;
    p.gravity = {0.3f, -0.6f, 0};
    p.turbulence = 1.2f;
    p.turbulence_scale = 3.0f;
    p.scale_min = 0.6f;
    p.scale_max = 1.4f;
    auto* snow = parent.add<Particles3D>("Snow", p);
    auto m = make_particle_material({1, 1, 1}, 0.95f);
    m->albedo_texture = radial_gradient_image(32, glm::vec4(1.0f), {1, 1, 1, 0});
    snow->set_quad({0.09f, 0.09f}, m, ParticleFacing::Camera);
    snow->set_visibility_box({{-28, -22, -28}, {28, 22, 28}});
    snow->set_position({0, 12, 0});
    return snow;
}

}  // namespace eng
