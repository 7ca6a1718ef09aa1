#pragma once
// Every sound the game asks for by name: callers and the sound files under
// assets/audio use the same names.
#include <array>
#include <string_view>

namespace game {

// Short sounds played whole, many at once.
inline constexpr std::array<std::string_view, 22> ONE_SHOTS = {
    "ui",    "bell",    "coin",   "notify",   "accept",    "fail",    "knock",      "intercom",
    "crash", "whistle", "splash", "step",     "pickup",    "deliver", "phone_open", "ring",
    "fall",  "lock",    "brake",  "level_up", "tram_bell", "horn"};

// Held sounds whose level and pitch callers set every frame.
inline constexpr std::array<std::string_view, 4> LOOPS = {"motor_loop", "pedal_loop", "city_loop",
                                                          "rain_loop"};

// Music tracks; each may have several takes.
inline constexpr std::array<std::string_view, 4> MUSIC = {"music_day", "music_night", "music_menu",
                                                          "music_snow"};

}  // namespace game
