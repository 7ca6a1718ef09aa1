#pragma once
// The HUD's text lines, worked out from plain values so each rule can be
// checked on its own: the weather word, the objective, the speed line and
// the interaction prompt.
#include <optional>
#include <string>

#include "game/ui/hud_order.h"
#include "game/world/gps.h"
#include "game/world/interaction.h"

namespace game {

// "дождь", "снег", "жара", "ночь" or "" (rain first, then snow, heat, night).
std::string hud_weather_word(float rain, float heat, bool night, float snow = 0.0f);

// "» <label> · осталось 1:15" (or "опоздание") when the GPS leads to an
// order, with " · этаж N" at a door above the ground floor; otherwise the
// story's objective. `order` is the target's order when it is known.
std::string hud_objective(const std::optional<GuideTarget>& target, const HudOrder* order,
                          const std::string& story);

// "18 км/ч", with "  · прокол!" while a tyre is flat.
std::string hud_speed_line(float speed, bool flat);

// "Нажми E — <text>" (F for the parked vehicle); touch controls show the
// text alone.
std::string hud_prompt(const Focus& focus, bool touch);

}  // namespace game
