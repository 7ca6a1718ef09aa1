#pragma once
// UiKit: the one look of every screen. A fixed palette, the Rubik font by
// weight, one shared theme, and factories that make ready-styled labels,
// buttons, panels, boxes and bars. The look is flat and toy-like: cream
// panels with thick ink borders, big radii and a soft drop shadow,
// sun-yellow buttons, turquoise accents. Everything here is static; the
// fonts and the theme are built once and shared for the whole run.
//
// Factories take the parent first and return the new child, already added.
#include <functional>
#include <memory>
#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/box_style.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_layer.h"

namespace game {

class UiKit {
  public:
    // ---- Palette.
    static constexpr eng::Color INK = eng::rgb_hex(0x2f2a33);
    static constexpr eng::Color TURQ = eng::rgb_hex(0x22b8b0);
    static constexpr eng::Color TURQ_D = eng::rgb_hex(0x137a75);
    static constexpr eng::Color CREAM = eng::rgb_hex(0xfbf3e2);
    static constexpr eng::Color CORAL = eng::rgb_hex(0xef6a5b);
    static constexpr eng::Color SUN = eng::rgb_hex(0xf6c945);
    static constexpr eng::Color MINT = eng::rgb_hex(0x8fd3b0);
    static constexpr eng::Color WHITE = eng::rgb_hex(0xffffff);
    // Money, buttons that go ahead (accept, buy, next day), things done, and
    // the quiet grey of secondary lines.
    static constexpr eng::Color GOLD = eng::rgb_hex(0xc98a00);
    static constexpr eng::Color GO = eng::rgb_hex(0x3bd16a);
    static constexpr eng::Color DONE = eng::rgb_hex(0x17807b);
    static constexpr eng::Color GREY = eng::rgb_hex(0x8f8a80);
    // The clear colour behind the interface until a 3D view covers it.
    static constexpr eng::Color SKY = eng::rgb_hex(0x7ec3e8);

    // ---- Further fixed colours of the widgets.
    static constexpr eng::Color BUTTON_HOVER = eng::rgb_hex(0xffd95e);
    static constexpr eng::Color BUTTON_PRESSED = eng::rgb_hex(0xe0ac1e);
    static constexpr eng::Color DISABLED_FACE = eng::rgb_hex(0xd9d4c8);
    static constexpr eng::Color DISABLED_INK = eng::rgb_hex(0x8f8a80);
    static constexpr eng::Color SLIDER_TRACK = eng::rgb_hex(0xd9cdb5);
    // Progress-bar background; also the face of quiet buttons ("Отмена").
    static constexpr eng::Color PAPER = eng::rgb_hex(0xe8dcc4);
    static constexpr eng::Color TOOLTIP_BG{0.12f, 0.12f, 0.16f, 0.95f};
    static constexpr eng::Color DIM{0.08f, 0.1f, 0.16f, 1.0f};  // alpha from the caller
    static constexpr eng::Color SHADOW{0.0f, 0.0f, 0.0f, 0.22f};
    // Hard shadows and text shadows of the drawn emblems.
    static constexpr eng::Color DEEP{0.12f, 0.1f, 0.14f, 1.0f};

    // Every game layer is laid out at this size and scaled to the window
    // (see docs/game_ui.md).
    static constexpr glm::vec2 DESIGN_SIZE{1600.0f, 900.0f};
    // A window taller than wide fits this instead: at 540 units across the
    // kit's smallest text (18) is 12 CSS pixels on a 360-pixel phone.
    static constexpr glm::vec2 PORTRAIT_DESIGN_SIZE{540.0f, 900.0f};

    // Button height of the kit.
    static constexpr float BUTTON_H = 58.0f;

    // ---- Fonts, styles, theme.
    // The Rubik face at that weight, built on first request and kept.
    static std::shared_ptr<eng::Font> font(int weight = 500);
    // Flat box with the kit's soft shadow (black 0.22, size 6, 4 px down).
    static eng::BoxStyle box(eng::Color bg, eng::Color border = INK, float bw = 4,
                             float radius = 22, float pad = 14);
    // The shared theme, built on the first call.
    static const std::shared_ptr<eng::Theme>& theme();

    // Sets a control's text in the kit font of that weight.
    static void set_weight(eng::Control* c, int weight);

    // ---- Placement.
    static void place(eng::Control* c, eng::LayoutPreset preset, glm::vec2 offset = {0, 0});
    static void full(eng::Control* c);
    // A new interface layer under parent: design size, shared theme.
    static eng::UiLayer* layer(eng::Node* parent, int z, std::string name = {});
    // The interface's layers fit their narrow design now (the window stands
    // upright): screens built now stack what stands side by side on a wide
    // one. Known before a screen joins its layer.
    static bool narrow();

    // ---- Widgets.
    static eng::Label* label(eng::Node* parent, std::string text, float size = 24,
                             eng::Color color = INK, bool wrap = false,
                             eng::HAlign align = eng::HAlign::Left);
    // Centred, never wrapping.
    static eng::Label* title(eng::Node* parent, std::string text, float size = 44,
                             eng::Color color = INK);
    // White text with an 8 px ink outline, readable over the 3D view.
    static eng::Label* hud_label(eng::Node* parent, std::string text, float size = 26,
                                 eng::Color color = WHITE);
    // Plays "ui" before it calls on_press.
    static eng::Button* button(eng::Node* parent, std::string text, std::function<void()> on_press,
                               float min_w = 260, eng::Color color = SUN);
    // Gives a kit button another face colour (SUN brings back the theme's).
    static void paint_button(eng::Button* b, eng::Color color);
    static eng::PanelContainer* panel(eng::Node* parent, glm::vec2 min_size = {600, 400},
                                      eng::Color bg = CREAM);
    // A full-size dimming rectangle that takes the pointer.
    static eng::ColorRect* dim(eng::Node* parent, float alpha = 0.5f);
    // A full-size centring holder that lets the pointer through.
    static eng::CenterContainer* center(eng::Node* parent);
    static eng::VBoxContainer* vbox(eng::Node* parent, float sep = 12);
    static eng::HBoxContainer* hbox(eng::Node* parent, float sep = 12);
    static eng::ProgressBar* bar(eng::Node* parent, double value, eng::Color color, float w = 180,
                                 float h = 18);

    // The interface click every kit button makes.
    static void click();
};

}  // namespace game
