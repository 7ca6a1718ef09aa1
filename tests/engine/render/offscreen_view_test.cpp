// Off-screen views: a world of their own drawn into their own texture,
// transparent backgrounds that keep their edges' colour, and the switch
// that leaves the main 3D view out while a view covers the window.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/offscreen_view3d.h"
#include "engine/scene/offscreen_views.h"
#include "offscreen_scene.h"

using namespace eng;

namespace {

using test::unlit;

void cube_and_camera(World3D& w, glm::vec3 color) {
    w.add<MeshInstance3D>("Cube", make_box(glm::vec3(1.0f), unlit(color)));
    auto* cam = w.add<Camera3D>("Camera");
    cam->set_position({0, 0, 3});
    cam->look_at({0, 0, 0});
}

class Views : public test::OffscreenScene {
  protected:
    void SetUp() override {
        test::OffscreenScene::SetUp();
        tree_->root()->provide<OffscreenViews>(&views_);
        world_->world().environment.background = Environment::Background::Color;
        cube_and_camera(*world_, {0, 0, 1});
    }
    OffscreenView3D* add_view(glm::ivec2 size) {
        auto* v = tree_->root()->add<OffscreenView3D>("View", size);
        v->world().environment.background = Environment::Background::Color;
        v->world().environment.background_color = {0, 1, 0};
        cube_and_camera(*v, {1, 0, 0});
        return v;
    }
    Image frame() {
        renderer_->draw_frame(world_->world(), {W, H}, &views_);
        return test::read_pixels(0, {W, H});
    }
    OffscreenViews views_;
};

TEST_F(Views, AViewsTextureShowsItsOwnSceneAtItsOwnSize) {
    auto* view = add_view({64, 48});
    Image main = frame();
    Image tex = test::read_pixels(view->target().framebuffer(), {64, 48});
    EXPECT_EQ(view->texture().size(), glm::ivec2(64, 48));
    glm::vec3 mid = test::mean_rgb(tex, 32, 24);
    EXPECT_GT(mid.r, 200);
    EXPECT_LT(mid.b, 30);
    EXPECT_GT(test::mean_rgb(tex, 2, 2).g, 200);  // its own background
    // The main view keeps its own world, untouched by the view's nodes.
    EXPECT_GT(test::mean_rgb(main, W / 2, H / 2).b, 200);
    EXPECT_LT(test::mean_rgb(main, W / 2, H / 2).r, 30);
}

TEST_F(Views, TransparentBackgroundLetsThroughAndKeepsEdgeColour) {
    auto* view = add_view({64, 48});
    view->world().environment.background = Environment::Background::Transparent;
    view->set_msaa(4);
    frame();
    Image tex = test::read_pixels(view->target().framebuffer(), {64, 48});
    EXPECT_EQ(tex.pixel(1, 1).a, 0);
    EXPECT_EQ(tex.pixel(32, 24).a, 255);
    EXPECT_GT(tex.pixel(32, 24).r, 200);
    // Half-covered edge pixels carry the cube's full colour, not a colour
    // darkened by the nothing beside it.
    int edges = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            Rgba8 p = tex.pixel(x, y);
            if (p.a < 30 || p.a > 225) continue;
            ++edges;
            EXPECT_GT(p.r, 200) << x << "," << y << " alpha " << int(p.a);
        }
    EXPECT_GT(edges, 4);
}

TEST_F(Views, ACoveringViewSwitchesTheMainViewOffWhileItIsThere) {
    auto* view = add_view({64, 48});
    view->set_covers_window(true);
    EXPECT_FALSE(views_.main_3d_enabled());
    Image off = frame();
    for (int y = 0; y < H; y += 7)
        for (int x = 0; x < W; x += 7)
            ASSERT_EQ(off.pixel(x, y), (Rgba8{0, 0, 0, 255})) << x << "," << y;
    EXPECT_EQ(renderer_->stats().draw_calls, 0);
    // The view itself was still drawn.
    EXPECT_GT(test::mean_rgb(test::read_pixels(view->target().framebuffer(), {64, 48}), 32, 24).r,
              200);
    // Hidden, or gone from the tree: the city is back.
    view->set_visible(false);
    EXPECT_TRUE(views_.main_3d_enabled());
    view->set_visible(true);
    tree_->root()->remove_child(view);
    EXPECT_TRUE(views_.views().empty());
    EXPECT_GT(test::mean_rgb(frame(), W / 2, H / 2).b, 200);
}

TEST_F(Views, AViewDrawsAtTheMainWindowsRenderScale) {
    auto* view = add_view({64, 48});
    view->set_msaa(2);
    RenderSettings s;
    s.render_scale = 0.5f;
    renderer_->set_settings(s);
    frame();
    EXPECT_EQ(view->buffers().scene.size(), glm::ivec2(32, 24));
    EXPECT_EQ(view->texture().size(), glm::ivec2(64, 48));
    Image tex = test::read_pixels(view->target().framebuffer(), {64, 48});
    EXPECT_GT(test::mean_rgb(tex, 32, 24).r, 200);
}

}  // namespace
