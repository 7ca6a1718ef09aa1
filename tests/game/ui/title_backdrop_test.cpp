// The title menu's backdrop as it hands its frame to the canvas: the
// picture cropped to cover the window and shaded into one quad, or the drawn
// city under its two shadings when the picture cannot be read.
#include "game/ui/title_backdrop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <string>

#include "engine/core/files.h"
#include "engine/ui/canvas.h"

namespace {

namespace fs = std::filesystem;

class TitleBackdropTest : public ::testing::Test {
  protected:
    void SetUp() override {
        old_ = eng::data_dir();
        dir_ = fs::temp_directory_path() /
               ("title_backdrop_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(dir_ / "ui");
        eng::set_data_dir(dir_);
    }
    void TearDown() override {
        eng::set_data_dir(old_);
        fs::remove_all(dir_);
    }
    fs::path picture() const { return dir_ / "ui" / "title.jpg"; }
    // One frame of a 1280 x 720 backdrop at one pixel a unit.
    eng::DrawList frame(game::TitleBackdrop& b) {
        b.set_size({1280, 720});
        eng::DrawList list;
        eng::Canvas canvas(list);
        b.draw(canvas);
        return list;
    }

    fs::path old_, dir_;
};

float distance(eng::Rgba8 a, glm::vec3 b) {
    return glm::length(glm::vec3(a.r, a.g, a.b) / 255.0f - b);
}

TEST_F(TitleBackdropTest, ThePictureCoversTheWindowShadedAsOneQuad) {
    // Twice as wide as the window's shape: red in its left 120 columns, blue
    // in the rest. Covering shows columns 80 ... 240 at 8 pixels each, so
    // the colours meet at x = 320 (stretched, they would meet at 480).
    eng::Image pic(320, 90);
    for (int y = 0; y < 90; ++y)
        for (int x = 0; x < 320; ++x)
            pic.set_pixel(x, y,
                          x < 120 ? eng::Rgba8{230, 20, 20, 255} : eng::Rgba8{20, 20, 230, 255});
    ASSERT_TRUE(pic.save_jpg(picture(), 95));
    game::TitleBackdrop b;
    ASSERT_TRUE(b.has_picture());
    eng::DrawList list = frame(b);
    ASSERT_EQ(list.commands.size(), 1u);
    auto tex = std::dynamic_pointer_cast<eng::ImageTexture>(list.commands[0].texture);
    ASSERT_TRUE(tex);
    const eng::Image& shown = tex->image();
    ASSERT_EQ(shown.width(), 1280);
    ASSERT_EQ(shown.height(), 720);
    EXPECT_GT(shown.pixel(300, 300).r, shown.pixel(300, 300).b);
    EXPECT_GT(shown.pixel(340, 300).b, shown.pixel(340, 300).r);
    // Right of the left band and above the bottom shading the picture shows
    // as it is.
    EXPECT_LT(distance(shown.pixel(900, 300), {0.08f, 0.08f, 0.9f}), 0.06f);
    // The left band darkens most at the edge; the bottom darkens too.
    EXPECT_LT(shown.pixel(2, 300).r, 70);
    EXPECT_GT(shown.pixel(300, 300).r, shown.pixel(2, 300).r);
    EXPECT_LT(shown.pixel(1270, 718).b, 130);
    // Drawn again at the same size, the same picture: shaded once.
    EXPECT_EQ(frame(b).commands[0].texture, list.commands[0].texture);
}

TEST_F(TitleBackdropTest, ABrokenPictureLeavesTheDrawnCity) {
    std::ofstream(picture()) << "not a picture";
    game::TitleBackdrop b;
    EXPECT_FALSE(b.has_picture());
    // The sketch is many shapes, then the two shadings over it.
    EXPECT_GT(frame(b).commands.size(), 2u);
    fs::remove(picture());
    game::TitleBackdrop missing;
    EXPECT_FALSE(missing.has_picture());
}

}  // namespace
