#pragma once
// The play scene built with touch controls at a 1600 x 900 window, fingers
// put on the glass by injected touch events, and the action events the
// layer lets through to the game written down.
#include <map>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "game/ui/touch_buttons.h"
#include "game/ui/touch_controls.h"
#include "tests/game/world/world_scene.h"

namespace game::test {

class TouchScene : public WorldScene {
  public:
    static constexpr glm::vec2 WINDOW{1600.0f, 900.0f};

    void SetUp() override {
        WorldScene::SetUp();
        Game::get().settings.touch = "on";
    }

    void build_touch(glm::vec2 window = WINDOW) {
        build();
        touch = world->touch;
        ASSERT_NE(touch, nullptr);
        touch->set_viewport(window);
        // Between the layer and the world: every action event it sends.
        eng::Input::get().add_handler(
            50,
            [this](const eng::InputEvent& e) {
                if (e.kind == eng::InputEvent::Kind::Action && e.pressed) sent.push_back(e.action);
            },
            world);
    }

    // Each returns whether the layer kept the touch from what lies below.
    bool down(int finger, glm::vec2 at) { return send(finger, true, at, {0.0f, 0.0f}); }
    bool drag(int finger, glm::vec2 to) { return send(finger, true, to, to - at_[finger]); }
    bool up(int finger) { return send(finger, false, at_[finger], {0.0f, 0.0f}); }
    bool tap_button(const std::string& id, int finger = 5) {
        const TouchButton* b = touch_button(id);
        EXPECT_NE(b, nullptr) << id;
        return b && down(finger, b->centre(WINDOW));
    }

    float strength(const char* action) const { return eng::Input::get().strength(action); }
    bool pressed(const char* action) const { return eng::Input::get().is_pressed(action); }

    TouchControls* touch = nullptr;
    std::vector<std::string> sent;

  private:
    bool send(int finger, bool pressed, glm::vec2 at, glm::vec2 rel) {
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Touch;
        e.pressed = pressed;
        e.finger = finger;
        e.position = at * touch->scale();
        e.relative = rel * touch->scale();
        at_[finger] = at;
        eng::Input::get().dispatch(e);
        return e.handled;
    }
    std::map<int, glm::vec2> at_;
};

}  // namespace game::test
