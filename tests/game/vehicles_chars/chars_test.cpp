/*
 * Builds characters with Chars::make from generated models and checks which nodes show, which clip
 * plays and what colours are drawn. Models that have to exist come through made_character, or
 * follow a have_asset check, so an absent file is reported as a failure and the test returns
 * before using a null pointer. Colours are read back by passing the result of drawn to albedo,
 * which sees the material active on one instance; comparing that with the mesh's own material
 * tells a change to one model from a change to shared data.
 */
#include "game/models/chars.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/model/animation_player.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "game/core/game.h"
#include "tests/game/vehicles_chars/test_util.h"

using namespace game;
using Names = std::vector<std::string>;
using vc_test::shown;

namespace {

// Looks for the file first, so an absent model gives one clear failure. The caller must then test
// the result for null.
std::unique_ptr<eng::Node3D> made_character(const std::string& model,
                                            std::string_view anim = "idle",
                                            const Names& keep = {}) {
    if (!vc_test::have_asset("characters/" + model + ".gltf")) return nullptr;
    return Chars::make(model, anim, keep);
}

// The materials a model draws with, surface by surface, under a material name.
std::vector<std::shared_ptr<eng::Material>> drawn(const eng::Node& model, std::string_view mat) {
    std::vector<std::shared_ptr<eng::Material>> out;
    // The name is matched on the mesh's own material but the active one is collected, so a surface
    // with an override is still found under its original name. Instances without a mesh add
    // nothing, and the result may be empty.
    for (auto* g : eng::find_all_of_type<eng::GeometryInstance3D>(model))
        for (size_t s = 0; g->mesh() && s < g->mesh()->surface_count(); ++s)
            if (g->mesh()->surface_material(s) && g->mesh()->surface_material(s)->name == mat)
                out.push_back(g->active_material(s));
    return out;
}

// A null or non-standard material gives -1 in each channel, which matches no real colour in a
// comparison.
glm::vec3 albedo(const std::shared_ptr<eng::Material>& m) {
    auto s = std::dynamic_pointer_cast<eng::StandardMaterial>(m);
    return s ? glm::vec3(s->albedo) : glm::vec3(-1.0f);
}

}  // namespace

TEST(Chars, LoopsAreSetByNameAndEverythingElsePlaysOnce) {
    auto m = made_character("cook", "cook_idle");
    if (!m) return;
    eng::AnimationPlayer* p = Chars::anim_player(*m);
    ASSERT_NE(p, nullptr);
    // Loops are checked against the LOOPING list itself, so a name added there is covered at once;
    // the one-shots below are listed by hand.
    for (std::string_view name : LOOPING)
        EXPECT_TRUE(p->is_looping(name)) << name;
    for (const char* once : {"mount_bike", "mount_scooter", "fall_tumble", "get_up", "pickup_bag",
                             "hand_over", "ring_intercom"}) {
        // Presence is asserted first, because "not looping" would say nothing about a clip that
        // does not exist.
        ASSERT_TRUE(p->has_animation(once)) << once;
        EXPECT_FALSE(p->is_looping(once)) << once;
    }
    // Null has to be accepted; the call passes by returning.
    Chars::setup_anims(nullptr);
}

TEST(Chars, MakeShowsOnlyTheKeptAccessoriesAndNothingHeld) {
    auto m = made_character("courier_m", "walk", {"ACC_bag", "ACC_cap"});
    if (!m) return;
    // shown sorts the names, so expected lists are written in alphabetical order.
    EXPECT_EQ(shown(*m, "ACC_"), (Names{"ACC_bag", "ACC_cap"}));
    EXPECT_TRUE(shown(*m, "HELD_").empty());
    // Rivals keep both hair styles of the list; their one model has one.
    if (auto r = made_character("rival", "ride_scooter",
                                {"ACC_bag", "ACC_cap", "ACC_hair_short", "ACC_hair_ponytail"})) {
        EXPECT_EQ(shown(*r, "ACC_"), (Names{"ACC_bag", "ACC_cap", "ACC_hair_short"}));
    }
    // Playing, at a random moment within the first 1.5 s.
    eng::AnimationPlayer* p = Chars::anim_player(*m);
    // Nothing has advanced the player since make, so position() is still the starting offset. The
    // range includes 0 but not 1.5.
    EXPECT_EQ(p->current(), "walk");
    EXPECT_GE(p->position(), 0.0f);
    EXPECT_LT(p->position(), 1.5f);
    // A soft shadow of 0.42 m.
    auto* blob = eng::find_typed<eng::MeshInstance3D>(*m, "BlobShadow");
    ASSERT_NE(blob, nullptr);
    // The scale is the diameter of the shadow: 2 * 0.42 = 0.84.
    EXPECT_FLOAT_EQ(blob->scale().x, 0.84f);
}

TEST(Chars, CrowdsDoNotMoveInStep) {
    if (!vc_test::have_asset("characters/ped_lady.gltf")) return;
    std::vector<float> starts;
    // Each model is a temporary that lasts until the end of the statement, so its player is still
    // there when the position is read.
    for (int i = 0; i < 6; ++i)
        starts.push_back(Chars::anim_player(*Chars::make("ped_lady", "walk"))->position());
    std::sort(starts.begin(), starts.end());
    // After sorting, the ends differ unless all six began at the same moment; two that happen to
    // match do no harm.
    EXPECT_LT(starts.front(), starts.back());
}

TEST(Chars, MissingModelOrClipLeavesSomethingSafe) {
    // Failed loads are remembered, so an earlier request for this name could keep the message out
    // of the log. Clearing first makes the check independent of test order.
    Chars::clear_cache();
    {
        vc_test::LogCapture log;
        auto m = Chars::make("no_such_person");
        EXPECT_TRUE(log.mentions("no_such_person"));
        ASSERT_TRUE(m && m->child_count() == 0u);
        size_t said = log.lines.size();
        EXPECT_EQ(Chars::scene("no_such_person"), nullptr);
        EXPECT_EQ(log.lines.size(), said) << "a failed load is remembered";
        // With no children there is no player and no surface to act on, so these two calls pass by
        // returning.
        Chars::play(*m, "walk");
        Chars::set_jacket(*m, "#3f7fc9");
    }
    // Here the model exists and only the clip is unknown: there is a player, but it stays stopped.
    auto cook = made_character("cook", "no_such_clip");
    if (!cook) return;
    EXPECT_FALSE(Chars::anim_player(*cook)->is_playing());
}

TEST(Chars, PlayDoesNotRestartTheRunningClip) {
    auto m = made_character("guard", "idle");
    if (!m) return;
    eng::AnimationPlayer* p = Chars::anim_player(*m);
    Chars::play(*m, "talk");
    EXPECT_EQ(p->current(), "talk");
    // Moves off the start, so that a restart would show as a changed position.
    p->advance(0.5f);
    float at = p->position();
    EXPECT_GT(at, 0.0f);
    Chars::play(*m, "talk");
    EXPECT_FLOAT_EQ(p->position(), at);
    // An unknown name neither stops nor replaces the running clip.
    Chars::play(*m, "no_such_clip");
    EXPECT_EQ(p->current(), "talk");
    // A finished one-shot may play again.
    Chars::play(*m, "hand_over", 0.0f);
    // Going 0.1 s past the end finishes the clip and leaves current() empty, so the next play of
    // the same name is no longer a repeat of a running clip.
    p->advance(p->length("hand_over") + 0.1f);
    EXPECT_EQ(p->current(), "");
    Chars::play(*m, "hand_over", 0.0f);
    EXPECT_EQ(p->current(), "hand_over");
}

TEST(Chars, BlobIsAFlatSoftSquareThatCastsNoShadow) {
    eng::Node3D a, b;
    eng::MeshInstance3D* x = Chars::blob(a);
    eng::MeshInstance3D* y = Chars::blob(b, 0.6f);
    // The second argument is a radius and the scale is twice that: 0.6 gives 1.2, and the default
    // 0.9 corresponds to 0.45.
    EXPECT_FLOAT_EQ(x->scale().x, 0.9f);
    EXPECT_FLOAT_EQ(x->scale().z, 0.9f);
    EXPECT_FLOAT_EQ(y->scale().x, 1.2f);
    EXPECT_FLOAT_EQ(x->position().y, 0.04f);
    EXPECT_FALSE(x->cast_shadow());
    // One material and one picture for all.
    EXPECT_EQ(x->mesh(), y->mesh());
    auto mat = std::dynamic_pointer_cast<eng::StandardMaterial>(x->mesh()->surface_material(0));
    ASSERT_TRUE(mat);
    EXPECT_TRUE(mat->unshaded);
    // A blended surface that wrote depth could hide things drawn after it, even where it is nearly
    // transparent.
    EXPECT_FALSE(mat->depth_write);
    EXPECT_EQ(mat->transparency, eng::Transparency::Alpha);
}

TEST(Chars, RecolouringChangesOnlyThisModelsJacketAndBag) {
    // Two copies of one model, so that a colour leaking through shared materials would show on the
    // second.
    auto a = made_character("courier_m");
    auto b = made_character("courier_m");
    if (!a || !b) return;
    auto before = drawn(*b, "jacket");
    ASSERT_FALSE(before.empty());
    glm::vec3 original = albedo(before.front());

    Chars::set_jacket(*a, "#3f7fc9");
    glm::vec3 blue(eng::color_from_hex("#3f7fc9"));
    for (const char* mat : {"jacket", "cloth_5fa9a3"})
        for (const auto& m : drawn(*a, mat))
            EXPECT_EQ(albedo(m), blue) << mat;
    // The other courier and the file's own materials keep the old colour.
    for (const auto& m : drawn(*b, "jacket"))
        EXPECT_EQ(albedo(m), original);
    for (auto* g : eng::find_all_of_type<eng::GeometryInstance3D>(*a))
        for (size_t s = 0; g->mesh() && s < g->mesh()->surface_count(); ++s)
            if (g->mesh()->surface_material(s)->name == "jacket") {
                // This reads the mesh's material, not the active one, so the new colour must sit
                // in an override on the instance.
                EXPECT_EQ(albedo(g->mesh()->surface_material(s)), original);
            }
    // Nothing else was touched.
    for (auto* g : eng::find_all_of_type<eng::GeometryInstance3D>(*a))
        for (size_t s = 0; g->mesh() && s < g->mesh()->surface_count(); ++s) {
            const std::string& n = g->mesh()->surface_material(s)->name;
            if (n != "jacket" && n != "cloth_5fa9a3") {
                // A null override means the surface still draws with its mesh material.
                EXPECT_EQ(g->surface_override(s), nullptr) << n;
            }
        }
    // A colour that is not one keeps the jacket as it was.
    Chars::set_jacket(*a, "jacket blue");
    // The earlier blue stays; a bad colour does not bring back the original.
    EXPECT_EQ(albedo(drawn(*a, "jacket").front()), blue);
}

TEST(Chars, OnlyTheGoldBagIsMetallic) {
    auto m = made_character("courier_f");
    if (!m) return;
    // Collects the materials again on each call, so a material replaced by set_bag is not missed.
    auto metallic = [&] {
        auto s = std::dynamic_pointer_cast<eng::StandardMaterial>(drawn(*m, "bag_turq").front());
        return s ? s->metallic : -1.0f;
    };
    Chars::set_bag(*m, "#E0B040");
    EXPECT_FLOAT_EQ(metallic(), 0.7f);
    EXPECT_FLOAT_EQ(
        std::dynamic_pointer_cast<eng::StandardMaterial>(drawn(*m, "bag_turq")[0])->roughness,
        0.3f);
    // The same model goes on from gold, so each plain colour also has to undo the metallic value
    // of 0.7.
    for (const char* c : {"#22b8b0", "#ef6a5b", "#8a6fd1"}) {
        Chars::set_bag(*m, c);
        EXPECT_LT(metallic(), 0.5f) << c;
        EXPECT_EQ(albedo(drawn(*m, "bag_turq").front()), glm::vec3(eng::color_from_hex(c)));
    }
}
