/*
 * Each toast is a child panel plus a record in toasts_ holding its text and the seconds left, and
 * the two lists must stay in step. push adds both and trims from the front, tick spends the time
 * and fades the card, and drop is the one place that removes both.
 */
#include "game/ui/toast_list.h"

#include <algorithm>

#include "game/ui/hud_style.h"
#include "game/ui/ui_kit.h"

namespace game {

namespace {
// The card's border and padding on both sides.
constexpr float TEXT_INSET = 24.0f;
}  // namespace

ToastList::ToastList() : eng::VBoxContainer("Toasts") {
    set_separation(8);
    set_mouse_filter(eng::MouseFilter::Ignore);
}

void ToastList::push(const std::string& text, float seconds) {
    auto* panel = add<eng::PanelContainer>();
    panel->set_mouse_filter(eng::MouseFilter::Ignore);
    panel->add_style_override("panel", UiKit::box(hud_style::TOAST_BG, UiKit::TURQ, 3, 16, 12));
    panel->set_h_size_flags(eng::size_flags::SHRINK_CENTER);
    eng::Label* l = UiKit::label(panel, text, 22, UiKit::CREAM, true, eng::HAlign::Center);
    l->set_custom_minimum_size({width_ - TEXT_INSET, 0.0f});
    // The fade is added to the time: 8 seconds are stored as 8.4. A negative time counts as zero,
    // so such a card starts fading at once.
    toasts_.push_back({panel, text, std::max(0.0, double(seconds)) + FADE});
    while (toasts_.size() > MAX)
        drop(0);
}

void ToastList::set_width(float w) {
    width_ = w;
    for (Toast& t : toasts_)
        if (auto* l = dynamic_cast<eng::Label*>(t.panel->child(0)))
            l->set_custom_minimum_size({width_ - TEXT_INSET, 0.0f});
}

void ToastList::tick(double delta) {
    for (Toast& t : toasts_) {
        t.left -= delta;
        // Full opacity lasts until 0.4 seconds are left; at 0.1 left it is 0.25.
        float a = float(std::clamp(t.left / FADE, 0.0, 1.0));
        t.panel->set_modulate({1.0f, 1.0f, 1.0f, a});
    }
    // A toast shown for longer than an older one may outlast it.
    for (size_t i = 0; i < toasts_.size();) {
        if (toasts_[i].left > 0.0) {
            ++i;
            continue;
        }
        // The index stays put, because the erase moves the next toast into this slot.
        drop(i);
    }
}

void ToastList::drop(size_t i) {
    remove_child(toasts_[i].panel);
    toasts_.erase(toasts_.begin() + long(i));
}

std::vector<std::string> ToastList::texts() const {
    std::vector<std::string> out;
    for (const Toast& t : toasts_)
        out.push_back(t.text);
    return out;
}

float ToastList::opacity(size_t i) const {
    return i < toasts_.size() ? toasts_[i].panel->modulate().a : 0.0f;
}

}  // namespace game
