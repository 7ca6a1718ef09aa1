#pragma once
// The player's choices, kept in settings.json. Values read from the file are
// checked one by one: a key of the wrong type keeps its current value and a
// number out of range is brought into range, so a hand-edited file cannot
// break the game.
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace game {

struct Settings {
    double music = 0.0;  // volumes 0..1
    double sfx = 0.8;
    int quality = 1;  // 0 low, 1 medium, 2 high
    double mouse_sens = 0.22;
    bool invert_y = false;
    std::string touch = "auto";  // "auto", "on" or "off"
    bool shadows = true;
    bool fullscreen = false;
    // The player has picked a quality; until then it is detected every start.
    bool quality_set = false;
    // Music has been switched off once by default (see apply_music_default).
    bool music_default_off = false;
    // Voice-line volume factor; no control writes it.
    double voice = 1.0;

    static constexpr double MOUSE_SENS_MIN = 0.02;
    static constexpr double MOUSE_SENS_MAX = 0.8;

    // Lays the keys of a settings object over these values.
    void overlay(const eng::Json& file);
    // The file form; the two markers and the voice factor are written only
    // once they differ from their unset meaning.
    eng::Json to_json() const;
    // Music starts switched off: the first start with this marker sets the
    // volume to 0 once; after the marker is saved the player's volume stands.
    void apply_music_default();
};

// The quality the machine gets until the player picks one: low on mobile
// builds and on integrated or software adapters (a browser's too, named
// through WebGL), else medium; never high.
int detect_quality(std::string_view adapter_name, bool mobile);

}  // namespace game
