/*
 * The input helpers build an eng::InputEvent and hand it to send(), which dispatches it and
 * reports whether the game handler's list grew. A false result therefore means the game never saw
 * the event. SetUp() builds the tree, the interface and the layer before any helper can work, and
 * layout() runs the layout pass by hand, without a tree frame.
 */
#pragma once
// A scene tree with the interface and one 1280 x 720 layer, plus helpers
// that feed input through eng::Input as the app would, and a game handler
// below the interface that records what reaches the game.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_layer.h"
#include "engine/ui/ui_system.h"

namespace uitest {

class UiFixture : public ::testing::Test {
  protected:
    static constexpr int GAME_PRIORITY = 0;

    void SetUp() override {
        eng::UiSystem::bind_default_actions();
        ui = tree.root()->add<eng::UiSystem>();
        scene = tree.set_scene(std::make_unique<eng::Node>("scene"));
        layer = scene->add<eng::UiLayer>(0, "layer");
        ui->set_viewport_size({1280, 720});
        // The handler captures this while eng::Input is shared by the whole process, so the member
        // game_life goes along as the registration's lifetime.
        eng::Input::get().add_handler(
            GAME_PRIORITY, [this](const eng::InputEvent& e) { game_saw.push_back(e.kind); },
            &game_life);
    }

    void layout() { ui->update_layout(); }

    // The left button is filled in for every kind, motion, wheel and touch included; kind tells
    // the receiver which fields matter.
    eng::InputEvent pointer(eng::InputEvent::Kind kind, glm::vec2 p, bool pressed = false) {
        eng::InputEvent e;
        e.kind = kind;
        e.position = p;
        e.pressed = pressed;
        e.button = SDL_BUTTON_LEFT;
        return e;
    }
    // True when the event got past the interface to the game.
    bool send(const eng::InputEvent& e) {
        // Sizes are compared instead of clearing the list, so game_saw keeps the whole test's
        // history in order.
        size_t before = game_saw.size();
        eng::Input::get().dispatch(e);
        return game_saw.size() > before;
    }
    bool move(glm::vec2 p) { return send(pointer(eng::InputEvent::Kind::MouseMotion, p)); }
    bool press(glm::vec2 p) { return send(pointer(eng::InputEvent::Kind::MouseButton, p, true)); }
    bool release(glm::vec2 p) { return send(pointer(eng::InputEvent::Kind::MouseButton, p)); }
    // Press and release are stored before they are combined: a direct || would skip the release
    // whenever the press reached the game. The result of the move is dropped.
    bool click(glm::vec2 p) {
        move(p);
        bool a = press(p);
        bool b = release(p);
        return a || b;
    }
    bool wheel(glm::vec2 p, float steps) {
        auto e = pointer(eng::InputEvent::Kind::MouseWheel, p);
        e.relative = {0, steps};
        return send(e);
    }
    // A drag is repeated calls with down true. Finger 0 down at (100, 100) gives a relative of (0,
    // 0), down again at (100, 80) gives (0, -20), and down false lifts it and forgets its
    // position.
    bool touch(int finger, glm::vec2 p, bool down) {
        auto e = pointer(eng::InputEvent::Kind::Touch, p, down);
        e.finger = finger;
        // The old position must be read before the map is updated below, or each relative would
        // come out as zero.
        auto it = fingers.find(finger);
        e.relative = it == fingers.end() ? glm::vec2(0.0f) : p - it->second;
        if (down)
            fingers[finger] = p;
        else
            fingers.erase(finger);
        return send(e);
    }
    static eng::InputEvent button_event(eng::InputEvent::Kind kind, bool pressed) {
        eng::InputEvent e;
        e.kind = kind;
        e.pressed = pressed;
        return e;
    }
    bool key(SDL_Scancode k, bool down = true) {
        auto e = button_event(eng::InputEvent::Kind::Key, down);
        e.scancode = k;
        return send(e);
    }
    // Sends the key up even when the key down got through, as click() does with its release.
    bool tap_key(SDL_Scancode k) {
        bool a = key(k, true);
        bool b = key(k, false);
        return a || b;
    }
    bool pad(SDL_GameControllerButton b, bool down = true) {
        auto e = button_event(eng::InputEvent::Kind::PadButton, down);
        e.button = b;
        return send(e);
    }
    bool stick(SDL_GameControllerAxis axis, float v) {
        auto e = button_event(eng::InputEvent::Kind::PadAxis, false);
        e.axis = axis;
        e.value = v;
        return send(e);
    }
    // A control's centre in window pixels.
    static glm::vec2 centre(const eng::Control* c) {
        // Half the size is the centre in the control's own space. For a 200 x 40 control that is
        // (100, 20); moved by (50, 50) it is (150, 70), and a layer scale of 2 makes it (300,
        // 140).
        return c->layer_transform().apply(c->size() * 0.5f) * c->layer()->scale();
    }

    // Holds the nodes that ui, scene and layer point at; those pointers are borrowed and must not
    // be deleted.
    eng::SceneTree tree;
    eng::UiSystem* ui = nullptr;
    eng::Node* scene = nullptr;
    eng::UiLayer* layer = nullptr;
    eng::Lifetime game_life;
    std::vector<eng::InputEvent::Kind> game_saw;
    // Last position of each finger still down, kept only so touch() can work out relative.
    std::map<int, glm::vec2> fingers;
};

}  // namespace uitest
