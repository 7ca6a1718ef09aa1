/*
 * Draws the stick and a single button from the state passed in and keeps none of its own. Shapes
 * go down from back to front: disc, ring, then knob or label. Opacity tells the states apart, with
 * a held control more solid than a waiting one.
 */
#include "game/ui/touch_paint.h"

#include <string_view>

namespace game {

namespace {

constexpr float TOUCH_TWO_PI = 6.2831853f;
constexpr float TOUCH_RING_W = 4.0f;
constexpr float TOUCH_TEXT_OUTLINE = 6.0f;
constexpr eng::Color TOUCH_BASE{0.1f, 0.12f, 0.18f, 1.0f};
constexpr eng::Color TOUCH_TEAL{0.13f, 0.72f, 0.69f, 1.0f};
constexpr eng::Color TOUCH_GOLD{0.96f, 0.79f, 0.27f, 1.0f};
constexpr eng::Color TOUCH_DARK{0.18f, 0.16f, 0.2f, 1.0f};
constexpr eng::Color TOUCH_SPRINT_RING{1.0f, 0.85f, 0.3f, 0.8f};

void touch_ring(eng::Canvas& canvas, glm::vec2 centre, float radius, eng::Color c) {
    canvas.draw_arc(centre, radius, 0.0f, TOUCH_TWO_PI, c, TOUCH_RING_W);
}

// Centred on `at` both ways, with a dark rim under the letters.
void touch_text(eng::Canvas& canvas, const eng::Font& font, glm::vec2 at, std::string_view text,
                float size, float alpha) {
    // Text is drawn from its baseline, so half the width is taken off x and y is shifted: with an
    // ascent of 20 and a descent of 6 the baseline lies 7 below the middle.
    glm::vec2 baseline{at.x - font.measure(text, size) * 0.5f,
                       at.y + (font.ascent(size) - font.descent(size)) * 0.5f};
    eng::TextStyle style;
    style.color = eng::with_alpha(eng::COLOR_WHITE, alpha);
    style.outline = TOUCH_TEXT_OUTLINE;
    style.outline_color = TOUCH_DARK;
    canvas.draw_text(font, baseline, text, size, style);
}

}  // namespace

void paint_touch_stick(eng::Canvas& canvas, const TouchStick& stick, glm::vec2 rest,
                       const eng::Font& font) {
    bool held = stick.held();
    // A held stick is drawn around its own origin, which can move while the finger drags; the
    // resting place is used only while it waits.
    glm::vec2 centre = held ? stick.origin() : rest;
    float r = TouchStick::STICK_R;
    canvas.draw_circle(centre, r, eng::with_alpha(TOUCH_BASE, held ? 0.3f : 0.16f));
    // The sprint colour brings its own opacity of 0.8. It can show only on a held stick, because
    // dropping the stick clears sprinting.
    eng::Color ring = stick.sprinting() ? TOUCH_SPRINT_RING
                                        : eng::with_alpha(eng::COLOR_WHITE, held ? 0.45f : 0.25f);
    touch_ring(canvas, centre, r, ring);
    glm::vec2 knob = held ? stick.knob() : rest;
    canvas.draw_circle(knob, TouchStick::KNOB_R, eng::with_alpha(TOUCH_TEAL, held ? 0.75f : 0.4f));
    if (!held)
        touch_text(canvas, font, centre + glm::vec2(0.0f, r + TouchStick::CAPTION_BELOW), "Едем",
                   TouchStick::CAPTION_SIZE, 0.6f);
}

void paint_touch_button(eng::Canvas& canvas, const TouchButton& button, glm::vec2 centre, bool held,
                        std::optional<float> pulse, const eng::Font& font, bool narrow) {
    // A pulse takes precedence over the held look and moves the opacity between 0.6 and 0.9.
    eng::Color face = pulse ? eng::with_alpha(TOUCH_GOLD, 0.6f + 0.3f * *pulse)
                            : eng::with_alpha(TOUCH_TEAL, held ? 0.75f : 0.5f);
    canvas.draw_circle(centre, button.radius, face);
    touch_ring(canvas, centre, button.radius, eng::with_alpha(TOUCH_DARK, 0.9f));
    // Narrow windows draw the whole layer smaller: larger letters keep the
    // names readable there.
    float size = button.radius > 55.0f ? 24.0f : 20.0f;
    // A button of radius 86 goes from 24 to 28, one of radius 52 from 20 to 24.
    if (narrow) size += 4.0f;
    touch_text(canvas, font, centre, button.label, size, 0.95f);
}

}  // namespace game
