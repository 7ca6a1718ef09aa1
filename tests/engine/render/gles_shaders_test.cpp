// Every 3D program must compile as GLSL ES 3.00 (WebGL 2), not only as the
// desktop's GLSL 3.30. This draws scenes that need each kind of program on
// a GLES 3.0 context and fails on any shader error.
#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/gfx/gl_program.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/render/section_materials.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/label3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/offscreen_view3d.h"
#include "engine/scene/offscreen_views.h"
#include "engine/scene/omni_light3d.h"
#include "engine/scene/particles3d.h"
#include "engine/scene/world3d.h"
#include "offscreen_scene.h"

using namespace eng;

namespace {

struct EsContext {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    EsContext() {
        test::keep_gl_driver_loaded();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("es", 0, 0, 64, 64, SDL_WINDOW_OPENGL);
        if (window) gl = SDL_GL_CreateContext(window);
        if (gl) SDL_GL_MakeCurrent(window, gl);
    }
    ~EsContext() {
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

TEST(GlesShaders, EveryVariantCompilesAsGlslEs300) {
    EsContext es;
    if (!es.gl) GTEST_SKIP() << "no GLES 3.0 context here";
    std::vector<std::string> errors;
    auto old = set_log_sink([&](LogLevel lv, std::string_view m) {
        if (lv == LogLevel::Error) errors.emplace_back(m);
    });
    set_glsl_target(GlslTarget::Es300);
    {
        Renderer r;
        ASSERT_TRUE(r.init());
        SceneTree tree;
        auto* w = tree.root()->add<World3D>("W");
        Environment& env = w->world().environment;
        env.fog_enabled = true;
        env.adjustments_enabled = true;
        env.glow.enabled = true;
        env.ssao.enabled = true;
        auto tex = std::make_shared<Image>(4, 4, Rgba8{200, 100, 50, 255});
        auto textured = std::make_shared<StandardMaterial>();
        textured->albedo_texture = tex;
        textured->roughness = 0.2f;
        auto cut = std::make_shared<StandardMaterial>();
        cut->transparency = Transparency::AlphaScissor;
        cut->cull = CullMode::Disabled;
        auto water = std::make_shared<ShaderMaterial>(std::make_shared<Shader>(
            "wave",
            "uniform vec3 deep;\nvoid user_fragment(inout SurfaceData s) {\n"
            "    s.albedo = deep * (0.5 + 0.5 * sin(s.world_pos.x + u_time));\n}\n",
            "void user_vertex(inout vec3 p, inout vec3 n) { p += n * 0.012; }\n"));
        water->set_param("deep", glm::vec3(0.1f, 0.5f, 0.7f));
        auto* a = w->add<MeshInstance3D>("A", make_box(glm::vec3(1), textured));
        a->set_visibility_range(50.0f, 10.0f);
        w->add<MeshInstance3D>("B", make_sphere(0.5f, 1.0f, 8, 4, cut))->set_transparency(0.5f);
        w->add<MeshInstance3D>("C", make_plane({4, 4}, water));
        w->add<Label3D>("L", "12", LabelStyle{});
        w->add<MeshInstance3D>("Cut", make_box(glm::vec3(1), make_cutaway_material({1, 1, 1})));
        w->add<MeshInstance3D>("Dado", make_box(glm::vec3(1), make_dado_wall_material({1, 0, 0})));
        w->add<MeshInstance3D>("Sec", make_box(glm::vec3(1), make_section_material(true)));
        auto* rain = w->add<Particles3D>("Rain");
        rain->set_quad({0.1f, 1.0f}, textured, ParticleFacing::VerticalAxis);
        rain->simulate(1.0f);
        auto* sun = w->add<DirectionalLight3D>("Sun");
        sun->shadow_enabled = true;
        w->add<DirectionalLight3D>("Rim");
        w->add<OmniLight3D>("Lamp")->set_position({0, 2, 0});
        auto* cam = w->add<Camera3D>("Cam");
        cam->set_position({0, 2, 5});
        cam->look_at({0, 0, 0});
        cam->dof.far_enabled = true;
        OffscreenViews views;
        tree.root()->provide<OffscreenViews>(&views);
        auto* preview = tree.root()->add<OffscreenView3D>("Preview", glm::ivec2(32, 32));
        preview->set_msaa(4);
        preview->world().environment.background = Environment::Background::Transparent;
        preview->add<MeshInstance3D>("P", make_box(glm::vec3(1), textured));
        preview->add<Camera3D>("PC")->set_position({0, 0, 3});
        // Each quality level with another tone mapping and glow blend, then
        // the low-end path: every #if branch once.
        const ToneMapping tone[] = {ToneMapping::Linear, ToneMapping::Filmic, ToneMapping::Aces};
        const GlowBlend blend[] = {GlowBlend::Additive, GlowBlend::Screen, GlowBlend::SoftLight};
        for (int q = 0; q <= 3; ++q) {
            RenderSettings s;
            s.quality = std::min(q, 2);
            s.low_end = q == 3;
            s.render_scale = q == 0 ? 0.5f : 1.0f;
            r.set_settings(s);
            env.tonemap = tone[q % 3];
            env.glow.blend = blend[q % 3];
            r.draw_frame(w->world(), {64, 64}, &views);
        }
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    set_glsl_target(GlslTarget::Core330);
    set_log_sink(old);
    for (const auto& e : errors)
        ADD_FAILURE() << e;
}

}  // namespace
