/*
 * Checks vehicles made from generated models, and from a small hand-made asset where the test
 * needs no file. VehicleModel keeps pointers to its moving and lit parts, some of them null for
 * kinds without that part, and the Vehicles functions act through them. spin adds to the current
 * pose, so rotations are measured with turned_about against an untouched second copy or a rotation
 * saved beforehand, and the order of calls within a test matters.
 */
#include "game/models/vehicles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/model/model_asset.h"
#include "engine/model/model_collision.h"
#include "engine/render/material.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/omni_light3d.h"
#include "game/core/game.h"
#include "game/core/tables.h"
#include "tests/game/vehicles_chars/test_util.h"

using namespace game;
using vc_test::shown;
using vc_test::turned_about;

namespace {

// Null means the file is absent and the failure is already recorded; callers return or skip that
// kind.
std::unique_ptr<VehicleModel> made_vehicle(const std::string& kind) {
    if (!vc_test::have_asset("vehicles/" + kind + ".gltf")) return nullptr;
    return Vehicles::make(kind);
}

// Gives null when there is no such node, which the removal tests rely on.
eng::Node3D* node(const eng::Node& root, std::string_view name) {
    return eng::find_typed<eng::Node3D>(root, name);
}

// A hand-made model: a part under a name the game looks for, a static and a
// kinematic collision shape (the static one with a child of its own).
std::shared_ptr<eng::ModelAsset> hand_made() {
    auto a = std::make_shared<eng::ModelAsset>();
    a->name = "cart";
    auto shape = [](eng::CollisionBody body) {
        auto d = std::make_shared<eng::CollisionShapeData>();
        d->kind = eng::CollisionKind::Box;
        d->body = body;
        return d;
    };
    auto add = [&](std::string name, int parent, std::shared_ptr<eng::CollisionShapeData> c) {
        eng::ModelNode n;
        n.name = std::move(name);
        n.parent = parent;
        n.collision = std::move(c);
        a->nodes.push_back(n);
    };
    // Parents are given as indices in order of adding, with -1 for no parent: body is 0,
    // ACC_headlight 1, solid 2, solid_inner 3 and pusher 4. Inserting a node earlier would shift
    // the numbers used below it.
    add("body", -1, nullptr);
    add("ACC_headlight", 0, nullptr);
    add("solid", 0, shape(eng::CollisionBody::Static));
    add("solid_inner", 2, nullptr);
    add("pusher", -1, shape(eng::CollisionBody::Kinematic));
    return a;
}

}  // namespace

TEST(Vehicles, WheelRadiusComesFromTheKindsTableAndOthersRollLikeTheBicycle) {
    const std::pair<const char*, float> cases[] = {
        {"bicycle", 0.3f}, {"ebike", 0.3f}, {"scooter", 0.11f}, {"moped", 0.24f},
        {"ecar", 0.3f},    {"tram", 0.3f},  {"car_sedan", 0.3f}};
    for (const auto& [kind, r] : cases) {
        auto m = made_vehicle(kind);
        // A missing model skips its own row; the other kinds are still checked.
        if (!m) continue;
        EXPECT_FLOAT_EQ(m->wheel_radius, r) << kind;
        EXPECT_EQ(m->name(), kind);
        // Wheel pivots only: their meshes ride along and are not turned twice.
        ASSERT_GE(m->wheels.size(), 2u) << kind;
        for (eng::Node3D* w : m->wheels)
            EXPECT_FALSE(w->name().ends_with("_mesh")) << kind << " " << w->name();
        // The model's lights start off, with no shadows.
        for (auto* l : eng::find_all_of_type<eng::OmniLight3D>(*m)) {
            EXPECT_FALSE(l->is_visible()) << kind << " " << l->name();
            EXPECT_FALSE(l->shadow_enabled);
        }
    }
}

TEST(Vehicles, WheelsRollWithoutSlidingAndTheCrankTurnsAtItsRate) {
    auto bike = made_vehicle("bicycle");
    auto scooter = made_vehicle("scooter");
    if (!bike || !scooter) return;
    // This copy is never spun and serves as the zero for the bicycle's angles.
    auto rest = Vehicles::make("bicycle");
    auto wheel_angle = [](VehicleModel& m, VehicleModel& r) {
        return turned_about(node(r, "WHEEL_rear")->rotation(), node(m, "WHEEL_rear")->rotation(),
                            {1, 0, 0});
    };
    // After the model come speed, steering, elapsed seconds and crank turns per second. The angle
    // is distance over radius: 1.5 * 0.1 = 0.15, and 0.15 / 0.3 = 0.5 radians.
    Vehicles::spin(*bike, 1.5f, 0.0f, 0.1f, 0.0f);
    EXPECT_NEAR(wheel_angle(*bike, *rest), 1.5f / 0.3f * 0.1f, 1e-4f);
    // Backwards undoes it.
    Vehicles::spin(*bike, -1.5f, 0.0f, 0.1f, 0.0f);
    // Being back at zero also matters for the next step, which measures the bicycle from rest
    // again.
    EXPECT_NEAR(wheel_angle(*bike, *rest), 0.0f, 1e-4f);

    auto scooter_rest = Vehicles::make("scooter");
    Vehicles::spin(*scooter, 0.3f, 0.0f, 0.1f, 0.0f);
    Vehicles::spin(*bike, 0.3f, 0.0f, 0.1f, 0.0f);
    // Both cover 0.03, which is about 0.273 radians on the scooter's wheel and 0.1 on the
    // bicycle's. The smaller wheel turns further, so the ratio is that of the radii turned over,
    // about 2.73.
    float ratio = wheel_angle(*scooter, *scooter_rest) / wheel_angle(*bike, *rest);
    EXPECT_NEAR(ratio, 0.3f / 0.11f, 1e-3f);
    // The front wheel turns too, though it hangs under the steering.
    EXPECT_NEAR(turned_about(node(*rest, "WHEEL_front")->rotation(),
                             node(*bike, "WHEEL_front")->rotation(), {1, 0, 0}),
                0.3f / 0.3f * 0.1f, 1e-4f);

    // One turn per second for an eighth of a second: a quarter of pi.
    ASSERT_NE(bike->crank, nullptr);
    // The earlier spins passed a crank rate of 0, so the crank has not moved yet.
    glm::quat crank_rest = bike->crank->rotation();
    // Speed is 0 here: the crank follows its own rate and not the wheels.
    Vehicles::spin(*bike, 0.0f, 0.0f, 0.125f, 1.0f);
    EXPECT_NEAR(turned_about(crank_rest, bike->crank->rotation(), {1, 0, 0}), 0.25f * 3.14159265f,
                1e-4f);
    // The scooter was spun above without a crank, so spin has to allow for a null one.
    EXPECT_EQ(scooter->crank, nullptr);
}

TEST(Vehicles, SteeringEasesTowardItsLockAndGoesNoFurther) {
    auto m = made_vehicle("scooter");
    if (!m) return;
    ASSERT_NE(m->steer, nullptr);
    glm::quat rest = m->steer->rotation();
    // Steering turns about the upright axis, while wheels and crank turn about x.
    auto angle = [&] { return turned_about(rest, m->steer->rotation(), {0, 1, 0}); };
    Vehicles::spin(*m, 0.0f, 1.0f, 0.016f, 0.0f);
    // Each of these steps closes a fifth of the gap to the lock at 0.45. The first reaches 0.09;
    // the second adds 0.2 * 0.36 and reaches 0.162.
    EXPECT_NEAR(angle(), 0.2f * 0.45f, 1e-4f);
    Vehicles::spin(*m, 0.0f, 1.0f, 0.016f, 0.0f);
    EXPECT_NEAR(angle(), 0.09f + 0.2f * (0.45f - 0.09f), 1e-4f);
    // An input of 3 must count as 1, or the angle would head for 1.35. After 200 steps the gap
    // left is far below the tolerance.
    for (int i = 0; i < 200; ++i)
        Vehicles::spin(*m, 0.0f, 3.0f, 0.016f, 0.0f);
    EXPECT_NEAR(angle(), 0.45f, 1e-4f);
    // Starts from the opposite lock, so the steering has to cross the whole range.
    for (int i = 0; i < 200; ++i)
        Vehicles::spin(*m, 0.0f, -1.0f, 0.016f, 0.0f);
    EXPECT_NEAR(angle(), -0.45f, 1e-4f);
    // The car has no steering part and simply lacks the behaviour.
    if (auto car = made_vehicle("ecar")) Vehicles::spin(*car, 2.0f, 1.0f, 0.016f, 1.0f);
}

TEST(Vehicles, UpgradePartsShowExactlyWithTheirUpgrades) {
    struct Case {
        std::vector<std::string> owned;
        // The parts expected to be hidden, not those shown.
        std::vector<std::string> parts;
    };
    // The ids map to parts as rack to ACC_rack, tires to ACC_wide_tires and headlight to
    // ACC_headlight. A lock changes none of the three, so the last row hides nothing.
    const Case cases[] = {
        {{}, {"ACC_rack", "ACC_wide_tires", "ACC_headlight"}},
        {{"rack"}, {"ACC_wide_tires", "ACC_headlight"}},
        {{"tires", "headlight"}, {"ACC_rack"}},
        {{"rack", "tires", "headlight", "lock"}, {}},
    };
    for (const char* kind : {"bicycle", "scooter", "ecar"}) {
        auto m = made_vehicle(kind);
        if (!m) continue;
        // One model goes through all the rows, so parts must be switched both ways, while a new
        // Game for each row keeps upgrades from adding up.
        for (const Case& c : cases) {
            Game g;
            for (const std::string& id : c.owned)
                g.dict("upgrades")[id] = 1;
            // A level of 0 is not owned.
            g.dict("upgrades")["mudguards"] = 0;
            Vehicles::apply_upgrades(*m, g);
            for (const char* part : {"ACC_rack", "ACC_wide_tires", "ACC_headlight"}) {
                bool hidden = std::find(c.parts.begin(), c.parts.end(), part) != c.parts.end();
                EXPECT_EQ(node(*m, part)->is_visible(), !hidden) << kind << " " << part;
            }
        }
    }
    // A model without a rack keeps its parts as they are.
    auto cart = Vehicles::make_from(hand_made().get(), "cart");
    Vehicles::apply_upgrades(*cart, Game());
    // No headlight is owned, yet the part stays visible, because without ACC_rack the upgrades are
    // not applied at all.
    EXPECT_TRUE(node(*cart, "ACC_headlight")->is_visible());
}

TEST(Vehicles, LightsSwitchTogether) {
    auto m = made_vehicle("scooter");
    if (!m) return;
    ASSERT_GE(m->lights.size(), 2u);
    Vehicles::lights(*m, true);
    // Switched on, a light must also have no hidden parent; switched off, its own flag is enough.
    for (auto* l : m->lights)
        EXPECT_TRUE(l->is_visible_in_tree()) << l->name();
    Vehicles::lights(*m, false);
    for (auto* l : m->lights)
        EXPECT_FALSE(l->is_visible()) << l->name();
}

TEST(Vehicles, BatteryLampIsGreenAmberOrBlinkingRed) {
    auto m = made_vehicle("ebike");
    auto other = made_vehicle("ebike");
    if (!m || !other) return;
    ASSERT_NE(m->battery_lamp, nullptr);
    const glm::vec3 green = rgb_hex(0x3bff6a), amber = rgb_hex(0xffc72f), red = rgb_hex(0xff3b2f);
    struct Case {
        double battery;
        uint64_t ms;
        glm::vec3 color;
    };
    // A charge of 41 is green, 40 and 16 are amber, and 15 or less blinks red. The blink changes
    // every 300 ms, starting with the dim half: 0 to 299 is dim, 300 to 599 bright, 600 dim again,
    // and 900 / 300 = 3 is odd and so bright.
    const Case cases[] = {
        {100, 0, green},       {41, 0, green},        {40, 0, amber}, {16, 0, amber},
        {15, 0, red * 0.3f},   {15, 299, red * 0.3f}, {15, 300, red}, {15, 599, red},
        {15, 600, red * 0.3f}, {0, 900, red},
    };
    for (const Case& c : cases) {
        Vehicles::battery_color(*m, c.battery, c.ms);
        auto mat =
            std::dynamic_pointer_cast<eng::StandardMaterial>(m->battery_lamp->material_override());
        ASSERT_TRUE(mat);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(mat->albedo[i], c.color[i], 1e-5f) << c.battery << " at " << c.ms;
            EXPECT_NEAR(mat->emission[i], c.color[i], 1e-5f) << c.battery << " at " << c.ms;
        }
        EXPECT_TRUE(mat->emission_enabled);
        // The dim half lowers the colour and leaves the energy alone.
        EXPECT_FLOAT_EQ(mat->emission_energy, 2.0f);
    }
    // The lamp's material is its own: the same kind's other model is untouched.
    EXPECT_EQ(other->battery_lamp->material_override(), nullptr);
    // The last row left the first model bright red. Had that been written into the mesh's
    // material, the red channel here would be 1 instead of green's much lower value.
    auto shared = std::dynamic_pointer_cast<eng::StandardMaterial>(
        other->battery_lamp->mesh()->surface_material(0));
    ASSERT_TRUE(shared);
    EXPECT_NEAR(shared->albedo.r, green.r, 0.02f);
    // A bicycle has no lamp and nothing happens.
    if (auto bike = made_vehicle("bicycle")) {
        EXPECT_EQ(bike->battery_lamp, nullptr);
        // The null lamp has to be accepted even at a charge that would blink.
        Vehicles::battery_color(*bike, 5, 0);
    }
}

TEST(Vehicles, StaticBodiesAreRemovedAndTheRestKept) {
    auto m = Vehicles::make_from(hand_made().get(), "cart");
    EXPECT_NE(node(*m, "body"), nullptr);
    EXPECT_NE(node(*m, "ACC_headlight"), nullptr);
    EXPECT_EQ(node(*m, "solid"), nullptr);
    // This node has no collision of its own; it goes because its parent is removed.
    EXPECT_EQ(node(*m, "solid_inner"), nullptr);
    EXPECT_NE(node(*m, "pusher"), nullptr);
    // A kind named "cart" gets the bicycle's radius.
    EXPECT_FLOAT_EQ(m->wheel_radius, 0.3f);
}

TEST(Vehicles, AMissingModelIsReportedOnceAndStandsInEmpty) {
    // A failure remembered from an earlier test would not be logged again, so the cache is emptied
    // before the capture is checked.
    Vehicles::clear_cache();
    vc_test::LogCapture log;
    auto a = Vehicles::make("no_such_vehicle");
    EXPECT_TRUE(log.mentions("no_such_vehicle"));
    ASSERT_TRUE(a && a->child_count() == 0u);
    EXPECT_FLOAT_EQ(a->wheel_radius, 0.3f);
    // Counted after the first failure, so the second make has to add no line at all.
    size_t said = log.lines.size();
    auto b = Vehicles::make("no_such_vehicle");
    EXPECT_EQ(log.lines.size(), said) << "a failed load is remembered";
    // Everything the game does to a vehicle is safe on it.
    Vehicles::apply_upgrades(*b, Game());
    Vehicles::spin(*b, 3.0f, 1.0f, 0.016f, 1.0f);
    Vehicles::battery_color(*b, 10, 0);
    Vehicles::lights(*b, true);
}
