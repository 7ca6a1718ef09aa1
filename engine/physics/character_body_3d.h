#pragma once
// The character body as a scene node: move_and_slide moves the node.
#include "engine/physics/character_body.h"
#include "engine/physics/physics_body_3d.h"

namespace eng {

class CharacterBody3D : public PhysicsBody3D {
  public:
    explicit CharacterBody3D(std::string name = {}, LayerBits layer = 1, LayerBits mask = 1);

    CharacterBody& character() { return static_cast<CharacterBody&>(body()); }
    const CharacterBody& character() const { return static_cast<const CharacterBody&>(body()); }

    // Moves the body (see CharacterBody::move_and_slide) and the node with it.
    bool move_and_slide(float delta);
};

}  // namespace eng
