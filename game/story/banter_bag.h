#pragma once
// The mentor's banter without repeats: a bag of the lines still unused,
// refilled and shuffled when empty, so no line comes twice before all have
// come once. It lives with the scene, so each build starts a full bag.
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace game {

class BanterBag {
  public:
    std::string take(eng::Rng& rng);
    size_t left() const { return left_.size(); }

  private:
    std::vector<std::string> left_;
};

}  // namespace game
