/*
 * Sets up the particle nodes for rain, snow and three small ambient effects, adds each to the
 * given parent and returns it. Rain and snow use flat quads over a wide area, while the ambient
 * effects use tiny spheres and take their numbers from one lookup by kind. The materials share one
 * helper, which decides from the opacity whether to blend.
 */
#include "weather.h"

#include <glm/geometric.hpp>

#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/radial_gradient.h"
#include "engine/scene/particles3d.h"

namespace {

std::shared_ptr<eng::StandardMaterial> particle_material(glm::vec3 colour, float opacity) {
    auto m = std::make_shared<eng::StandardMaterial>();
    m->albedo = glm::vec4(colour, opacity);
    m->unshaded = true;
    // A flat quad has to be visible from both sides.
    m->cull = eng::CullMode::Disabled;
    // Blended particles don't write depth, or a near one would cut holes in those drawn after it
    // behind. Only the sparks, at opacity 1, stay opaque.
    if (opacity < 0.99f) {
        m->transparency = eng::Transparency::Alpha;
        m->depth_write = false;
    }
    return m;
}

}  // namespace

eng::Particles3D* add_rain(eng::Node3D& parent) {
    eng::ParticleParams p;
    p.amount = 1600;
    // With the speeds and gravity below, a drop falls roughly 24 to 27 m in this time, well over
    // the 14 m it starts above the parent.
    p.lifetime = 0.9f;
    p.box_extents = {22, 1, 22};
    p.direction = {0.1f, -1.0f, 0.0f};
    p.spread = 2.0f;
    p.speed_min = 22.0f;
    p.speed_max = 26.0f;
    p.gravity = {0, -10, 0};
    auto* rain = parent.add<eng::Particles3D>("Rain", p);
    rain->set_quad({0.06f, 1.1f}, particle_material({0.85f, 0.9f, 1.0f}, 0.6f),
                   eng::ParticleFacing::VerticalAxis);
    rain->set_visibility_box({{-25, -20, -25}, {25, 20, 25}});
    rain->set_position({0, 14, 0});
    return rain;
}

eng::Particles3D* add_snow(eng::Node3D& parent) {
    eng::ParticleParams p;
    p.amount = 1400;
    p.lifetime = 7.0f;
    // As long as the lifetime, so the air is already full of flakes at the start instead of
    // filling over seven seconds.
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
    auto* snow = parent.add<eng::Particles3D>("Snow", p);
    auto m = particle_material({1, 1, 1}, 0.95f);
    // Fades from solid white to clear white, which makes a round flake out of the square quad.
    // This needs blending, and the opacity of 0.95 is low enough for the helper to turn it on.
    m->albedo_texture = eng::radial_gradient_image(32, glm::vec4(1.0f), {1, 1, 1, 0});
    snow->set_quad({0.09f, 0.09f}, m, eng::ParticleFacing::Camera);
    snow->set_visibility_box({{-28, -22, -28}, {28, 22, 28}});
    snow->set_position({0, 12, 0});
    return snow;
}

namespace {

struct Look {
    glm::vec3 colour;
    float opacity;
    int amount;
    float life;
    // Holds direction and base speed in one vector, so it must not be zero: add_ambient normalizes
    // it.
    glm::vec3 velocity;
    float size, spread;
    glm::vec3 gravity;
    bool glow;
};

// Scale changes only the size of the steam. Sparks leave the switch for the final return, which
// also answers for a value outside the enum.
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
    return {{1.0f, 0.8f, 0.3f}, 1.0f, 20, 0.5f, {0, 2.0f, 0}, 0.03f, 1.2f, {0, -9.8f, 0}, true};
}

}  // namespace

eng::Particles3D* add_ambient(eng::Node3D& parent, AmbientKind kind, glm::vec3 at, float scale) {
    Look k = look_of(kind, scale);
    eng::ParticleParams p;
    p.amount = k.amount;
    p.lifetime = k.life;
    p.direction = glm::normalize(k.velocity);
    float speed = glm::length(k.velocity);
    // Speeds vary around the length of the velocity: steam at 0.6 gives 0.42 to 0.72.
    p.speed_min = 0.7f * speed;
    p.speed_max = 1.2f * speed;
    // The looks store a small factor: steam's 0.4 becomes 24, and the sparks' 1.2 becomes 72.
    p.spread = k.spread * 60.0f;
    p.gravity = k.gravity;
    p.scale_min = 0.6f;
    p.scale_max = 1.4f;
    // Particles grow to full size by half their life and shrink to nothing at the end, so none
    // vanishes at a visible size.
    p.scale_curve.points = {{0.0f, 0.4f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    auto* fx = parent.add<eng::Particles3D>("Fx", p);
    auto m = particle_material(k.colour, k.opacity);
    // Undoes the helper's two-sided setting, since the inside of a closed sphere is never seen.
    m->cull = eng::CullMode::Back;
    if (k.glow) {
        m->emission_enabled = true;
        m->emission = k.colour;
        m->emission_energy = 3.0f;
    }
    fx->set_particle_mesh(eng::make_sphere(k.size, k.size * 2.0f, 6, 3, m));
    fx->set_visibility_box({{-4, -4, -4}, {4, 6, 4}});
    fx->set_position(at);
    return fx;
}
