#pragma once
// A compiled GL shader program. Sources are written once, without a
// #version line; the preamble for desktop GLSL 3.30 core or GLSL ES 3.00
// (WebGL 2) is put in front here, so one source serves both targets.
#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

enum class GlslTarget { Core330, Es300 };

// The preamble the current target needs: "#version 330 core" or
// "#version 300 es" with default precisions.
std::string_view glsl_preamble();
// The target is GLSL ES 3.00 on the web and 3.30 core elsewhere; a desktop
// test on a GLES context switches it to check that every shader also
// compiles as ES.
GlslTarget glsl_target();
void set_glsl_target(GlslTarget t);

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(GlProgram&& o) noexcept;
    GlProgram& operator=(GlProgram&& o) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; on failure logs the compiler's message with `name`
    // and leaves the program invalid. `defines` are extra lines after the
    // preamble ("#define SHADOWS 1").
    bool build(std::string_view name, std::string_view vertex, std::string_view fragment,
               std::string_view defines = "");
    bool valid() const { return id_ != 0; }
    GLuint id() const { return id_; }
    void use() const { glUseProgram(id_); }
    // Cached uniform location; -1 when the program has no such uniform.
    GLint uniform(const char* name) const;

  private:
    void release();
    GLuint id_ = 0;
    mutable std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace eng
