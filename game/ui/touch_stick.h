#pragma once
// TouchStick: the floating movement stick of the touch controls. It appears
// where the finger lands, gives full movement STICK_R from its centre,
// sprints once pushed past the sprint distance, and trails the finger when
// it is dragged farther still, so the thumb never runs off the stick. Plain
// geometry in interface pixels: the touch layer turns it into actions.
#include <glm/vec2.hpp>

namespace game {

class TouchStick {
  public:
    static constexpr float STICK_R = 110.0f;
    static constexpr float SPRINT_AT = 1.3f;   // times STICK_R
    static constexpr float FOLLOW_AT = 1.25f;  // times the sprint distance
    static constexpr float DEAD_ZONE = 0.12f;  // of full movement
    static constexpr float KNOB_R = 46.0f;
    // Where the stick waits for a thumb, from the bottom-left corner.
    static constexpr glm::vec2 REST_FROM_BOTTOM_LEFT{240.0f, 260.0f};
    // The caption under the waiting stick: its centre below the rim, and
    // its size.
    static constexpr float CAPTION_BELOW = 28.0f;
    static constexpr float CAPTION_SIZE = 26.0f;

    // `finger` takes the stick with its centre under `at`.
    void grab(int finger, glm::vec2 at);
    void move(glm::vec2 at);
    void drop();

    bool held() const { return finger_ >= 0; }
    int finger() const { return finger_; }
    glm::vec2 origin() const { return origin_; }
    glm::vec2 finger_position() const { return at_; }
    bool sprinting() const { return sprinting_; }
    // The push, at most length 1, zero in the dead zone or when not held;
    // screen axes (y grows downward).
    glm::vec2 push() const { return push_; }
    // Where the knob is drawn: towards the finger, never past the rim.
    glm::vec2 knob() const;

  private:
    void update();

    int finger_ = -1;
    glm::vec2 origin_{0.0f}, at_{0.0f}, push_{0.0f};
    bool sprinting_ = false;
};

}  // namespace game
