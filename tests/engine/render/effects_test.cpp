// Screen effects on real pixels: each changes the picture as it should,
// and none runs (or costs a pass) where the quality level turns it off.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/post_plan.h"
#include "engine/render/primitives.h"
#include "engine/scene/mesh_instance3d.h"
#include "offscreen_scene.h"

using namespace eng;

namespace {

using test::unlit;

// Every test here starts from a flat, dim background on top of the defaults the base class
// restores. Environment changes last only for one test, because the world is rebuilt each time.
class Effects : public test::OffscreenScene {
  protected:
    void SetUp() override {
        test::OffscreenScene::SetUp();
        env().background = Environment::Background::Color;
        env().background_color = glm::vec3(0.1f);
    }
    Environment& env() { return world_->world().environment; }
    // Builds a fresh settings object, so any field other than these two, such as render_scale,
    // falls back to its default on each call.
    void quality(int q, bool low_end = false) {
        RenderSettings s;
        s.quality = q;
        s.low_end = low_end;
        renderer_->set_settings(s);
    }
    MeshInstance3D* add(std::shared_ptr<Mesh> mesh, glm::vec3 at) {
        auto* m = world_->add<MeshInstance3D>("M", std::move(mesh));
        m->set_position(at);
        return m;
    }
    // Projects through the current camera, so look() has to come first. The result is in pixels of
    // the W by H picture, and moving the camera makes an earlier result stale.
    glm::vec2 screen(glm::vec3 p) {
        return world_->world().camera()->unproject_position(p, {W, H});
    }
    // Averages the 3 by 3 pixels around the projected point, on a 0..255 scale, so one odd pixel
    // cannot decide a test.
    float red_at(const Image& img, glm::vec3 p) {
        glm::vec2 s = screen(p);
        return test::mean_rgb(img, int(s.x), int(s.y), 1).r;
    }
};

// Needs no GL context: the plan is worked out from plain data. The environment asks for
// everything, so whatever is missing from a plan was refused by the budget.
TEST(PostPlan, QualityLevelsRunOnlyTheirEffects) {
    Environment env;
    env.glow.enabled = true;
    env.ssao.enabled = true;
    env.adjustments_enabled = true;
    DepthOfField dof;
    dof.far_enabled = true;
    struct Case {
        int quality;
        bool low_end;
        bool active, glow, ssao, dof;
        int msaa;
        bool cheap_aa;
        // The default lets the first six rows leave this out; only the CPU rows set it.
        bool software = false;
    };
    // Quality 0 only softens the edges of its half-size picture.
    for (Case c : {Case{0, false, true, false, false, false, 0, false},
                   Case{0, true, true, false, false, false, 0, false},
                   Case{1, false, true, true, false, false, 2, false},
                   Case{1, true, true, true, false, false, 0, true},
                   Case{2, false, true, true, true, true, 2, false},
                   Case{2, true, true, true, false, false, 0, true},
                   // A CPU rasteriser pays for every pass: cheap edges, no glow.
                   Case{0, false, true, false, false, false, 0, false, true},
                   Case{1, false, true, false, false, false, 0, true, true},
                   Case{2, false, true, false, false, false, 0, true, true}}) {
        EffectBudget b = effect_budget(c.quality, c.low_end, c.software);
        // The budget's own anti-aliasing choice is handed straight back in, so the msaa and
        // cheap_aa checks below test what the budget grants.
        PostPlan p = plan_post(env, &dof, b, b.msaa, b.cheap_aa);
        SCOPED_TRACE(testing::Message() << "quality " << c.quality << " low " << c.low_end
                                        << " software " << c.software);
        EXPECT_EQ(p.active, c.active);
        EXPECT_EQ(p.glow, c.glow);
        EXPECT_EQ(p.ssao, c.ssao);
        EXPECT_EQ(p.dof, c.dof);
        EXPECT_EQ(p.msaa, c.msaa);
        EXPECT_EQ(p.cheap_aa, c.cheap_aa);
        // Edge softening follows the quality number alone: it is expected in all three quality 0
        // rows, whatever the low-end and software flags say.
        EXPECT_EQ(p.soft_edges, c.quality == 0);
        // Colour adjustment is cheap enough to survive at every level, so it is expected wherever
        // the plan is active, which is in each row of the table.
        EXPECT_EQ(p.adjust, c.active);
    }
    // Nothing asked, nothing run, even where the quality would allow it.
    PostPlan none = plan_post(Environment{}, nullptr, effect_budget(2, false), 0, false);
    // A default environment and a null depth of field must leave the plan inactive, so callers may
    // pass null when there is nothing to blur.
    EXPECT_FALSE(none.active);
    // A request for 4 samples passes, 8 is cut down to 4, and a true second argument gives 0 even
    // when 4 were asked for.
    EXPECT_EQ(view_msaa(4, false), 4);
    EXPECT_EQ(view_msaa(8, false), 4);
    EXPECT_EQ(view_msaa(4, true), 0);
}

TEST(PostPlan, SoftwareRasterisersAreKnownByTheirRendererString) {
    // The last entry is one string split over several literals. Its telling name sits in the
    // middle, so the check has to search inside the string and not just at its start.
    for (const char* cpu : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Google SwiftShader",
                            "ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device "
                            "(Subzero) (0x0000C0DE)), SwiftShader driver)"})
        EXPECT_TRUE(is_software_rasteriser(cpu)) << cpu;
    // Mesa drives real graphics chips as well as CPU rasterisers, so its name alone must not count
    // as software.
    for (const char* gpu :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (radeonsi)",
          "NVIDIA GeForce GTX 1060/PCIe/SSE2", ""})
        EXPECT_FALSE(is_software_rasteriser(gpu)) << gpu;
}

TEST_F(Effects, QualityZeroDrawsOnlyTheCompositeWhateverTheEnvironmentAsks) {
    env().glow.enabled = true;
    env().ssao.enabled = true;
    env().adjustments_enabled = true;
    add(make_sphere(0.5f, 1.0f, 16, 8, unlit({1, 0, 0})), {0, 0, 0});
    // Depth of field is set on the camera, while the other effects are set on the environment, so
    // both places ask for work here.
    look({0, 0, 3}, {0, 0, 0})->dof.far_enabled = true;
    quality(0);
    render();
    EXPECT_EQ(renderer_->stats().post_passes, 1) << "the edge softening alone";
    quality(2);
    render();
    // Occlusion and its blur, the glow's levels, the blurred copy, the composite.
    EXPECT_GT(renderer_->stats().post_passes, 8);
}

TEST_F(Effects, GlowBrightensAroundAnEmissiveSphere) {
    // Black albedo leaves emission as the only source of colour; its red channel reaches 1.0 x 4.0
    // = 4, far above plain white.
    auto m = unlit({0, 0, 0});
    m->emission_enabled = true;
    m->emission = {1.0f, 0.4f, 0.2f};
    m->emission_energy = 4.0f;
    add(make_sphere(0.3f, 0.6f, 16, 8, m), {0, 0, 0});
    look({0, 0, 3}, {0, 0, 0});
    env().glow = {true, 0.8f, 0.0f, 1.0f, GlowBlend::Additive};
    quality(1);
    // The sphere's radius is 0.3, so this point lies 0.25 beyond its surface and shows plain
    // background unless light spreads there.
    glm::vec3 beside(0.55f, 0.0f, 0.0f);  // just outside the silhouette
    float glowing = red_at(render(), beside);
    env().glow.enabled = false;
    // Scene and camera stay as they were, so the difference between the two readings comes from
    // the glow switch alone.
    float plain = red_at(render(), beside);
    EXPECT_GT(glowing, plain + 25.0f);
    EXPECT_LT(plain, 60.0f);
    // Soft light lifts the dim picture around it too, less than adding.
    env().glow = {true, 0.8f, 0.0f, 1.0f, GlowBlend::SoftLight};
    // Compared with the same plain reading as before: it must beat that by more than 5 levels and
    // still stay below the additive result.
    float soft = red_at(render(), beside);
    EXPECT_GT(soft, plain + 5.0f);
    EXPECT_LT(soft, glowing);
}

TEST_F(Effects, FogGreysAFarBoxAndLeavesANearOne) {
    env().fog_enabled = true;
    env().fog_color = glm::vec3(0.5f);
    env().fog_density = 0.05f;
    add(make_box(glm::vec3(1.0f), unlit({1, 0, 0})), {0, 0, 0});
    auto* cam = look({0, 0, 3}, {0, 0, 0});
    // The camera is only 2.5 units from the box's front face, so fog has little depth to build up
    // in and the red must survive.
    glm::vec3 near = test::mean_rgb(render(), W / 2, H / 2);
    EXPECT_GT(near.r, 180);
    EXPECT_LT(near.g, 60);
    // A 3 degree view at 60 units spans about 2 x 60 x tan(1.5°) = 3.1 units. The 1-unit box
    // therefore covers about a third of it, well beyond the 5 by 5 pixels averaged.
    cam->fov = 3.0f;  // the far box still fills the middle
    cam->set_position({0, 0, 60});
    glm::vec3 far = test::mean_rgb(render(), W / 2, H / 2);
    // The box is pure red, so any green must come from the fog. Near-equal channels around 128,
    // half of 255, mean that the fog colour of 0.5 has taken over.
    EXPECT_NEAR(far.r, far.g, 25);
    EXPECT_NEAR(far.g, 128, 25);
    // With fog off, the same distant box must be red again, which proves that the grey was fog and
    // not a miss that hit the background.
    env().fog_enabled = false;
    EXPECT_GT(test::mean_rgb(render(), W / 2, H / 2).r, 180);
}

TEST_F(Effects, AmbientOcclusionDarkensAnInnerCornerOnly) {
    // No light node is added, so the surfaces are lit by this ambient term, the part that
    // occlusion dims.
    env().ambient_color = glm::vec3(1.0f);
    env().ambient_energy = 0.7f;
    env().ssao = {true, 1.0f, 1.6f, 0.5f};
    auto grey = std::make_shared<StandardMaterial>();
    grey->albedo = {0.8f, 0.8f, 0.8f, 1.0f};
    add(make_plane({20, 20}, grey, 9), {0, 0, 0});
    // Centred at z -2.5 and 1 deep, the wall has its front face at z -2, and its foot is on the
    // floor at y 0. The corner sample below sits 0.05 off both surfaces.
    add(make_box({20, 4, 1}, grey), {0, 2, -2.5f});
    look({0, 2.5f, 3}, {0, 0.3f, -2});
    quality(2);
    Image with = render();
    env().ssao.enabled = false;
    Image without = render();
    auto corner = screen({0.5f, 0.05f, -1.95f});
    auto open = screen({0.5f, 0.0f, 2.0f});
    float c_with = test::mean_rgb(with, int(corner.x), int(corner.y)).g;
    float c_without = test::mean_rgb(without, int(corner.x), int(corner.y)).g;
    EXPECT_LT(c_with, c_without * 0.9f);
    EXPECT_NEAR(test::mean_rgb(with, int(open.x), int(open.y)).g,
                test::mean_rgb(without, int(open.x), int(open.y)).g, 3.0f);
}

// Contrast of a rectangle of pixels: the spread of its green channel.
float contrast(const Image& img, int x0, int y0, int x1, int y1) {
    // Standard deviation as the root of the mean square less the squared mean. Half black and half
    // white gives sqrt(32512.5 - 16256.25) = 127.5, and a flat area gives 0. The right and bottom
    // bounds are excluded, and the rectangle must hold at least one pixel because the count
    // divides.
    float sum = 0, sq = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float g = img.pixel(x, y).g;
            sum += g;
            sq += g * g;
            ++n;
        }
    float mean = sum / float(n);
    // Rounding can push the difference slightly below zero on a flat area, and the root of that
    // would be NaN, which fails every comparison.
    return std::sqrt(std::max(sq / float(n) - mean * mean, 0.0f));
}

TEST_F(Effects, DepthOfFieldBlursOnlyWhatLiesFarAway) {
    // Stripes near on the left before a near wall, and the same stripes far
    // on the right, as large on screen.
    auto white = unlit({1, 1, 1});
    // Spans x -2.1 to -0.1, so it backs the near stripes only and leaves the right half open to
    // the far ones.
    add(make_box({2.0f, 3.0f, 0.1f}, unlit({0, 0, 0})), {-1.1f, 0, -2.5f});
    for (int i = 0; i < 6; ++i) {
        float x = -1.6f + 0.2f * float(i);
        add(make_box({0.1f, 2.0f, 0.1f}, white), {x, 0, -2});
        // The minus sign mirrors the far copy to the right: the near stripe at x -1.6 pairs with a
        // far one at x 16. From the camera the two sets are 3 and 41 units away.
        add(make_box({1.0f, 20.0f, 1.0f}, white), {-x * 10.0f, 0, -40});
    }
    auto* cam = look({0, 0, 1}, {0, 0, -2});
    cam->dof = {true, 12.0f, 5.0f, 0.2f};
    quality(2);
    Image sharp_far, blurred;
    blurred = render();
    cam->dof.far_enabled = false;
    sharp_far = render();
    // These rectangles are fixed pixels inside the two stripe groups. They hold only for this
    // picture size and camera, so a change to either means choosing them again.
    float near_blur = contrast(blurred, 33, 35, 64, 85);
    float near_sharp = contrast(sharp_far, 33, 35, 64, 85);
    float far_blur = contrast(blurred, 93, 42, 114, 78);
    float far_sharp = contrast(sharp_far, 93, 42, 114, 78);
    // Makes sure the rectangle really hits stripes before the ratio below is trusted.
    EXPECT_GT(far_sharp, 50.0f);
    EXPECT_LT(far_blur, far_sharp * 0.6f);
    EXPECT_GT(near_blur, near_sharp * 0.9f);
}

// See-through stripes near the camera before a far wall: blended surfaces
// write no depth of their own, yet they must not be blurred as the wall.
TEST_F(Effects, DepthOfFieldKeepsSeeThroughThingsNearTheCameraSharp) {
    add(make_box({60.0f, 40.0f, 1.0f}, unlit({0, 0, 0})), {0, 0, -60});
    auto glass = unlit({1, 1, 1});
    glass->transparency = Transparency::Alpha;
    // At 0.85 the stripes stay bright over the black wall while still taking the blended path.
    glass->albedo.a = 0.85f;
    // Centres run from x -0.5 to 0.5 in steps of 0.2, so each 0.1 stripe has a gap of 0.1 beside
    // it through which the far wall shows.
    for (int i = 0; i < 6; ++i)
        add(make_box({0.1f, 2.0f, 0.1f}, glass), {-0.5f + 0.2f * float(i), 0, -2});
    auto* cam = look({0, 0, 1}, {0, 0, -2});
    quality(2);
    cam->dof = {true, 12.0f, 5.0f, 0.2f};
    float blurred = contrast(render(), 40, 40, 88, 88);
    cam->dof.far_enabled = false;
    float sharp = contrast(render(), 40, 40, 88, 88);
    EXPECT_GT(sharp, 50.0f);
    EXPECT_GT(blurred, sharp * 0.9f);
}

// Pixels that are neither the black background nor the white box.
int soft_edge_pixels(const Image& img) {
    // Both limits are strict, so green values 41 to 214 count. Near-black and near-white pixels,
    // which hard edges give, are left out.
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y).g > 40 && img.pixel(x, y).g < 215) ++n;
    return n;
}

TEST_F(Effects, EdgesAreSmoothedByMultisamplingOrCheaplyOnTheLowEndPath) {
    env().background_color = glm::vec3(0.0f);
    auto* box = add(make_box({1.2f, 1.2f, 1.2f}, unlit({1, 1, 1})), {0, 0, 0});
    // Tilted edges cross the pixel grid at an angle. Upright ones could fall exactly between
    // pixels and leave no half-covered pixels to count.
    box->set_rotation_euler({0.3f, 0.5f, 0.2f});
    look({0, 0, 3}, {0, 0, 0});
    struct Case {
        int quality;
        bool low_end;
    };
    for (Case c : {Case{0, false}, Case{0, true}, Case{1, false}, Case{1, true}, Case{2, false}}) {
        quality(c.quality, c.low_end);
        EXPECT_GT(soft_edge_pixels(render()), 60)
            << "quality " << c.quality << " low " << c.low_end;
    }
    // Quality 0 as the game draws it, at half size: softened at that size
    // in one pass, then scaled up, the edge is a ramp, not two-pixel steps.
    RenderSettings half;
    half.quality = 0;
    half.render_scale = 0.5f;
    renderer_->set_settings(half);
    Image img = render();
    // The pass count belongs to the latest draw, so it has to be read after render() and before
    // another one.
    EXPECT_EQ(renderer_->stats().post_passes, 1);
    // The blit alone leaves about 360 such pixels here, softened first 420.
    EXPECT_GT(soft_edge_pixels(img), 395);
}

TEST_F(Effects, ColourAdjustmentsLookAlikeWithAndWithoutScreenEffects) {
    env().tonemap = ToneMapping::Filmic;
    env().exposure = 1.12f;
    env().white = 5.0f;
    env().adjustments_enabled = true;
    env().saturation = 1.25f;
    env().contrast = 1.1f;
    env().brightness = 1.03f;
    // The three channels differ on purpose: saturation would leave a grey unchanged and its part
    // would go untested.
    add(make_box(glm::vec3(2.0f), unlit({0.8f, 0.45f, 0.2f})), {0, 0, 0});
    look({0, 0, 3}, {0, 0, 0});
    quality(0);
    glm::vec3 direct = test::mean_rgb(render(), W / 2, H / 2);
    quality(1);
    glm::vec3 composed = test::mean_rgb(render(), W / 2, H / 2);
    // Without this the two pictures could match merely because no screen pass ran at quality 1.
    EXPECT_GT(renderer_->stats().post_passes, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(direct[i], composed[i], 3.0f);
}

}  // namespace
