/*
 * Reads rendered pixels back from GL and recovers an object's colour and opacity by comparing two
 * pictures of it, one over each background.
 */
#include "engine/gfx/matte.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace eng {

Image read_frame(int width, int height) {
    Image raw(width, height), out(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // GL returns the bottom row first and Image starts at the top: with height 4, y 0 takes row 3.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.set_pixel(x, y, raw.pixel(x, height - 1 - y));
    return out;
}

Image difference_matte(const Image& black, const Image& white) {
    int w = black.width(), h = black.height();
    Image out(w, h);
    // The backgrounds as they came out of the renderer (tone mapping
    // included), measured in a corner nothing is drawn in.
    glm::vec4 b0 = black.pixelf(0, 0), w0 = white.pixelf(0, 0);
    glm::vec3 span = glm::max(glm::vec3(w0 - b0), glm::vec3(1e-3f));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            glm::vec3 cb(black.pixelf(x, y)), cw(white.pixelf(x, y));
            // The background shows through by 1 - alpha, so over a span of 0.8 a difference of 0.2
            // gives 0.25 seen and alpha 0.75.
            glm::vec3 seen = (cw - cb) / span;
            float alpha = std::clamp(1.0f - (seen.r + seen.g + seen.b) / 3.0f, 0.0f, 1.0f);
            glm::vec3 colour(0.0f);
            if (alpha > 1e-3f)
                colour = glm::clamp((cb - glm::vec3(b0) * (1.0f - alpha)) / alpha, 0.0f, 1.0f);
            out.set_pixelf(x, y, glm::vec4(colour, alpha < 0.02f ? 0.0f : alpha));
        }
    return out;
}

}  // namespace eng
