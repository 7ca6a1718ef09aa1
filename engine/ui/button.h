#pragma once
// A push button (or, in toggle mode, a switch). Faces per state from the
// theme: "normal", "hover", "pressed", "disabled" and "focus" (the ring
// drawn over a focused button); text colours "font_color",
// "font_hover_color", "font_pressed_color", "font_hover_pressed_color",
// "font_focus_color" and "font_disabled_color". Acts on release, by
// pointer, touch or the ui_accept action while focused.
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace eng {

class Button : public Control {
  public:
    enum class State { Normal, Hover, Pressed, HoverPressed, Disabled };

    explicit Button(std::string text = {}, std::string name = {});

    void set_text(std::string text);
    const std::string& text() const { return text_; }
    // A picture before the text, "icon_separation" apart.
    void set_icon(std::shared_ptr<CanvasTexture> icon);
    void set_text_align(HAlign a) { align_ = a; }
    void set_disabled(bool d);
    bool is_disabled() const { return disabled_; }
    void set_toggle_mode(bool on) { toggle_mode_ = on; }
    // The switched-on state in toggle mode (no signal when set from code).
    void set_toggled(bool on) { toggled_ = on; }
    bool is_toggled() const { return toggled_; }
    // Whether a press is being held on the button right now.
    bool is_held() const { return held_; }
    // The pointer entering the button gives it the focus.
    void set_focus_on_hover(bool on) { focus_on_hover_ = on; }

    Signal<> button_down;
    Signal<> button_up;
    Signal<> pressed;
    Signal<bool> toggled;

    State state() const;
    // The face of the current state.
    const BoxStyle* face() const;
    Color text_color() const;

    std::vector<std::string_view> theme_types() const override { return {"Button"}; }
    glm::vec2 content_minimum_size() const override;
    void draw(Canvas& canvas) override;

  protected:
    void gui_event(const UiEvent& e) override;
    void hover_changed(bool hovered) override;
    // Where the text and icon go; check boxes put their box there too.
    void draw_content(Canvas& canvas, const Rect2& content, float lead);
    glm::vec2 text_size() const;

  private:
    void press_start();
    void press_end(bool activate);

    std::string text_;
    std::shared_ptr<CanvasTexture> icon_;
    HAlign align_ = HAlign::Center;
    bool disabled_ = false;
    bool toggle_mode_ = false;
    bool toggled_ = false;
    bool held_ = false;
    bool inside_ = false;
    bool key_held_ = false;
    bool focus_on_hover_ = false;
};

}  // namespace eng
