/*
 * Touches arrive through an input handler and on_touch sorts them into press, drag and lift. A
 * press goes to a button, the stick or the camera, and the finger stays with that owner until it
 * lifts or everything is released. Buttons and stick then press and release actions on the shared
 * Input, while process calls sync to let go of them when the world becomes blocked. down_ and
 * taken_ outlive such a release, so that a finger still on the glass is not mistaken for a new
 * press.
 */
#include "game/ui/touch_controls.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/font_family.h"
#include "engine/ui/ui_system.h"
#include "game/courier/courier_camera.h"
#include "game/courier/courier_rig.h"
#include "game/ui/screens.h"
#include "game/ui/touch_buttons.h"
#include "game/ui/touch_paint.h"
#include "game/ui/ui_kit.h"
#include "game/world/world.h"

namespace game {

namespace {

// Above the interface: a touch on the stick or a button never reaches a
// control underneath.
constexpr int TOUCH_INPUT_PRIORITY = eng::UiSystem::INPUT_PRIORITY + 10;
// apply_stick pairs these by index with its amounts, so both must keep the order left, right,
// forward, back.
constexpr std::array<std::string_view, 4> TOUCH_MOVE{"move_left", "move_right", "move_forward",
                                                     "move_back"};
// Everything a finger on this layer can be holding down.
constexpr std::array<std::string_view, 8> TOUCH_HOLDABLE{
    "move_left", "move_right", "move_forward", "move_back", "sprint", "brake", "interact", "mount"};
// Divides the clock inside a sine, so one full pulse takes 2 * pi * 160 ms, about one second.
constexpr double TOUCH_PULSE_MS = 160.0;

}  // namespace

TouchControls::TouchControls() : eng::UiLayer(Z, "Touch") {
    set_design_size(UiKit::DESIGN_SIZE, PORTRAIT_DESIGN_SIZE);
    // It must see the pause begin and the phone close while paused.
    set_process_mode(eng::ProcessMode::Always);
    set_process(true);
    auto surface = std::make_unique<eng::Control>("TouchSurface");
    surface->fill_parent();
    surface->set_mouse_filter(eng::MouseFilter::Ignore);
    surface->set_draw_callback([this](eng::Control&, eng::Canvas& c) { paint(c); });
    surface_ = static_cast<eng::Control*>(add_child(std::move(surface)));
}

TouchControls::~TouchControls() = default;

void TouchControls::enter_tree() {
    eng::UiLayer::enter_tree();
    // The handler captures this object, so its id is kept for exit_tree to remove it; -1 stands
    // for none registered.
    handler_ = eng::Input::get().add_handler(
        TOUCH_INPUT_PRIORITY,
        [this](const eng::InputEvent& e) {
            // The flag is only ever set here, so a touch that is not ours keeps whatever state it
            // came with.
            if (on_touch(e)) e.handled = true;
        },
        this);
}

void TouchControls::exit_tree() {
    if (handler_ >= 0) eng::Input::get().remove_handler(handler_);
    handler_ = -1;
    eng::UiLayer::exit_tree();
}

bool TouchControls::blocked() const {
    if (!world || !world->player) return true;
    if (tree() && tree()->is_paused()) return true;
    return !world->ui_free();
}

bool TouchControls::shown() const {
    return !blocked() || (world && world->ui_phone_open());
}

// Releasing happens only on the change from free to blocked. Doing it on every blocked frame would
// keep releasing actions that other devices share.
void TouchControls::sync() {
    bool now = blocked();
    if (now && !was_blocked_) release_all();
    was_blocked_ = now;
    surface_->set_visible(shown());
}

void TouchControls::process(double delta) {
    clock_ += delta;
    sync();
}

// Clears who owns what but leaves down_ and taken_ alone. A finger that was on the stick therefore
// does nothing more until it lifts and lands again, and its remaining touches still stop at this
// layer.
void TouchControls::release_all() {
    eng::Input& in = eng::Input::get();
    for (std::string_view action : TOUCH_HOLDABLE)
        in.release(action);
    held_.clear();
    stick_.drop();
    look_idx_ = -1;
}

// ---- Fingers.

bool TouchControls::on_touch(const eng::InputEvent& e) {
    if (e.kind != eng::InputEvent::Kind::Touch) return false;
    int finger = e.finger;
    glm::vec2 at = to_logical(e.position);
    if (!e.pressed) {
        // Lifting is handled even while blocked, or the finger would stay in down_ and its next
        // press would be read as a drag. The erase count tells whether the press was taken, so the
        // lift goes the same way as the press did.
        down_.erase(finger);
        end_finger(finger);
        return taken_.erase(finger) > 0;
    }
    // The engine sends no separate move: a finger already down is dragging.
    if (down_.contains(finger)) {
        // The movement comes in window pixels and is divided by the scale: 10 pixels at scale 0.5
        // are 20 layer units.
        if (!blocked()) move_finger(finger, at, e.relative / scale());
        return taken_.contains(finger);
    }
    down_.insert(finger);
    // Decided once per finger; drags and the lift follow this answer even if the world becomes
    // blocked or free in between.
    bool take = blocked() ? on_blocked_press(at) : start_finger(finger, at);
    if (take) taken_.insert(finger);
    return take;
}

glm::vec2 TouchControls::stick_rest(glm::vec2 layer_size) {
    return {TouchStick::REST_FROM_BOTTOM_LEFT.x,
            layer_size.y - TouchStick::REST_FROM_BOTTOM_LEFT.y};
}

bool TouchControls::narrow() const {
    return design_size() == PORTRAIT_DESIGN_SIZE;
}

// Static, so it works out the layer's scale and logical size from the window alone, places the
// controls in logical units and multiplies back to pixels.
std::vector<eng::Rect2> TouchControls::footprint(glm::vec2 window) {
    glm::vec2 design = eng::UiLayer::upright(window) ? PORTRAIT_DESIGN_SIZE : UiKit::DESIGN_SIZE;
    float s = eng::UiLayer::fit_scale(window, design);
    glm::vec2 size = window / s;
    std::vector<eng::Rect2> out;
    for (const TouchButton& b : touch_buttons()) {
        glm::vec2 reach(b.reach());
        out.push_back({(b.centre(size) - reach) * s, 2.0f * reach * s});
    }
    // The waiting stick with its caption under it.
    glm::vec2 rest = stick_rest(size);
    const float r = TouchStick::STICK_R;
    // 110 + 28 + 26 * 0.6 = 153.6 below the centre, which makes the rectangle 220 wide and 263.6
    // high before scaling.
    const float below = r + TouchStick::CAPTION_BELOW + TouchStick::CAPTION_SIZE * 0.6f;
    out.push_back({(rest - glm::vec2(r)) * s, glm::vec2(2.0f * r, r + below) * s});
    return out;
}

glm::vec2 TouchControls::phone_toggle() const {
    // Upright the phone stands below the top row: the toggle keeps its place.
    const TouchButton* phone = touch_button("phone");
    if (narrow() && phone) return phone->centre(size());
    // Measured in the interface layer's units: a reach of 300 at interface scale 1.0 becomes 375
    // here when this layer's scale is 0.8. Without screens it is zero and the toggle sits near the
    // right edge.
    float reach = world && world->screens ? world->screens->phone_reach_from_right() : 0.0f;
    // The phone lives on the interface layer, whose units differ from this
    // layer's when the window stands upright: through window pixels.
    if (const eng::UiLayer* ui = world ? world->ui : nullptr; ui && ui->size().x > 0.0f)
        reach = reach * ui->scale() / scale();
    return phone_toggle_beside(size(), reach);
}

// Tests the same point that paint uses for the toggle, so the touch area follows the drawn button.
// Other presses return false and go on to the screens.
bool TouchControls::on_blocked_press(glm::vec2 at) {
    if (!world || !world->ui_phone_open()) return false;
    const TouchButton* phone = touch_button("phone");
    if (!phone || !phone->hit_around(at, phone_toggle())) return false;
    world->screens->close_named("phone");
    return true;
}

bool TouchControls::start_finger(int finger, glm::vec2 at) {
    // Buttons are tried before the zones, since they lie inside the area that would otherwise turn
    // the camera.
    if (const TouchButton* b = touch_button_at(at, size())) {
        held_[finger] = b;
        press_button(*b);
        return true;
    }
    // In a layer 1920 wide this is x below 864 and y below the top 200 units.
    if (at.x < size().x * STICK_ZONE_W && at.y > STICK_ZONE_TOP) {
        // A second thumb on the stick's side is nobody's.
        if (stick_.held()) return false;
        stick_.grab(finger, at);
        apply_stick();
        return true;
    }
    // One finger turns the camera at a time; a further one is not taken and passes to the
    // interface.
    if (look_idx_ >= 0) return false;
    look_idx_ = finger;
    return true;
}

void TouchControls::end_finger(int finger) {
    if (auto it = held_.find(finger); it != held_.end()) {
        const TouchButton* b = it->second;
        held_.erase(it);
        // Only Hold still has something to release here: Tap let go at the end of its frame,
        // though its button is drawn as held until the finger lifts.
        if (b->kind == TouchButton::Kind::Hold) {
            eng::Input::get().release(b->sends);
            eng::Input::get().inject_action_event(b->sends, false);
        }
    }
    if (stick_.finger() == finger) {
        stick_.drop();
        apply_stick();
    }
    if (look_idx_ == finger) look_idx_ = -1;
}

void TouchControls::move_finger(int finger, glm::vec2 at, glm::vec2 moved) {
    if (stick_.finger() == finger) {
        stick_.move(at);
        apply_stick();
    } else if (look_idx_ == finger && world->rig) {
        world->rig->camera().look_drag(moved);
    }
}

void TouchControls::press_button(const TouchButton& b) {
    eng::Input& in = eng::Input::get();
    switch (b.kind) {
        case TouchButton::Kind::Hold:
            in.press(b.sends);
            in.inject_action_event(b.sends, true);
            break;
        case TouchButton::Kind::Tap:
            in.press(b.sends);
            in.inject_action_event(b.sends, true);
            release_at_frame_end(b.sends);
            break;
        case TouchButton::Kind::Event:
            // It opens a screen: nothing may stay held behind it.
            in.inject_action_event(b.sends, true);
            // This also empties held_, so the later lift of this finger finds no button to end.
            release_all();
            break;
    }
}

// The press is handled like a key press in its frame and never left held.
void TouchControls::release_at_frame_end(std::string_view action) {
    // The closure owns a copy of the name because it may run after this call has returned. Without
    // a tree there is no frame end to wait for, and the release follows at once.
    auto release = [name = std::string(action)] {
        eng::Input::get().release(name);
        eng::Input::get().inject_action_event(name, false);
    };
    if (tree())
        tree()->call_deferred(release, this);
    else
        release();
}

void TouchControls::apply_stick() {
    // A push of (0.6, -0.8) gives the amounts 0, 0.6, 0.8, 0: right at 0.6 and forward at 0.8.
    glm::vec2 v = stick_.push();
    // Screen y grows downward: pushing up moves forward.
    std::array<float, 4> amounts{std::max(0.0f, -v.x), std::max(0.0f, v.x), std::max(0.0f, -v.y),
                                 std::max(0.0f, v.y)};
    eng::Input& in = eng::Input::get();
    for (size_t i = 0; i < TOUCH_MOVE.size(); ++i) {
        // All four are written each time, so swinging the stick from left to right also releases
        // left. A dropped stick has zero push and releases them all.
        if (amounts[i] > 0.0f)
            in.press(TOUCH_MOVE[i], amounts[i]);
        else
            in.release(TOUCH_MOVE[i]);
    }
    if (stick_.sprinting())
        in.press("sprint");
    else
        in.release("sprint");
}

// ---- Drawing.

void TouchControls::paint(eng::Canvas& canvas) const {
    std::shared_ptr<eng::Font> font = eng::FontFamily::shared().font(500);
    if (!world || !font) return;
    glm::vec2 window = size();
    if (world->ui_phone_open()) {
        if (const TouchButton* phone = touch_button("phone"))
            paint_touch_button(canvas, *phone, phone_toggle(), false, std::nullopt, *font,
                               narrow());
        return;
    }
    paint_touch_stick(canvas, stick_, stick_rest(window), *font);
    for (const TouchButton& b : touch_buttons()) {
        // Table entries are compared by address. Several fingers may hold the same button, so it
        // looks held until the last one lifts.
        bool held = std::any_of(held_.begin(), held_.end(),
                                [&b](const auto& entry) { return entry.second == &b; });
        std::optional<float> pulse;
        if (b.id == "interact" && world->focus)
            pulse = 0.5f + 0.5f * static_cast<float>(std::sin(clock_ * 1000.0 / TOUCH_PULSE_MS));
        paint_touch_button(canvas, b, b.centre(window), held, pulse, *font, narrow());
    }
}

}  // namespace game
