/*
 * Maps a track name to a playable file by testing paths under the audio folder, MP3 takes first
 * and the WAV after. The queries share one order of fallbacks, so has() is true just when pick()
 * would find a file, as long as the folder stays the same in between.
 */
#include "game/audio/music_library.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// Tracks with a WAV stand-in; the snow track has none and borrows the day's.
constexpr std::array<std::string_view, 3> WAV_TRACKS = {"music_day", "music_night", "music_menu"};
constexpr std::string_view SNOW = "music_snow";
constexpr std::string_view SNOW_STAND_IN = "music_day";

}  // namespace

MusicLibrary::MusicLibrary(fs::path audio_dir) : dir_(std::move(audio_dir)) {}

std::vector<fs::path> MusicLibrary::takes(std::string_view name) const {
    std::vector<fs::path> found;
    for (int take = 1; take <= MAX_TAKES; ++take) {
        std::string file(name);
        // Take 1 has the bare name. A gap in the numbers does not end the search: _3 is found
        // without _2.
        if (take > 1) file += "_" + std::to_string(take);
        fs::path path = dir_ / "music" / (file + ".mp3");
        std::error_code ec;
        // With the error code a failed lookup counts as absent instead of throwing.
        if (fs::is_regular_file(path, ec)) found.push_back(std::move(path));
    }
    return found;
}

std::optional<fs::path> MusicLibrary::pick(std::string_view name, eng::Rng& rng) const {
    if (auto found = takes(name); !found.empty()) return rng.pick(found);
    // The day's takes come before its WAV; the second call cannot redirect again.
    if (name == SNOW) return pick(SNOW_STAND_IN, rng);
    return stand_in(name);
}

std::optional<fs::path> MusicLibrary::stand_in(std::string_view name) const {
    if (name == SNOW) return stand_in(SNOW_STAND_IN);
    if (std::find(WAV_TRACKS.begin(), WAV_TRACKS.end(), name) == WAV_TRACKS.end())
        return std::nullopt;
    fs::path wav = dir_ / (std::string(name) + ".wav");
    std::error_code ec;
    if (!fs::is_regular_file(wav, ec)) return std::nullopt;
    return wav;
}

bool MusicLibrary::has(std::string_view name) const {
    return !takes(name).empty() || (name == SNOW ? has(SNOW_STAND_IN) : stand_in(name).has_value());
}

}  // namespace game
