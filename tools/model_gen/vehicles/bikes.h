#pragma once
#include "engine/meshgen/model.h"

namespace model_gen {

// The courier's bicycle, or with `electric` the e-bike (battery, hub motor,
// battery lamp).
eng::meshgen::Model make_bike(bool electric);

}  // namespace model_gen
