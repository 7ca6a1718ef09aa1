/*
 * Builds the logo once in the constructor as a small tree of child controls at fixed coordinates
 * inside the group. After that nothing here runs per frame: the bag animates itself, and one
 * resize handler keeps the ribbon turning about its centre. The texts share logo_text(), except
 * the ribbon's, which its panel lays out.
 */
#include "game/ui/title_logo.h"

#include <glm/trigonometric.hpp>

#include "game/ui/ui_kit.h"

namespace game {

using eng::Color;

namespace {

constexpr Color TEXT_SHADOW{0.12f, 0.1f, 0.14f, 0.95f};
constexpr const char* LINE1 = "ПЛАМБИК";
constexpr const char* LINE2 = "РОВЕЛЬ";

// A text of the logo: outlined in ink, with a drop shadow as wide as the
// outline when `shadow` is above zero.
eng::Label* logo_text(eng::Control* parent, const char* text, glm::vec2 at, float size, int weight,
                      Color color, float outline, float shadow) {
    eng::Label* l = UiKit::label(parent, text, size, color);
    UiKit::set_weight(l, weight);
    l->set_outline(outline, UiKit::INK);
    if (shadow > 0.0f) l->set_shadow(TEXT_SHADOW, {0.0f, shadow});
    l->set_position(at);
    return l;
}

}  // namespace

TitleLogo::TitleLogo() : eng::Control("Logo") {
    set_mouse_filter(eng::MouseFilter::Ignore);
    set_custom_minimum_size(SIZE);
    set_size(SIZE);
    set_pivot(PIVOT);

    line1_ = logo_text(this, LINE1, {14, 0}, 104, 900, LIGHT_TEXT, 26, 9);
    line2_ = logo_text(this, LINE2, {0, 86}, 164, 900, UiKit::SUN, 30, 12);

    bag_ = add<TitleBag>();
    glm::vec2 bag_size(150, 170);
    bag_->set_custom_minimum_size(bag_size);
    // The bag stands 34 px past the measured end of the second line. The weight 900 and size 164
    // repeat those given to line2_ and must change with them, or the bag moves into the word or
    // away from it.
    bag_->set_position({UiKit::font(900)->measure(LINE2, 164) + 34.0f, 70.0f});
    bag_->set_size(bag_size);
    bag_->set_pivot(bag_size * 0.5f);
    bag_->set_rotation(glm::radians(8.0f));

    ribbon_ = add<eng::PanelContainer>("Ribbon");
    ribbon_->set_mouse_filter(eng::MouseFilter::Ignore);
    eng::BoxStyle face = eng::BoxStyle::flat(UiKit::CORAL, UiKit::INK, 5, 16, 6);
    face.content_margin.left = face.content_margin.right = 22;
    face.with_shadow(eng::with_alpha(UiKit::DEEP, 0.9f), 0.0f, {0.0f, 6.0f});
    ribbon_->add_style_override("panel", face);
    eng::Label* ribbon_text = UiKit::label(ribbon_, "СИМУЛЯТОР КУРЬЕРА", 32, UiKit::WHITE);
    UiKit::set_weight(ribbon_text, 800);
    ribbon_text->set_glyph_spacing(3);
    ribbon_text->set_outline(8, UiKit::INK);
    ribbon_->set_position({30, 276});
    ribbon_->set_rotation(glm::radians(-2.0f));
    // The ribbon gets its size from its text during layout, so its centre is not known yet and the
    // pivot is set on each resize.
    ribbon_->resized.connect(*ribbon_, [r = ribbon_] { r->set_pivot(r->size() * 0.5f); });

    logo_text(this, "четыре района большого города — на велике, самокате и мопеде", {40, 342}, 23,
              600, LIGHT_TEXT, 8, 0);
}

}  // namespace game
