#pragma once
// A vertically scrolling view of its first child, which gets the view's
// width (less the bar) and at least its own minimum height. The bar at the
// right ("VScrollBar" styles "scroll" for the track, whose left and right
// margins give its thickness, and "grabber", "grabber_highlight",
// "grabber_pressed") shows when the content is taller than the view.
// Scrolls with the wheel (also over buttons inside), by dragging the
// grabber or clicking the track, by dragging the content (a finger drag
// that starts on a button takes over from it), and keeps the focused
// control in view.
#include "engine/ui/control.h"

namespace eng {

class ScrollContainer : public Control {
  public:
    // Travel past which a touch drag over a child becomes a scroll.
    static constexpr float DRAG_START = 10.0f;

    explicit ScrollContainer(std::string name = {});

    float scroll() const { return scroll_; }
    // Clamped to 0..max_scroll().
    void set_scroll(float offset);
    float max_scroll() const;
    bool bar_visible() const;
    float bar_width() const;
    float frame_width() const override { return bar_width(); }
    // Pixels per wheel step.
    void set_wheel_step(float px) { wheel_step_ = px; }
    // Scrolls as little as needed to show c (a descendant) whole.
    void ensure_visible(const Control* c);

    std::vector<std::string_view> theme_types() const override;
    glm::vec2 content_minimum_size() const override;
    void lay_out_children() override;
    void draw(Canvas& canvas) override;
    void descendant_focused(Control* c) override;
    bool intercept_drag(const UiEvent& e) override;

  protected:
    void gui_event(const UiEvent& e) override;

  private:
    Control* content() const;
    float content_height() const;
    Rect2 track_rect() const;
    Rect2 grabber_rect() const;

    float scroll_ = 0.0f;
    float wheel_step_ = 60.0f;
    bool dragging_content_ = false;
    bool dragging_grabber_ = false;
    float grab_offset_ = 0.0f;
};

}  // namespace eng
