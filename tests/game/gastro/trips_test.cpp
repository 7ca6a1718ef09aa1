// The food quarter in the running game: the mentor's call that opens it at
// the start of the next day in the Old Town, and the road there and back
// along the avenue, each trip a rebuild of the main scene into the other
// district's generated files.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/scene/node_search.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/city/day_night.h"
#include "game/courier/player.h"
#include "game/level/level.h"
#include "game/ui/hud.h"
#include "game/ui/hud_banner.h"
#include "game/ui/screens.h"
#include "game/world/world.h"
#include "tests/game/boot/boot_fixture.h"

namespace boot_test {
namespace {

class Trips : public BootFixture {
  protected:
    Trips() { fixture_data = false; }
    void SetUp() override {
        BootFixture::SetUp();
        if (const char* dir = std::getenv("HOP_DATA_DIR")) eng::set_data_dir(dir);
        eng::Input::get().clear();
    }
    void TearDown() override {
        eng::Input::get().clear();
        BootFixture::TearDown();
    }

    // A saved game past the tutorial in `district`, where play resumes.
    void play_in(const std::string& district, int chapter, bool called) {
        eng::Json s = game::new_state();
        s["district"] = district;
        s["tutorial"] = 5;
        s["chapter"] = chapter;
        s["ch3_called"] = true;
        s["snow_called"] = true;
        s["gastro_called"] = called;
        s["unlocked"] = {{"city", true}, {"berezki", true}, {"gastro", true}};
        ASSERT_TRUE(game::SaveFile().write(s));
        boot({"--play"});
        frames(2);
        ASSERT_NE(world(), nullptr);
    }
    game::World* world() const {
        return main_scene() ? dynamic_cast<game::World*>(main_scene()->world()) : nullptr;
    }
    eng::Control* top() const {
        const auto& stack = world()->screens->stack;
        return stack.empty() ? nullptr : stack.back().node;
    }
    bool shows(const std::string& text) const {
        if (eng::Control* n = top())
            for (eng::Label* l : eng::find_all_of_type<eng::Label>(*n))
                if (l->text() == text) return true;
        return false;
    }
    bool click(const std::string& text) {
        if (eng::Control* n = top())
            for (eng::Button* b : eng::find_all_of_type<eng::Button>(*n))
                if (b->text() == text) {
                    b->pressed.emit();
                    return true;
                }
        return false;
    }
    // Walks to the exit towards `to` and takes the road, as a player does:
    // the prompt, E, the navigator's question, «Поехать».
    void take_exit(const std::string& to, const std::string& prompt) {
        game::World* w = world();
        const game::Exit* exit = nullptr;
        for (const game::Exit& x : g().level.layout.district.exits)
            if (x.to == to) exit = &x;
        ASSERT_NE(exit, nullptr) << "no exit to " << to;
        // On the pavement beside the road's end, out of the traffic's way.
        glm::vec3 at = exit->rect.center();
        for (float d = 0.0f; d < 10.0f && w->level->surface_at(at) != 's'; d += 0.5f)
            for (float side : {-1.0f, 1.0f})
                if (w->level->surface_at(exit->rect.center() + glm::vec3(0, 0, side * d)) == 's') {
                    at = exit->rect.center() + glm::vec3(0, 0, side * d);
                    break;
                }
        w->player->set_global_position(at + glm::vec3(0.0f, 0.2f, 0.0f));
        frames(3);
        ASSERT_TRUE(w->focus);
        EXPECT_EQ(w->focus->text, prompt);
        eng::Input::get().inject_action_event("interact", true);
        frames(2);
        ASSERT_EQ(w->screens->top_name(), "dialog");
        ASSERT_TRUE(click("Поехать"));
        frames(4);
    }
    glm::vec3 courier() const { return world()->player->global_position(); }
};

float flat_distance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

TEST_F(Trips, TheFoodQuarterCallComesAtTheNextDayInTheOldTown) {
    // Chapter 4 begins in the Old Town in chapter 3's day, so that day's
    // start has passed without a call.
    play_in("old_town", 3, false);
    EXPECT_NE(world()->screens->top_name(), "dialog");
    world()->screens->open_summary();
    g().state["chapter"] = 4;
    ASSERT_TRUE(click("Следующий день"));
    frames(4);
    ASSERT_NE(world(), nullptr);
    EXPECT_EQ(g().get_int({"day"}), 2);
    EXPECT_EQ(world()->screens->top_name(), "dialog");
    EXPECT_TRUE(shows("Михалыч (звонок)"));
    EXPECT_TRUE(g().get_bool({"gastro_called"}));
    ASSERT_TRUE(click("Понял, Михалыч!"));
    EXPECT_EQ(world()->hud->banner_panel()->title(), "Гастроквартал открыт");
    EXPECT_EQ(world()->hud->banner_panel()->text(),
              "Езжай на запад по проспекту: рынок, рестораны и Большой парк.");

    // The day after, no second call.
    world()->screens->open_summary();
    ASSERT_TRUE(click("Следующий день"));
    frames(4);
    EXPECT_EQ(g().get_int({"day"}), 3);
    EXPECT_NE(world()->screens->top_name(), "dialog");
}

TEST_F(Trips, TheAvenueLeadsToTheFoodQuarterAndBack) {
    play_in("old_town", 4, true);
    world()->daynight->hour = 14.0;
    take_exit("gastro", "Западный конец проспекта: ехать в Гастроквартал");
    ASSERT_NE(world(), nullptr);
    EXPECT_EQ(g().district(), "gastro");
    EXPECT_EQ(g().level_loaded, "gastro");
    EXPECT_FALSE(world()->refused()) << g().level_refusal();
    const auto& entries = g().level.layout.district.entries;
    ASSERT_TRUE(entries.count("old_town"));
    EXPECT_LT(flat_distance(courier(), entries.at("old_town").pos), 1.0f);
    EXPECT_NEAR(world()->daynight->hour, 14.0, 0.1) << "the shift goes on at the same hour";

    take_exit("old_town", "Восточный конец проспекта: ехать в Старый город");
    ASSERT_NE(world(), nullptr);
    EXPECT_EQ(g().district(), "old_town");
    const auto& back = g().level.layout.district.entries;
    ASSERT_TRUE(back.count("gastro"));
    EXPECT_LT(flat_distance(courier(), back.at("gastro").pos), 1.0f);
}

}  // namespace
}  // namespace boot_test
