/*
 * Runs the full-screen passes that turn the rendered scene into the final picture. Occlusion, glow
 * and depth blur each read the scene and leave their result in smaller view buffers; the composite
 * then combines them into the target. Every pass draws a single triangle with the VAO handed to
 * run(), which also resets the pass count. The helpers rely on the GL state run() sets, so they
 * are not meant to be called on their own.
 */
#include "engine/render/post_chain.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/environment.h"
#include "engine/render/program_cache.h"
#include "engine/render/tone_curve.h"
#include "engine/render/view_buffers.h"
#include "engine/scene/camera3d.h"

namespace eng {

namespace {

// Rounds down but never below one pixel, so tiny windows still get valid buffers.
glm::ivec2 divided(glm::ivec2 s, int by) {
    return glm::max(s / by, glm::ivec2(1));
}

glm::vec2 texel(const ColorBuffer& b) {
    return 1.0f / glm::vec2(b.size());
}

// Taps one source texel each way: halving over a 4x4 footprint.
glm::vec4 halving(glm::vec2 t) {
    return {-t.x, -t.y, t.x, t.y};
}

void bind_texture(int unit, GLuint tex) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, tex);
}

}  // namespace

// The program, its uniforms and its textures must be set before. The three vertices use no
// attribute data, but core GL still needs a VAO bound.
void PostChain::pass(const ColorBuffer& out) {
    out.bind();
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++passes_;
}

void PostChain::ssao(const PostInput& in, ViewBuffers& b) {
    // The sample count is part of the variant bits, so each count selects its own program.
    const GlProgram* p = programs_.post(PostPass::Ssao, static_cast<unsigned>(in.plan->ssao_samples)
                                                            << POST_SAMPLES_SHIFT);
    glm::ivec2 full = b.scene.size();
    if (!p || !b.ao.ensure(divided(full, 2))) return;
    p->use();
    const AmbientOcclusion& ao = in.env->ssao;
    glUniformMatrix4fv(p->uniform("u_inv_proj"), 1, GL_FALSE,
                       glm::value_ptr(glm::inverse(in.projection)));
    // Height in pixels of one metre seen from one metre away: 1080 rows and a 90 degree view
    // (projection[1][1] = 1) give 540.
    float pixels_per_metre = 0.5f * static_cast<float>(full.y) * in.projection[1][1];
    glUniform4f(p->uniform("u_occlusion"), ao.radius, ao.intensity,
                std::clamp(ao.detail, 0.0f, 1.0f), pixels_per_metre);
    glUniform2f(p->uniform("u_texel"), 1.0f / static_cast<float>(full.x),
                1.0f / static_cast<float>(full.y));
    bind_texture(0, b.scene.depth_texture());
    pass(b.ao);
    if (!b.ao_tmp.ensure(b.ao.size())) return;
    glm::vec2 t = texel(b.ao);
    // Smooths the raw occlusion into ao_tmp, which is what the composite reads. With linear
    // filtering, taps at -1.5 and 0.5 cover texels -2 to 1, a 4x4 block.
    taps(b.ao.texture().id(), b.ao_tmp, glm::vec4(-1.5f, -1.5f, 0.5f, 0.5f) * glm::vec4(t, t));
}

bool PostChain::taps(GLuint from, const ColorBuffer& to, glm::vec4 offsets) {
    const GlProgram* p = programs_.post(PostPass::Taps, 0);
    if (!p) return false;
    p->use();
    glUniform4fv(p->uniform("u_taps"), 1, &offsets[0]);
    bind_texture(0, from);
    pass(to);
    return true;
}

// Blurs sideways into tmp, then vertically back into buf. Two buffers are needed because a pass
// must not sample the texture it draws to; the result always ends in buf.
void PostChain::blur(ColorBuffer& buf, ColorBuffer& tmp, float spread) {
    const GlProgram* p = programs_.post(PostPass::Blur, 0);
    if (!p || !tmp.ensure(buf.size())) return;
    p->use();
    glm::vec2 t = texel(buf) * spread;
    glUniform2f(p->uniform("u_step"), t.x, 0.0f);
    bind_texture(0, buf.texture().id());
    pass(tmp);
    glUniform2f(p->uniform("u_step"), 0.0f, t.y);
    bind_texture(0, tmp.texture().id());
    pass(buf);
}

void PostChain::glow(const PostInput& in, ViewBuffers& b) {
    const GlProgram* bright = programs_.post(PostPass::Bright, 0);
    if (!bright) return;
    const Glow& g = in.env->glow;
    // The threshold is in scene light; the picture here is already tone
    // mapped, so the threshold goes through the same curve. Light the curve
    // clips to white still glows.
    float from = std::min(display_value(g.threshold, *in.env), 0.96f);
    // The cap of 0.96 above keeps from + 0.02 at 0.98 or less, below the upper bound of 0.99. So
    // the clamp's bounds stay in order and the ramp from none to full glow has some width.
    float full = std::clamp(display_value(g.threshold + 2.0f, *in.env), from + 0.02f, 0.99f);
    // A 1920x1080 scene gives levels of 480x270, 240x135, 120x67 and so on.
    glm::ivec2 size = divided(b.scene.size(), 4);
    for (int level = 0; level < in.plan->glow_levels; ++level) {
        ColorBuffer& out = b.glow[level];
        if (!out.ensure(size)) return;
        if (level == 0) {
            bright->use();
            glUniform4f(bright->uniform("u_glow"), from, full, std::clamp(g.bloom, 0.0f, 1.0f),
                        0.0f);
            glm::vec2 t = 1.0f / glm::vec2(b.scene.size());
            glUniform2f(bright->uniform("u_texel"), t.x, t.y);
            bind_texture(0, b.scene.color_texture());
            pass(out);
        } else if (!taps(b.glow[level - 1].texture().id(), out,
                         halving(texel(b.glow[level - 1])))) {
            return;
        }
        // Blur before the next level is made, since that level is reduced from this one and so
        // spreads the light further.
        blur(out, b.glow_tmp[level], 1.0f);
        size = divided(size, 2);
    }
}

void PostChain::dof(const PostInput& in, ViewBuffers& b) {
    if (!b.dof.ensure(divided(b.scene.size(), 2)) ||
        !taps(b.scene.color_texture(), b.dof, halving(1.0f / glm::vec2(b.scene.size()))))
        return;
    // The blur reaches about four steps each way: spread it so that its
    // radius is `amount` of a quarter of the picture's height.
    float radius = in.dof->amount * 0.25f * static_cast<float>(b.dof.size().y);
    // With amount 0.1 and a 540 row buffer, the radius is 13.5 and the spread 3.375.
    float spread = std::clamp(radius / 4.0f, 0.5f, 6.0f);
    blur(b.dof, b.dof_tmp, spread);
    // Wide steps skip texels; a second blur at half the step evens out the gaps.
    if (spread > 2.0f) blur(b.dof, b.dof_tmp, spread * 0.5f);
}

void PostChain::composite(const PostInput& in, ViewBuffers& b) {
    const PostPlan& plan = *in.plan;
    // The bits select the program variant, so the bindings below must match them.
    unsigned flags = (plan.ssao && b.ao_tmp.valid() ? POST_SSAO : 0u) |
                     (plan.glow ? POST_GLOW : 0u) | (plan.dof ? POST_DOF : 0u) |
                     (plan.cheap_aa ? POST_CHEAP_AA : 0u) |
                     (plan.soft_edges ? POST_SOFT_EDGES : 0u) | (plan.adjust ? POST_ADJUST : 0u) |
                     (plan.transparent ? POST_TRANSPARENT : 0u);
    if (plan.glow) {
        flags |= static_cast<unsigned>(plan.glow_levels) << POST_GLOW_LEVELS_SHIFT;
        flags |= static_cast<unsigned>(in.env->glow.blend) << POST_GLOW_BLEND_SHIFT;
    }
    const GlProgram* p = programs_.post(PostPass::Composite, flags);
    // Draws to the caller's framebuffer, not a ColorBuffer, so pass() cannot be used and the count
    // is raised by hand.
    glBindFramebuffer(GL_FRAMEBUFFER, in.target);
    glViewport(0, 0, in.target_size.x, in.target_size.y);
    // Without the composite the scene still shows, only plainer.
    if (!p) p = programs_.upscale();
    if (!p) return;
    p->use();
    glm::vec2 st = 1.0f / glm::vec2(b.scene.size());
    glUniform4f(p->uniform("u_texel"), st.x, st.y, 0.0f, 0.0f);
    const Environment& env = *in.env;
    glUniform4f(p->uniform("u_adjust"), env.brightness, env.contrast, env.saturation, 0.0f);
    glUniform4f(p->uniform("u_glow"), env.glow.intensity, 0.0f, 0.0f, 0.0f);
    if (plan.dof)
        glUniform4f(p->uniform("u_focus"), in.dof->far_distance,
                    std::max(in.dof->far_transition, 0.001f), in.near, in.far);
    bind_texture(UNIT_POST_SCENE, b.scene.color_texture());
    if (plan.dof) bind_texture(UNIT_POST_DEPTH, b.scene.depth_texture());
    if (flags & POST_SSAO) bind_texture(UNIT_POST_AO, b.ao_tmp.texture().id());
    for (int l = 0; l < plan.glow_levels; ++l)
        bind_texture(UNIT_POST_GLOW + l, b.glow[l].texture().id());
    if (plan.dof) bind_texture(UNIT_POST_DOF, b.dof.texture().id());
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++passes_;
    // Unbind everything so that later frames can draw into these textures without also having them
    // bound for reading. The loop assumes UNIT_POST_DOF is the highest unit in use.
    for (int unit = 0; unit <= UNIT_POST_DOF; ++unit)
        bind_texture(unit, 0);
}

// The effects must run before the composite, which samples their buffers. Depth test, blending and
// culling stay off afterwards, so the caller has to enable what it needs.
int PostChain::run(const PostInput& in, ViewBuffers& b, GLuint empty_vao) {
    vao_ = empty_vao;
    passes_ = 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    if (in.plan->ssao && b.scene.depth_texture()) ssao(in, b);
    if (in.plan->glow) glow(in, b);
    if (in.plan->dof && in.dof && b.scene.depth_texture()) dof(in, b);
    composite(in, b);
    // Depth writes come back on, because a depth clear has no effect while they are masked.
    glDepthMask(GL_TRUE);
    return passes_;
}

}  // namespace eng
