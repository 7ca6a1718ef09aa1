#pragma once
// Compiled 3D programs, one per (custom shader, variant flags), built on
// first use. A custom shader that fails to compile is logged once and its
// surfaces are drawn with the standard program instead.
#include <map>
#include <memory>
#include <utility>

#include "engine/gfx/gl_program.h"

namespace eng {

class Shader;

// Texture units and uniform-block bindings every 3D program uses.
inline constexpr int UNIT_ALBEDO = 0;
inline constexpr int UNIT_SHADOW = 1;
inline constexpr int UNIT_LIGHT_GRID = 2;
inline constexpr GLuint BLOCK_FRAME = 0;
inline constexpr GLuint BLOCK_LIGHTS = 1;

class ProgramCache {
  public:
    // Null only when even the standard program does not build.
    const GlProgram* surface(unsigned flags, const std::shared_ptr<const Shader>& custom);
    const GlProgram* depth();
    const GlProgram* sky(unsigned frame_flags);
    const GlProgram* upscale();

  private:
    struct Entry {
        std::weak_ptr<const Shader> owner;
        std::unique_ptr<GlProgram> program;  // null: failed to build
        bool tried = false;
    };
    static void bind_common(const GlProgram& p);

    std::map<std::pair<const Shader*, unsigned>, Entry> surfaces_;
    std::map<unsigned, std::unique_ptr<GlProgram>> skies_;
    std::unique_ptr<GlProgram> depth_, upscale_;
};

}  // namespace eng
