#pragma once
// What the play scene shows instead of a district that cannot be played
// (a data file missing or broken): the district's name, the reason, and
// the way back to the title menu.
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
