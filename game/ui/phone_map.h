#pragma once
// The phone's map page: the district's map picture scaled into the panel
// (aspect kept), the GPS route, the restaurants, the target and the
// courier, redrawn every frame.
#include <memory>

#include "engine/ui/canvas_texture.h"
#include "engine/ui/control.h"

namespace game {

class World;

class PhoneMap : public eng::Control {
  public:
    explicit PhoneMap(World* world);
    void draw(eng::Canvas& canvas) override;

  private:
    World* world_;
    std::shared_ptr<eng::ImageTexture> picture_;
};

}  // namespace game
