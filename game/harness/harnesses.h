#pragma once
// Starts the developer harness the launch flags ask for, under the tree's
// root. Its output goes to --out DIR, else to the user folder (which for
// the autotest and the soak is a harness folder of their own).
#include "engine/core/scene_tree.h"
#include "game/harness/harness_host.h"

namespace game {

// The harness started, or null when no flag asks for one built here.
eng::Node* start_harness(eng::SceneTree& tree, const HarnessHost& host);

}  // namespace game
