// Chapter 3 played in «Сити» as a player plays it: a tower whose guard
// stops a courier without a pass, the guard's own coffee that earns the
// pass, a tower passed with it, two houses, and the mentor's call that
// opens chapter 4 and points the GPS at the road to «Берёзки», which is
// taken only once that district loads.
#include <gtest/gtest.h>

#include "city_scene.h"
#include "game/core/phrases.h"
#include "game/core/save_file.h"
#include "game/people/people.h"

namespace game::test {
namespace {

using ChapterThree = CityScene;

TEST_F(ChapterThree, FiveDeliveriesPastTheGuardsEndTheChapterWithTheCall) {
    build();
    ASSERT_EQ(Game::get().level_loaded, "city");
    EXPECT_EQ(world->story->objective(),
              "Глава 3. Доставь заказы в «Сити»: 0 / 5. Без пропуска охрана в башнях задерживает");

    // 1. A tower without the pass: the turnstile, the guard, the call up.
    OrderPtr first = order_to("burrito", "delovoy_5");
    ASSERT_TRUE(first);
    pick_up(first);
    const Door tower = door("delovoy_5");
    at_door(tower);
    EXPECT_TRUE(shows("Бизнес-башня: лифты, на входе охрана."));
    ASSERT_TRUE(click("Пройти через турникет"));
    ASSERT_EQ(top(), "dialog");
    EXPECT_TRUE(shows("Охранник"));
    // The lobby guard behind the glass turns to the courier.
    const People::Guard* guard = nullptr;
    for (const People::Guard& g : world->people->guards)
        if (glm::distance(g.data.pos, tower.pos) < 12.0f) guard = &g;
    ASSERT_NE(guard, nullptr);
    const glm::vec3 me = world->player->global_position(), at = guard->node->global_position();
    EXPECT_NEAR(guard->node->rotation_euler().y, std::atan2(me.x - at.x, me.z - at.z), 1e-3);
    const double elapsed = first->elapsed;
    ASSERT_TRUE(click("Позвонить клиенту: пусть закажет пропуск"));
    EXPECT_GE(first->elapsed, elapsed + 20.0);
    EXPECT_TRUE(toasted("Клиент позвонил на пост. Охранник кивает: проходи! (−20 с)"));
    meet_and_pay(first);
    EXPECT_EQ(city_deliveries(), 1);

    // 2. Viktor's coffee, taken from the phone: the guard is the customer
    // and meets the courier at the turnstile; the pass follows.
    OrderPtr coffee;
    for (const OrderPtr& o : world->orders->offers)
        if (o->quest == "guard_coffee") coffee = o;
    ASSERT_TRUE(coffee) << "offered at the start of the shift";
    world->orders->offers = {coffee};
    press("phone");
    run(0.1);
    ASSERT_EQ(top(), "phone");
    ASSERT_TRUE(click("Принять"));
    ASSERT_EQ(coffee->state, OrderState::ToRestaurant);
    press("phone");
    run(0.1);
    ready(coffee);
    EXPECT_EQ(coffee->floor, 1);
    pick_up(coffee);
    at_door(door("delovoy_4"));
    ASSERT_TRUE(click("Пройти через турникет"));
    ASSERT_EQ(top(), "dialog");
    EXPECT_FALSE(shows("Охранник"));
    meet_and_pay(coffee);
    EXPECT_EQ(Game::get().quest_state("guard_coffee"), "done");
    EXPECT_TRUE(Game::get().get_bool({"pass"}));
    run(3.1);
    EXPECT_NE(std::find(banners.begin(), banners.end(), "Пропуск получен!"), banners.end());
    EXPECT_EQ(city_deliveries(), 2);

    // 3. Another tower with the pass: straight through to the lift.
    OrderPtr third = order_to("sushi", "birzhevaya_11");
    pick_up(third);
    at_door(door("birzhevaya_11"));
    EXPECT_TRUE(shows("Бизнес-башня: лифты, на входе охрана (у тебя пропуск)."));
    ASSERT_TRUE(click("Пройти через турникет"));
    EXPECT_EQ(top(), "lift");
    meet_and_pay(third);

    // 4, 5. A house with a lift and one without, by the intercom.
    for (const char* id : {"bankovsky_2", "naberezhnaya_3"}) {
        OrderPtr o = order_to("espresso", id);
        pick_up(o);
        at_door(door(id));
        EXPECT_TRUE(shows(door(id).lift ? "В доме есть лифт. Если работает..."
                                        : phrase::stairs_to_floor(o->floor)))
            << id;
        ASSERT_TRUE(click("Позвонить в домофон"));
        EXPECT_EQ(top(), door(id).lift ? "lift" : "stairs") << id;
        meet_and_pay(o);
    }
    EXPECT_EQ(city_deliveries(), 5);
    EXPECT_EQ(world->story->chapter(), 3) << "the call closes the chapter";

    // The mentor calls; chapter 4 opens «Берёзки» and leads to its road.
    run(3.0);
    ASSERT_EQ(top(), "dialog");
    EXPECT_TRUE(shows("Михалыч (звонок)"));
    ASSERT_TRUE(click("Понял, Михалыч!"));
    EXPECT_EQ(world->story->chapter(), 4);
    EXPECT_TRUE(Game::get().unlocked("berezki"));
    EXPECT_NE(std::find(banners.begin(), banners.end(), "Глава 4. Ночные смены"), banners.end());
    std::optional<GuideTarget> to = world->story->guide_target();
    ASSERT_TRUE(to);
    EXPECT_EQ(to->kind, "exit");
    EXPECT_EQ(to->label, "Восточная набережная");
    EXPECT_FLOAT_EQ(to->pos.x, 127.0f);
    EXPECT_FLOAT_EQ(to->pos.z, 74.0f);

    // Followed to the end: the road leads on once «Берёзки» is built, and
    // until then the trip is called off with «Сити» kept in the save.
    int reloads = 0;
    Game::get().reload_main_scene = [&reloads] { ++reloads; };
    const bool built = Game::get().district_playable("berezki");
    walk_up(to->pos);
    ASSERT_TRUE(world->focus);
    EXPECT_EQ(world->focus->kind, "exit");
    press("interact");
    if (built) {
        ASSERT_EQ(top(), "dialog");
        ASSERT_TRUE(click("Поехать"));
    }
    EXPECT_EQ(reloads, built ? 1 : 0);
    EXPECT_EQ(toasted("Район «Берёзки» не загрузился — поездка отменяется."), !built);
    auto saved = SaveFile().read();
    ASSERT_TRUE(saved);
    EXPECT_EQ(str_at(*saved, {"district"}), built ? "berezki" : "city");
}

}  // namespace
}  // namespace game::test
