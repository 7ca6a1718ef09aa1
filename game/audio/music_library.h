#pragma once
// Which file plays when a music track is asked for. A track may have up to
// five recorded takes, one picked at random each time it starts, so the same
// hour on another day need not sound the same; without any take a WAV of the
// track stands in, and the snow track, which has no WAV, borrows the day's.
// Every file is looked for at each ask, so music that arrives while the
// game runs (a browser fetches it after the title) is found.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Rng;
}

namespace game {

class MusicLibrary {
  public:
    static constexpr int MAX_TAKES = 5;

    explicit MusicLibrary(std::filesystem::path audio_dir);

    // The takes of a track present now: music/<name>.mp3, then
    // music/<name>_2.mp3 ... music/<name>_5.mp3.
    std::vector<std::filesystem::path> takes(std::string_view name) const;
    // The file to stream for the track, or nothing when it has none.
    std::optional<std::filesystem::path> pick(std::string_view name, eng::Rng& rng) const;
    // The WAV that stands in for the track (the snow track's is the day's),
    // for when no take can be played.
    std::optional<std::filesystem::path> stand_in(std::string_view name) const;
    // Whether the track has anything to play now.
    bool has(std::string_view name) const;

  private:
    std::filesystem::path dir_;
};

}  // namespace game
