/*
 * Moves the player's settings between JSON and the Settings struct and guesses a graphics quality
 * from the adapter's name. At a start the file is overlaid first and the music default applied
 * after it, because the marker that stops a second reset comes from the file. The result must then
 * be saved for that marker to last.
 */
#include "game/core/settings.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {
void read_unit(const eng::Json& j, std::string_view key, double& out, double lo, double hi) {
    auto it = j.find(key);
    // A music value of 1.5 becomes 1.0, while the string "1" is ignored and leaves `out` as it
    // was.
    if (it != j.end() && it->is_number()) out = std::clamp(it->get<double>(), lo, hi);
}

void read_bool(const eng::Json& j, std::string_view key, bool& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_boolean()) out = it->get<bool>();
}
}  // namespace

void Settings::overlay(const eng::Json& file) {
    if (!file.is_object()) return;
    read_unit(file, "music", music, 0.0, 1.0);
    read_unit(file, "sfx", sfx, 0.0, 1.0);
    read_unit(file, "mouse_sens", mouse_sens, MOUSE_SENS_MIN, MOUSE_SENS_MAX);
    read_unit(file, "voice", voice, 0.0, 4.0);
    // Read through a double because read_unit writes one. Clamping comes before the cast, so a
    // huge number can't overflow the int; 1.9 is cut to 1.
    double q = quality;
    read_unit(file, "quality", q, 0.0, 2.0);
    quality = static_cast<int>(q);
    read_bool(file, "invert_y", invert_y);
    read_bool(file, "shadows", shadows);
    read_bool(file, "fullscreen", fullscreen);
    read_bool(file, "quality_set", quality_set);
    read_bool(file, "music_default_off", music_default_off);
    // The current value is the fallback, and any word but these three leaves it in place.
    std::string t = eng::json_str(file, "touch", touch);
    if (t == "auto" || t == "on" || t == "off") touch = t;
}

eng::Json Settings::to_json() const {
    eng::Json j = {
        {"music", music},       {"sfx", sfx},     {"quality", quality}, {"mouse_sens", mouse_sens},
        {"invert_y", invert_y}, {"touch", touch}, {"shadows", shadows}, {"fullscreen", fullscreen}};
    if (quality_set) j["quality_set"] = true;
    if (music_default_off) j["music_default_off"] = true;
    // An exact comparison is enough here: an untouched factor is still exactly 1.0.
    if (voice != 1.0) j["voice"] = voice;
    return j;
}

void Settings::apply_music_default() {
    // Once the marker is set, a volume the player has raised survives later starts.
    if (music_default_off) return;
    music = 0.0;
    music_default_off = true;
}

int detect_quality(std::string_view adapter_name, bool mobile) {
    if (mobile) return 0;
    std::string lower(adapter_name);
    // The names searched for are lower case. tolower takes an unsigned char because a negative
    // value would be undefined.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Software renderers (a browser without a usable GPU falls back to
    // SwiftShader) and integrated chips get the light setting; an adapter
    // a browser hides (it names only WebGL itself) too.
    if (lower.find("webkit webgl") != std::string::npos) return 0;
    // Matches anywhere in the name, so "Intel(R) Iris" gives 0; an empty name matches nothing and
    // gets 1.
    for (std::string_view weak : {"intel", "uhd", "llvmpipe", "swiftshader", "software"})
        if (lower.find(weak) != std::string::npos) return 0;
    return 1;
}

}  // namespace game
