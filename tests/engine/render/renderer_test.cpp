/*
 * Draws small scenes off screen and judges them by the mean colour of a few pixel patches or by
 * the renderer's counters. A test fills world_, aims the camera with look() and then renders; each
 * further render() picks up whatever was changed on the nodes, materials or settings in between,
 * so one test can compare several frames. Most scenes use unlit materials, which leave the
 * expected colour independent of lights, while the sun and lamp tests use lit ones and project
 * world points to pixels through the camera.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/render_target.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/occluder_box3d.h"
#include "engine/scene/omni_light3d.h"
#include "offscreen_scene.h"

using namespace eng;

namespace {

// An alpha below 1 also switches the material to alpha blending; at exactly 1 the default mode
// stays.
std::shared_ptr<StandardMaterial> flat(glm::vec3 color, float alpha = 1.0f) {
    auto m = std::make_shared<StandardMaterial>();
    m->albedo = glm::vec4(color, alpha);
    if (alpha < 1.0f) m->transparency = Transparency::Alpha;
    return m;
}

// Turns lighting off, so a pixel shows the albedo whatever the lights do. It takes no alpha: tests
// that blend set both albedo.a and the transparency mode afterwards.
std::shared_ptr<StandardMaterial> glowing(glm::vec3 color) {
    auto m = flat(color);
    m->unshaded = true;
    return m;
}

class Render : public test::OffscreenScene {
  protected:
    // The base set-up runs first because the next statement already uses world_.
    void SetUp() override {
        test::OffscreenScene::SetUp();
        world_->world().environment.background = Environment::Background::Color;
    }
    MeshInstance3D* cube(glm::vec3 at, std::shared_ptr<Material> m, float size = 1.0f) {
        auto* c = world_->add<MeshInstance3D>("Cube", make_box(glm::vec3(size), std::move(m)));
        c->set_position(at);
        return c;
    }
    // Renders a new frame on each call, so two calls around a change compare before and after.
    // Channels run from 0 to 255.
    glm::vec3 middle() { return test::mean_rgb(render(), W / 2, H / 2); }
};

TEST_F(Render, UnshadedRedCubeIsRedInTheMiddleOnly) {
    cube({0, 0, 0}, glowing({1, 0, 0}));
    look({0, 0, 3}, {0, 0, 0});
    Image img = render();
    glm::vec3 mid = test::mean_rgb(img, W / 2, H / 2);
    EXPECT_GT(mid.r, 200);
    EXPECT_LT(mid.g, 40);
    EXPECT_LT(mid.b, 40);
    // The corner must stay dark, or a frame filled with red would pass too.
    EXPECT_LT(test::mean_rgb(img, 3, 3).r, 30);
}

TEST_F(Render, DrawingDistanceHidesFarObjectsAndZeroMeansNoLimit) {
    struct Case {
        float end, distance;
        bool seen;
        float begin = 0.0f;
    };
    auto* c = cube({0, 0, 0}, glowing({1, 0, 0}));
    auto* cam = look({0, 0, 3}, {0, 0, 0});
    cam->fov = 10.0f;  // the cube fills the middle even from far away
    // Each row gives end, distance, seen and optionally begin. With end 10 the cube shows at 9.99
    // and is gone at 10.5; with end 0 it still shows at 60; with begin 5 it is missing at 3 and 4
    // but shows at 7 and 8.
    for (Case k : {Case{5, 3, true}, Case{5, 8, false}, Case{0, 60, true}, Case{10, 9.99f, true},
                   Case{10, 10.5f, false}, Case{0, 3, false, 5}, Case{0, 8, true, 5},
                   Case{10, 7, true, 5}, Case{10, 4, false, 5}}) {
        // A zero margin gives a hard edge, so the row at 9.99 still expects the full colour.
        c->set_visibility_range(k.end, 0.0f);
        c->set_visibility_range_begin(k.begin);
        cam->set_position({0, 0, k.distance});
        EXPECT_EQ(middle().r > 150, k.seen)
            << "begin " << k.begin << " end " << k.end << " at " << k.distance;
    }
}

TEST_F(Render, FadeMarginThinsTheObjectOutBeforeTheEnd) {
    auto* c = cube({0, 0, 0}, glowing({1, 0, 0}), 4.0f);
    // The margin lies inside the range: fading runs from 20 - 10 = 10 out to 20. At 8 the cube is
    // still whole, and at 15 it is down to (20 - 15) / 10 = 0.5.
    c->set_visibility_range(20.0f, 10.0f);
    auto* cam = look({0, 0, 8}, {0, 0, 0});
    float full = middle().r;
    cam->set_position({0, 0, 15});  // half way through the margin
    float half = middle().r;
    EXPECT_GT(full, 200);
    EXPECT_GT(half, 60);
    EXPECT_LT(half, 190);
}

TEST_F(Render, TransparentSurfacesBlendOverWhatIsBehind) {
    cube({0, 0, -1}, glowing({1, 0, 0}));
    // The front cube spans z 0 to 1 and the red one -1.5 to -0.5, so they never intersect and the
    // order along the view is clear.
    auto* front = cube({0, 0, 0.5f}, glowing({0, 0, 1}));
    look({0, 0, 3}, {0, 0, 0});
    EXPECT_GT(middle().b, 200);
    // The instance's own transparency fades an opaque material.
    front->set_transparency(0.5f);
    glm::vec3 mixed = middle();
    EXPECT_GT(mixed.r, 80);
    EXPECT_GT(mixed.b, 80);
    // Full transparency must leave no trace of blue, only the red cube behind.
    front->set_transparency(1.0f);
    EXPECT_GT(middle().r, 200);
    EXPECT_LT(middle().b, 30);
    // A transparent material blends the same way.
    front->set_transparency(0.0f);
    // The instance's transparency is back at 0 here, so the mix that follows can only come from
    // the material's own alpha.
    auto glass = glowing({0, 0, 1});
    glass->albedo.a = 0.5f;
    glass->transparency = Transparency::Alpha;
    front->set_material_override(glass);
    mixed = middle();
    EXPECT_GT(mixed.r, 80);
    EXPECT_GT(mixed.b, 80);
}

TEST_F(Render, BlendedSurfacesAreSortedBackToFront) {
    auto red = glowing({1, 0, 0}), blue = glowing({0, 0, 1});
    // The list copies the shared pointers, not the materials, so the changes reach red and blue
    // themselves.
    for (auto& m : {red, blue}) {
        m->albedo.a = 0.6f;
        m->transparency = Transparency::Alpha;
    }
    // Added near first: drawn in list order, the far one would end on top.
    cube({0, 0, 0.5f}, blue);
    cube({0, 0, -1.0f}, red);
    look({0, 0, 3}, {0, 0, 0});
    glm::vec3 c = middle();
    // Counting one layer of each, blue on top weighs 0.6 and the red beneath 0.6 × 0.4 = 0.24.
    // Drawn in the wrong order the weights swap, so comparing the two channels is enough.
    EXPECT_GT(c.b, c.r);
}

TEST_F(Render, RebuiltMeshShowsOnTheNextFrame) {
    auto mesh = make_box(glm::vec3(1.0f), glowing({1, 0, 0}));
    world_->add<MeshInstance3D>("Ribbon", mesh);
    look({0, 0, 3}, {0, 0, 0});
    EXPECT_GT(middle().r, 200);
    // Rebuilt in place, as a route ribbon is: moved out of the middle.
    auto moved = make_box(glm::vec3(0.5f), glowing({0, 1, 0}));
    // A copy, so shifting the vertices leaves the source mesh as it was. The new box ends up
    // spanning x 1.75 to 2.25, clear of the middle.
    std::vector<Vertex> v = moved->surface(0).vertices;
    for (auto& x : v)
        x.pos.x += 2.0f;
    // The same mesh object is emptied and refilled, and the instance is not told. Geometry kept
    // from the first frame would still show red in the middle.
    mesh->clear();
    mesh->add_surface(v, moved->surface(0).indices, moved->surface(0).material);
    glm::vec3 c = middle();
    EXPECT_LT(c.r, 30);
    EXPECT_LT(c.g, 30);
}

// Call build() before shade_and_sun(), which needs the camera that build() places.
class Sunlit : public test::OffscreenScene {
  protected:
    void build(bool cast) {
        world_->world().environment.ambient_color = {0.5f, 0.5f, 0.5f};
        world_->world().environment.ambient_energy = 0.3f;
        world_->add<MeshInstance3D>("Ground", make_plane({40, 40}, flat({0.8f, 0.8f, 0.8f})));
        auto* box =
            world_->add<MeshInstance3D>("Box", make_box({1, 3, 1}, flat({0.9f, 0.4f, 0.3f})));
        box->set_position({0, 1.5f, 0});
        box->set_cast_shadow(cast);
        auto* sun = world_->add<DirectionalLight3D>("Sun");
        // Straight down and a little to +x: the shadow lies right beside the box.
        sun->set_rotation_euler({glm::radians(-60.0f), glm::radians(-90.0f), 0});
        sun->shadow_enabled = true;
        look({0, 9, 6}, {1.2f, 0, 0});
    }
    // The ground just beside the box on the shadow side, and far from it.
    std::pair<float, float> shade_and_sun(int quality = 1) {
        RenderSettings s;
        s.quality = quality;
        renderer_->set_settings(s);
        Image img = render();
        // The sun dips 60 degrees, so the 3 m box throws a shadow 3 / tan 60° ≈ 1.7 m long from
        // its face at x = 0.5 to about x = 2.2. The first point, at 1.4, falls inside it; the
        // second lies on the sunny side.
        auto px = world_->world().camera()->unproject_position({1.4f, 0, 0}, {W, H});
        auto far = world_->world().camera()->unproject_position({-3.0f, 0, 2.0f}, {W, H});
        return {test::mean_rgb(img, int(px.x), int(px.y), 1).g,
                test::mean_rgb(img, int(far.x), int(far.y), 1).g};
    }
};

TEST_F(Sunlit, ShadowDarkensTheGroundBesideABox) {
    build(true);
    auto [shade, sun] = shade_and_sun();
    // Ambient light still reaches the shadow, so the check is a ratio to the sunlit ground instead
    // of near black.
    EXPECT_LT(shade, sun * 0.75f);
}

TEST_F(Sunlit, NoShadowWithoutCastingOrOnTheLowEndPath) {
    build(false);
    auto [shade, sun] = shade_and_sun();
    EXPECT_NEAR(shade, sun, sun * 0.1f);
    // Starts an empty scene within the same test; a second build() on the old one would add
    // another ground, box and sun.
    TearDown();
    SetUp();
    build(true);
    auto [shade0, sun0] = shade_and_sun(0);
    EXPECT_NEAR(shade0, sun0, sun0 * 0.1f);
}

// Per pixel at quality 2, per vertex of a finely cut ground below that.
class PointLights : public Render, public ::testing::WithParamInterface<int> {};

TEST_P(PointLights, LightOnlyTheirSurroundings) {
    RenderSettings rs;
    rs.quality = GetParam();
    renderer_->set_settings(rs);
    world_->world().environment.ambient_energy = 0.0f;
    // The ground is cut to roughly 1 m cells because per-vertex lighting needs vertices within a
    // lamp's 3 m range; a coarse plane could miss the lamps altogether.
    world_->add<MeshInstance3D>("Ground", make_plane({80, 80}, flat({0.8f, 0.8f, 0.8f}), 79));
    // A street of lamps; each lights the ground under it.
    for (int i = 0; i < 40; ++i) {
        auto* l = world_->add<OmniLight3D>("Lamp");
        // The lamps run from x = -40 to 38 in steps of 2, and the one with i = 20 hangs right
        // above the street probe at x = 0.
        l->set_position({-40.0f + 2.0f * static_cast<float>(i), 2.0f, -10.0f});
        l->range = 3.0f;
        l->energy = 2.0f;
    }
    auto* l = world_->add<OmniLight3D>("Near");
    l->set_position({0, 1.5f, 0});
    l->range = 3.0f;
    l->energy = 2.0f;
    auto* cam = look({0, 12, 4}, {0, 0, -2});
    Image img = render();
    auto lit = cam->unproject_position({0, 0, 0}, {W, H});
    // Out of every lamp's 3 m range: the street is 5 m away in z alone, and the near lamp about
    // 6.9 m.
    auto dark = cam->unproject_position({4.5f, 0, -5.0f}, {W, H});
    auto street = cam->unproject_position({0, 0, -10.0f}, {W, H});
    EXPECT_GT(test::mean_rgb(img, int(lit.x), int(lit.y), 1).r, 60);
    EXPECT_LT(test::mean_rgb(img, int(dark.x), int(dark.y), 1).r, 5);
    EXPECT_GT(test::mean_rgb(img, int(street.x), int(street.y), 1).r, 40);
    // The 40 street lamps plus the near one: none is dropped by a limit on the number of lights.
    EXPECT_EQ(renderer_->stats().point_lights, 41);
}

INSTANTIATE_TEST_SUITE_P(Quality, PointLights, ::testing::Values(0, 1, 2));

TEST_F(Render, RepeatedMeshesShareOneInstancedDraw) {
    auto mesh = make_box(glm::vec3(0.3f), glowing({0, 1, 0}));
    for (int i = 0; i < 100; ++i) {
        auto* m = world_->add<MeshInstance3D>("B", mesh);
        // Lays out a 10 by 10 grid: i = 37 goes to column 7, row 3, at (2.5, -1.5). From z = 12
        // the whole grid is in view, so culling takes nothing off the count.
        m->set_position({static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 4.5f, 0});
    }
    look({0, 0, 12}, {0, 0, 0});
    render();
    EXPECT_EQ(renderer_->stats().instances, 100);
    EXPECT_EQ(renderer_->stats().draw_calls, 1);
}

TEST_F(Render, OccluderBoxHidesWhatLiesWhollyBehindIt) {
    cube({0, 0, -6}, glowing({1, 0, 0}));
    auto* side = cube({6, 0, -6}, glowing({0, 1, 0}));
    (void)side;
    // From z = 3 the box's 2 m half-width, about 5 m away, covers roughly 2 × 9 / 5 = 3.6 m to
    // each side at z = -6. The red cube reaches only 0.5 m out, while the green one starts at 5.5
    // m.
    auto* occ = world_->add<OccluderBox3D>("Occluder", glm::vec3(4, 4, 0.5f));
    occ->set_position({0, 0, -2});
    look({0, 0, 3}, {0, 0, -6});
    render();
    EXPECT_EQ(renderer_->stats().instances, 1);  // only the cube beside the occluder
    RenderSettings s;
    s.occlusion_culling = false;
    renderer_->set_settings(s);
    render();
    // Both cubes count again, and the occluder itself adds no instance.
    EXPECT_EQ(renderer_->stats().instances, 2);
}

TEST_F(Render, RenderScaleDrawsSmallerAndScalesUp) {
    cube({0, 0, 0}, glowing({1, 0, 0}));
    look({0, 0, 3}, {0, 0, 0});
    RenderSettings s;
    s.render_scale = 0.5f;
    s.quality = 0;
    renderer_->set_settings(s);
    Image img = render();
    // The probes use full-size coordinates. A half-size picture left unstretched in one corner
    // would not have the cube here.
    EXPECT_GT(test::mean_rgb(img, W / 2, H / 2).r, 200);
    EXPECT_LT(test::mean_rgb(img, 3, 3).r, 30);
}

TEST_F(Render, CustomShaderParametersCutAwayAndSecondPass) {
    auto shader = std::make_shared<Shader>("tint", R"(
uniform vec3 tint;
uniform float cut;
void user_fragment(inout SurfaceData s) {
    if (s.world_pos.y > cut) discard;
    s.albedo = tint;
}
)");
    auto m = std::make_shared<ShaderMaterial>(shader);
    m->unshaded = true;
    m->set_param("tint", glm::vec3(0, 1, 0));
    // The cube's top is at y = 1, so a cut at 10 removes nothing.
    m->set_param("cut", 10.0f);
    auto* c = cube({0, 0, 0}, m, 2.0f);
    look({0, 0, 4}, {0, 0, 0});
    glm::vec3 mid = middle();
    EXPECT_GT(mid.g, 200);
    EXPECT_LT(mid.r, 30);
    // Cut below the middle: the upper half is gone.
    m->set_param("cut", -0.5f);
    // The camera looks along y = 0, which is above the cut, so the near and far walls are both
    // discarded at this pixel.
    EXPECT_LT(middle().g, 30);
    // A second pass over a shared material covers every surface using it.
    m->set_param("cut", 10.0f);
    auto cover = glowing({1, 1, 1});
    cover->transparency = Transparency::Alpha;
    cover->albedo.a = 1.0f;
    cover->render_priority = 1;
    // The tint has no red, so a high red value afterwards can only come from the white cover.
    m->next_pass = cover;
    mid = middle();
    EXPECT_GT(mid.r, 200);
    EXPECT_GT(mid.g, 200);
    (void)c;
}

TEST_F(Render, OffscreenTargetAndViewOffsets) {
    cube({0, 0, 0}, glowing({1, 0, 0}), 0.5f);
    auto* cam = look({0, 0, 3}, {0, 0, 0});
    // An off-screen view (a preview in a panel) draws into its own target.
    RenderTarget target;
    ASSERT_TRUE(target.resize({64, 48}));
    renderer_->draw(world_->world(), target);
    std::vector<uint8_t> px(64 * 48 * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    glReadPixels(0, 0, 64, 48, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Byte (24 × 64 + 32) × 4 = 6272 is the red channel of column 32, row 24, the middle of the
    // target.
    EXPECT_GT(px[(24 * 64 + 32) * 4], 200);
    // Shake: the view slides right, so the cube moves left on screen.
    cam->h_offset = 0.6f;
    // The 0.6 m shift exceeds the cube's half-width of 0.25 m, so the middle no longer hits it.
    Image img = render();
    EXPECT_LT(test::mean_rgb(img, W / 2, H / 2).r, 30);
    // 0.6 m at 3 m with a 70 degree view is about 17 pixels here.
    EXPECT_GT(test::mean_rgb(img, W / 2 - 17, H / 2).r, 200);
}

TEST_F(Render, LeavesTheGlStateTidyForTheInterface) {
    // Half transparent, so the frame really blends; with an opaque cube the GL_BLEND check would
    // prove little.
    cube({0, 0, 0}, flat({0.5f, 0.5f, 0.5f}, 0.5f));
    look({0, 0, 3}, {0, 0, 0});
    render();
    // Starting at -1 makes a query that writes nothing fail the checks for 0.
    GLint program = -1, fbo = -1, vao = -1;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
    EXPECT_EQ(program, 0);
    EXPECT_EQ(fbo, 0);
    EXPECT_EQ(vao, 0);
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    GLboolean mask = GL_FALSE;
    // With depth writes left off, even glClear would not clear the depth buffer.
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_TRUE(mask);
    // Asked last, so errors raised by the state queries above count as well.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
