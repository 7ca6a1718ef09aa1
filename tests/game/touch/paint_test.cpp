// What the layer draws: the stick at rest or held and sprinting, a held
// button, the gold interact button at a focus, and only the phone button
// over the phone.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "touch_scene.h"

namespace game::test {
namespace {

class TouchPaint : public TouchScene {
  protected:
    eng::DrawList paint() {
        eng::DrawList list;
        eng::Canvas canvas(list);
        static_cast<eng::Control*>(touch->child(0))->draw_extra(canvas);
        return list;
    }
    // Vertices of exactly this colour (alpha included).
    static int painted(const eng::DrawList& list, eng::Color c) {
        int n = 0;
        for (const eng::CanvasVertex& v : list.vertices)
            n += glm::distance(v.color, c) < 1e-3f;
        return n;
    }
    static constexpr eng::Color TEAL{0.13f, 0.72f, 0.69f, 1.0f};
    static constexpr eng::Color SPRINT_RING{1.0f, 0.85f, 0.3f, 0.8f};
};

TEST_F(TouchPaint, TheStickAtRestHeldAndSprinting) {
    build_touch();
    world->focus.reset();
    eng::DrawList rest = paint();
    EXPECT_GT(painted(rest, eng::with_alpha(TEAL, 0.4f)), 0) << "the knob waits, faint";
    EXPECT_EQ(painted(rest, eng::with_alpha(TEAL, 0.75f)), 0) << "nothing is held";
    EXPECT_EQ(painted(rest, SPRINT_RING), 0);

    down(0, {300, 600});
    drag(0, {300, 400});
    tap_button("brake", 1);
    eng::DrawList held = paint();
    EXPECT_GT(painted(held, SPRINT_RING), 0);
    EXPECT_EQ(painted(held, eng::with_alpha(TEAL, 0.4f)), 0);
    // The knob and the brake button, both at the held alpha.
    EXPECT_GT(painted(held, eng::with_alpha(TEAL, 0.75f)), 40);
}

TEST_F(TouchPaint, TheInteractButtonTurnsGoldAtAFocus) {
    build_touch();
    const eng::Color gold{0.96f, 0.79f, 0.27f, 1.0f};
    world->focus.reset();
    auto gold_count = [&](const eng::DrawList& list) {
        int n = 0;
        for (const eng::CanvasVertex& v : list.vertices)
            n += glm::distance(glm::vec3(v.color), glm::vec3(gold)) < 1e-3f && v.color.a >= 0.6f;
        return n;
    };
    EXPECT_EQ(gold_count(paint()), 0);
    world->focus = Focus{"counter", "Забрать заказ", {}};
    EXPECT_GT(gold_count(paint()), 0);
}

TEST_F(TouchPaint, OverThePhoneOnlyThePhoneButtonIsDrawnClearOfThePhone) {
    build_touch();
    world->open_phone();
    tree.frame(TICK);
    eng::DrawList list = paint();
    ASSERT_FALSE(list.vertices.empty());
    glm::vec2 phone = touch->phone_toggle();
    EXPECT_LT(phone.x + 60.0f, WINDOW.x - world->screens->phone_reach_from_right());
    for (const eng::CanvasVertex& v : list.vertices)
        ASSERT_LT(glm::distance(v.pos, phone), 70.0f) << v.pos.x << ", " << v.pos.y;
}

}  // namespace
}  // namespace game::test
