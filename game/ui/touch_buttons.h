#pragma once
// The round buttons of the touch controls, in hit-test order: where each
// sits on the window, what it sends and how it behaves under the finger.
#include <array>
#include <glm/vec2.hpp>
#include <string_view>

namespace game {

struct TouchButton {
    enum class Kind {
        Tap,    // a press now and its release at the end of the frame
        Hold,   // pressed while the finger stays
        Event,  // one action event; it opens a screen
    };
    std::string_view id;
    std::string_view sends;  // the input action
    // Left of the right edge, and up from the bottom edge (or, on the top
    // row, down from the top edge).
    glm::vec2 offset;
    bool top_row;
    float radius;
    std::string_view label;
    Kind kind;

    glm::vec2 centre(glm::vec2 window) const;
    // A touch a little outside the disc still counts: fingers are blunt.
    bool hit(glm::vec2 point, glm::vec2 window) const;
    // The same about a centre given apart.
    bool hit_around(glm::vec2 point, glm::vec2 at) const;
    // How far from its centre a touch still counts.
    float reach() const;
};

// While the phone is open its toggle stays, moved left of the phone (whose
// left side lies `phone_reach` in from the right edge) at the same height,
// so it covers nothing the phone shows.
glm::vec2 phone_toggle_beside(glm::vec2 window, float phone_reach);

const std::array<TouchButton, 9>& touch_buttons();
// The first button, in table order, under the point; nullptr for none.
const TouchButton* touch_button_at(glm::vec2 point, glm::vec2 window);
// nullptr for an id no button has.
const TouchButton* touch_button(std::string_view id);

}  // namespace game
