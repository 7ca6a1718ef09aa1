#pragma once
// Draws a DrawList with GL (WebGL 2 calls only). One program: texture
// times vertex colour, straight alpha blending (premultiplied for kept
// pictures, which it redraws first where they changed); a 1x1 white
// texture stands in for untextured triangles. It sets all the state it needs and leaves
// blending, scissor, depth test and face culling off, and program, vertex
// array, buffers and texture unit 0 unbound.
#include <glm/vec2.hpp>

#include "engine/gfx/gl_program.h"
#include "engine/gfx/texture.h"
#include "engine/ui/draw_list.h"

namespace eng {

class CanvasRenderer {
  public:
    CanvasRenderer();
    ~CanvasRenderer();
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    bool valid() const { return program_.valid(); }
    // `viewport` is the size in pixels of the framebuffer bound for drawing.
    void render(const DrawList& list, glm::ivec2 viewport);

  private:
    void upload(const DrawList& list);
    void draw_commands(const DrawList& list, glm::ivec2 origin, glm::ivec2 size);
    void redraw(CanvasCache& cache);
    void set_premultiplied(bool on);

    GlProgram program_;
    int premultiplied_ = -1;  // blending set for: -1 not yet
    Texture white_;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
};

}  // namespace eng
