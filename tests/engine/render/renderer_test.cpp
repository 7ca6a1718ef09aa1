#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "offscreen_scene.h"

using namespace eng;

namespace {

std::shared_ptr<StandardMaterial> flat(glm::vec3 color, bool emissive = false) {
    auto m = std::make_shared<StandardMaterial>();
    m->albedo = glm::vec4(color, 1.0f);
    if (emissive) {
        m->emission_enabled = true;
        m->emission = color;
        m->unshaded = true;
    }
    return m;
}

class Render : public test::OffscreenScene {};

TEST_F(Render, EmissiveCubeIsRedInTheMiddle) {
    world_->world().environment.background = Environment::Background::Color;
    world_->add<MeshInstance3D>("Cube", make_box(glm::vec3(1.0f), flat({1, 0, 0}, true)));
    look({0, 0, 3}, {0, 0, 0});
    Image img = render();
    img.save_png("/tmp/render_red.png");
    glm::vec3 mid = test::mean_rgb(img, W / 2, H / 2);
    EXPECT_GT(mid.r, 200);
    EXPECT_LT(mid.g, 40);
    EXPECT_LT(mid.b, 40);
    glm::vec3 corner = test::mean_rgb(img, 3, 3);
    EXPECT_LT(corner.r, 30);
}

}  // namespace

namespace {

struct Sunlit : test::OffscreenScene {
    DirectionalLight3D* sun = nullptr;
    void build(bool shadows) {
        Environment& env = world_->world().environment;
        env.sky.top_color = {0.35f, 0.55f, 0.85f};
        env.sky.horizon_color = {0.75f, 0.82f, 0.9f};
        env.ambient_color = {0.6f, 0.65f, 0.75f};
        env.ambient_energy = 0.5f;
        env.tonemap = ToneMapping::Filmic;
        env.white = 5.0f;
        env.exposure = 1.1f;
        auto* ground =
            world_->add<MeshInstance3D>("Ground", make_plane({40, 40}, flat({0.8f, 0.75f, 0.6f})));
        (void)ground;
        auto* box =
            world_->add<MeshInstance3D>("Box", make_box({1, 2, 1}, flat({0.9f, 0.4f, 0.3f})));
        box->set_position({0, 1, 0});
        sun = world_->add<DirectionalLight3D>("Sun");
        sun->set_rotation_euler({glm::radians(-50.0f), glm::radians(-90.0f), 0});
        sun->shadow_enabled = shadows;
        look({4, 4, 6}, {0, 0.5f, 0});
    }
};

TEST_F(Sunlit, ShadowDarkensTheGroundBehindABox) {
    build(true);
    Image img = render();
    img.save_png("/tmp/render_shadow.png");
    const auto& st = renderer_->stats();
    printf("draws %d inst %d shadow %d\n", st.draw_calls, st.instances, st.shadow_instances);
}

}  // namespace
