#pragma once
// Where the camera stops: street-level views as the courier's camera sees
// them (the start, each arrival from another district, some doors, every
// counter) and two
// views from above, all taken from the district's own files.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/json.h"

struct ViewSpot {
    std::string name;
    glm::vec3 eye{0.0f};
    glm::vec3 target{0.0f};
    bool street = true;
};

std::vector<ViewSpot> view_spots(const eng::Json& layout, const eng::Json& population,
                                 const eng::Json& orders);
