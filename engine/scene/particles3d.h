#pragma once
// A particle emitter: rain, snow, steam, sparks. Particles are simulated on
// the CPU in plain arrays and drawn as one instanced draw of a quad or a
// small mesh per emitter; no particle is a node. They live in world space,
// so an emitter that follows the courier leaves its falling drops behind.
//
// Each of the `amount` slots is born once per lifetime, the slots spread
// evenly over it. At each birth a slot takes part only if emission is on and
// its own fixed random key is below the amount ratio, so a lighter shower
// thins out as drops die instead of stopping at once.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/geometry_instance3d.h"

namespace eng {

// A piecewise linear curve over a particle's life (t from 0 to 1); no
// points means 1 throughout.
struct ParticleCurve {
    std::vector<glm::vec2> points;  // (t, value), t ascending
    float at(float t) const;
};

// How a particle's quad turns: toward the camera, toward it about the
// vertical axis only (rain streaks stay upright), along its velocity (a
// streak), or not at all (mesh particles).
enum class ParticleFacing { Camera, VerticalAxis, Velocity, Fixed };

struct ParticleParams {
    int amount = 16;
    float lifetime = 1.0f;         // seconds
    float preprocess = 0.0f;       // seconds simulated ahead at restart()
    glm::vec3 box_extents{0.0f};   // half extents of the emission box
    glm::vec3 direction{0, 1, 0};  // emitter space
    float spread = 45.0f;          // degrees around the direction
    float speed_min = 1.0f, speed_max = 1.0f;
    glm::vec3 gravity{0, -9.8f, 0};  // world space, m/s²
    float turbulence = 0.0f;         // m/s of swirling drift
    float turbulence_scale = 1.0f;   // metres across one swirl
    float scale_min = 1.0f, scale_max = 1.0f;
    ParticleCurve scale_curve;  // size over life
    uint64_t seed = 1;
};

struct Particle {
    glm::vec3 position{0.0f};
    float age = 0.0f;
    glm::vec3 velocity{0.0f};
    float scale = 1.0f;
    float key = 0.0f;  // fixed per slot: takes part while below the amount ratio
    bool alive = false;
};

class StandardMaterial;

// The usual particle look: unshaded `colour` (sRGB), blended without
// writing depth when `opacity` is below 0.99, seen from both sides.
std::shared_ptr<StandardMaterial> make_particle_material(glm::vec3 colour, float opacity);

class Particles3D : public GeometryInstance3D {
  public:
    explicit Particles3D(std::string name = {}, const ParticleParams& params = {});

    // New parameters restart the emitter.
    void set_params(const ParticleParams& params);
    const ParticleParams& params() const { return params_; }

    // Each particle a `size` metre quad (x across, y up) with `material`.
    void set_quad(glm::vec2 size, std::shared_ptr<Material> material,
                  ParticleFacing facing = ParticleFacing::Camera);
    // Each particle a copy of `mesh`, scaled but never turned.
    void set_particle_mesh(std::shared_ptr<Mesh> mesh);
    ParticleFacing facing() const { return facing_; }
    glm::vec2 quad_size() const { return quad_size_; }

    void set_emitting(bool on);
    bool emitting() const { return emitting_; }
    // The share of slots that take part, 0 ... 1.
    void set_amount_ratio(float r);
    float amount_ratio() const { return ratio_; }
    // Where the particles may be, around the emitter: for culling.
    void set_visibility_box(const Aabb& box) { set_custom_aabb(box); }

    // Clears every particle; the next simulate() first runs `preprocess`
    // seconds ahead (from where the emitter then stands).
    void restart();
    // Advances the particles; process() calls it every frame.
    void simulate(float delta);

    const std::vector<Particle>& particles() const { return particles_; }
    int alive_count() const;
    // A living particle's size factor now (its scale times the curve).
    float size_of(const Particle& p) const;

    const Particles3D* as_particles() const override { return this; }
    void process(double delta) override { simulate(static_cast<float>(delta)); }

  private:
    void reset_slots();
    void begin_cycle(Particle& p);
    void step(float dt);
    void preprocess();

    ParticleParams params_;
    std::vector<Particle> particles_;
    Rng rng_;
    ParticleFacing facing_ = ParticleFacing::Camera;
    glm::vec2 quad_size_{0.1f};
    bool emitting_ = true;
    float ratio_ = 1.0f;
    float time_ = 0.0f;
    bool preprocess_pending_ = false;
};

}  // namespace eng
