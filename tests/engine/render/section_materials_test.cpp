// The cut-open building's materials on real pixels: the cut hides only the
// front half above its height, the dado wall paints below its line and
// plasters above it, and the section shows the floor slabs as bands.
#include "engine/render/section_materials.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/scene/mesh_instance3d.h"
#include "offscreen_scene.h"

using namespace eng;

namespace {

class Section : public test::OffscreenScene {
  protected:
    void SetUp() override {
        test::OffscreenScene::SetUp();
        Environment& env = world_->world().environment;
        env.background = Environment::Background::Color;
        env.ambient_color = glm::vec3(1.0f);
        env.ambient_energy = 1.0f;
    }
    void wall(std::shared_ptr<Material> m, glm::vec3 size, glm::vec3 at) {
        world_->add<MeshInstance3D>("Wall", make_box(size, std::move(m)))->set_position(at);
    }
    glm::vec3 at(const Image& img, glm::vec3 p) {
        glm::vec2 s = world_->world().camera()->unproject_position(p, {W, H});
        return test::mean_rgb(img, int(s.x), int(s.y), 1);
    }
};

TEST_F(Section, CutAwayHidesOnlyTheFrontHalfAboveTheCut) {
    auto front = make_cutaway_material({0.9f, 0.2f, 0.2f});
    auto back = make_cutaway_material({0.2f, 0.2f, 0.9f});
    wall(front, {2, 3, 0.2f}, {0, 1.5f, 0.5f});
    wall(back, {4, 4, 0.2f}, {0, 2.0f, -1.0f});
    for (auto& m : {front, back})
        m->set_param("cut_height", 1.5f);
    look({0, 1.5f, 6}, {0, 1.5f, 0});
    Image img = render();
    glm::vec3 low = at(img, {0, 0.7f, 0.6f}), high = at(img, {0, 2.4f, 0.6f});
    EXPECT_GT(low.r, low.b + 40);    // the front wall below the cut
    EXPECT_GT(high.b, high.r + 40);  // above it: the back wall shows through
    EXPECT_GT(at(img, {1.6f, 3.6f, -0.9f}).b, 60);
}

TEST_F(Section, DadoWallPaintsBelowItsLineAndPlastersAbove) {
    // At the flight's upper end (x = 1.12) the line starts half a floor up.
    wall(make_dado_wall_material({0.31f, 0.54f, 0.49f}), {6, 7, 0.2f}, {0, 3.5f, -1});
    look({1.12f, 2.5f, 1.2f}, {1.12f, 2.5f, -1});
    Image img = render();
    glm::vec3 skirting = at(img, {1.12f, 1.54f, -0.9f});  // r = 0.04
    glm::vec3 paint = at(img, {1.12f, 2.3f, -0.9f});      // r = 0.8
    glm::vec3 plaster = at(img, {1.12f, 3.6f, -0.9f});    // r = 2.1
    EXPECT_GT(paint.g, paint.r + 20);
    EXPECT_LT(skirting.g, paint.g * 0.8f);
    EXPECT_GT(plaster.r, paint.r + 40);
    EXPECT_NEAR(plaster.r, plaster.g, 20);
}

TEST_F(Section, SectionShowsFloorSlabsAsDarkerBandsWhenAsked) {
    auto banded = make_section_material(true);
    auto plain = make_section_material(false);
    wall(banded, {2, 8, 0.2f}, {-1.2f, 1, -1});
    wall(plain, {2, 8, 0.2f}, {1.2f, 1, -1});
    look({0, 1.5f, 7}, {0, 1.5f, -1});
    Image img = render();
    glm::vec3 band = at(img, {-1.2f, 2.9f, -0.9f}), wall_part = at(img, {-1.2f, 1.5f, -0.9f});
    EXPECT_LT(band.r, wall_part.r - 8);
    EXPECT_NEAR(wall_part.r, 255.0f * 0.15f, 6);  // unlit: its own colour
    EXPECT_NEAR(at(img, {1.2f, 2.9f, -0.9f}).r, wall_part.r, 4);
}

}  // namespace
