/*
 * Runs a timed card: showing it fills both labels, restarts the countdown and plays a sound, and
 * each tick spends the time left until the card hides.
 */
#include "game/ui/hud_banner.h"

#include "game/audio/sfx.h"
#include "game/ui/ui_kit.h"

namespace game {

HudBanner::HudBanner() : eng::PanelContainer("Banner") {
    set_mouse_filter(eng::MouseFilter::Ignore);
    add_style_override("panel", UiKit::box(UiKit::SUN, UiKit::INK, 4, 22, 10));
    eng::VBoxContainer* col = UiKit::vbox(this, 2);
    col->set_mouse_filter(eng::MouseFilter::Ignore);
    title_ = UiKit::title(col, "", 28);
    UiKit::set_weight(title_, 800);
    text_ = UiKit::label(col, "", 20, UiKit::INK, true, eng::HAlign::Center);
    set_text_width(TEXT_WIDTH);
    set_visible(false);
}

void HudBanner::show(const std::string& title, const std::string& text) {
    title_->set_text(title);
    text_->set_text(text);
    left_ = SHOWN;
    set_visible(true);
    Sfx::get().play("notify", NOTIFY_VOLUME);
}

void HudBanner::set_text_width(float w) {
    text_->set_custom_minimum_size({w, 0.0f});
}

void HudBanner::tick(double delta) {
    // A banner already at rest returns here, so its visibility is touched just once per showing.
    if (left_ <= 0.0) return;
    left_ -= delta;
    if (left_ <= 0.0) {
        // The last step usually overshoots, say 0.010 - 0.016 = -0.006, so left() is put back to
        // exactly 0.
        left_ = 0.0;
        set_visible(false);
    }
}

}  // namespace game
