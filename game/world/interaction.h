#pragma once
// A place where the courier can do something (a counter, a door, a
// charger, an exit), and the one the courier would use now. The label says
// what pressing the interact key does there, or "" when nothing can be
// done there at the moment.
#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace game {

struct Interaction {
    glm::vec3 pos{0.0f};
    float r = 1.0f;  // reach, measured on the ground plane
    std::string kind;
    std::function<std::string()> label;
    std::function<void()> cb;
};

struct Focus {
    std::string kind;
    std::string text;  // the prompt
    std::function<void()> cb;
};

}  // namespace game
