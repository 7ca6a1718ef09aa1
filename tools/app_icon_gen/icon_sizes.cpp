/*
 * Scales a square picture down by averaging areas and names the file for each size. `shrink` finds
 * the source cells under each output pixel, and `overlap` gives each cell its share along one
 * axis; the two shares multiplied are its weight.
 */
#include "icon_sizes.h"

#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace app_icon {

std::string file_name(int size) {
    return std::to_string(size) + "x" + std::to_string(size) + ".png";
}

namespace {
// How much of source cell `s` lies inside destination cell `d`, for cells
// `ratio` source pixels wide.
float overlap(int d, int s, float ratio) {
    const float lo = std::max(float(d) * ratio, float(s));
    const float hi = std::min(float(d + 1) * ratio, float(s + 1));
    return std::max(0.0f, hi - lo);
}
}  // namespace

eng::Image shrink(const eng::Image& square, int size) {
    const int from = square.width();
    // Never enlarges: a size at or above the source returns the picture as it is.
    if (size >= from) return square;
    const float ratio = float(from) / float(size);
    eng::Image out(size, size);
    for (int y = 0; y < size; ++y) {
        const int y0 = int(std::floor(float(y) * ratio));
        // From 512 to 48 the ratio is about 10.67, so pixel 0 takes rows 0 to 10, the last with
        // weight 0.67.
        const int y1 = std::min(from, int(std::ceil(float(y + 1) * ratio)));
        for (int x = 0; x < size; ++x) {
            const int x0 = int(std::floor(float(x) * ratio));
            const int x1 = std::min(from, int(std::ceil(float(x + 1) * ratio)));
            glm::vec4 sum(0.0f);
            float area = 0.0f;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const float w = overlap(x, sx, ratio) * overlap(y, sy, ratio);
                    const glm::vec4 c = square.pixelf(sx, sy);
                    sum += w * glm::vec4(glm::vec3(c) * c.a, c.a);
                    area += w;
                }
            const float alpha = sum.a / area;
            // Undoes the weighting by opacity; a fully transparent pixel becomes black instead of
            // dividing by zero.
            const glm::vec3 colour = sum.a > 0.0f ? glm::vec3(sum) / sum.a : glm::vec3(0.0f);
            out.set_pixelf(x, y, glm::vec4(colour, alpha));
        }
    }
    return out;
}

}  // namespace app_icon
