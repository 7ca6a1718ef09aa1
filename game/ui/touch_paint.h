#pragma once
// How the touch controls look. They keep their own colours whatever the
// interface theme, so they read the same over any street, day or night.
#include <optional>

#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "game/ui/touch_buttons.h"
#include "game/ui/touch_stick.h"

namespace game {

// The stick where it is held, else at `rest` with its word under it.
void paint_touch_stick(eng::Canvas& canvas, const TouchStick& stick, glm::vec2 rest,
                       const eng::Font& font);
// `pulse` (0 ... 1) paints the button gold: something can be done here.
// `narrow`: the layer fits its narrow design, and the names are larger.
void paint_touch_button(eng::Canvas& canvas, const TouchButton& button, glm::vec2 centre, bool held,
                        std::optional<float> pulse, const eng::Font& font, bool narrow);

}  // namespace game
