#pragma once
// What the play scene shows when not even the Old Town can be played (its
// data files missing or broken): the district's name, a word for the
// player, and the way back to the title menu, which saves nothing.
#include <string>

#include "engine/core/node.h"

namespace game {

class RefusalCard : public eng::Node {
  public:
    explicit RefusalCard(std::string reason);
    void ready() override;

  private:
    std::string reason_;
};

}  // namespace game
