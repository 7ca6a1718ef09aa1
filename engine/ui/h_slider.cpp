/*
 * Turns pointer and button input into a value of the Range and draws the track, fill and knob from
 * its ratio. The knob's width ties the two directions together: knob_x() maps the ratio to a place
 * and set_from_x() maps a place back, both leaving half a knob at each end. A press starts a drag
 * that lasts until release or cancel.
 */
#include "engine/ui/h_slider.h"

#include <algorithm>
#include <cmath>

namespace eng {

HSlider::HSlider(std::string name) : Range(std::move(name)) {
    set_focus_mode(FocusMode::All);
}

// Without a "grabber" icon the knob still counts as 16 by 16, so the size and pointer sums keep
// working.
glm::vec2 HSlider::knob_size() const {
    auto k = get_icon("grabber");
    return k ? glm::vec2(k->size()) : glm::vec2(16.0f);
}

float HSlider::knob_x() const {
    float kw = knob_size().x;
    // With a width of 200 and a knob of 20, ratio 0.25 gives 10 + 0.25 * 180 = 55. A slider
    // narrower than its knob leaves the centre at half a knob.
    return kw * 0.5f + static_cast<float>(ratio()) * std::max(0.0f, size().x - kw);
}

glm::vec2 HSlider::content_minimum_size() const {
    glm::vec2 k = knob_size();
    const BoxStyle* track = get_style("slider");
    float th = track ? track->minimum_size().y : 4.0f;
    return {k.x * 2.0f, std::max(k.y, th)};
}

void HSlider::draw(Canvas& canvas) {
    bool hi = dragging_ || is_hovered() || has_focus();
    const BoxStyle* track = get_style("slider");
    float th = track ? std::max(track->minimum_size().y, 2.0f) : 4.0f;
    float y = std::floor((size().y - th) * 0.5f);
    Rect2 tr({0, y}, {size().x, th});
    if (track) track->draw(canvas, tr);
    const BoxStyle* fill = hi ? get_style("grabber_area_highlight") : nullptr;
    if (!fill) fill = get_style("grabber_area");
    float kx = knob_x();
    // The knob's centre is half a knob in even at ratio 0, so without the check an empty slider
    // would show a stub of fill.
    if (fill && ratio() > 0.0) fill->draw(canvas, Rect2({0, y}, {kx, th}));
    auto knob = hi ? get_icon("grabber_highlight") : nullptr;
    if (!knob) knob = get_icon("grabber");
    if (knob) {
        glm::vec2 ks(knob->size());
        canvas.draw_texture(knob,
                            Rect2(glm::floor(glm::vec2(kx, size().y * 0.5f) - ks * 0.5f), ks));
    }
}

void HSlider::set_from_x(float x) {
    float kw = knob_size().x;
    // The inverse of knob_x(): x = 55 gives 45 / 180 = 0.25. The lower bound of 1 keeps the
    // division valid when the knob is as wide as the slider.
    float span = std::max(1.0f, size().x - kw);
    set_ratio(std::clamp((x - kw * 0.5f) / span, 0.0f, 1.0f));
}

void HSlider::gui_event(const UiEvent& e) {
    using T = UiEvent::Type;
    switch (e.type) {
        case T::PointerDown:
            if (e.button != 1) return;
            dragging_ = true;
            set_from_x(e.position.x);
            e.accept();
            break;
        case T::PointerMove:
            if (dragging_) {
                set_from_x(e.position.x);
                e.accept();
            }
            break;
        case T::PointerUp:
        case T::Cancel:
            // A cancel must end the drag as well, or later moves would go on changing the value.
            dragging_ = false;
            break;
        case T::Button: {
            // A range without a step moves by a twentieth of its extent, so 0 to 100 goes by 5.
            double s = step() > 0.0 ? step() : (max() - min()) / 20.0;
            if (e.is_action("ui_left")) {
                set_value(value() - s);
                e.accept();
            } else if (e.is_action("ui_right")) {
                set_value(value() + s);
                e.accept();
            }
            break;
        }
        case T::Wheel:
            break;
    }
}

}  // namespace eng
