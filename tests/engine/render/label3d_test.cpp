#include "engine/scene/label3d.h"

#include <gtest/gtest.h>

#include "offscreen_scene.h"

using namespace eng;

namespace {

class Label : public test::OffscreenScene {
  protected:
    void SetUp() override {
        test::OffscreenScene::SetUp();
        world_->world().environment.background = Environment::Background::Color;
    }
    // Red pixels in the left and right halves of the picture.
    std::pair<int, int> red_halves() {
        Image img = render();
        int left = 0, right = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y).r > 128) (x < img.width() / 2 ? left : right)++;
        return {left, right};
    }
};

TEST_F(Label, ReadsFromItsMinusZSideOnly) {
    LabelStyle st;
    st.font_size = 64;
    st.pixel_size = 0.01f;
    st.color = {1, 0, 0, 1};
    // A heavy first glyph and a light last one show which way the text runs.
    auto* label = world_->add<Label3D>("Plate", "W .", st);
    EXPECT_GT(label->size().x, 0.5f);
    auto* cam = look({0, 0, -2}, {0, 0, 0});
    auto [left, right] = red_halves();
    EXPECT_GT(left, 100);
    EXPECT_GT(left, right * 2);
    // From behind there is nothing.
    cam->set_position({0, 0, 3});
    cam->look_at({0, 0, 0});
    auto [bl, br] = red_halves();
    EXPECT_EQ(bl + br, 0);
}

TEST_F(Label, DoorPlateTurnedByYawPlusHalfTurnFacesThatYaw) {
    LabelStyle st;
    st.font_size = 64;
    st.pixel_size = 0.01f;
    st.color = {1, 0, 0, 1};
    st.outline_size = 8;
    st.outline_color = {0, 0, 1, 1};
    auto* plate = world_->add<Label3D>("Plate", "12\nпод. 3", st);
    float yaw = glm::radians(40.0f);
    plate->set_yaw(yaw + glm::pi<float>());
    glm::vec3 facing(std::sin(yaw), 0, std::cos(yaw));
    look(facing * 2.0f, {0, 0, 0});
    auto [left, right] = red_halves();
    EXPECT_GT(left + right, 200);
    // Two lines make the plate taller than one would be.
    EXPECT_GT(plate->size().y, 64 * 0.01f * 1.8f);
}

TEST_F(Label, EmptyTextDrawsNothing) {
    auto* label = world_->add<Label3D>("Plate", "");
    EXPECT_EQ(label->mesh(), nullptr);
    look({0, 0, -3}, {0, 0, 0});
    auto [l, r] = red_halves();
    EXPECT_EQ(l + r, 0);
}

}  // namespace
