#pragma once
// PropFader: makes the level's trees and other props see-through while they
// stand between the camera and the courier, and brings them back once the
// view is clear. A prop the camera is inside disappears altogether.
#include <cstddef>
#include <glm/vec3.hpp>
#include <unordered_map>
#include <vector>

namespace game {

struct FadeItem;

class PropFader {
  public:
    static constexpr float FADE = 0.72f;
    static constexpr float RATE = 4.0f;    // transparency per second
    static constexpr float REACH = 30.0f;  // items farther from the head stay solid
    static constexpr float GROW = 0.15f;

    // One step with the camera at `cam` and the courier's head at `head`.
    void update(const std::vector<FadeItem>& items, glm::vec3 cam, glm::vec3 head, float delta);
    // Every faded item solid again at once (fading switched off).
    void clear(const std::vector<FadeItem>& items);

    // Current transparency of item `i` (0 when it is not faded).
    float alpha(size_t i) const;
    size_t faded_count() const { return faded_.size(); }

  private:
    static float wanted(const FadeItem& item, glm::vec3 cam, glm::vec3 head);
    static void apply(const FadeItem& item, float t);

    std::unordered_map<size_t, float> faded_;
};

}  // namespace game
