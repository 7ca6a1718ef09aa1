#pragma once
// The sound service's place in the frame: a node under the tree's root that
// runs every frame, paused or not, and hands the frame time to Sfx::update.
// Music fades and streaming then carry on behind the pause screen, and no
// scene has to remember to drive the sound.
#include "engine/core/node.h"

namespace game {

class Sfx;

class SfxTicker : public eng::Node {
  public:
    explicit SfxTicker(Sfx& sfx);
    void process(double delta) override;

  private:
    Sfx& sfx_;
};

}  // namespace game
