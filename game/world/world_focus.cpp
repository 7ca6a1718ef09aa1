// The interaction point the courier would use now: the nearest usable
// point within reach, else the parked vehicle when the courier stands by
// it on foot.
#include <limits>

#include "game/core/game.h"
#include "game/core/tables.h"
#include "game/courier/player.h"
#include "game/ui/key_names.h"
#include "game/world/world.h"

namespace game {

void World::update_focus() {
    glm::vec3 at = player->global_position();
    const Interaction* best = nullptr;
    std::string best_text;
    float best_d = std::numeric_limits<float>::max();
    for (const Interaction& point : interactables) {
        float d = glm::length(glm::vec2(point.pos.x - at.x, point.pos.z - at.z));
        if (d > point.r || std::abs(point.pos.y - at.y) > FOCUS_HEIGHT || d >= best_d) continue;
        std::string text = point.label ? point.label() : std::string();
        if (text.empty()) continue;
        best = &point;
        best_d = d;
        best_text = std::move(text);
    }
    if (best)
        focus = Focus{best->kind, best_text, best->cb};
    else
        focus = vehicle_focus();
}

std::optional<Focus> World::vehicle_focus() {
    if (parked.empty() || player->riding()) return std::nullopt;
    glm::vec3 at = parked.body->global_position(), me = player->global_position();
    if (glm::length(glm::vec2(at.x - me.x, at.z - me.z)) >= MOUNT_REACH) return std::nullopt;
    // The HUD puts the mount key in front; the lock's key is named here.
    std::string text = "Сесть " + std::string(Game::get().veh(parked.kind).on);
    if (parked.locked)
        text += "  ·  " + key_name("lock") + " — снять замок";
    else if (Game::get().upgrade_level("lock") > 0)
        text += "  ·  " + key_name("lock") + " — пристегнуть";
    return Focus{"vehicle", text, [this] { mount_parked(); }};
}

}  // namespace game
