// Particle emitters: the simulation on the CPU (births spread over a
// lifetime, the share that takes part, directions, sizes), the quads turned
// toward the view, and one instanced draw per emitter on real pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/material.h"
#include "engine/render/particle_instances.h"
#include "engine/render/primitives.h"
#include "engine/scene/particles3d.h"
#include "offscreen_scene.h"

using namespace eng;

namespace {

// No spread and no gravity, so particles keep to a straight line and each test adds only the
// effect it is about.
ParticleParams straight(int amount, float life) {
    ParticleParams p;
    p.amount = amount;
    p.lifetime = life;
    p.spread = 0.0f;
    p.gravity = glm::vec3(0.0f);
    return p;
}

TEST(Particles, BirthsSpreadOverALifetimeAndTheRatioThinsThem) {
    Particles3D e("E", straight(100, 1.0f));
    EXPECT_EQ(e.alive_count(), 0);
    // 100 slots over a 1 second life means 100 births a second, so half a second should give about
    // 50.
    e.simulate(0.5f);
    EXPECT_NEAR(e.alive_count(), 50, 2);
    e.simulate(0.5f);
    EXPECT_EQ(e.alive_count(), 100);
    // A lighter shower: slots drop out as they die, not all at once.
    e.set_amount_ratio(0.3f);
    // Half a life later about half the slots have come up for rebirth and only some 30% of those
    // return, so more than 50 are still alive.
    e.simulate(0.5f);
    EXPECT_GT(e.alive_count(), 50);
    // One more full life has let every slot reach its end, leaving about 0.3 x 100 = 30.
    e.simulate(1.0f);
    EXPECT_NEAR(e.alive_count(), 30, 10);
    // Stopped: the last ones finish their lives.
    e.set_emitting(false);
    // Slightly longer than the 1 second lifetime, so even a particle born just before the stop has
    // died.
    e.simulate(1.01f);
    EXPECT_EQ(e.alive_count(), 0);
}

TEST(Particles, PreprocessFillsTheAirAtOnceAndAgainWhenEmissionRestarts) {
    ParticleParams p = straight(200, 7.0f);
    p.preprocess = 7.0f;
    Particles3D e("Snow", p);
    // A step of zero seconds is enough to trigger the preprocessing. Its 7 seconds equal one
    // lifetime, so nearly all 200 slots are filled.
    e.simulate(0.0f);
    EXPECT_GT(e.alive_count(), 195);
    e.set_emitting(false);
    // Outlasts the 7 second lifetime, so the air is empty and the later refill can only come from
    // restarting.
    e.simulate(7.5f);
    EXPECT_EQ(e.alive_count(), 0);
    e.set_emitting(true);
    e.simulate(0.0f);
    EXPECT_GT(e.alive_count(), 195);
}

TEST(Particles, EmittedInsideTheBoxAlongTheConeAtTheirSpeed) {
    struct Case {
        float spread;
        glm::vec3 gravity;
    };
    for (Case c : {Case{0.0f, {0, 0, 0}}, Case{25.0f, {0, 0, 0}}, Case{2.0f, {0, -10, 0}}}) {
        ParticleParams p = straight(400, 1.0f);
        p.box_extents = {2, 0.5f, 3};
        p.direction = {0.1f, -1.0f, 0.0f};
        p.spread = c.spread;
        p.speed_min = 22.0f;
        p.speed_max = 26.0f;
        p.gravity = c.gravity;
        Particles3D e("Rain", p);
        e.set_position({10, 14, 0});
        // 400 slots over 1 second give about 6.7 births in a sixtieth of a second, which is why
        // more than 3 are required below.
        e.simulate(1.0f / 60.0f);  // only the first few are born
        glm::vec3 dir = glm::normalize(p.direction);
        int seen = 0;
        for (const Particle& q : e.particles()) {
            if (!q.alive) continue;
            ++seen;
            // Takes gravity's share back out to recover the launch velocity: at -10 and an age of
            // 0.01 seconds, 0.1 is added back to y.
            glm::vec3 v0 = q.velocity - c.gravity * q.age;
            float speed = glm::length(v0);
            EXPECT_GE(speed, 22.0f - 1e-3f);
            EXPECT_LE(speed, 26.0f + 1e-3f);
            // Rounding can lift the dot product just above 1, where acos gives NaN, so it is
            // capped.
            float angle = glm::degrees(std::acos(std::min(glm::dot(v0 / speed, dir), 1.0f)));
            EXPECT_LE(angle, c.spread + 0.05f);
            // Runs the motion backwards, p - v0 t - g t²/2, to find the birthplace. The extents
            // are half sizes around the emitter, so x must lie within 8 to 12.
            glm::vec3 start = q.position - v0 * q.age - 0.5f * c.gravity * q.age * q.age;
            EXPECT_LE(std::abs(start.x - 10.0f), 2.001f);
            EXPECT_LE(std::abs(start.y - 14.0f), 0.501f);
            EXPECT_LE(std::abs(start.z), 3.001f);
        }
        EXPECT_GT(seen, 3);
    }
}

TEST(Particles, SizeFollowsItsCurveOverLife) {
    ParticleParams p = straight(10, 2.0f);
    p.scale_min = p.scale_max = 0.5f;
    p.scale_curve.points = {{0.0f, 0.4f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    // 0.25 is halfway between the points at 0 and 0.5, so the value is halfway between 0.4 and
    // 1.0.
    EXPECT_FLOAT_EQ(p.scale_curve.at(0.25f), 0.7f);
    // Past the last point the curve holds its final value.
    EXPECT_FLOAT_EQ(p.scale_curve.at(2.0f), 0.0f);
    // A curve with no points set gives 1, so it leaves the size unscaled.
    EXPECT_FLOAT_EQ(ParticleCurve{}.at(0.3f), 1.0f);
    Particles3D e("Steam", p);
    e.simulate(2.0f);
    for (const Particle& q : e.particles())
        if (q.alive) {
            // Age is divided by the 2 second lifetime before the lookup: at 0.5 seconds the curve
            // gives 0.7 and the size is 0.35.
            EXPECT_NEAR(e.size_of(q), 0.5f * p.scale_curve.at(q.age / 2.0f), 1e-5f);
        }
}

TEST(Particles, TurbulenceBendsThePaths) {
    ParticleParams p = straight(50, 5.0f);
    p.direction = {0, -1, 0};
    Particles3D calm("A", p);
    p.turbulence = 1.2f;
    p.turbulence_scale = 3.0f;
    Particles3D windy("B", p);
    calm.simulate(4.0f);
    windy.simulate(4.0f);
    float drift = 0.0f;
    // Compares the two emitters slot by slot, so it relies on slot i standing for the same birth
    // in both.
    for (size_t i = 0; i < calm.particles().size(); ++i)
        if (calm.particles()[i].alive)
            drift += glm::length(calm.particles()[i].position - windy.particles()[i].position);
    // After 4 of 5 seconds about 40 of the 50 slots have been born, so this is the mean distance
    // per live particle.
    EXPECT_GT(drift / 40.0f, 0.5f);
}

TEST(Particles, QuadsTurnTowardTheViewAsTheirFacingAsks) {
    ParticleParams p = straight(20, 1.0f);
    p.direction = {1, -1, 0};
    p.speed_min = p.speed_max = 5.0f;
    Particles3D e("E", p);
    // One full lifetime fills all 20 slots, which is the count the instance check below expects.
    e.simulate(1.0f);
    BillboardView view;
    view.position = {3, 4, 10};
    view.forward = glm::normalize(glm::vec3(0, -0.3f, -1));
    view.right = glm::vec3(1, 0, 0);
    // Right cross forward, in this order, gives about (0, 0.96, -0.29), which points up; swapping
    // them would turn the view upside down.
    view.up = glm::cross(view.right, view.forward);
    // The instance transform is stored by rows, so an axis is collected across all three. Columns
    // 0 to 2 are the quad's axes and column 3 is its position.
    auto column = [](const InstanceData& d, int c) {
        return glm::vec3(d.row0[c], d.row1[c], d.row2[c]);
    };
    auto m = std::make_shared<StandardMaterial>();
    for (ParticleFacing f :
         {ParticleFacing::Camera, ParticleFacing::VerticalAxis, ParticleFacing::Velocity}) {
        e.set_quad({0.06f, 1.1f}, m, f);
        std::vector<InstanceData> out;
        ASSERT_EQ(append_particle_instances(e, view, out), 20u);
        for (const InstanceData& d : out) {
            glm::vec3 x = column(d, 0), y = column(d, 1), z = column(d, 2);
            // Width and height must survive the turning, so each axis is as long as the matching
            // side of the quad.
            EXPECT_NEAR(glm::length(x), 0.06f, 1e-4f);
            EXPECT_NEAR(glm::length(y), 1.1f, 1e-4f);
            glm::vec3 at = column(d, 3);
            // The face is toward the camera, never edge on.
            EXPECT_GT(glm::dot(glm::normalize(z), glm::normalize(view.position - at)), 0.3f);
            // The long side: the camera's up, upright, or along the flight.
            glm::vec3 want = f == ParticleFacing::Camera ? view.up
                             : f == ParticleFacing::VerticalAxis
                                 ? glm::vec3(0, 1, 0)
                                 : glm::normalize(glm::vec3(1, -1, 0));
            // A dot product near 1 needs the same direction and not just the same line, so a quad
            // flipped upside down fails too.
            EXPECT_NEAR(glm::dot(glm::normalize(y), want), 1.0f, 1e-4f);
        }
    }
}

class ParticleDraw : public test::OffscreenScene {
  protected:
    void SetUp() override {
        test::OffscreenScene::SetUp();
        world_->world().environment.background = Environment::Background::Color;
    }
};

TEST_F(ParticleDraw, ThousandsOfDropsAreOneDrawAndGoneOutsideTheView) {
    ParticleParams p = straight(1600, 0.9f);
    p.box_extents = {4, 1, 4};
    p.direction = {0, -1, 0};
    p.speed_min = 22.0f;
    p.speed_max = 26.0f;
    auto* rain = world_->add<Particles3D>("Rain", p);
    rain->set_quad({0.06f, 1.1f}, make_particle_material({0.85f, 0.9f, 1.0f}, 0.6f),
                   ParticleFacing::VerticalAxis);
    rain->set_visibility_box({{-5, -20, -5}, {5, 2, 5}});
    rain->set_position({0, 10, 0});
    // Longer than the 0.9 second life, so the shower is in full flow before the first picture.
    rain->simulate(1.0f);
    look({0, 0, 9}, {0, 0, 0});
    Image img = render();
    EXPECT_EQ(renderer_->stats().draw_calls, 1);
    // Only live particles may become instances; dead slots must not be drawn.
    EXPECT_EQ(renderer_->stats().instances, rain->alive_count());
    int lit = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (img.pixel(x, y).b > 60) ++lit;
    EXPECT_GT(lit, 200);
    // The camera turned away: the visibility box is out of view.
    look({0, 0, 9}, {0, 0, 20});
    // The latest look() made a second camera current, and nothing else in the scene changed, so
    // the missing draw is due to the view alone.
    render();
    EXPECT_EQ(renderer_->stats().draw_calls, 0);
}

TEST_F(ParticleDraw, MeshParticlesGlowInTheirEmissionColour) {
    ParticleParams p = straight(20, 0.5f);
    p.box_extents = {0.3f, 0.3f, 0.3f};
    // With no speed and no gravity the spheres hang where they were born, close around the origin
    // and in front of the camera.
    p.speed_min = p.speed_max = 0.0f;
    auto* sparks = world_->add<Particles3D>("Sparks", p);
    auto m = std::make_shared<StandardMaterial>();
    // Black and unshaded, so the picture shows emission only: 3 x (1.0, 0.8, 0.3) = (3.0, 2.4,
    // 0.9), strong in red and green.
    m->albedo = {0, 0, 0, 1};
    m->unshaded = true;
    m->emission_enabled = true;
    m->emission = {1.0f, 0.8f, 0.3f};
    m->emission_energy = 3.0f;
    sparks->set_particle_mesh(make_sphere(0.08f, 0.16f, 6, 3, m));
    // Exactly one lifetime, so all 20 particles are alive and the instance count can be checked
    // exactly.
    sparks->simulate(0.5f);
    look({0, 0, 2}, {0, 0, 0});
    Image img = render();
    int bright = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (img.pixel(x, y).r > 240 && img.pixel(x, y).g > 180) ++bright;
    EXPECT_GT(bright, 50);
    EXPECT_EQ(renderer_->stats().instances, 20);
}

}  // namespace
