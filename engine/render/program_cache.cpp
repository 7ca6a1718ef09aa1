/*
 * Compiles programs on first request and keeps them, failures included, so a broken shader is not
 * compiled again on every call. Requests need a current GL context, and a first one may leave the
 * new program bound, so callers should bind what they draw with themselves.
 */
#include "engine/render/program_cache.h"

#include "engine/render/material.h"
#include "engine/render/shader_sources.h"

namespace eng {

// Sampler units and block bindings are stored in the program, so setting them once is enough;
// use() comes first because glUniform1i acts on the bound program.
void ProgramCache::bind_common(const GlProgram& p) {
    GLuint frame = glGetUniformBlockIndex(p.id(), "Frame");
    if (frame != GL_INVALID_INDEX) glUniformBlockBinding(p.id(), frame, BLOCK_FRAME);
    GLuint lights = glGetUniformBlockIndex(p.id(), "Lights");
    if (lights != GL_INVALID_INDEX) glUniformBlockBinding(p.id(), lights, BLOCK_LIGHTS);
    p.use();
    if (GLint u = p.uniform("u_albedo_tex"); u >= 0) glUniform1i(u, UNIT_ALBEDO);
    if (GLint u = p.uniform("u_shadow_map"); u >= 0) glUniform1i(u, UNIT_SHADOW);
    if (GLint u = p.uniform("u_light_grid"); u >= 0) glUniform1i(u, UNIT_LIGHT_GRID);
}

const GlProgram* ProgramCache::surface(unsigned flags,
                                       const std::shared_ptr<const Shader>& custom) {
    Entry& e = surfaces_[{custom.get(), flags}];
    // The address of a dead shader may be reused by a new one.
    bool same_owner = !custom || e.owner.lock() == custom;
    // Rebuilds when the weak owner has expired or is another shader; a failed build by the same
    // owner is not tried again.
    if (!e.tried || !same_owner) {
        e.tried = true;
        e.owner = custom;
        auto p = std::make_unique<GlProgram>();
        std::string name = custom ? "surface:" + custom->name() : "surface";
        if (p->build(name, surface_vertex_source(custom.get()),
                     surface_fragment_source(custom.get()), surface_defines(flags, custom.get()))) {
            bind_common(*p);
            e.program = std::move(p);
        } else {
            e.program.reset();
        }
    }
    if (e.program) return e.program.get();
    // A failed custom shader falls back to the plain surface with the same flags; passing null
    // ends the recursion after one step.
    return custom ? surface(flags, nullptr) : nullptr;
}

const GlProgram* ProgramCache::depth() {
    if (!depth_) {
        depth_ = std::make_unique<GlProgram>();
        depth_->build("shadow depth", depth_vertex_source(), depth_fragment_source());
    }
    return depth_->valid() ? depth_.get() : nullptr;
}

const GlProgram* ProgramCache::upscale() {
    if (!upscale_) {
        upscale_ = std::make_unique<GlProgram>();
        if (upscale_->build("upscale", upscale_vertex_source(), upscale_fragment_source())) {
            upscale_->use();
            glUniform1i(upscale_->uniform("u_image"), 0);
        }
    }
    return upscale_->valid() ? upscale_.get() : nullptr;
}

const GlProgram* ProgramCache::sky(unsigned frame_flags) {
    // Taken by reference, so the new program lands straight in the map.
    auto& p = skies_[frame_flags];
    if (!p) {
        p = std::make_unique<GlProgram>();
        if (p->build("sky", sky_vertex_source(), sky_fragment_source(), frame_defines(frame_flags)))
            bind_common(*p);
    }
    return p->valid() ? p.get() : nullptr;
}

}  // namespace eng
