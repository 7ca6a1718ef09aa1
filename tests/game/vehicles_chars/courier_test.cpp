/*
 * Checks how a CourierLook becomes a dressed model. A look is filled in by hand or read from the
 * game state, goes through CourierModel::build, apply_look or Chars::courier, and is read back as
 * visible node names and drawn colours. Game::get() is shared between tests, so the test that
 * edits the state holds a FreshState for its whole body. Tests that need models return early when
 * have_couriers is false.
 */
#include <gtest/gtest.h>

#include "engine/model/animation_player.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/scene/geometry_instance3d.h"
#include "engine/scene/node_search.h"
#include "game/core/game.h"
#include "game/models/chars.h"
#include "game/models/courier_model.h"
#include "tests/game/vehicles_chars/test_util.h"

using namespace game;
using Names = std::vector<std::string>;
using vc_test::shown;

namespace {

// The second file is not looked for when the first is missing, so one call reports at most one
// failure.
bool have_couriers() {
    return vc_test::have_asset("characters/courier_m.gltf") &&
           vc_test::have_asset("characters/courier_f.gltf");
}

// Finds the surface by its mesh material's name but returns the active material's colour, so a
// recolouring is seen. The first match wins; -1 in each channel means there was none.
glm::vec3 drawn_albedo(const eng::Node& model, std::string_view mat) {
    for (auto* g : eng::find_all_of_type<eng::GeometryInstance3D>(model))
        for (size_t s = 0; g->mesh() && s < g->mesh()->surface_count(); ++s)
            if (g->mesh()->surface_material(s)->name == mat)
                if (auto m =
                        std::dynamic_pointer_cast<eng::StandardMaterial>(g->active_material(s)))
                    return glm::vec3(m->albedo);
    return glm::vec3(-1.0f);
}

// Puts the state back as a new game left it, whatever a test changed.
struct FreshState {
    // Resetting at both ends keeps earlier changes out and this test's changes in, even when it
    // leaves through an early return or a failed assertion.
    FreshState() { Game::get().new_state(); }
    ~FreshState() { Game::get().new_state(); }
};

}  // namespace

TEST(Courier, HelmetCapAndHairDecideWhatShows) {
    if (!have_couriers()) return;
    struct Case {
        const char* hair;
        bool cap;
        const char* helmet;
        Names acc;
    };
    // An empty helmet means none is worn. Names are in alphabetical order to match shown, and the
    // bag is expected in every row.
    const Case cases[] = {
        {"short", true, "", {"ACC_bag", "ACC_cap", "ACC_hair_short"}},
        {"short", false, "", {"ACC_bag", "ACC_hair_short"}},
        // The cap covers curls and a bun, not a ponytail.
        {"curly", true, "", {"ACC_bag", "ACC_cap"}},
        {"bun", true, "", {"ACC_bag", "ACC_cap"}},
        {"ponytail", true, "", {"ACC_bag", "ACC_cap", "ACC_hair_ponytail"}},
        {"curly", false, "", {"ACC_bag", "ACC_hair_curly"}},
        // Under a helmet only a ponytail shows, and never the cap.
        {"ponytail", true, "helmet_half", {"ACC_bag", "ACC_hair_ponytail", "ACC_helmet_half"}},
        {"short", true, "helmet_bike", {"ACC_bag", "ACC_helmet_bike"}},
        {"bun", false, "helmet_retro", {"ACC_bag", "ACC_helmet_retro"}},
    };
    // The rules must hold for both models, so the nine rows make eighteen builds.
    for (const char* gender : {"m", "f"})
        for (const Case& c : cases) {
            CourierLook look;
            look.gender = gender;
            look.hair = c.hair;
            look.cap = c.cap;
            look.helmet = c.helmet;
            auto m = CourierModel::build(look);
            EXPECT_EQ(shown(*m, "ACC_"), c.acc) << gender << " " << c.hair << " " << c.helmet;
            EXPECT_TRUE(shown(*m, "HELD_").empty());
        }
}

TEST(Courier, BuildPicksTheGendersModelWithLoopsAndNoClip) {
    if (!have_couriers()) return;
    CourierLook look;
    // A look that nobody has changed gives the "m" model.
    EXPECT_EQ(CourierModel::build(look)->name(), "courier_m");
    look.gender = "f";
    auto m = CourierModel::build(look);
    EXPECT_EQ(m->name(), "courier_f");
    eng::AnimationPlayer* p = Chars::anim_player(*m);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->is_looping("ride_bike"));
    EXPECT_FALSE(p->is_looping("fall_tumble"));
    // build sets the loop flags but starts nothing, unlike Chars::courier(), which is expected to
    // be in "idle".
    EXPECT_FALSE(p->is_playing());
    // No shadow of its own: in play it hangs under the body, not the model.
    EXPECT_EQ(m->find_child("BlobShadow"), nullptr);
}

TEST(Courier, ApplyLookRedressesTheSameModel) {
    if (!have_couriers()) return;
    CourierLook look;
    auto m = CourierModel::build(look);
    look.hair = "curly";
    look.cap = false;
    look.jacket = "#5fae4e";
    look.bag = "#8a6fd1";
    // The model is not rebuilt, so what the first look showed, the cap and the short hair, has to
    // be hidden again.
    CourierModel::apply_look(*m, look);
    EXPECT_EQ(shown(*m, "ACC_"), (Names{"ACC_bag", "ACC_hair_curly"}));
    EXPECT_EQ(drawn_albedo(*m, "jacket"), glm::vec3(eng::color_from_hex("#5fae4e")));
    EXPECT_EQ(drawn_albedo(*m, "cloth_5fa9a3"), glm::vec3(eng::color_from_hex("#5fae4e")));
    EXPECT_EQ(drawn_albedo(*m, "bag_turq"), glm::vec3(eng::color_from_hex("#8a6fd1")));
    // Held things stay hidden even if the animation had shown them.
    eng::find_typed<eng::Node3D>(*m, "HELD_box")->set_visible(true);
    // The look is the same as before, so hiding held things must not depend on something in it
    // having changed.
    CourierModel::apply_look(*m, look);
    EXPECT_TRUE(shown(*m, "HELD_").empty());
}

TEST(Courier, LookComesFromTheStateWithDefaultsForWhatIsMissing) {
    FreshState fresh;
    Game& g = Game::get();
    CourierLook fresh_look = CourierLook::from_state(g);
    EXPECT_EQ(fresh_look.model(), "courier_m");
    EXPECT_EQ(fresh_look.hair, "short");
    EXPECT_TRUE(fresh_look.cap);
    EXPECT_EQ(fresh_look.bag, "#22b8b0") << "no bag chosen yet: the first bag";
    EXPECT_EQ(fresh_look.helmet, "");

    g.dict("look")["gender"] = "f";
    g.dict("look")["hair"] = "bun";
    g.dict("look")["cap"] = false;
    g.dict("look")["jacket"] = "#f6c945";
    // A number where text is expected counts as missing: the bag falls back to the first one while
    // the other entries are still read.
    g.dict("look")["bag"] = 7;  // a damaged save
    // The helmet is a top-level entry of the state, not part of "look".
    g.state["helmet"] = "helmet_retro";
    CourierLook l = CourierLook::from_state(g);
    EXPECT_EQ(l.model(), "courier_f");
    EXPECT_EQ(l.hair, "bun");
    EXPECT_FALSE(l.cap);
    EXPECT_EQ(l.jacket, "#f6c945");
    EXPECT_EQ(l.bag, "#22b8b0");
    EXPECT_EQ(l.helmet, "helmet_retro");

    // Everything above works without models, so absent files skip just the drawn half.
    if (!have_couriers()) return;
    g.dict("look")["bag"] = "#e0b040";
    // No look is passed in; the model is dressed from the state set above. The helmet hides the
    // bun, leaving two accessories.
    auto m = Chars::courier();
    EXPECT_EQ(m->name(), "courier_f");
    EXPECT_EQ(shown(*m, "ACC_"), (Names{"ACC_bag", "ACC_helmet_retro"}));
    EXPECT_EQ(Chars::anim_player(*m)->current(), "idle");
    EXPECT_EQ(drawn_albedo(*m, "jacket"), glm::vec3(eng::color_from_hex("#f6c945")));
}
