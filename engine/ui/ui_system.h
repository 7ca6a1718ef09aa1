#pragma once
// The interface as a whole: finds the layers, lays them out, routes input
// to their controls, keeps the focus, hover and tooltip, and draws every
// layer after the 3D pass. Add one to the tree's root (it lives for the
// run and keeps working while the tree is paused); controls find it as a
// service.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/control.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_layer.h"

namespace eng {

class Button;
class CanvasRenderer;

class UiSystem : public Node {
  public:
    // Input handlers run from the highest priority down; the game's own
    // handlers use priorities below this, so the interface sees every event
    // first and the game gets what no control took.
    static constexpr int INPUT_PRIORITY = 100;
    // Seconds the pointer rests on a control before its tooltip shows.
    static constexpr double TOOLTIP_DELAY = 0.5;

    UiSystem();
    ~UiSystem() override;

    // Binds the navigation actions the interface listens to, unless the
    // game bound them already: ui_up/down/left/right (arrows, pad D-pad and
    // left stick), ui_accept (Enter, keypad Enter, Space, pad A),
    // ui_focus_next (Tab) and ui_focus_prev (Shift+Tab is not bindable, so
    // the pad's left shoulder).
    static void bind_default_actions();

    // The window's drawable size; layers follow it. draw() sets it too.
    void set_viewport_size(glm::vec2 size);
    glm::vec2 viewport_size() const { return viewport_; }
    Signal<glm::vec2> viewport_resized;

    void set_default_theme(std::shared_ptr<Theme> t) { theme_ = std::move(t); }
    const std::shared_ptr<Theme>& default_theme() const { return theme_; }

    // Layers of this tree in drawing order.
    std::vector<UiLayer*> layers() const;
    // Lays out every layer that changed.
    void update_layout();

    // Routes one event; true when a control took it (the game should not
    // act on it). The input handler calls this; tests may too.
    bool handle(const InputEvent& e);
    // The topmost control that takes the pointer at a window point.
    Control* control_at(glm::vec2 window_point) const;

    Control* focus_owner() const;
    void set_focus(Control* c);
    Control* hovered() const;
    // Moves the focus as the arrow keys would ("ui_down", ...).
    bool move_focus(Side side);
    bool focus_next(bool backwards = false);

    // The visible button that shows this text (as its own text or in a label
    // inside it), topmost layer first; nullptr when none does. For the
    // browser tests, which tap where a player would.
    Button* find_button(std::string_view text) const;
    // Every text the visible labels and buttons show now, top layer first.
    std::vector<std::string> visible_texts() const;
    // The height the smallest of those texts is drawn at (its font size on
    // the window), in drawable pixels; 0 with no text.
    float smallest_text() const;
    // A control's box in window (drawable) pixels.
    static Rect2 window_rect(const Control& c);

    // Builds this frame's triangles (no GL).
    void build(DrawList& out);
    // Draws every layer into the bound framebuffer over what is there.
    void draw(glm::ivec2 viewport);

    // A control leaving the tree or hiding: drop every reference to it.
    void forget(Control* c);

    void enter_tree() override;
    void exit_tree() override;
    void process(double delta) override;

  private:
    struct Ref {
        Control* ptr = nullptr;
        std::weak_ptr<void> life;
        Control* get() const { return life.expired() ? nullptr : ptr; }
        void set(Control* c) {
            ptr = c;
            life = c ? c->life_token() : std::weak_ptr<void>();
        }
    };

    struct Hit {
        Control* control = nullptr;
        UiLayer* layer = nullptr;
    };
    Hit hit_test(glm::vec2 window_point) const;
    bool route_pointer(const InputEvent& e);
    bool route_button(const InputEvent& e, bool pressed);
    bool pointer_event(UiEvent::Type type, int pointer, bool touch, int button,
                       glm::vec2 window_pos, glm::vec2 relative, const InputEvent& src);
    UiEvent local_event(const UiEvent& base, Control* c) const;
    bool deliver_chain(Control* from, const UiEvent& base, Control** target, bool wheel);
    void set_hover(Control* c);
    std::vector<Control*> focus_candidates(const Control* from) const;
    void draw_control(class Canvas& canvas, Control* c, const Transform2& parent, Color parent_mod,
                      const Rect2* clip);
    void draw_kept(class Canvas& canvas, Control* c, const Transform2& parent, Color parent_mod,
                   const Rect2* clip);
    void draw_tooltip(DrawList& out);

    glm::vec2 viewport_{0.0f};
    std::shared_ptr<Theme> theme_;
    Ref focus_, hover_;
    std::map<int, Ref> captures_;        // pointer id -> control holding the press
    std::map<int, glm::vec2> press_at_;  // pointer id -> layer point of its press
    std::map<int, bool> fingers_down_;   // finger index -> held
    std::map<int, int> axis_latch_;      // pad axis -> -1, 0 or +1
    glm::vec2 last_pointer_{0.0f};
    double hover_time_ = 0.0;
    int handler_ = 0;
    DrawList frame_;
    struct LiveDraw {
        Control* control;
        Transform2 parent;
        Color modulate;
        bool clipped;
        Rect2 clip;
    };
    DrawList recording_;  // a kept control's drawing, this frame
    bool recording_on_ = false;
    std::vector<LiveDraw> live_;  // left out of it, drawn over it
    std::unique_ptr<CanvasRenderer> renderer_;
};

}  // namespace eng
