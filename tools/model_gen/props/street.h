#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/meshgen/model.h"
#include "tools/model_gen/catalog.h"

namespace model_gen {

struct PropMaker {
    std::string id;
    std::function<eng::meshgen::Model()> make;
    std::vector<std::pair<std::string, Spot>> points{};
};

// Street furniture and road works (the level's small props).
std::vector<PropMaker> street_props();
// The housing estates' yards: the playground.
std::vector<PropMaker> yard_props();
// The Old Town's back lots: the garden shed and the picket fence.
std::vector<PropMaker> back_yard_props();
// Trees and bushes.
std::vector<PropMaker> greenery();
// Lamps, traffic lights, the fountain, parapets, bridge pieces, stairs.
std::vector<PropMaker> street_structures();
// The park's gates, pond and picnic blanket; the market stall.
std::vector<PropMaker> park_props();
// The no-parking sign by the red markings.
std::vector<PropMaker> parking_signs();

}  // namespace model_gen
