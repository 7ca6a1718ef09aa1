#pragma once
// The HUD's own colours and its small panel, shared by its areas.
#include "game/ui/ui_kit.h"

namespace game::hud_style {

inline constexpr eng::Color GOLD_TEXT = eng::rgb_hex(0xc98a00);
inline constexpr eng::Color WEATHER = eng::rgb_hex(0x9fdcff);
inline constexpr eng::Color BATTERY = eng::rgb_hex(0x3bd16a);
inline constexpr eng::Color STAMINA = eng::rgb_hex(0xf6c945);
inline constexpr eng::Color FULLNESS = eng::rgb_hex(0xef8f3a);
inline constexpr eng::Color PHONE = eng::rgb_hex(0x7ec3e8);
inline constexpr eng::Color HOT = eng::rgb_hex(0xef6a5b);
inline constexpr eng::Color COLD = eng::rgb_hex(0x7ec3e8);
inline constexpr eng::Color WET = eng::rgb_hex(0x2f7fc1);
inline constexpr eng::Color TOAST_BG{0.12f, 0.12f, 0.16f, 0.92f};

// A cream card with a thinner border than the kit's screens: the HUD sits
// over the game and should not shout.
inline eng::BoxStyle card() {
    return UiKit::box(UiKit::CREAM, UiKit::INK, 3, 18, 12);
}

// A row of a name and a bar beside it (the meters, the order cards).
struct BarRow {
    eng::HBoxContainer* row = nullptr;
    eng::ProgressBar* bar = nullptr;
};
inline BarRow bar_row(eng::Node* parent, const char* name, double value, eng::Color color,
                      float label_w, float bar_w, float bar_h, float text_size) {
    eng::HBoxContainer* row = UiKit::hbox(parent, 8);
    row->set_mouse_filter(eng::MouseFilter::Ignore);
    UiKit::label(row, name, text_size)->set_custom_minimum_size({label_w, 0.0f});
    eng::ProgressBar* bar = UiKit::bar(row, value, color, bar_w, bar_h);
    bar->set_v_size_flags(eng::size_flags::SHRINK_CENTER);
    return {row, bar};
}

}  // namespace game::hud_style
