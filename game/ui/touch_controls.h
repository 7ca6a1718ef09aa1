#pragma once
// TouchControls: the on-screen controls of touch devices, a layer of its
// own above the screens. A floating stick at the left moves (and, pushed
// far, sprints), round buttons at the right stand for the other keys, and a
// swipe anywhere else turns the camera. It never moves the courier itself:
// it presses and releases the same input actions the keyboard and the pad
// do, so the courier, the world and the screens cannot tell the difference.
//
// Touches reach it before the interface. While the world is not taking
// input (a screen open, the game paused) it lets them through to the
// screens and lets go of everything it held; only its phone button stays,
// to close an open phone.
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "engine/ui/rect.h"
#include "engine/ui/ui_layer.h"
#include "game/ui/touch_stick.h"

namespace eng {
class Canvas;
class Control;
struct InputEvent;
}  // namespace eng

namespace game {

class World;
struct TouchButton;

class TouchControls : public eng::UiLayer {
  public:
    static constexpr int Z = 12;
    // Touches in the top band at the left turn the camera instead: the
    // wallet and meters live there.
    static constexpr float STICK_ZONE_W = 0.45f;  // of the window's width
    static constexpr float STICK_ZONE_TOP = 200.0f;
    // Upright, the stick and the buttons still fit side by side and the
    // smallest button (radius 44) is 44 CSS pixels across on a 390-pixel
    // phone.
    static constexpr glm::vec2 PORTRAIT_DESIGN_SIZE{780.0f, 900.0f};

    TouchControls();
    ~TouchControls() override;

    // Set by World when it creates the layer.
    World* world = nullptr;

    // Lets go of the stick, the look finger and every held button, and
    // releases every action they may hold.
    void release_all();
    // No input for the world now: paused, no courier, or a screen open.
    bool blocked() const;
    // Lets go when the world stops taking input and shows what may be used;
    // every frame, and at once whenever the screen stack changes.
    void sync();

    const TouchStick& stick() const { return stick_; }
    int look_finger() const { return look_idx_; }
    // Finger index -> the button it holds down.
    const std::map<int, const TouchButton*>& held() const { return held_; }
    bool shown() const;
    // Where the phone's toggle is while the phone is open: left of it.
    glm::vec2 phone_toggle() const;
    // The layer fits its narrow design now (the window stands upright).
    bool narrow() const;
    // Where the controls are drawn in a window of that size (pixels), each
    // button with the reach of its touch and the waiting stick with its
    // caption: what the interface under them keeps clear of.
    static std::vector<eng::Rect2> footprint(glm::vec2 window);
    // Where the stick waits for a thumb in a layer of that logical size.
    static glm::vec2 stick_rest(glm::vec2 layer_size);

    void enter_tree() override;
    void exit_tree() override;
    void process(double delta) override;

  private:
    bool on_touch(const eng::InputEvent& e);
    bool on_blocked_press(glm::vec2 at);
    bool start_finger(int finger, glm::vec2 at);
    void end_finger(int finger);
    void move_finger(int finger, glm::vec2 at, glm::vec2 moved);
    void press_button(const TouchButton& b);
    void release_at_frame_end(std::string_view action);
    void apply_stick();
    void paint(eng::Canvas& canvas) const;

    eng::Control* surface_ = nullptr;
    TouchStick stick_;
    int look_idx_ = -1;
    std::map<int, const TouchButton*> held_;
    // Every finger on the glass, and those whose touches stop here rather
    // than going on to the interface below.
    std::set<int> down_, taken_;
    bool was_blocked_ = false;
    double clock_ = 0.0;  // seconds shown, for the pulse
    int handler_ = -1;
};

}  // namespace game
