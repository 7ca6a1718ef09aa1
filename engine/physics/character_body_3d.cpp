/*
 * Runs the body's own move first, then copies the resulting position to the scene node; rotation
 * is left alone.
 */
#include "engine/physics/character_body_3d.h"

namespace eng {

CharacterBody3D::CharacterBody3D(std::string name, LayerBits layer, LayerBits mask)
    : PhysicsBody3D(std::move(name), std::make_unique<CharacterBody>(layer, mask)) {}

bool CharacterBody3D::move_and_slide(float delta) {
    bool hit = character().move_and_slide(delta);
    set_global_position(character().position());
    return hit;
}

}  // namespace eng
