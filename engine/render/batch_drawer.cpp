/*
 * Draws the sorted item lists with instancing. upload has to run first: it packs the instance data
 * of every list into one vertex buffer and writes each item's start position back into the item.
 * The draw calls then walk a list in runs of items that same_batch accepts and issue one instanced
 * call per run. This relies on a run's instances lying next to each other, so the lists must not
 * be reordered between upload and drawing.
 */
#include "engine/render/batch_drawer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <type_traits>

#include "engine/gfx/image.h"
#include "engine/render/color.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/material.h"
#include "engine/render/program_cache.h"
#include "engine/render/shader_sources.h"
#include "engine/scene/geometry_instance3d.h"

namespace eng {

namespace {

constexpr float GLOSSY_ROUGHNESS = 0.7f;

// The visitor is compiled once per type the parameter can hold, and the last branch takes what
// remains as a vec4.
void set_param(GLint u, const ShaderParam& value) {
    std::visit(
        [u](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, float>)
                glUniform1f(u, v);
            else if constexpr (std::is_same_v<T, int>)
                glUniform1i(u, v);
            else if constexpr (std::is_same_v<T, glm::vec2>)
                glUniform2fv(u, 1, glm::value_ptr(v));
            else if constexpr (std::is_same_v<T, glm::vec3>)
                glUniform3fv(u, 1, glm::value_ptr(v));
            else
                glUniform4fv(u, 1, glm::value_ptr(v));
        },
        value);
}

void apply_cull(CullMode cull) {
    switch (cull) {
        case CullMode::Back:
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
            break;
        case CullMode::Front:
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
            break;
        case CullMode::Disabled:
            glDisable(GL_CULL_FACE);
            break;
    }
}

}  // namespace

// Deleting the buffer needs the GL context to be current still.
BatchDrawer::~BatchDrawer() {
    if (vbo_) glDeleteBuffers(1, &vbo_);
}

void BatchDrawer::upload(DrawLists& lists) {
    instances_.clear();
    auto append = [&](std::vector<DrawItem>& items) {
        for (DrawItem& it : items) {
            // Counted in instances, not bytes; bind_instances turns it into an offset.
            it.first_instance = instances_.size();
            // A particle item brings a whole range of instances from the shared particle array;
            // other items add exactly one.
            if (it.extra_count)
                instances_.insert(
                    instances_.end(),
                    lists.particle_instances.begin() + static_cast<std::ptrdiff_t>(it.extra_first),
                    lists.particle_instances.begin() +
                        static_cast<std::ptrdiff_t>(it.extra_first + it.extra_count));
            else
                instances_.push_back(it.instance);
        }
    };
    for (auto& c : lists.casters)
        append(c);
    append(lists.opaque);
    append(lists.overlay);
    append(lists.blended);
    if (!vbo_) glGenBuffers(1, &vbo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    size_t bytes = instances_.size() * sizeof(InstanceData);
    if (bytes > capacity_) {
        // Growing to at least double keeps reallocations rare: with 1000 bytes held, a need of
        // 1200 allocates 2000 and a need of 5000 allocates 5000. The old contents are lost, which
        // is fine because everything is written again below.
        capacity_ = std::max(bytes, capacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    if (bytes)
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
}

// Points attributes 4 to 7 at the four vec4s of instance `first`. The draw call counts instances
// from 0, so the start is chosen by shifting the offset. The pointers are stored in the bound
// vertex array, which is why draw_run binds that before calling this.
void BatchDrawer::bind_instances(size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    size_t off = first * sizeof(InstanceData);
    for (GLuint a = 0; a < 4; ++a)
        glVertexAttribPointer(4 + a, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(off + a * sizeof(glm::vec4)));
}

// Returns one past the run that starts at i, comparing each item with the first of the run. The
// result is always greater than i, so the loops that use it advance.
size_t BatchDrawer::batch_end(const std::vector<DrawItem>& items, size_t i) const {
    size_t j = i + 1;
    while (j < items.size() && same_batch(items[i], items[j]))
        ++j;
    return j;
}

// Draws items i to j - 1 with the mesh surface of item i and returns the instance count, which
// callers add to the shadow or the colour total.
GLsizei BatchDrawer::draw_run(const std::vector<DrawItem>& items, size_t i, size_t j,
                              RenderStats& stats) {
    const DrawItem& it = items[i];
    const GpuSurface& s = cache_.surface(it.geometry->mesh(), it.surface);
    glBindVertexArray(s.vao);
    bind_instances(it.first_instance);
    // A particle item has to be a run of its own, since only its own extra_count is drawn.
    auto n = static_cast<GLsizei>(it.extra_count ? it.extra_count : j - i);
    glDrawElementsInstanced(GL_TRIANGLES, s.index_count, GL_UNSIGNED_INT, nullptr, n);
    ++stats.draw_calls;
    // Widened before the multiplication, so large instance counts do not overflow an int: 36
    // indices drawn 100 times add 1200 triangles.
    stats.triangles += static_cast<long long>(s.index_count / 3) * n;
    return n;
}

void BatchDrawer::draw_casters(const std::vector<DrawItem>& items, RenderStats& stats) {
    for (size_t i = 0; i < items.size();) {
        size_t j = batch_end(items, i);
        stats.shadow_instances += draw_run(items, i, j, stats);
        i = j;
    }
}

// Sets the uniforms and the cull and depth-test state for one run. The program must already be in
// use, because the uniform calls write to the current one.
void BatchDrawer::apply_material(const GlProgram& p, const Material& m) {
    // Values for materials that are not StandardMaterial: white, no emission, fully rough, not
    // metallic.
    glm::vec4 albedo(1.0f), emission(0.0f), params(1.0f, 0.0f, 0.5f, m.alpha_cutoff);
    if (auto* sm = dynamic_cast<const StandardMaterial*>(&m)) {
        // Only the colour is converted to linear; alpha is coverage and passes through unchanged.
        albedo = glm::vec4(srgb_to_linear(glm::vec3(sm->albedo)), sm->albedo.a);
        if (sm->emission_enabled)
            emission = glm::vec4(srgb_to_linear(sm->emission) * sm->emission_energy, 0.0f);
        params = {sm->roughness, sm->metallic, sm->specular, m.alpha_cutoff};
        // The same condition sets SURF_TEXTURE in draw_colour. The two have to agree, or the
        // shader would sample a texture that was not bound here.
        if (sm->albedo_texture && !sm->albedo_texture->empty()) {
            glActiveTexture(GL_TEXTURE0 + UNIT_ALBEDO);
            glBindTexture(GL_TEXTURE_2D, cache_.texture(sm->albedo_texture));
        }
    }
    glUniform4fv(p.uniform("u_albedo"), 1, glm::value_ptr(albedo));
    glUniform4fv(p.uniform("u_emission"), 1, glm::value_ptr(emission));
    glUniform4fv(p.uniform("u_material"), 1, glm::value_ptr(params));
    // Turns roughness into a highlight exponent: 1 gives 2, 0.5 gives about 91 and 0 gives 4096.
    glUniform4f(p.uniform("u_shine"), std::exp2(11.0f * (1.0f - params.x) + 1.0f), 0.0f, 0.0f,
                0.0f);
    // Set after the built-in uniforms, so a parameter with one of their names overrides it. Names
    // without a location in the program are skipped.
    if (auto* cm = dynamic_cast<const ShaderMaterial*>(&m))
        for (const auto& [name, value] : cm->params())
            if (GLint u = p.uniform(name.c_str()); u >= 0) set_param(u, value);
    apply_cull(m.cull);
    if (m.depth_test)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
}

// Picks a shader variant per run from the pass flags, the item's flags and the material. The first
// item speaks for the whole run.
void BatchDrawer::draw_colour(const std::vector<DrawItem>& items, unsigned base_flags,
                              bool blend_pass, RenderStats& stats) {
    const GlProgram* current = nullptr;
    for (size_t i = 0; i < items.size();) {
        size_t j = batch_end(items, i);
        const DrawItem& it = items[i];
        const Material& m = *it.material;
        unsigned flags = base_flags | it.flags;
        std::shared_ptr<const Shader> custom;
        if (auto* cm = dynamic_cast<const ShaderMaterial*>(&m)) custom = cm->shader;
        // Shadow and point light flags are cleared so that an unshaded surface does not ask for
        // lighting variants it has no use for.
        if (m.unshaded) flags = (flags & ~(SURF_SHADOWS | SURF_POINTS)) | SURF_UNSHADED;
        if (m.cull == CullMode::Disabled) flags |= SURF_TWO_SIDED;
        if (m.transparency == Transparency::AlphaScissor) flags |= SURF_SCISSOR;
        if (auto* sm = dynamic_cast<const StandardMaterial*>(&m)) {
            if (sm->albedo_texture && !sm->albedo_texture->empty()) flags |= SURF_TEXTURE;
            // A rough plain surface's highlight is too faint to pay for.
            if (sm->roughness < GLOSSY_ROUGHNESS || sm->metallic > 0.2f) flags |= SURF_GLOSSY;
        }
        // Without a program the run is left out of the picture and the statistics, and the loop
        // still moves on to the next one.
        if (const GlProgram* p = programs_.surface(flags, custom)) {
            // Runs that share a program skip the switch, but the material is applied each time
            // because its values can differ.
            if (p != current) {
                p->use();
                current = p;
            }
            apply_material(*p, m);
            // Blended surfaces never write depth, so what lies behind them
            // in the same pass still shows.
            glDepthMask(m.depth_write && !blend_pass ? GL_TRUE : GL_FALSE);
            stats.instances += draw_run(items, i, j, stats);
        }
        i = j;
    }
}

}  // namespace eng
