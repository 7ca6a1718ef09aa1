// The turntable: which model it shows per tab, how it frames it, and that
// it turns from 0 at every opening.
#include "game/ui/garage_preview.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/camera3d.h"
#include "game/models/vehicle_model.h"
#include "garage_fixture.h"

namespace game::test {
namespace {

using Preview = GarageScene;

// Opens the garage on the play scene and inspects the model on its turntable, the camera in front
// of it and the angle it has turned. The preview is reached through garage() anew for most checks,
// because opening a tab or pressing a tile can change what it shows. State written directly, such
// as an upgrade or a helmet, is followed by an open() so that the model is dressed from it. This
// helper tells a vehicle by its type, so the courier comes back as a fixed text instead of a null.
std::string shown_vehicle(GarageScreen* g) {
    auto* v = dynamic_cast<VehicleModel*>(g->preview()->model());
    return v ? v->name() : std::string("(not a vehicle)");
}

// False both for a hidden part and for one the model lacks, so a negative check does not tell the
// two apart.
bool part_shown(eng::Node3D* model, const char* name) {
    auto* n = dynamic_cast<eng::Node3D*>(model->find_child(name));
    return n && n->is_visible();
}

TEST_F(Preview, ShowsTheSelectedVehicleOrTheCourier) {
    build();
    Game::get().state["owned"]["scooter"] = true;
    open("vehicle", "moped");
    EXPECT_EQ(shown_vehicle(garage()), "moped");
    garage()->_select("ecar");
    EXPECT_EQ(shown_vehicle(garage()), "ecar");
    // Upgrades dress the vehicle in use, lights off.
    Game::get().state["upgrades"]["rack"] = 1;
    open("upgrades");
    EXPECT_EQ(shown_vehicle(garage()), "bicycle");
    EXPECT_TRUE(part_shown(garage()->preview()->model(), "ACC_rack"));
    world->swap_vehicle("scooter");
    open("upgrades");
    EXPECT_EQ(shown_vehicle(garage()), "scooter");
    for (const char* tab : {"gear", "look"}) {
        open(tab);
        EXPECT_EQ(shown_vehicle(garage()), "(not a vehicle)") << tab;
        // Failing the vehicle cast could mean any other model; the bag shows that it is the
        // courier.
        EXPECT_TRUE(part_shown(garage()->preview()->model(), "ACC_bag")) << tab;
    }
}

TEST_F(Preview, FollowsTheLookAsItChanges) {
    build();
    open("look");
    EXPECT_TRUE(part_shown(garage()->preview()->model(), "ACC_cap"));
    press_tile("cap");
    EXPECT_FALSE(part_shown(garage()->preview()->model(), "ACC_cap"));
    press_tile("g_f");
    EXPECT_TRUE(part_shown(garage()->preview()->model(), "ACC_hair_ponytail"));
    // Owned and worn are set by hand, without a purchase, so only the dressing of the model is
    // tested.
    Game::get().state["gear"]["helmet_bike"] = true;
    Game::get().state["helmet"] = "helmet_bike";
    open("gear");
    EXPECT_TRUE(part_shown(garage()->preview()->model(), "ACC_helmet_bike"));
}

TEST_F(Preview, FramesTheModelStandingOnTheTurntable) {
    build();
    open("vehicle", "ecar");
    GaragePreview* p = garage()->preview();
    EXPECT_EQ(p->size(), GaragePreview::SIZE);
    const eng::Aabb& b = p->bounds();
    ASSERT_FALSE(b.empty());
    // The bounds are in the model's own space, so its position has to cancel them: with a lowest
    // point at -0.2 the model must stand at y = 0.2.
    glm::vec3 at = p->model()->position();
    EXPECT_NEAR(at.y + b.min.y, 0.0f, 1e-4f);  // the bottom on the floor
    EXPECT_NEAR(at.x + b.center().x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.z + b.center().z, 0.0f, 1e-4f);
    glm::vec3 s = b.size();
    // The largest side sets the distance, at about 2.31 times its length: a 4 m side puts the
    // camera some 9.26 m away.
    float dist = std::max({s.x, s.y, s.z}) / std::tan(glm::radians(15.0f)) * 0.62f;
    glm::vec3 cam = p->camera()->position();
    EXPECT_NEAR(cam.z, dist, 1e-3f);
    EXPECT_NEAR(cam.y, 0.55f * s.y + 0.18f * dist, 1e-3f);
    // Looking at 0.42 of the height above the centre.
    glm::vec3 fwd = -p->camera()->global_transform().basis[2];
    glm::vec3 want = glm::normalize(glm::vec3(0.0f, 0.42f * s.y, 0.0f) - cam);
    EXPECT_GT(glm::dot(glm::normalize(fwd), want), 0.9999f);
    // The car is far bigger than the bicycle: the camera stands back.
    open("vehicle", "bicycle");
    EXPECT_LT(garage()->preview()->camera()->position().z, cam.z * 0.8f);
}

TEST_F(Preview, TurnsFromZeroAtEachOpening) {
    build();
    open("vehicle");
    EXPECT_FLOAT_EQ(garage()->spin(), 0.0f);
    run(1.0);
    EXPECT_NEAR(garage()->spin(), 0.6f, 0.02f);
    // For a turn about y the z axis becomes (sin, 0, cos) of the angle, so atan2(x, z) gives the
    // angle back. This ties the number in spin() to what the holder really does.
    glm::vec3 front = garage()->preview()->holder()->transform().basis[2];
    EXPECT_NEAR(std::atan2(front.x, front.z), garage()->spin(), 1e-3f);
    // Closed first, so that the next open() is a true new opening after the turntable has moved.
    world->screens->close_all();
    open("vehicle");
    EXPECT_FLOAT_EQ(garage()->spin(), 0.0f);
}

}  // namespace
}  // namespace game::test
