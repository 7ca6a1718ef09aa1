#pragma once
// A square picture fading from one colour in the middle to another at the
// rim (and beyond, in the corners): soft round particles, blob shadows.
#include <glm/vec4.hpp>
#include <memory>

namespace eng {

class Image;

// Colours are sRGB with alpha; the fade is linear in the distance.
std::shared_ptr<Image> radial_gradient_image(int size, glm::vec4 centre, glm::vec4 rim);

}  // namespace eng
