#pragma once
// The play scene with the interface under the tree's root, as the game sets
// it up, in a 1280 x 720 window: screens are laid out, hit by the pointer
// and navigated by keyboard and pad as a player meets them.
#include <string>

#include "engine/input/input.h"
#include "engine/scene/node_search.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "world_scene.h"

namespace game::test {

class UiScene : public WorldScene {
  public:
    static constexpr glm::vec2 WINDOW{1280.0f, 720.0f};

    void SetUp() override {
        WorldScene::SetUp();
        eng::UiSystem::bind_default_actions();
        ui = tree.root()->add<eng::UiSystem>();
        ui->set_default_theme(UiKit::theme());
        ui->set_viewport_size(WINDOW);
    }

    // The top screen's root, or null.
    eng::Control* top_node() const {
        return world->screens->stack.empty() ? nullptr : world->screens->stack.back().node;
    }
    // A button of the top screen by its text, or null.
    eng::Button* button(const std::string& text) const {
        if (eng::Control* n = top_node())
            for (eng::Button* b : eng::find_all_of_type<eng::Button>(*n))
                if (b->text() == text) return b;
        return nullptr;
    }
    // A control's rectangle in window pixels, laid out as the next draw
    // would lay it out.
    eng::Rect2 on_screen(const eng::Control* c) const {
        ui->update_layout();
        eng::Transform2 t = c->layer_transform();
        glm::vec2 a = t.apply({0.0f, 0.0f}), b = t.apply(c->size());
        float s = world->ui->scale();
        return {glm::min(a, b) * s, glm::abs(b - a) * s};
    }
    // A left click at a window point, through the input path.
    void click(glm::vec2 p) {
        for (int i = 0; i < 3; ++i) {
            eng::InputEvent e;
            e.kind =
                i == 0 ? eng::InputEvent::Kind::MouseMotion : eng::InputEvent::Kind::MouseButton;
            e.position = p;
            e.pressed = i == 1;
            e.button = SDL_BUTTON_LEFT;
            eng::Input::get().dispatch(e);
        }
    }
    void press(const char* action) { eng::Input::get().inject_action_event(action, true); }
    // A key or pad button pressed and let go.
    void tap(const char* action) {
        eng::Input::get().inject_action_event(action, true);
        eng::Input::get().inject_action_event(action, false);
    }
    // Whether `c` lies inside the top screen.
    bool on_top(const eng::Control* c) const {
        const eng::Control* top = top_node();
        return c && top && (c == top || top->is_ancestor_of(c));
    }

    eng::UiSystem* ui = nullptr;
};

}  // namespace game::test
