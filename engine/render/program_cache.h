#pragma once
// Compiled 3D programs, one per (custom shader, variant flags), built on
// first use. A custom shader that fails to compile is logged once and its
// surfaces are drawn with the standard program instead.
#include <map>
#include <memory>
#include <utility>

#include "engine/gfx/gl_program.h"
#include "engine/render/post_sources.h"

namespace eng {

class Shader;

// Texture units and uniform-block bindings every 3D program uses.
inline constexpr int UNIT_ALBEDO = 0;
inline constexpr int UNIT_SHADOW = 1;
inline constexpr int UNIT_LIGHT_GRID = 2;
inline constexpr GLuint BLOCK_FRAME = 0;
inline constexpr GLuint BLOCK_LIGHTS = 1;
// Texture units of the composite pass (single-input passes read unit 0).
inline constexpr int UNIT_POST_SCENE = 0;
inline constexpr int UNIT_POST_DEPTH = 1;
inline constexpr int UNIT_POST_AO = 2;
inline constexpr int UNIT_POST_GLOW = 3;  // 3, 4, 5: the glow levels
inline constexpr int UNIT_POST_DOF = 6;

class ProgramCache {
  public:
    // Null only when even the standard program does not build.
    const GlProgram* surface(unsigned flags, const std::shared_ptr<const Shader>& custom);
    const GlProgram* depth();
    const GlProgram* sky(unsigned frame_flags);
    const GlProgram* upscale();
    // A screen-effect pass with its switches (post_defines).
    const GlProgram* post(PostPass pass, unsigned flags);

  private:
    struct Entry {
        std::weak_ptr<const Shader> owner;
        std::unique_ptr<GlProgram> program;  // null: failed to build
        bool tried = false;
    };
    static void bind_common(const GlProgram& p);

    std::map<std::pair<const Shader*, unsigned>, Entry> surfaces_;
    std::map<unsigned, std::unique_ptr<GlProgram>> skies_;
    std::map<std::pair<PostPass, unsigned>, std::unique_ptr<GlProgram>> posts_;
    std::unique_ptr<GlProgram> depth_, upscale_;
};

}  // namespace eng
