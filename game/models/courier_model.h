#pragma once
// The courier's own model: the gender's file dressed by the look (hair,
// cap, helmet, bag, colours). The courier in play, the stairwell and the
// garage podium all build it here; the garage re-dresses it in place when
// only the look changes, and rebuilds it when the gender does.
#include <memory>

#include "engine/scene/node3d.h"
#include "game/models/courier_look.h"

namespace game {

class CourierModel {
  public:
    // A new model for the look's gender, dressed, loops set, no clip chosen.
    // An empty node when the model cannot be loaded.
    static std::unique_ptr<eng::Node3D> build(const CourierLook& look);
    // Re-dresses a model made by build() without reloading it.
    static void apply_look(eng::Node3D& model, const CourierLook& look);
};

}  // namespace game
