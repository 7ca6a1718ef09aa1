#pragma once
// Is the courier wedged into something? The character body keeps a safe
// margin from everything, so its own shape may touch the world without
// being stuck; a copy shrunk a little and lifted off the floor only
// overlaps when the body really sits inside something. One shrunk copy is
// made per collision shape and kept.
#include <map>

#include "engine/physics/shape.h"

namespace eng {
class BodyShape;
class PhysicsBody;
}  // namespace eng

namespace game {

class ShrunkProbe {
  public:
    // Whether the body's enabled shape, shrunk and lifted, overlaps
    // anything the body collides with (the body itself excepted).
    bool overlapping(const eng::PhysicsBody& body);

  private:
    const eng::Shape* _shrunk(const eng::BodyShape& shape);

    std::map<const eng::BodyShape*, eng::ShapePtr> shrunk_;
};

}  // namespace game
