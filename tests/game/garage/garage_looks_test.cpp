// The wardrobe and the helmets: looks change at once and cost nothing,
// helmets go on and off, the gold bag waits for the top rank.
#include <gtest/gtest.h>

#include "engine/scene/node3d.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "garage_fixture.h"

namespace game::test {
namespace {

using Looks = GarageScene;

// Changes the courier through the garage's tiles and action button, then compares three places
// that must agree: the saved state, the texts on the tiles and the courier's model. Looks are kept
// under "look" and the worn helmet under "helmet". Tests that open the garage call build() first
// and fetch the garage anew for each check, since a press may replace the screen. This first test
// needs no scene: it hands a bare look to _set_gender and reads the result back from the same
// object.
TEST_F(Looks, GenderKeepsTheHairThatSuitsIt) {
    struct Case {
        const char *gender, *hair, *pick, *gender_after, *hair_after;
    };
    // A change to "f" turns short hair into a ponytail, a change to "m" turns a bun or a ponytail
    // into short hair, and curly hair survives both ways. The first case shows that the hair is
    // touched only when the gender really changes: "f" with short hair stays as it is.
    Case cases[] = {
        {"f", "short", "f", "f", "short"},  // the same gender again: nothing
        {"m", "short", "f", "f", "ponytail"}, {"f", "bun", "m", "m", "short"},
        {"f", "ponytail", "m", "m", "short"}, {"f", "curly", "m", "m", "curly"},
        {"m", "curly", "f", "f", "curly"},
    };
    Screens screens;
    for (const Case& c : cases) {
        eng::Json look = {{"gender", c.gender}, {"hair", c.hair}};
        screens._set_gender(look, c.pick);
        EXPECT_EQ(look["gender"], c.gender_after) << c.gender << c.hair << c.pick;
        EXPECT_EQ(look["hair"], c.hair_after) << c.gender << c.hair << c.pick;
    }
}

TEST_F(Looks, OpeningTheWardrobeChangesNothing) {
    build();
    Game& g = Game::get();
    eng::Json before = g.state["look"];
    eng::Node3D* model = world->player->model();
    open("look");
    EXPECT_EQ(g.state["look"], before);
    // The same pointer means that the courier was not rebuilt just by looking.
    EXPECT_EQ(world->player->model(), model);
    EXPECT_FALSE(g.has_save());
    EXPECT_EQ(garage()->name_label()->text(), "Внешность курьера");
    EXPECT_EQ(garage()->action()->text(), "Готово");
    // The current choices carry the pill; the cap never does.
    EXPECT_EQ(tile_texts("g_m"), (std::vector<std::string>{"Парень", "✓ выбрано"}));
    EXPECT_EQ(tile_texts("h_short"), (std::vector<std::string>{"Короткая", "✓ выбрано"}));
    // Jacket tiles are named by the bare colour and bag tiles by "bag" plus the colour, so one
    // colour can serve both. A jacket tile has no caption: its pill is its only text.
    EXPECT_EQ(tile_texts("#22b8b0"), std::vector<std::string>{"✓ выбрано"});
    EXPECT_EQ(tile_texts("bag#22b8b0"), (std::vector<std::string>{"Бирюзовая сумка", "✓ выбрано"}));
    EXPECT_EQ(tile_texts("bag#e0b040"), std::vector<std::string>{"Сумка легенды"});
    // No two bags read the same.
    EXPECT_EQ(tile_texts("bag#ef6a5b"), std::vector<std::string>{"Коралловая сумка"});
    EXPECT_EQ(tile_texts("bag#8a6fd1"), std::vector<std::string>{"Сиреневая сумка"});
    EXPECT_EQ(tile_texts("cap"), std::vector<std::string>{"Кепка: да"});
    // A jacket colour not chosen shows no text at all; its face, checked next, is what tells it
    // apart.
    EXPECT_EQ(tile_texts("#3f7fc9"), std::vector<std::string>{});
    EXPECT_EQ(garage()->tile("#3f7fc9")->get_style("normal")->bg, eng::color_from_hex("#3f7fc9"));
    garage()->_act();  // "Готово"
    EXPECT_EQ(g.state["look"], before);
}

TEST_F(Looks, TilesChangeTheCourierAtOnce) {
    build();
    Game& g = Game::get();
    open("look");
    press_tile("#f6c945");
    EXPECT_EQ(g.get_str({"look", "jacket"}), "#f6c945");
    EXPECT_EQ(tile_texts("#f6c945"), std::vector<std::string>{"✓ выбрано"});
    EXPECT_EQ(tile_texts("#22b8b0"), std::vector<std::string>{});
    press_tile("cap");
    // The fallback is true, so this passes only if the press really stored false.
    EXPECT_FALSE(g.get_bool({"look", "cap"}, true));
    EXPECT_EQ(tile_texts("cap"), std::vector<std::string>{"Кепка: нет"});
    press_tile("bag#8a6fd1");
    EXPECT_EQ(g.get_str({"look", "bag"}), "#8a6fd1");
    // Only a change of gender saves at once; it rebuilds the courier.
    EXPECT_FALSE(g.has_save());
    // Taken after the jacket, cap and bag changes, so the difference below can come only from the
    // change of gender.
    eng::Node3D* model = world->player->model();
    press_tile("g_f");
    EXPECT_TRUE(g.has_save());
    EXPECT_EQ(g.get_str({"look", "gender"}), "f");
    // The hair was short until now, so the new gender brings the ponytail without a press on a
    // hair tile.
    EXPECT_EQ(g.get_str({"look", "hair"}), "ponytail");
    EXPECT_NE(world->player->model(), model);
    EXPECT_EQ(tile_texts("h_ponytail"), (std::vector<std::string>{"Хвост", "✓ выбрано"}));
    press_tile("h_bun");
    EXPECT_EQ(g.get_str({"look", "hair"}), "bun");
    EXPECT_EQ(garage()->name_label()->text(), "Внешность курьера");
}

TEST_F(Looks, TheGoldBagIsTheLegendsOnly) {
    build();
    Game& g = Game::get();
    g.state["xp"] = 800;
    open("look");
    press_tile("bag#e0b040");
    // No bag has been picked yet, so the state holds none and the fallback comes back. A refused
    // press must not write one; the teal bag keeps its pill as the default.
    EXPECT_EQ(g.get_str({"look", "bag"}, "none"), "none");
    EXPECT_EQ(garage()->name_label()->text(), "Золотая термосумка");
    EXPECT_EQ(garage()->desc_label()->text(),
              "Только для звания «Курьер-легенда». Сейчас ты — «Мастер доставки».");
    EXPECT_EQ(tile_texts("bag#22b8b0"), (std::vector<std::string>{"Бирюзовая сумка", "✓ выбрано"}));

    // The garage is not reopened here: the rank is read at the press, so the same tile now works
    // and the refusal's title gives way to the usual one.
    g.state["xp"] = 1300;
    press_tile("bag#e0b040");
    EXPECT_EQ(g.get_str({"look", "bag"}), "#e0b040");
    EXPECT_EQ(garage()->name_label()->text(), "Внешность курьера");
    EXPECT_EQ(tile_texts("bag#e0b040"), (std::vector<std::string>{"Сумка легенды", "✓ выбрано"}));
}

TEST_F(Looks, AHelmetBoughtIsWornAndComesOff) {
    build();
    Game& g = Game::get();
    g.state["money"] = 200.0;
    open("gear", "helmet_half");
    garage()->action()->pressed.emit();
    EXPECT_EQ(g.get_str({"helmet"}), "helmet_half");
    EXPECT_EQ(tile_texts("helmet_half"), (std::vector<std::string>{"Полушлем", "надет"}));
    EXPECT_EQ(garage()->action()->text(), "Снять");
    // Looks the model up at every call, so it also holds if the courier is rebuilt. A missing
    // helmet node counts as not shown.
    auto helmet_shown = [&] {
        eng::Node* h = world->player->model()->find_child("ACC_helmet_half");
        auto* n = dynamic_cast<eng::Node3D*>(h);
        return n && n->is_visible();
    };
    EXPECT_TRUE(helmet_shown());

    garage()->action()->pressed.emit();
    EXPECT_EQ(g.get_str({"helmet"}), "");
    EXPECT_EQ(tile_texts("helmet_half"), (std::vector<std::string>{"Полушлем", "есть"}));
    EXPECT_EQ(garage()->action()->text(), "Надеть");
    EXPECT_FALSE(helmet_shown());
    // 200 - 145 = 55 was paid once; taking the helmet off gives nothing back.
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 145.0);

    // Another helmet bought replaces the worn one; both stay owned.
    garage()->action()->pressed.emit();
    // The press above put the half helmet back on, so this purchase has a worn one to replace.
    garage()->_select("helmet_retro");
    garage()->action()->pressed.emit();
    EXPECT_EQ(g.get_str({"helmet"}), "helmet_retro");
    EXPECT_EQ(tile_texts("helmet_half"), (std::vector<std::string>{"Полушлем", "есть"}));
    EXPECT_EQ(tile_texts("helmet_retro"), (std::vector<std::string>{"Ретро-шлем", "надет"}));
}

}  // namespace
}  // namespace game::test
