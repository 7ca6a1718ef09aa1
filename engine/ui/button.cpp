/*
 * Turns pointer and ui_accept events into presses, and draws the face, icon and text to match.
 * Events go through press_start and press_end, which keep the hold flags and emit the signals. The
 * visible state is not stored but worked out from those flags, the toggle and the hover whenever a
 * face or text colour is asked for. A completed press emits button_down, button_up, toggled in
 * toggle mode, and then pressed.
 */
#include "engine/ui/button.h"

#include <algorithm>

namespace eng {

Button::Button(std::string text, std::string name)
    : Control(std::move(name)), text_(std::move(text)) {
    set_focus_mode(FocusMode::All);
}

void Button::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    queue_layout();
}

void Button::set_icon(std::shared_ptr<CanvasTexture> icon) {
    icon_ = std::move(icon);
    queue_layout();
}

// Disabling drops a press in progress without a signal: the later release finds held_ false, and
// press_end returns at once.
void Button::set_disabled(bool d) {
    disabled_ = d;
    if (d) {
        held_ = key_held_ = false;
    }
}

// Disabled wins over everything else. A pointer press looks pressed only while the pointer is
// inside, whereas a key press does so wherever the pointer is. A toggle that is on looks pressed
// without being held.
Button::State Button::state() const {
    if (disabled_) return State::Disabled;
    bool down = (held_ && (inside_ || key_held_)) || (toggle_mode_ && toggled_);
    bool hover = is_hovered();
    if (down) return hover ? State::HoverPressed : State::Pressed;
    return hover ? State::Hover : State::Normal;
}

// A theme without a "pressed" or "hover" face falls back to "normal". The disabled state has no
// such fallback, and the result can be null, which draw allows for.
const BoxStyle* Button::face() const {
    switch (state()) {
        case State::Disabled:
            return get_style("disabled");
        case State::Pressed:
        case State::HoverPressed:
            if (auto* s = get_style("pressed")) return s;
            break;
        case State::Hover:
            if (auto* s = get_style("hover")) return s;
            break;
        case State::Normal:
            break;
    }
    return get_style("normal");
}

Color Button::text_color() const {
    Color base = get_color("font_color", COLOR_BLACK);
    switch (state()) {
        case State::Disabled:
            return get_color("font_disabled_color", base);
        case State::Pressed:
            return get_color("font_pressed_color", base);
        case State::HoverPressed:
            // Falls back in two steps, to the pressed colour and then to the plain font colour.
            return get_color("font_hover_pressed_color", get_color("font_pressed_color", base));
        case State::Hover:
            return get_color("font_hover_color", base);
        case State::Normal:
            return has_focus() ? get_color("font_focus_color", base) : base;
    }
    return base;
}

glm::vec2 Button::text_size() const {
    auto font = get_font();
    if (!font || text_.empty()) return glm::vec2(0.0f);
    float size = get_font_size();
    return {font->measure(text_, size), font->line_height(size)};
}

// Text 41.3 by 18 with a 16 by 16 icon, a separation of 8, no outline and margins of 20 by 8 gives
// 85.3 by 26, rounded up to 86 by 26 so the text is not cut short.
glm::vec2 Button::content_minimum_size() const {
    glm::vec2 m = text_size();
    if (icon_) {
        glm::vec2 is(icon_->size());
        m.x += is.x + (text_.empty() ? 0.0f : get_constant("icon_separation", 8.0f));
        m.y = std::max(m.y, is.y);
    }
    m.x += get_constant("outline_size", 0.0f);
    // The largest face margins, so the button does not jump between states.
    glm::vec2 pad(0.0f);
    for (const char* s : {"normal", "hover", "pressed", "disabled"})
        if (const BoxStyle* st = get_style(s)) pad = glm::max(pad, st->minimum_size());
    return glm::ceil(m + pad);
}

// The lead is room kept free before the icon and text. It counts as part of the block, so centring
// and right alignment move all three together. In a content width of 100 with no lead, an icon of
// 16, a separation of 8 and text of 40 make a block of 64, which starts at 18 when centred, with
// the text at 42.
void Button::draw_content(Canvas& canvas, const Rect2& content, float lead) {
    auto font = get_font();
    glm::vec2 ts = text_size();
    float icon_w = 0.0f;
    glm::vec2 is = icon_ ? glm::vec2(icon_->size()) : glm::vec2(0.0f);
    if (icon_) icon_w = is.x + (text_.empty() ? 0.0f : get_constant("icon_separation", 8.0f));
    float block = lead + icon_w + ts.x;
    float x = content.pos.x;
    if (align_ == HAlign::Center) x = content.pos.x + std::floor((content.size.x - block) * 0.5f);
    if (align_ == HAlign::Right) x = content.end().x - block;
    x += lead;
    if (icon_) {
        float y = content.pos.y + std::floor((content.size.y - is.y) * 0.5f);
        canvas.draw_texture(icon_, Rect2({x, y}, is));
        x += icon_w;
    }
    if (!font || text_.empty()) return;
    float size = get_font_size();
    float y = content.pos.y + std::floor((content.size.y - ts.y) * 0.5f);
    TextStyle st;
    st.color = text_color();
    st.outline = get_constant("outline_size", 0.0f);
    st.outline_color = get_color("font_outline_color", COLOR_BLACK);
    // The y above is the top of the line; adding the ascent moves it to the baseline.
    canvas.draw_text(*font, {x, y + font->ascent(size)}, text_, size, st);
}

void Button::draw(Canvas& canvas) {
    Rect2 r({0, 0}, size());
    const BoxStyle* f = face();
    if (f) f->draw(canvas, r);
    draw_content(canvas, f ? f->content_rect(r) : r, 0.0f);
}

void Button::press_start() {
    held_ = true;
    button_down.emit();
}

// The flags are cleared before any signal, so a handler that asks is_held sees the press as over.
// disabled_ is read after button_up because a handler of that signal may have disabled the button.
// The toggle flips before toggled and pressed are emitted, so both see the new value.
void Button::press_end(bool activate) {
    if (!held_) return;
    held_ = false;
    key_held_ = false;
    button_up.emit();
    if (!activate || disabled_) return;
    if (toggle_mode_) {
        toggled_ = !toggled_;
        toggled.emit(toggled_);
    }
    pressed.emit();
}

void Button::hover_changed(bool hovered) {
    if (hovered && focus_on_hover_ && !disabled_) grab_focus();
}

void Button::gui_event(const UiEvent& e) {
    using T = UiEvent::Type;
    bool in = Rect2({0, 0}, size()).contains(e.position);
    switch (e.type) {
        case T::PointerDown:
            if (disabled_ || e.button != 1) return;
            inside_ = true;
            press_start();
            e.accept();
            break;
        case T::PointerMove:
            // Leaving the button lifts the pressed look without ending the press; coming back
            // restores it.
            if (held_ && !key_held_) inside_ = in;
            break;
        case T::PointerUp:
            // A press begun by key is not ended by a pointer release.
            if (e.button != 1 || key_held_) return;
            // Letting go outside ends the press but does not activate the button.
            press_end(in);
            e.accept();
            break;
        case T::Cancel:
            if (!key_held_) press_end(false);
            break;
        case T::Button:
            if (disabled_) return;
            // Repeats from a key held down must not start the press again.
            if (e.is_action("ui_accept") && !e.echo) {
                key_held_ = true;
                press_start();
                e.accept();
            } else if (key_held_ && e.is_action("ui_accept", true)) {
                // Needs a key press begun on this button, so letting go of a key pressed elsewhere
                // does nothing here.
                press_end(true);
                e.accept();
            }
            break;
        case T::Wheel:
            break;
    }
}

}  // namespace eng
