/*
 * Turns a vertex and a fragment source into one linked GL program and remembers uniform locations
 * by name. build() first drops the old program, then compiles both stages behind a shared preamble
 * and links them. id_ is set only when all of that succeeds, so 0 means invalid. The GLSL target
 * is a single value shared by all programs, and changing it affects later builds only.
 */
#include "engine/gfx/gl_program.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace eng {

namespace {
#ifdef __EMSCRIPTEN__
GlslTarget g_target = GlslTarget::Es300;
#else
GlslTarget g_target = GlslTarget::Core330;
#endif
}  // namespace

std::string_view glsl_preamble() {
    if (g_target == GlslTarget::Es300)
        // ES fragment shaders have no default precision for most sampler
        // types; naming every one keeps a new uniform type from breaking the
        // web build.
        return "#version 300 es\nprecision highp float;\nprecision highp int;\n"
               "precision highp sampler2D;\nprecision highp sampler3D;\n"
               "precision highp samplerCube;\nprecision highp sampler2DArray;\n"
               "precision highp sampler2DShadow;\nprecision highp samplerCubeShadow;\n"
               "precision highp sampler2DArrayShadow;\n"
               "precision highp isampler2D;\nprecision highp usampler2D;\n"
               "precision highp isampler3D;\nprecision highp usampler3D;\n"
               "precision highp isampler2DArray;\nprecision highp usampler2DArray;\n";
    return "#version 330 core\n";
}

GlslTarget glsl_target() {
    return g_target;
}
void set_glsl_target(GlslTarget t) {
    g_target = t;
}

namespace {
GLuint compile(GLenum type, std::string_view name, std::string_view defines,
               std::string_view body) {
    std::string src(glsl_preamble());
    src += defines;
    // The #line directive needs a line of its own, so defines without a final newline get one. It
    // restarts the numbering, so compiler messages count from the body's first line, not the
    // preamble's.
    if (!defines.empty() && defines.back() != '\n') src += '\n';
    src += "#line 1\n";
    src += body;
    GLuint s = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // Holds at least one zeroed byte, so an empty log still reads as a terminated string.
        std::vector<char> msg(static_cast<size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, msg.data());
        log_error(std::string("shader ") + std::string(name) +
                  (type == GL_VERTEX_SHADER ? " (vertex): " : " (fragment): ") + msg.data());
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

GlProgram::~GlProgram() {
    release();
}

// Leaves 0 in the source, so its destructor does not delete the program now held here.
GlProgram::GlProgram(GlProgram&& o) noexcept
    : id_(std::exchange(o.id_, 0)), uniforms_(std::move(o.uniforms_)) {}

GlProgram& GlProgram::operator=(GlProgram&& o) noexcept {
    if (this != &o) {
        release();
        id_ = std::exchange(o.id_, 0);
        uniforms_ = std::move(o.uniforms_);
    }
    return *this;
}

void GlProgram::release() {
    if (id_) glDeleteProgram(id_);
    id_ = 0;
    uniforms_.clear();
}

bool GlProgram::build(std::string_view name, std::string_view vertex, std::string_view fragment,
                      std::string_view defines) {
    release();
    // Both stages compile before either result is tested, so one build logs the errors of both.
    GLuint vs = compile(GL_VERTEX_SHADER, name, defines, vertex);
    GLuint fs = compile(GL_FRAGMENT_SHADER, name, defines, fragment);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Shaders still attached are only marked for deletion here; GL frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> msg(static_cast<size_t>(len > 1 ? len : 1));
        glGetProgramInfoLog(p, len, nullptr, msg.data());
        log_error(std::string("shader ") + std::string(name) + " (link): " + msg.data());
        glDeleteProgram(p);
        return false;
    }
    id_ = p;
    return true;
}

GLint GlProgram::uniform(const char* name) const {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    // A miss is cached as -1 too, so an absent name is asked of GL only once. An answer stored
    // while there is no program is cleared by the next build().
    GLint loc = id_ ? glGetUniformLocation(id_, name) : -1;
    uniforms_.emplace(name, loc);
    return loc;
}

}  // namespace eng
