#pragma once
// Stands in for the play scene until the real World registers itself with
// MainScene::set_play_factory. It loads the district's data files the way
// World will and tells the player the outcome on a small card: the reason
// when the district cannot be played, or that it loaded; either card leads
// back to the title menu.
#include "engine/core/node.h"

namespace game {

class PlayPlaceholder : public eng::Node {
  public:
    PlayPlaceholder();

    bool refused() const { return refused_; }
    void ready() override;

  private:
    bool refused_ = false;
};

}  // namespace game
