/*
 * Turns plain values into the HUD's Russian text lines, keeping no state between calls.
 */
#include "game/ui/hud_lines.h"

#include <cmath>

#include "game/ui/text_format.h"

namespace game {

namespace {
constexpr float RAIN_WORD = 0.4f;
constexpr float HEAT_WORD = 0.5f;
constexpr float SNOW_WORD = 0.4f;
constexpr double MS_TO_KMH = 3.6;
}  // namespace

// The comparisons are strict, so rain of exactly 0.4 gives no word. The order of the tests decides
// which word wins when several apply.
std::string hud_weather_word(float rain, float heat, bool night, float snow) {
    if (rain > RAIN_WORD) return "дождь";
    if (snow > SNOW_WORD) return "снег";
    if (heat > HEAT_WORD) return "жара";
    if (night) return "ночь";
    return {};
}

std::string hud_objective(const std::optional<GuideTarget>& target, const HudOrder* order,
                          const std::string& story) {
    if (!target || !target->order || !order) return story;
    // The sign only picks the word below; the digits come from the size, cut to whole seconds. So
    // -75.9 reads "опоздание 1:15", and -0.5 already reads late with 0:00.
    int seconds = int(std::abs(order->time_left));
    std::string line =
        text_format("» %s · %s %d:%02d", target->label.c_str(),
                    order->time_left < 0.0 ? "опоздание" : "осталось", seconds / 60, seconds % 60);
    if (target->kind == "door" && order->floor > 0) line += text_format(" · этаж %d", order->floor);
    return line;
}

// Speed counts by size, so rolling backwards also reads as positive.
std::string hud_speed_line(float speed, bool flat) {
    // A hair over so 5 m/s reads 18, not 17.999...
    int kmh = int(std::abs(double(speed)) * MS_TO_KMH + 1e-6);
    return text_format("%d км/ч%s", kmh, flat ? "  · прокол!" : "");
}

std::string hud_prompt(const Focus& focus, bool touch) {
    if (touch) return focus.text;
    return text_format("Нажми %s — %s", focus.kind == "vehicle" ? "F" : "E", focus.text.c_str());
}

}  // namespace game
