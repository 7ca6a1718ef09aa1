/*
 * Reads the courier's place and motion through the link, asking the hook only while the node still
 * exists.
 */
#include "game/traffic/courier_link.h"

namespace game {

std::optional<glm::vec2> CourierLink::ground_pos() const {
    eng::Node3D* n = node_.get();
    if (!n) return std::nullopt;
    glm::vec3 p = n->global_position();
    return glm::vec2(p.x, p.z);
}

CourierState CourierLink::state() const {
    if (!state_ || !node_.get()) return {};
    return state_();
}

}  // namespace game
