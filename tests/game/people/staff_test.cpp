// The people who keep their places: cooks, guards and the mentor at his
// table.
#include <gtest/gtest.h>

#include "engine/model/animation_player.h"
#include "engine/physics/physics_body_3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "game/models/chars.h"
#include "tests/game/people/people_scene.h"

namespace game::test {
namespace {

// Checks the people who stay in one place, mainly as make() leaves them: where they stand, which
// clip they play and what a lookup gives for a restaurant without a cook. Only the mentor is
// followed over time, because he turns towards a courier who comes near.
class Staff : public PeopleScene {};

TEST_F(Staff, CooksStandAtTheirRestaurantsAndGuardsAtTheirPosts) {
    district.population.cooks = {{{1.0f, 0.0f, 2.0f}, 0.0f, "bliny"},
                                 {{5.0f, 0.0f, 2.0f}, 1.0f, "pizza"}};
    district.population.guards = {{{9.0f, 0.0f, 9.0f}, 0.5f}};
    make();
    ASSERT_NE(people->cook_for("pizza"), nullptr);
    EXPECT_EQ(people->cook_for("pizza")->position(), glm::vec3(5.0f, 0.0f, 2.0f));
    EXPECT_EQ(Chars::anim_player(*people->cook_for("bliny"))->current(), "cook_idle");
    EXPECT_EQ(people->cook_for("sushi"), nullptr);
    ASSERT_EQ(people->guards.size(), 1u);
    EXPECT_EQ(people->guards[0].node->position(), glm::vec3(9.0f, 0.0f, 9.0f));
    // The district names no mentor, and the table comes only with him, so both stay null.
    EXPECT_EQ(people->mentor, nullptr);
    EXPECT_EQ(people->cafe_table, nullptr);
}

TEST_F(Staff, TheMentorSipsCoffeeBesideHisTableAndWatchesTheCourierNearby) {
    const float yaw = glm::half_pi<float>();  // facing +x: his right is -z
    district.population.mentor = Spot{{10.0f, 0.0f, 10.0f}, yaw};
    put_courier(30.0f, 30.0f);
    make();
    ASSERT_NE(people->mentor, nullptr);
    EXPECT_EQ(Chars::anim_player(*people->mentor)->current(), "sip_coffee");
    ASSERT_NE(people->cafe_table, nullptr);
    const glm::vec3 t = people->cafe_table->position();
    EXPECT_NEAR(t.x, 10.0f, 1e-5f);
    // The table stands 0.75 m to his right, and facing +x that is towards -z: 10 - 0.75 = 9.25.
    EXPECT_NEAR(t.z, 9.25f, 1e-5f);
    EXPECT_NEAR(people->cafe_table->rotation_euler().y, yaw, 1e-5f);
    // The table is there to be seen and must not block anybody, so it has meshes but no physics
    // body.
    EXPECT_TRUE(eng::find_all_of_type<eng::PhysicsBody3D>(*people->cafe_table).empty());
    EXPECT_FALSE(eng::find_all_of_type<eng::MeshInstance3D>(*people->cafe_table).empty());

    // The courier at (30, 30) is about 28 m away, too far for him to care.
    run(2.0);  // far off: he keeps his yaw
    EXPECT_NEAR(people->mentor->rotation_euler().y, yaw, 1e-5f);
    put_courier(10.0f, 15.0f);  // 5 m off along +z: yaw 0
    run(3.0);
    EXPECT_NEAR(people->mentor->rotation_euler().y, 0.0f, 0.01f);
}

}  // namespace
}  // namespace game::test
