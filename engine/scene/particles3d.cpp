/*
 * Runs the emitter on an array of slots that is sized at a reset and reused from then on.
 * simulate() cuts the frame into short steps; step() ages each slot, passes one that has reached
 * its lifetime to begin_cycle() for a new start, and moves the living ones. restart() resets the
 * slots but only marks the run ahead as pending, and the next simulate() carries it out before its
 * own steps.
 */
#include "engine/scene/particles3d.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/material.h"
#include "engine/render/primitives.h"

namespace eng {

namespace {

constexpr float MAX_STEP = 0.1f;  // longer frames are simulated in pieces
constexpr float PREPROCESS_STEP = 1.0f / 30.0f;

const std::shared_ptr<Mesh>& unit_quad() {
    static const std::shared_ptr<Mesh> quad = make_quad({1.0f, 1.0f});
    return quad;
}

// A smooth swirl of unit strength: three crossed waves drifting in time.
// Cheap enough for thousands of snow flakes a frame.
glm::vec3 swirl(glm::vec3 p, float t) {
    return {std::sin(p.y * 1.7f + p.z * 0.9f + t * 0.6f),
            0.5f * std::sin(p.z * 1.3f + p.x * 1.1f - t * 0.5f),
            std::sin(p.x * 1.5f + p.y * 0.7f + t * 0.4f)};
}

}  // namespace

std::shared_ptr<StandardMaterial> make_particle_material(glm::vec3 colour, float opacity) {
    auto m = std::make_shared<StandardMaterial>();
    m->name = "particle";
    m->albedo = glm::vec4(colour, opacity);
    m->unshaded = true;
    m->cull = CullMode::Disabled;
    if (opacity < 0.99f) {
        m->transparency = Transparency::Alpha;
        m->depth_write = false;
    }
    return m;
}

// Holds the first value before the first point and the last value after the last. With points (0,
// 1) and (1, 0), t = 0.25 gives 1 + (0 - 1) * 0.25 = 0.75.
float ParticleCurve::at(float t) const {
    if (points.empty()) return 1.0f;
    if (t <= points.front().x) return points.front().y;
    for (size_t i = 1; i < points.size(); ++i)
        if (t <= points[i].x) {
            glm::vec2 a = points[i - 1], b = points[i];
            float span = b.x - a.x;
            return span > 0.0f ? a.y + (b.y - a.y) * (t - a.x) / span : b.y;
        }
    return points.back().y;
}

Particles3D::Particles3D(std::string name, const ParticleParams& params)
    : GeometryInstance3D(std::move(name)) {
    set_cast_shadow(false);
    set_mesh_internal(unit_quad());
    set_process(true);
    set_params(params);
}

void Particles3D::set_params(const ParticleParams& params) {
    params_ = params;
    params_.amount = std::max(params_.amount, 0);
    // The floor keeps the divisions by lifetime and the fmod in step() away from zero.
    params_.lifetime = std::max(params_.lifetime, 0.01f);
    restart();
}

void Particles3D::set_quad(glm::vec2 size, std::shared_ptr<Material> material,
                           ParticleFacing facing) {
    set_mesh_internal(unit_quad());
    set_material_override(std::move(material));
    quad_size_ = size;
    facing_ = facing;
}

void Particles3D::set_particle_mesh(std::shared_ptr<Mesh> mesh) {
    set_mesh_internal(std::move(mesh));
    quad_size_ = glm::vec2(1.0f);
    facing_ = ParticleFacing::Fixed;
}

void Particles3D::set_emitting(bool on) {
    // Only an emitter with nothing left alive starts afresh, run ahead included. While old
    // particles still fly, the slots keep their ages and the stream simply resumes. Switching off
    // lets living particles finish, as the flag is read at births.
    if (on && !emitting_ && alive_count() == 0) {
        emitting_ = true;
        restart();
        return;
    }
    emitting_ = on;
}

void Particles3D::set_amount_ratio(float r) {
    ratio_ = std::clamp(r, 0.0f, 1.0f);
}

void Particles3D::reset_slots() {
    // Reseeding here makes each restart draw the same keys and the same sequence of random
    // numbers.
    rng_.set_seed(params_.seed);
    particles_.assign(static_cast<size_t>(params_.amount), Particle{});
    float n = static_cast<float>(std::max(params_.amount, 1));
    // Slot i is first born i / amount of a lifetime from now.
    for (size_t i = 0; i < particles_.size(); ++i) {
        particles_[i].key = static_cast<float>(rng_.randf());
        // With amount 4 and lifetime 1 the ages are 1, 0.75, 0.5 and 0.25, so slot 0 is born in
        // the first step and the others follow a quarter of a second apart. Until then the slots
        // are not alive.
        particles_[i].age = params_.lifetime * (1.0f - static_cast<float>(i) / n);
    }
    time_ = 0.0f;
}

void Particles3D::restart() {
    reset_slots();
    // Simulated ahead at the next step, once the emitter stands where it
    // will emit (it may be made before it is placed).
    preprocess_pending_ = params_.preprocess > 0.0f;
}

void Particles3D::preprocess() {
    preprocess_pending_ = false;
    // The pending mark is already cleared, so an emitter that is off skips the run ahead;
    // set_emitting() asks for it again when it restarts.
    if (!emitting_) return;
    for (float t = 0.0f; t < params_.preprocess; t += PREPROCESS_STEP)
        step(std::min(PREPROCESS_STEP, params_.preprocess - t));
}

void Particles3D::begin_cycle(Particle& p) {
    // A slot that is turned down stays dead for a whole lifetime and is asked again at its next
    // birth.
    p.alive = emitting_ && p.key < ratio_;
    if (!p.alive) return;
    const Transform3D& t = global_transform();
    auto rnd = [&](float lo, float hi) { return static_cast<float>(rng_.randf_range(lo, hi)); };
    glm::vec3 e = params_.box_extents;
    p.position = t.xform({rnd(-e.x, e.x), rnd(-e.y, e.y), rnd(-e.z, e.z)});
    glm::vec3 dir = t.xform_dir(params_.direction);
    float len = glm::length(dir);
    // A zero direction, or an emitter scaled to nothing, falls back to straight up instead of
    // dividing by zero.
    dir = len > 1e-6f ? dir / len : glm::vec3(0, 1, 0);
    // Uniform over the cone's cap around the direction.
    float cos_max = std::cos(glm::radians(std::clamp(params_.spread, 0.0f, 180.0f)));
    // Equal areas of a sphere's cap span equal ranges of the cosine, so the cosine is drawn evenly
    // and not the angle, which would crowd particles round the axis. A spread of 0 gives c = 1 and
    // s = 0, exactly the direction.
    float c = 1.0f - static_cast<float>(rng_.randf()) * (1.0f - cos_max);
    float s = std::sqrt(std::max(0.0f, 1.0f - c * c));
    float phi = rnd(0.0f, 6.2831853f);
    // The helper must not be parallel to dir, or the cross product would vanish and normalize()
    // would fail.
    glm::vec3 helper = std::abs(dir.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    glm::vec3 t1 = glm::normalize(glm::cross(dir, helper));
    glm::vec3 t2 = glm::cross(dir, t1);
    glm::vec3 d = dir * c + (t1 * std::cos(phi) + t2 * std::sin(phi)) * s;
    float lo = std::min(params_.speed_min, params_.speed_max);
    float hi = std::max(params_.speed_min, params_.speed_max);
    p.velocity = d * (hi > lo ? rnd(lo, hi) : lo);
    float smin = std::min(params_.scale_min, params_.scale_max);
    float smax = std::max(params_.scale_min, params_.scale_max);
    p.scale = smax > smin ? rnd(smin, smax) : smin;
}

void Particles3D::step(float dt) {
    time_ += dt;
    const float life = params_.lifetime;
    const glm::vec3 g = params_.gravity;
    const float turb = params_.turbulence;
    const float inv_scale = 1.0f / std::max(params_.turbulence_scale, 0.01f);
    for (Particle& p : particles_) {
        p.age += dt;
        float moving = dt;
        if (p.age >= life) {
            // Keeps the overshoot, so births stay evenly spaced whatever the frame rate. With
            // lifetime 1, an age of 0.95 and a step of 0.1 the new age is 0.05, and the particle
            // moves for 0.05 s only.
            p.age = std::fmod(p.age, life);
            begin_cycle(p);
            moving = p.age;  // born part way through this step
        }
        if (!p.alive) continue;
        p.velocity += g * moving;
        // The swirl goes into a copy: it pushes the particle in this step but does not build up in
        // the velocity as gravity does.
        glm::vec3 v = p.velocity;
        if (turb > 0.0f) v += swirl(p.position * inv_scale, time_) * turb;
        p.position += v * moving;
    }
}

void Particles3D::simulate(float delta) {
    if (preprocess_pending_) preprocess();
    while (delta > 0.0f) {
        // A frame of 0.25 s runs as steps of 0.1, 0.1 and about 0.05.
        float dt = std::min(delta, MAX_STEP);
        step(dt);
        delta -= dt;
    }
}

int Particles3D::alive_count() const {
    return static_cast<int>(std::count_if(particles_.begin(), particles_.end(),
                                          [](const Particle& p) { return p.alive; }));
}

float Particles3D::size_of(const Particle& p) const {
    return p.scale * params_.scale_curve.at(p.age / params_.lifetime);
}

}  // namespace eng
