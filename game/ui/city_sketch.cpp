/*
 * Draws a cartoon city onto a canvas, back to front, so later layers cover earlier ones. Positions
 * scale with the given size, while outlines and small overlaps stay fixed in pixels. The layers
 * with varied shapes use their own fixed-seed generators, so a redraw at the same size gives the
 * same picture; adding or reordering a draw changes what follows it in that layer.
 */
#include "game/ui/city_sketch.h"

#include <cmath>
#include <glm/vec3.hpp>
#include <numbers>

#include "engine/core/random.h"
#include "engine/ui/box_style.h"
#include "game/ui/ui_kit.h"

namespace game {

using eng::Color;
using eng::Rect2;

namespace {

constexpr Color HORIZON = eng::rgb_hex(0xd8eef2);
constexpr Color FAR_HOUSE = eng::rgb_hex(0x8fc4cc);
constexpr Color LIT = eng::rgb_hex(0xfff1b8);
constexpr Color ROAD = eng::rgb_hex(0x4a4450);
constexpr Color TRUNK = eng::rgb_hex(0x8a5a3c);
constexpr Color FACES[] = {UiKit::CORAL,           UiKit::SUN,
                           UiKit::CREAM,           UiKit::MINT,
                           eng::rgb_hex(0xf4a58a), eng::rgb_hex(0x9fd0ea)};

// Heights are fractions of the window height, widths of its width.
constexpr float HORIZON_Y = 0.64f, STREET_Y = 0.8f;

void sky(eng::Canvas& c, glm::vec2 s) {
    // One colour per corner, clockwise from the top left, so the fill fades from SKY at the top to
    // HORIZON at the bottom.
    c.draw_polygon({{0, 0}, {s.x, 0}, {s.x, s.y}, {0, s.y}},
                   std::vector<Color>{UiKit::SKY, UiKit::SKY, HORIZON, HORIZON}, false);
    glm::vec2 sun(0.8f * s.x, 0.2f * s.y);
    float r = 0.075f * s.y;
    c.draw_circle(sun, 1.6f * r, eng::with_alpha(UiKit::CREAM, 0.3f));
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * std::numbers::pi_v<float> / 6.0f;
        glm::vec2 d(std::cos(a), std::sin(a));
        c.draw_line(sun + d * (1.2f * r), sun + d * (1.45f * r), UiKit::SUN, 6.0f);
    }
    // A disc 4 px larger in INK, drawn first, leaves a ring around the sun.
    c.draw_circle(sun, r + 4.0f, UiKit::INK);
    c.draw_circle(sun, r, UiKit::SUN);
    // x and y place the cloud as fractions of the window; z scales its three puffs.
    const glm::vec3 clouds[] = {{0.58f, 0.12f, 1.0f}, {0.93f, 0.33f, 0.8f}, {0.42f, 0.3f, 0.7f}};
    for (const glm::vec3& cl : clouds) {
        glm::vec2 at(cl.x * s.x, cl.y * s.y);
        float k = cl.z * 0.045f * s.y;
        for (glm::vec3 puff :
             {glm::vec3(-1.3f, 0.3f, 0.8f), glm::vec3(0, 0, 1.1f), glm::vec3(1.3f, 0.25f, 0.85f)})
            c.draw_circle(at + glm::vec2(puff.x, puff.y) * k, puff.z * k,
                          eng::with_alpha(UiKit::CREAM, 0.95f));
    }
}

void far_skyline(eng::Canvas& c, glm::vec2 s) {
    eng::Rng rng(31);
    for (float x = -0.02f; x < 1.0f;) {
        float w = float(rng.randf_range(0.03, 0.07)), h = float(rng.randf_range(0.07, 0.22));
        // The extra pixels overlap the next house and the band below, so rounding leaves no seams.
        c.draw_rect(Rect2(x * s.x, (HORIZON_Y - h) * s.y, w * s.x + 1.0f, h * s.y + 2.0f),
                    FAR_HOUSE);
        x += w;
    }
    c.draw_rect(Rect2(0, HORIZON_Y * s.y, s.x, (STREET_Y - HORIZON_Y) * s.y), FAR_HOUSE);
}

void windows(eng::Canvas& c, const Rect2& house, eng::Rng& rng, float unit) {
    // Window width follows the house only up to 4 units; wider houses get more columns, not bigger
    // windows. With unit 20, a 180 px house has ww 17.6, 5 columns and gaps of about 15.3 px.
    float ww = 0.22f * std::min(house.size.x, 4.0f * unit), wh = 1.3f * ww;
    int cols = std::max(1, int((house.size.x - ww) / (1.8f * ww)));
    float gap = (house.size.x - float(cols) * ww) / float(cols + 1);
    // A row is drawn only if more than 0.6 of a window height stays free beneath it.
    for (float y = house.pos.y + 1.2f * wh; y + 1.6f * wh < house.end().y; y += 1.9f * wh)
        for (int i = 0; i < cols; ++i) {
            Rect2 w(house.pos.x + gap + float(i) * (ww + gap), y, ww, wh);
            // Each window takes a draw from the houses' generator, so a change in the window count
            // also reshapes the houses that follow.
            bool lit = rng.randf() < 0.45;
            eng::BoxStyle::flat(lit ? LIT : UiKit::CREAM, UiKit::INK, 3, 3, 0).draw(c, w);
        }
}

void clock_tower(eng::Canvas& c, glm::vec2 s) {
    float w = 0.06f * s.x, x = 0.66f * s.x, top = 0.3f * s.y;
    Rect2 tower(x, top, w, STREET_Y * s.y - top);
    eng::BoxStyle::flat(UiKit::CREAM, UiKit::INK, 4, 4, 0).draw(c, tower);
    eng::Polygon2 roof = {
        {x - 8.0f, top + 2.0f}, {x + w * 0.5f, top - 0.1f * s.y}, {x + w + 8.0f, top + 2.0f}};
    c.draw_polygon(roof, UiKit::CORAL);
    c.draw_polyline(roof, UiKit::INK, 4.0f, true);
    glm::vec2 face(x + w * 0.5f, top + 0.06f * s.y);
    float r = 0.32f * w;
    c.draw_circle(face, r + 4.0f, UiKit::INK);
    c.draw_circle(face, r, eng::rgb_hex(0xffffff));
    // y grows downwards: the long hand points straight up, the short one right and slightly down.
    c.draw_line(face, face + glm::vec2(0, -0.75f * r), UiKit::INK, 3.0f);
    c.draw_line(face, face + glm::vec2(0.55f * r, 0.2f * r), UiKit::INK, 3.0f);
}

void houses(eng::Canvas& c, glm::vec2 s) {
    eng::Rng rng(12);
    float unit = 0.02f * s.y;
    for (float x = -0.03f; x < 1.0f;) {
        float w = float(rng.randf_range(0.06, 0.11)), h = float(rng.randf_range(0.12, 0.3));
        Color face = FACES[rng.index(std::size(FACES))];
        // The 4 px below the street line are covered later by street().
        Rect2 house(x * s.x, (STREET_Y - h) * s.y, w * s.x, h * s.y + 4.0f);
        // The roof goes first so the body hides its lower outline; its peak rises 0.3 of the house
        // width.
        if (rng.randf() < 0.5) {
            eng::Polygon2 roof = {{house.pos.x - 6.0f, house.pos.y + 2.0f},
                                  {house.center().x, house.pos.y - 0.5f * house.size.x * 0.6f},
                                  {house.end().x + 6.0f, house.pos.y + 2.0f}};
            c.draw_polygon(roof, UiKit::TURQ_D);
            c.draw_polyline(roof, UiKit::INK, 4.0f, true);
        }
        eng::BoxStyle::flat(face, UiKit::INK, 4, 6, 0).draw(c, house);
        windows(c, house, rng, unit);
        x += w + float(rng.randf_range(0.0, 0.012));
    }
}

void street(eng::Canvas& c, glm::vec2 s) {
    c.draw_rect(Rect2(0, STREET_Y * s.y, s.x, 0.04f * s.y), UiKit::CREAM);
    c.draw_rect(Rect2(0, (STREET_Y + 0.04f) * s.y, s.x, s.y), ROAD);
    c.draw_rect(Rect2(0, (STREET_Y + 0.035f) * s.y, s.x, 4.0f), UiKit::INK);
    for (float x = 0.01f; x < 1.0f; x += 0.08f)
        c.draw_rounded_rect(Rect2(x * s.x, 0.91f * s.y, 0.045f * s.x, 0.012f * s.y),
                            eng::CornerRadii::all(4), UiKit::SUN);
    eng::Rng rng(5);
    for (float x = 0.04f; x < 1.0f; x += float(rng.randf_range(0.09, 0.16))) {
        glm::vec2 base(x * s.x, (STREET_Y + 0.02f) * s.y);
        float r = float(rng.randf_range(0.032, 0.045)) * s.y;
        // The trunk reaches 1.6 r up, while the crown spans 0.9 r to 2.9 r, so the crown hides the
        // trunk's top.
        c.draw_rect(Rect2(base.x - 4.0f, base.y - 1.6f * r, 8.0f, 1.6f * r), TRUNK);
        c.draw_circle(base - glm::vec2(0, 1.9f * r), r + 4.0f, UiKit::INK);
        c.draw_circle(base - glm::vec2(0, 1.9f * r), r, UiKit::MINT);
    }
}

}  // namespace

// The tower comes before the houses so they can hide its foot; sky() fills the whole window, so it
// has to be first.
void draw_city_sketch(eng::Canvas& canvas, glm::vec2 size) {
    sky(canvas, size);
    far_skyline(canvas, size);
    clock_tower(canvas, size);
    houses(canvas, size);
    street(canvas, size);
}

}  // namespace game
