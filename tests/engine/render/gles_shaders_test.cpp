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
#include "engine/scene/camera3d.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/label3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/omni_light3d.h"
#include "engine/scene/world3d.h"
#include "offscreen_scene.h"

using namespace eng;

namespace {

// Owns a small window with an ES 3.0 context. Any failed step leaves gl null, which the test reads
// as a reason to skip, and the destructor frees only what was made, context before window.
struct EsContext {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    EsContext() {
        test::keep_gl_driver_loaded();
        // The hint must precede SDL_Init, which picks the video driver; this one needs no display.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        // SDL reads these attributes when it creates the window and context, so setting them later
        // would have no effect.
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
        // Shuts down the whole library, so nothing else in the process may be using SDL when this
        // object dies.
        SDL_Quit();
    }
};

TEST(GlesShaders, EveryVariantCompilesAsGlslEs300) {
    // Declared first so that it is destroyed last: the renderer in the inner block can still free
    // its GL objects while the context exists.
    EsContext es;
    if (!es.gl) GTEST_SKIP() << "no GLES 3.0 context here";
    std::vector<std::string> errors;
    // Shader failures are gathered from the log, since drawing returns no result to test here.
    // Messages below Error are dropped.
    auto old = set_log_sink([&](LogLevel lv, std::string_view m) {
        if (lv == LogLevel::Error) errors.emplace_back(m);
    });
    // Has to be set before the renderer exists, so that programs built during init() are already
    // in the ES dialect.
    set_glsl_target(GlslTarget::Es300);
    {
        Renderer r;
        ASSERT_TRUE(r.init());
        SceneTree tree;
        auto* w = tree.root()->add<World3D>("W");
        Environment& env = w->world().environment;
        env.fog_enabled = true;
        env.adjustments_enabled = true;
        auto tex = std::make_shared<Image>(4, 4, Rgba8{200, 100, 50, 255});
        auto textured = std::make_shared<StandardMaterial>();
        textured->albedo_texture = tex;
        textured->roughness = 0.2f;
        auto cut = std::make_shared<StandardMaterial>();
        cut->transparency = Transparency::AlphaScissor;
        cut->cull = CullMode::Disabled;
        // A material with both a fragment and a vertex hook, so that user code is compiled into
        // the ES programs too.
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
        auto* sun = w->add<DirectionalLight3D>("Sun");
        sun->shadow_enabled = true;
        w->add<DirectionalLight3D>("Rim");
        w->add<OmniLight3D>("Lamp")->set_position({0, 2, 0});
        auto* cam = w->add<Camera3D>("Cam");
        cam->set_position({0, 2, 5});
        cam->look_at({0, 0, 0});
        // Each quality level with another tone mapping: every #if branch once.
        const ToneMapping tone[] = {ToneMapping::Linear, ToneMapping::Filmic, ToneMapping::Aces};
        // The pairs are quality 0 with Linear at half scale, 1 with Filmic and 2 with Aces, both
        // at full size.
        for (int q = 0; q <= 2; ++q) {
            RenderSettings s;
            s.quality = q;
            s.render_scale = q == 0 ? 0.5f : 1.0f;
            r.set_settings(s);
            env.tonemap = tone[q];
            r.draw(w->world(), {64, 64});
        }
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    // The target is global to the process, so it is put back for later tests in the same program.
    set_glsl_target(GlslTarget::Core330);
    set_log_sink(old);
    // Reported only after the old sink is back, with one failure for each message.
    for (const auto& e : errors)
        ADD_FAILURE() << e;
}

}  // namespace
