/*
 * Fills a square image one pixel at a time, mixing the two colours by the distance from the
 * middle.
 */
#include "engine/render/radial_gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/image.h"

namespace eng {

std::shared_ptr<Image> radial_gradient_image(int size, glm::vec4 centre, glm::vec4 rim) {
    size = std::max(size, 2);
    auto img = std::make_shared<Image>(size, size);
    float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Taken at the pixel's centre: at size 4, x = 0 gives 0.5 / 2 - 1 = -0.75 and x = 3
            // gives 0.75.
            float dx = (static_cast<float>(x) + 0.5f) / half - 1.0f;
            float dy = (static_cast<float>(y) + 0.5f) / half - 1.0f;
            float r = std::min(std::sqrt(dx * dx + dy * dy), 1.0f);
            img->set_pixelf(x, y, centre + (rim - centre) * r);
        }
    return img;
}

}  // namespace eng
