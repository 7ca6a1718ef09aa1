/*
 * Plants one event's snag on an order by writing its fields in place. Four kinds add time or raise
 * a flag; the wrong-address kind first searches the door list for a false pin and copies that door
 * into the order.
 */
#include "game/events/order_snags.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace game {

std::optional<Door> wrong_pin(const Door& door, const std::vector<Door>& doors) {
    const glm::vec2 at(door.pos.x, door.pos.z);
    const Door* best = nullptr;
    float best_d = 0.0f;
    for (const Door& d : doors) {
        if (d.id == door.id) continue;
        float dist = glm::distance(at, glm::vec2(d.pos.x, d.pos.z));
        if (dist <= WRONG_PIN_MIN_M) continue;
        // With doors 4, 9 and 7 m away, 4 is skipped as too near, 9 is taken first and 7 then
        // replaces it.
        if (!best || dist < best_d) {
            best = &d;
            best_d = dist;
        }
    }
    if (!best) return std::nullopt;
    return *best;
}

void plant_snag(Order& order, EventKind kind, const std::vector<Door>& doors) {
    switch (kind) {
        case EventKind::RestaurantDelay:
            order.cook_left += KITCHEN_DELAY_S;
            order.flags.delay = true;
            break;
        case EventKind::WrongAddress:
            // With no door far enough, pin_door keeps what it held.
            if (std::optional<Door> pin = wrong_pin(order.door, doors)) order.flags.pin_door = pin;
            break;
        case EventKind::NoAnswer:
            order.flags.no_answer = true;
            break;
        case EventKind::Intercom:
            order.flags.intercom = true;
            break;
        case EventKind::BrokenLift:
            order.flags.broken_lift = true;
            break;
        default:
            break;
    }
}

}  // namespace game
