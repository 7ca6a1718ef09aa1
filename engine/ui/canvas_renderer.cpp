/*
 * Turns a recorded list into GL draw calls through one shader, one vertex array and one pair of
 * buffers. render() sets the state, redraws the listed cached pictures into their own
 * framebuffers, then uploads the main list and draws it to the framebuffer bound on entry. Both
 * paths run upload() and then draw_commands(); the buffers are shared, so each upload replaces the
 * list before it.
 */
#include "engine/ui/canvas_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/ui/canvas_cache.h"

namespace eng {

namespace {
// Pixels count down from the top while GL's y points up, hence the negated y. With u_origin.x 50
// and u_viewport.x 200, x 150 gives 100 / 200 * 2 - 1 = 0, the middle.
constexpr const char* VERTEX = R"(
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_viewport;
uniform vec2 u_origin;
out vec2 v_uv;
out vec4 v_color;
void main() {
    vec2 ndc = (a_pos - u_origin) / u_viewport * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

constexpr const char* FRAGMENT = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_tex;
out vec4 frag;
void main() {
    frag = texture(u_tex, v_uv) * v_color;
}
)";
}  // namespace

CanvasRenderer::CanvasRenderer() {
    program_.build("canvas", VERTEX, FRAGMENT);
    white_ = Texture::from_image(Image(1, 1, Rgba8{255, 255, 255, 255}), {.linear = false});
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    // The vertex array remembers these pointers together with vbo_, so upload() can refill the
    // buffer without describing the layout again. Locations 0, 1 and 2 must match the vertex
    // shader.
    auto stride = static_cast<GLsizei>(sizeof(CanvasVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(CanvasVertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(CanvasVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(CanvasVertex, color)));
    // The vertex array goes first: the element buffer binding belongs to it, and unbinding that
    // buffer earlier would detach ebo_ from vao_.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

CanvasRenderer::~CanvasRenderer() {
    if (ebo_) glDeleteBuffers(1, &ebo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void CanvasRenderer::render(const DrawList& list, glm::ivec2 viewport) {
    if (!valid() || list.indices.empty() || viewport.x <= 0 || viewport.y <= 0) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Other code may have changed the blend function since the last frame. -1 equals neither 0 nor
    // 1, so the first set_premultiplied() call reaches GL.
    premultiplied_ = -1;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    program_.use();
    glUniform1i(program_.uniform("u_tex"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);

    if (!list.redraws.empty()) {
        GLint target = 0;
        // redraw() binds other framebuffers, so the caller's target is remembered here and bound
        // again before the main list is drawn.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
        for (const auto& cache : list.redraws)
            redraw(*cache);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    }
    upload(list);
    draw_commands(list, {0, 0}, viewport);

    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glUseProgram(0);
}

void CanvasRenderer::upload(const DrawList& list) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.vertices.size() * sizeof(CanvasVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
}

// Example: colour 1.0 at alpha 0.5 over a clear target is stored as 0.5 with alpha 0.5. Laid back
// with GL_ONE it adds 0.5 and keeps half of what lies below; GL_SRC_ALPHA would darken it again to
// 0.25.
void CanvasRenderer::set_premultiplied(bool on) {
    if (premultiplied_ == static_cast<int>(on)) return;
    premultiplied_ = on;
    // Straight alpha for colour; alpha accumulates so an off-screen target
    // keeps a sensible coverage. Drawn over a clear target this leaves the
    // colours multiplied by coverage: that is how kept pictures come out,
    // and how they are laid back on.
    glBlendFuncSeparate(on ? GL_ONE : GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

void CanvasRenderer::redraw(CanvasCache& cache) {
    GLuint fbo = cache.framebuffer();
    // Returning here leaves the picture pending, as mark_drawn() is reached only after a real
    // redraw.
    if (fbo == 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    // glClear obeys the scissor, so a clip left by the previous picture's commands would keep old
    // pixels outside it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    upload(cache.recording());
    draw_commands(cache.recording(), cache.origin(), cache.size());
    cache.mark_drawn();
}

void CanvasRenderer::draw_commands(const DrawList& list, glm::ivec2 origin, glm::ivec2 size) {
    glViewport(0, 0, size.x, size.y);
    glUniform2f(program_.uniform("u_viewport"), static_cast<float>(size.x),
                static_cast<float>(size.y));
    glUniform2f(program_.uniform("u_origin"), static_cast<float>(origin.x),
                static_cast<float>(origin.y));
    const Rect2 area{glm::vec2(origin), glm::vec2(size)};
    for (const DrawCommand& cmd : list.commands) {
        if (cmd.count == 0) continue;
        GLuint tex = cmd.texture ? cmd.texture->gl_texture() : white_.id();
        if (tex == 0 && cmd.premultiplied) {
            // A picture that could not be kept (no framebuffer): its
            // recording is drawn in its place.
            if (auto* cache = dynamic_cast<CanvasCache*>(cmd.texture.get())) {
                upload(cache->recording());
                // The recording is in target pixels like the outer list, so it takes the same
                // origin and size, not the cache's own.
                draw_commands(cache->recording(), origin, size);
                // The nested drawing replaced the shared buffers; the remaining commands index
                // into the outer list's data.
                upload(list);
                glUniform2f(program_.uniform("u_viewport"), static_cast<float>(size.x),
                            static_cast<float>(size.y));
                glUniform2f(program_.uniform("u_origin"), static_cast<float>(origin.x),
                            static_cast<float>(origin.y));
            }
            continue;
        }
        if (tex == 0) continue;
        glBindTexture(GL_TEXTURE_2D, tex);
        set_premultiplied(cmd.premultiplied);
        if (cmd.clip) {
            // Cutting the clip to the drawn area keeps the scissor box inside the target, and
            // skipping empty results avoids negative sizes, which GL rejects.
            Rect2 r = cmd.clip_rect.intersection(area);
            if (r.empty()) continue;
            glEnable(GL_SCISSOR_TEST);
            // GL's scissor counts rows from the bottom.
            int x0 = static_cast<int>(std::floor(r.pos.x)) - origin.x;
            int y0 = static_cast<int>(std::floor(r.pos.y)) - origin.y;
            int x1 = static_cast<int>(std::ceil(r.end().x)) - origin.x;
            int y1 = static_cast<int>(std::ceil(r.end().y)) - origin.y;
            // In a target 100 high, a clip from y0 10 to y1 30 starts at row 100 - 30 = 70 and is
            // 20 high.
            glScissor(x0, size.y - y1, x1 - x0, y1 - y0);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The last argument is a byte offset into the bound index buffer: first = 6 starts at byte
        // 24.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(cmd.count), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<uintptr_t>(cmd.first) * sizeof(uint32_t)));
    }
}

}  // namespace eng
