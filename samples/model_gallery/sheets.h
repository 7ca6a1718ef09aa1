#pragma once
// The gallery's pictures: contact sheets of every catalogued model and strips
// of the courier's motion.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "stage.h"

namespace gallery {

struct Sheet {
    std::string name;
    std::function<void(Stage&)> build;
};

std::vector<Sheet> sheets(const eng::Json& catalog);

}  // namespace gallery
