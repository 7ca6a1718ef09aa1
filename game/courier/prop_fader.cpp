/*
 * Eases each prop's transparency toward a target of 0, 0.72 or 1, chosen from where the camera and
 * the head are, and remembers only the props that are not fully solid. The remembered values are
 * keyed by position in the item list, so update and clear must be given the same list in the same
 * order, or a value lands on the wrong prop.
 */
#include "game/courier/prop_fader.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/scene/geometry_instance3d.h"
#include "game/level/level.h"

namespace game {

float PropFader::alpha(size_t i) const {
    auto it = faded_.find(i);
    return it == faded_.end() ? 0.0f : it->second;
}

float PropFader::wanted(const FadeItem& item, glm::vec3 cam, glm::vec3 head) {
    glm::vec3 to_head = item.aabb.center() - head;
    if (glm::dot(to_head, to_head) >= REACH * REACH) return 0.0f;
    eng::Aabb box = item.aabb.grown(GROW);
    if (box.contains(cam)) return 1.0f;
    // The chest too, so a low branch hiding the body counts.
    glm::vec3 chest = head - glm::vec3(0.0f, 0.5f, 0.0f);
    if (box.intersects_segment(cam, head) || box.intersects_segment(cam, chest)) return FADE;
    return 0.0f;
}

void PropFader::apply(const FadeItem& item, float t) {
    for (const NodeRef<eng::GeometryInstance3D>& ref : item.meshes)
        if (eng::GeometryInstance3D* mesh = ref.get()) mesh->set_transparency(t);
}

void PropFader::update(const std::vector<FadeItem>& items, glm::vec3 cam, glm::vec3 head,
                       float delta) {
    for (size_t i = 0; i < items.size(); ++i) {
        float want = wanted(items[i], cam, head);
        float now = alpha(i);
        // The exact comparison works because the clamped step below lands on the target itself.
        if (want == now) continue;
        float step = RATE * delta;
        // At 4 per second a tick of 0.1 s takes 0 to 0.4, and the next one stops at 0.72 instead
        // of 0.8.
        now = want > now ? std::min(want, now + step) : std::max(want, now - step);
        apply(items[i], now);
        if (now <= 0.0f)
            faded_.erase(i);
        else
            faded_[i] = now;
    }
}

void PropFader::clear(const std::vector<FadeItem>& items) {
    for (const auto& [i, t] : faded_)
        if (i < items.size()) apply(items[i], 0.0f);
    faded_.clear();
}

}  // namespace game
