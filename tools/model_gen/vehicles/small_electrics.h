#pragma once
#include "engine/meshgen/model.h"

namespace model_gen {

// The kick scooter (also the rivals' scooter).
eng::meshgen::Model make_scooter();
// The electric moped.
eng::meshgen::Model make_moped();

}  // namespace model_gen
