#include "engine/meshgen/color.h"

#include "engine/render/color.h"

namespace eng::meshgen {

Rgba hex(std::string_view text) {
    // Magenta, so a mistyped colour shows on the model.
    glm::vec4 c = color_from_hex(text, glm::vec4(1.0f, 0.0f, 1.0f, 1.0f));
    return {c.r, c.g, c.b, c.a};
}

float srgb_to_linear(float c) {
    return eng::srgb_to_linear(glm::vec3(c)).x;
}

}  // namespace eng::meshgen
