/*
 * Builds a title-menu button from labels and icons laid over a styled face, and animates it as it
 * is focused, held and released. The constructor settles the height from the subtitle and connects
 * the signals. Focus changes and presses both end in one animation routine, which drives the
 * button's scale and the chevron's nudge through a single tween.
 */
#include "game/ui/menu_button.h"

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/ui/box_container.h"
#include "engine/ui/font.h"
#include "game/ui/ui_kit.h"

namespace game {

using eng::BoxStyle;
using eng::Color;

namespace {

constexpr Color SUBTITLE_INK{0.18f, 0.16f, 0.2f, 0.78f};
constexpr Color HARD_SHADOW{0.12f, 0.1f, 0.14f, 0.92f};
constexpr float SUBTITLE_SIZE = 21.0f;
constexpr int SUBTITLE_WEIGHT = 500;
// The text column's width: the face less its margins (18 + 20), the icon
// (60), the chevron (26) and the row's two gaps (18 each).
constexpr float SUBTITLE_ROOM = MenuButton::WIDTH - 38.0f - 60.0f - 26.0f - 36.0f;

// The shadow has no blur, only a drop. The pressed style cuts the drop from 8 to 3, which makes
// the face look pushed down.
BoxStyle face_style(Color face, float shadow_drop) {
    BoxStyle s = BoxStyle::flat(face, UiKit::INK, 5, 26, 0);
    s.with_shadow(HARD_SHADOW, 0.0f, {0.0f, shadow_drop});
    return s;
}

// Light faces get a sun-yellow symbol; the rest a lighter shade of their own.
Color glyph_for(Color face) {
    return eng::luminance(face) < 0.8f ? eng::lightened(face, 0.25f) : UiKit::SUN;
}

}  // namespace

bool MenuButton::subtitle_fits(const std::string& text) {
    std::shared_ptr<eng::Font> font = UiKit::font(SUBTITLE_WEIGHT);
    // Without a font nothing can be measured and the text counts as fitting. The room comes to 480
    // - 38 - 60 - 26 - 36 = 320 px.
    return !font || font->measure(text, SUBTITLE_SIZE) <= SUBTITLE_ROOM;
}

MenuButton::MenuButton(const std::string& title, const std::string& subtitle,
                       const std::string& icon, Color face, std::function<void()> action)
    : eng::Button({}, title), face_(face) {
    set_theme(UiKit::theme());
    set_focus_on_hover(true);
    set_custom_minimum_size({WIDTH, subtitle.empty() ? HEIGHT : HEIGHT_WITH_SUBTITLE});
    style(face);

    auto* row = UiKit::hbox(this, 18);
    row->fill_parent();
    row->set_offsets(18, 0, -20, 0);
    // The row covers the whole face, so it and the text column must let the pointer through to the
    // button.
    row->set_mouse_filter(eng::MouseFilter::Ignore);

    icon_ = row->add<MenuIcon>(icon, glyph_for(face));
    icon_->set_custom_minimum_size({60, 60});
    icon_->set_v_size_flags(eng::size_flags::SHRINK_CENTER);

    // The two lines sit 4 px closer than touching.
    auto* text = UiKit::vbox(row, -4);
    text->set_mouse_filter(eng::MouseFilter::Ignore);
    text->set_h_size_flags(eng::size_flags::EXPAND_FILL);
    text->set_v_size_flags(eng::size_flags::SHRINK_CENTER);
    title_ = UiKit::label(text, title, 40);
    UiKit::set_weight(title_, 800);
    if (!subtitle.empty()) {
        subtitle_ = UiKit::label(text, subtitle, SUBTITLE_SIZE, SUBTITLE_INK);
        UiKit::set_weight(subtitle_, SUBTITLE_WEIGHT);
        // A line too long for the face (a long district's name) wraps rather
        // than losing its end to an ellipsis.
        std::shared_ptr<eng::Font> font = UiKit::font(SUBTITLE_WEIGHT);
        if (font && !subtitle_fits(subtitle)) {
            subtitle_->set_wrap(true);
            subtitle_->set_custom_minimum_size({SUBTITLE_ROOM, 0.0f});
            // Makes room for one more line, rounded up to whole pixels: a line height of 25.2
            // would give 104 + 26 = 130.
            set_custom_minimum_size(
                {WIDTH, HEIGHT_WITH_SUBTITLE + std::ceil(font->line_height(SUBTITLE_SIZE))});
        } else {
            subtitle_->set_ellipsis(true);
        }
    }

    chevron_ = row->add<MenuIcon>("chev", UiKit::INK);
    chevron_->set_custom_minimum_size({26, 40});
    chevron_->set_v_size_flags(eng::size_flags::SHRINK_CENTER);

    // Passing the chevron's present nudge as its target keeps it still, so only the scale moves.
    button_down.connect(*this, [this] { animate(HELD_SCALE, chevron_->nudge(), 0.06, false); });
    // Release goes back to the focused size, not to 1; losing the focus is what brings the button
    // down to 1.
    button_up.connect(*this, [this] { animate(FOCUS_SCALE, chevron_->nudge(), 0.1, false); });
    // Pivoting on the middle of the left edge keeps that edge in place: at 1.05 the 480 px face
    // gains its 24 px on the right. The pivot depends on the height, so it is set again on every
    // resize.
    resized.connect(*this, [this] { set_pivot({0.0f, size().y * 0.5f}); });
    // The lambda owns the action, and an empty one is allowed: the button then only clicks.
    pressed.connect(*this, [fn = std::move(action)] {
        UiKit::click();
        if (fn) fn();
    });
}

void MenuButton::style(Color face) {
    add_style_override("normal", face_style(face, 8));
    add_style_override("hover", face_style(eng::lightened(face, 0.12f), 8));
    add_style_override("pressed", face_style(eng::darkened(face, 0.1f), 3));
    // The focus ring has a clear middle and is pushed out 6 px, so the face shows through and the
    // ring stands around it.
    BoxStyle ring = BoxStyle::flat(eng::COLOR_CLEAR, UiKit::WHITE, 4, 26, 0);
    ring.expand_margin = eng::Sides::all(6);
    add_style_override("focus", ring);
}

void MenuButton::focus_changed(bool focused) {
    animate(focused ? FOCUS_SCALE : 1.0f, focused ? CHEVRON_NUDGE : 0.0f, 0.22, true);
}

void MenuButton::animate(float to, float nudge, double seconds, bool overshoot) {
    // Outside the scene tree there is nothing to run a tween, so the end values are set at once.
    if (!tree()) {
        set_scale(glm::vec2(to));
        chevron_->set_nudge(nudge);
        return;
    }
    // The old tween must stop first, or two would write the same scale and nudge. The new one
    // starts from the current values, so an interrupted move goes on without a jump.
    if (tween_) tween_->kill();
    tween_ = tree()->create_tween(this);
    float from = scale().x, nudge_from = chevron_->nudge();
    eng::Trans trans = overshoot ? eng::Trans::Back : eng::Trans::Quad;
    tween_->tween_method(
        [this, from, to](double k) { set_scale(glm::vec2(from + (to - from) * float(k))); }, 0.0,
        1.0, seconds, trans, eng::EaseDir::Out);
    // Runs beside the scale step instead of after it.
    tween_->parallel().tween_method(
        [this, nudge_from, nudge](double k) {
            chevron_->set_nudge(nudge_from + (nudge - nudge_from) * float(k));
        },
        0.0, 1.0, seconds, trans, eng::EaseDir::Out);
}

}  // namespace game
