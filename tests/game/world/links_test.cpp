// What the play scene connects between objects built apart: the police
// reading the crossing lights, and the courier's clips reading the phone.
#include <gtest/gtest.h>

#include "game/core/game.h"
#include "game/courier/courier_rig.h"
#include "game/people/offence.h"
#include "game/people/people.h"
#include "game/traffic/traffic.h"
#include "world_scene.h"

namespace game::test {
namespace {

using Links = WorldScene;

TEST_F(Links, AnOfficerFinesARiderThroughACrossingWhileItIsRedForHim) {
    build();
    Game& g = Game::get();
    g.state["money"] = 100.0;
    const CrossingLight* cafe = nullptr;
    for (const CrossingLight& c : world->traffic->crossings())
        if (c.id == "prospekt_cafe") cafe = &c;
    ASSERT_NE(cafe, nullptr);
    const glm::vec3 mid(0.5f * (cafe->rect.min.x + cafe->rect.max.x), 0.0f,
                        0.5f * (cafe->rect.min.y + cafe->rect.max.y));
    ASSERT_FALSE(world->people->police.empty());
    world->people->police.front().node->set_position(mid + glm::vec3(0.0f, 0.0f, 6.0f));
    // Wait for the cars' green to begin, so the whole run-up fits in it.
    auto green = [&] { return world->traffic->light_state(*cafe) == LightState::Green; };
    for (int i = 0; i < 60 * 60 && green(); ++i)
        run(TICK);
    for (int i = 0; i < 60 * 60 && !green(); ++i)
        run(TICK);
    ASSERT_TRUE(green());
    stand_off(1.0f);
    world->mount_parked();
    ASSERT_TRUE(world->player->riding());
    // Along the road, from 12 m before the crossing to 12 m past it.
    place(mid + glm::vec3(-12.0f, 0.1f, 0.0f));
    world->player->heading = glm::radians(90.0f);
    world->player->autopilot = {mid + glm::vec3(12.0f, 0.0f, 0.0f)};
    for (int i = 0; i < 8 * 60 && banners.empty(); ++i)
        run(TICK);
    ASSERT_FALSE(banners.empty()) << "no fine; the courier is at "
                                  << world->player->global_position().x;
    EXPECT_EQ(banners.front(), "Штраф −18");
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 100.0 - RED_LIGHT_FINE);
}

TEST_F(Links, TheCourierChecksThePhoneWhileItIsOpen) {
    build();
    run(0.5);
    ASSERT_FALSE(world->player->riding());
    world->open_phone();
    run(0.2);
    EXPECT_EQ(world->rig->animator().clip(), "phone_check");
    world->screens->close_named("phone");
    run(0.2);
    EXPECT_EQ(world->rig->animator().clip(), "idle");
}

}  // namespace
}  // namespace game::test
