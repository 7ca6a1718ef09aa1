#pragma once
// SettingsPanel: the settings form, shared by the title menu and the
// in-game settings screen. fill() builds the heading, every setting row and
// "Готово" into a column the caller owns (inside its own overlay) and
// returns the first control, for the caller to focus. Each change goes
// straight into Game::settings; "Готово" writes the file and runs `done`.
#include <functional>

#include "engine/ui/box_container.h"
#include "engine/ui/control.h"

namespace game {

class SettingsPanel {
  public:
    static constexpr float LABEL_W = 300.0f;
    static constexpr glm::vec2 SLIDER_SIZE{340.0f, 34.0f};
    static constexpr float CHOICE_W = 128.0f;
    static constexpr float DONE_W = 660.0f;

    // `apply` may be empty; when given it runs after a change of the shadows
    // or the quality, so the running scene can show it at once.
    static eng::Control* fill(eng::VBoxContainer* column, std::function<void()> apply,
                              std::function<void()> done);
};

}  // namespace game
