/*
 * Moves character bodies through small static and kinematic scenes and checks where they come to
 * rest, what velocity is left and which contacts they report. The walking tests settle the body on
 * the ground first, then feed a horizontal velocity through step, which adds gravity and calls
 * move_and_slide. The push-out tests place a shape inside the body and make a single
 * move_and_slide call, so that the change of place comes from resolving the overlap. Expected
 * positions are sums of shape extents and margins.
 */
#include "engine/physics/character_body.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "physics_fixture.h"

using namespace physics_test;
using eng::CharacterBody;
using eng::PhysicsWorld;
using eng::Shape;

namespace {

// The world is handed its bodies by reference, so the vector is what keeps the static ones alive
// during a test. It is declared after the world and therefore destroyed before it.
struct Scene : ::testing::Test {
    PhysicsWorld world;
    std::vector<std::unique_ptr<eng::PhysicsBody>> bodies;

    // The returned reference stays valid when later calls grow the vector, because the vector
    // holds pointers and the bodies themselves don't move.
    eng::PhysicsBody& add(eng::ShapePtr s, glm::vec3 at = glm::vec3(0.0f)) {
        bodies.push_back(static_body(world, std::move(s), at));
        return *bodies.back();
    }
    void run(CharacterBody& c, glm::vec3 v, float seconds) {
        // The cast drops any fraction, so a quotient that rounds to just below a whole number
        // gives one tick fewer. Checks on distance must allow for that: at 3 m/s one tick is 0.05
        // m.
        for (int i = 0; i < static_cast<int>(seconds / TICK); ++i)
            step(c, v);
    }
};

TEST_F(Scene, CapsuleDroppedOnTriangleGroundStandsOnIt) {
    add(Shape::triangle_mesh(ground(20.0f)));
    auto c = walker(world, {0.3f, 2.0f, 0.7f});
    // Falling 2 m at 20 m/s² takes about 0.45 s, which leaves roughly a second for the body to
    // settle.
    run(*c, glm::vec3(0.0f), 1.5f);
    EXPECT_TRUE(c->is_on_floor());
    EXPECT_NEAR(c->floor_normal().y, 1.0f, 1e-3f);
    // Resting at the safe margin (plus the triangles' own margin), not sunk.
    EXPECT_NEAR(c->position().y, 0.02f + Shape::TRIANGLE_MARGIN, 0.006f);
    EXPECT_NEAR(c->velocity().y, 0.0f, 1e-4f);
    float y = c->position().y;
    run(*c, glm::vec3(0.0f), 1.0f);
    EXPECT_NEAR(c->position().y, y, 1e-4f) << "standing still must not sink or jitter";
    EXPECT_TRUE(c->is_on_floor());
}

TEST_F(Scene, WallStopsTheNormalPartAndKeepsTheSlide) {
    add(Shape::triangle_mesh(ground(20.0f)));
    add(Shape::box({1.0f, 3.0f, 20.0f}), {2.5f, 1.5f, 0.0f});  // face at x = 2
    auto c = walker(world, {0.0f, 0.02f, 0.0f});
    // A short stand lets the body find the floor before it starts to walk.
    run(*c, glm::vec3(0.0f), 0.2f);
    run(*c, {3.0f, 0.0f, 3.0f}, 1.5f);
    // The capsule's side meets the margin at x = 1.68 after about 0.56 s of the 1.5 s, so the rest
    // of the run is spent sliding along z.
    EXPECT_NEAR(c->position().x, 2.0f - 0.3f - 0.02f, 0.01f);
    EXPECT_NEAR(c->position().z, 4.5f, 0.1f) << "the tangent motion goes on at full speed";
    EXPECT_NEAR(c->velocity().x, 0.0f, 1e-3f);
    EXPECT_NEAR(c->velocity().z, 3.0f, 1e-3f);
    EXPECT_TRUE(c->is_on_wall());
    EXPECT_NEAR(c->wall_normal().x, -1.0f, 1e-3f);
    // Stops the test here on an empty list, since back() below needs an element. bodies[1] is the
    // wall only because it was added second.
    ASSERT_FALSE(c->collisions().empty());
    EXPECT_EQ(c->collisions().back().body, bodies[1].get());
}

// The limit is the 50 degrees that walker sets as floor_max_angle, with one ramp on each side of
// it.
TEST_F(Scene, RampsUpToTheFloorAngleAreWalkedUpSteeperOnesAreNot) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (Case k : {Case{40.0f, true}, Case{60.0f, false}}) {
        SCOPED_TRACE(k.degrees);
        // A world for each case keeps the first ramp out of the second run; the fixture's own
        // world stays empty.
        PhysicsWorld w;
        auto g = static_body(w, Shape::triangle_mesh(ground(20.0f)));
        auto r = static_body(w, Shape::triangle_mesh(ramp(2.0f, k.degrees, 2.0f)));
        auto c = walker(w, {0.0f, 0.02f, 0.0f});
        for (int i = 0; i < 10; ++i)
            step(*c, glm::vec3(0.0f));
        // These 2.5 s cover about 7.5 m at full speed. The 40 degree ramp rises from x = 2 to
        // about 4.38 and its flat top ends at 8.38, so the climber stops on the top and doesn't
        // run off the end.
        for (int i = 0; i < 150; ++i)
            step(*c, {3.0f, 0.0f, 0.0f});
        if (k.climbs) {
            EXPECT_GT(c->position().y, 1.9f) << "reached the top";
            EXPECT_TRUE(c->is_on_floor());
        } else {
            EXPECT_LT(c->position().y, 0.1f);
            EXPECT_LT(c->position().x, 2.1f);
        }
    }
}

TEST_F(Scene, FloorSnapHoldsTheGroundDownASlopeAndOffSmallSteps) {
    // Down a 12 degree slope at running speed, then off two 0.2 m steps.
    Tris t = ground(4.0f, 0.0f, 2);
    Tris slope;
    float drop = 6.0f * std::tan(glm::radians(12.0f));
    quad(slope, {4, 0, -3}, {4, 0, 3}, {10, -drop, 3}, {10, -drop, -3});
    quad(slope, {10, -drop, -3}, {10, -drop, 3}, {13, -drop, 3}, {13, -drop, -3});
    quad(slope, {13, -drop - 0.2f, -3}, {13, -drop - 0.2f, 3}, {15, -drop - 0.2f, 3},
         {15, -drop - 0.2f, -3});
    quad(slope, {15, -drop - 0.4f, -3}, {15, -drop - 0.4f, 3}, {20, -drop - 0.4f, 3},
         {20, -drop - 0.4f, -3});
    // The risers, so that the steps are solid.
    quad(slope, {13, -drop, -3}, {13, -drop, 3}, {13, -drop - 0.2f, 3}, {13, -drop - 0.2f, -3});
    quad(slope, {15, -drop - 0.2f, -3}, {15, -drop - 0.2f, 3}, {15, -drop - 0.4f, 3},
         {15, -drop - 0.4f, -3});
    // Ground and slope become one mesh, meeting at the edge x = 4. The corner order of the quads
    // matters, as it decides which way their faces point.
    t.insert(t.end(), slope.begin(), slope.end());
    add(Shape::triangle_mesh(t));
    auto c = walker(world, {0.0f, 0.02f, 0.0f});
    run(*c, glm::vec3(0.0f), 0.2f);
    int airborne = 0;
    while (c->position().x < 18.0f) {
        // One tick covers 5.6 / 60 = 0.093 m, over which the slope falls about 0.02 m. That and
        // the 0.2 m steps are well within the 0.45 m snap length from walker, so the floor has to
        // be found again after every tick.
        step(*c, {5.6f, 0.0f, 0.0f});
        if (!c->is_on_floor()) ++airborne;
        ASSERT_LT(c->position().y, 0.1f);
    }
    EXPECT_EQ(airborne, 0);
    EXPECT_NEAR(c->position().y, -drop - 0.4f + 0.02f + Shape::TRIANGLE_MARGIN, 0.01f);
}

TEST_F(Scene, KinematicBoxMovedIntoTheBodyPushesItOut) {
    add(Shape::triangle_mesh(ground(20.0f)));
    auto c = walker(world, {0.0f, 0.02f, 0.0f});
    run(*c, glm::vec3(0.0f), 0.2f);
    // Layer 4 is among the bits 1 | 4 | 8 that walker gives the character, which is why the two
    // collide.
    eng::PhysicsBody car(eng::BodyKind::Kinematic, 4, 0);
    car.add_shape(Shape::box({1.8f, 1.6f, 4.2f}));
    world.add(car);
    // The car's side (x = 0.9 from its centre) ends 0.2 m inside the capsule.
    car.set_position({-0.9f - 0.1f, 0.9f, 0.0f});
    // Called directly and not through step, with the velocity left from standing still, so the
    // sideways move is the push and not walking.
    c->move_and_slide(TICK);
    EXPECT_NEAR(c->position().x, -0.1f + 0.3f + 0.02f, 0.01f);
    EXPECT_NEAR(c->position().y, 0.02f + Shape::TRIANGLE_MARGIN, 0.01f);
    // The probe repeats walker's capsule and its 0.75 m lift. The filter admits layer 4 only, so
    // contact with the ground can't fail the check.
    EXPECT_TRUE(
        world
            .overlap(*Shape::capsule(0.3f, 1.5f),
                     glm::translate(glm::mat4(1.0f), c->position() + glm::vec3(0, 0.75f, 0)), {4})
            .empty());
}

TEST_F(Scene, SqueezedAgainstAWallTheWallWins) {
    add(Shape::triangle_mesh(ground(20.0f)));
    add(Shape::box({1.0f, 3.0f, 20.0f}), {1.0f, 1.5f, 0.0f});  // face at x = 0.5
    auto c = walker(world, {0.0f, 0.02f, 0.0f});
    run(*c, glm::vec3(0.0f), 0.2f);
    eng::PhysicsBody car(eng::BodyKind::Kinematic, 4, 0);
    car.add_shape(Shape::box({1.8f, 1.6f, 4.2f}));
    world.add(car);
    car.set_position({-0.9f + 0.1f, 0.9f, 0.0f});  // only 0.4 m of room is left
    c->move_and_slide(TICK);
    // The car's side is at x = 0.1 and the capsule is 0.6 m wide, so it can't clear both. Only the
    // wall side is checked; overlap with the car is accepted.
    EXPECT_LE(c->position().x + 0.3f, 0.5f);
}

TEST_F(Scene, TurningOrGrowingIntoAWallNeverLeavesItInside) {
    add(Shape::triangle_mesh(ground(20.0f)));
    auto& wall = add(Shape::box({1.0f, 3.0f, 20.0f}), {2.0f, 1.5f, 0.0f});  // face at x = 1.5
    CharacterBody c(2, 1);
    c.settings().safe_margin = 0.02f;
    glm::mat4 high(1.0f);
    high[3] = glm::vec4(0.0f, 0.8f, 0.0f, 1.0f);
    eng::BodyShape* foot = c.add_shape(Shape::capsule(0.3f, 1.5f), high);
    // The last argument adds the box disabled, so the first move is made with the capsule alone.
    eng::BodyShape* car = c.add_shape(Shape::box({1.45f, 1.3f, 2.6f}), high, false);
    c.set_position({1.1f, 0.03f, 0.0f});
    world.add(c);
    c.move_and_slide(TICK);
    // Switch to the car's box (half length 1.3 along z) and turn it 90
    // degrees, so its nose points 0.9 m into the wall.
    foot->set_enabled(false);
    car->set_enabled(true);
    // Rotating before translating turns the body about its own origin and leaves its position as
    // it was. The nose then reaches x = 1.1 + 1.3 = 2.4, beyond the middle of the wall at 2.0.
    c.set_transform(glm::translate(glm::mat4(1.0f), c.position()) *
                    glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), glm::vec3(0, 1, 0)));
    c.set_velocity(glm::vec3(0.0f));
    c.move_and_slide(TICK);
    // The overlap query takes the pose of the shape itself, so the shape's offset in the body has
    // to be multiplied in.
    glm::mat4 car_at = c.transform() * high;
    auto hits = world.overlap(*car->shape(), car_at, {1});
    for (const auto& h : hits)
        EXPECT_NE(h.body, &wall) << "still inside the wall";
    EXPECT_LE(c.position().x + 1.3f, 1.5f + 1e-3f);
}

TEST_F(Scene, OnlyTheEnabledShapeCollides) {
    add(Shape::box({1.0f, 3.0f, 20.0f}), {2.0f, 1.5f, 0.0f});  // face at x = 1.5
    CharacterBody c(2, 1);
    glm::mat4 up1 = glm::translate(glm::mat4(1.0f), {0, 1, 0});
    eng::BodyShape* small = c.add_shape(Shape::capsule(0.3f, 1.5f), up1);
    eng::BodyShape* big = c.add_shape(Shape::capsule(0.6f, 1.5f), up1, false);
    world.add(c);
    c.set_velocity({6.0f, 0.0f, 0.0f});
    for (int i = 0; i < 60; ++i)
        c.move_and_slide(TICK);
    EXPECT_NEAR(c.position().x, 1.5f - 0.3f - c.settings().safe_margin, 0.01f);
    // The larger capsule reaches 0.3 m further, into the wall, and one move has to bring the body
    // back by that much.
    small->set_enabled(false);
    big->set_enabled(true);
    c.move_and_slide(TICK);
    EXPECT_NEAR(c.position().x, 1.5f - 0.6f - c.settings().safe_margin, 0.01f);
}

TEST_F(Scene, ABoxGlidesOverTriangleSeams) {
    // Sixty cells over 60 m make quads of 1 m, so the box crosses many inner edges on its way.
    add(Shape::triangle_mesh(ground(30.0f, 0.0f, 60)));
    CharacterBody car(2, 1);
    car.settings().floor_snap_length = 0.45f;
    car.add_shape(Shape::box({1.45f, 1.3f, 2.6f}),
                  glm::translate(glm::mat4(1.0f), {0.0f, 0.8f, 0.0f}));
    car.set_transform(glm::rotate(glm::mat4(1.0f), 0.6f, {0.0f, 1.0f, 0.0f}));
    world.add(car);
    // This is the body's z axis after the 0.6 radian turn, so the box drives along its length and
    // meets the seams at an angle.
    const glm::vec3 v = 10.0f * glm::vec3(std::sin(0.6f), 0.0f, std::cos(0.6f));
    run(car, v, 2.0f);
    // Two seconds at 10 m/s give 20 m, or 19.83 m when run's cast loses a tick. Catching on a seam
    // would shorten the path.
    EXPECT_NEAR(glm::length(car.position()), 19.8f, 0.2f);
    EXPECT_NEAR(car.velocity().x, v.x, 1e-3f);
    EXPECT_NEAR(car.velocity().z, v.z, 1e-3f);
    EXPECT_TRUE(car.is_on_floor());
}

// With no world there is nothing to hit, so the move is velocity times time: (1, 0, 2) * 0.5 =
// (0.5, 0, 1). These values are exact in floating point, which allows the equality check.
TEST(CharacterBody, OutsideAWorldItMovesFreely) {
    CharacterBody c;
    c.add_shape(Shape::capsule(0.3f, 1.5f));
    c.set_velocity({1.0f, 0.0f, 2.0f});
    EXPECT_FALSE(c.move_and_slide(0.5f));
    EXPECT_EQ(c.position(), glm::vec3(0.5f, 0.0f, 1.0f));
}

}  // namespace
