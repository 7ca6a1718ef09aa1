#pragma once
// Where the GPS leads: an order's restaurant or door here, and the mentor,
// an exit or the dream restaurant when the story chooses the target.
#include <glm/vec3.hpp>
#include <string>

#include "game/orders/order.h"

namespace game {

struct GuideTarget {
    glm::vec3 pos{0.0f};
    std::string label;
    std::string kind;  // "restaurant", "door", "mentor", "exit", "dream"
    OrderPtr order;    // for order targets
};

}  // namespace game
