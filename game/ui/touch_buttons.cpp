/*
 * A fixed table holds every button, and the functions turn its edge offsets into positions for a
 * given window size and test touches against them. Callers get pointers into this table, which
 * stay valid for the whole run and can be compared by address.
 */
#include "game/ui/touch_buttons.h"

#include <glm/geometric.hpp>

namespace game {

namespace {

// A factor on the drawn radius: a button of radius 50 takes touches up to 56 from its centre.
constexpr float TOUCH_HIT_SLACK = 1.12f;
constexpr float TOUCH_TOP_ROW_Y = 290.0f;
// Between the moved phone toggle's reach and the phone's frame.
constexpr float PHONE_TOGGLE_GAP = 16.0f;
constexpr size_t PHONE_BUTTON = 5;

using TouchKind = TouchButton::Kind;

constexpr std::array<TouchButton, 9> TOUCH_BUTTONS{{
    {"interact", "interact", {170, 190}, false, 86, "Действие", TouchKind::Tap},
    {"mount", "mount", {360, 150}, false, 60, "Сесть", TouchKind::Tap},
    {"brake", "brake", {330, 320}, false, 58, "Тормоз", TouchKind::Hold},
    {"bell", "bell", {180, 380}, false, 50, "Дзынь", TouchKind::Tap},
    {"item", "use_item", {70, 330}, false, 50, "Сумка", TouchKind::Tap},
    {"phone", "phone", {70, TOUCH_TOP_ROW_Y}, true, 52, "Хоп!", TouchKind::Event},
    {"call", "call", {190, TOUCH_TOP_ROW_Y}, true, 46, "Звонок", TouchKind::Tap},
    {"lock", "lock", {300, TOUCH_TOP_ROW_Y}, true, 46, "Замок", TouchKind::Tap},
    {"menu", "pause", {410, TOUCH_TOP_ROW_Y}, true, 44, "Меню", TouchKind::Event},
}};
// phone_toggle_beside finds the phone by position, so reordering the table without updating the
// index stops the build.
static_assert(TOUCH_BUTTONS[PHONE_BUTTON].id == "phone");

}  // namespace

// In a 1920 by 1080 window "interact" lies at (1750, 890), measured up from the bottom, and
// "phone" at (1850, 290), measured down from the top.
glm::vec2 TouchButton::centre(glm::vec2 window) const {
    return {window.x - offset.x, top_row ? offset.y : window.y - offset.y};
}

bool TouchButton::hit(glm::vec2 point, glm::vec2 window) const {
    return hit_around(point, centre(window));
}

bool TouchButton::hit_around(glm::vec2 point, glm::vec2 at) const {
    return glm::distance(point, at) <= reach();
}

float TouchButton::reach() const {
    return radius * TOUCH_HIT_SLACK;
}

glm::vec2 phone_toggle_beside(glm::vec2 window, float phone_reach) {
    const TouchButton& phone = TOUCH_BUTTONS[PHONE_BUTTON];
    // 52 * 1.12 + 16 = 74.24 between the phone's left side and the toggle's centre.
    const float clear = phone.reach() + PHONE_TOGGLE_GAP;
    return {window.x - phone_reach - clear, phone.offset.y};
}

const std::array<TouchButton, 9>& touch_buttons() {
    return TOUCH_BUTTONS;
}

const TouchButton* touch_button_at(glm::vec2 point, glm::vec2 window) {
    for (const TouchButton& b : TOUCH_BUTTONS)
        if (b.hit(point, window)) return &b;
    return nullptr;
}

const TouchButton* touch_button(std::string_view id) {
    for (const TouchButton& b : TOUCH_BUTTONS)
        if (b.id == id) return &b;
    return nullptr;
}

}  // namespace game
