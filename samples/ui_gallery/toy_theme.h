#pragma once
// The gallery's look: the game's flat, toy-like palette and a theme built
// from it (cream panels with thick ink borders, big radii, soft shadows,
// sun-yellow buttons), with its check-box and knob pictures drawn pixel by
// pixel.
#include <memory>

#include "engine/ui/control.h"
#include "engine/ui/theme.h"

namespace gallery {

constexpr eng::Color INK = eng::rgb_hex(0x2f2a33);
constexpr eng::Color TURQ = eng::rgb_hex(0x22b8b0);
constexpr eng::Color TURQ_D = eng::rgb_hex(0x137a75);
constexpr eng::Color CREAM = eng::rgb_hex(0xfbf3e2);
constexpr eng::Color CORAL = eng::rgb_hex(0xef6a5b);
constexpr eng::Color SUN = eng::rgb_hex(0xf6c945);
constexpr eng::Color MINT = eng::rgb_hex(0x8fd3b0);
constexpr eng::Color SKY = eng::rgb_hex(0x7ec3e8);

// A flat box with the kit's soft shadow.
eng::BoxStyle box(eng::Color bg, eng::Color border = INK, float bw = 4, float radius = 22,
                  float pad = 14);
std::shared_ptr<eng::Theme> toy_theme();
// Face overrides for a button of another colour than sun-yellow.
void tint_button(eng::Control& button, eng::Color face);

}  // namespace gallery
