// Which file a music track plays: its takes, the WAV stand-in, the snow
// track borrowing the day's.
#include "game/audio/music_library.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "tests/game/sfx/audio_folder.h"

using sfx_test::AudioFolder;

namespace {

// Every file the track can get over many starts ("" for none).
std::set<std::string> picks(const AudioFolder& folder, std::string_view track) {
    game::MusicLibrary library(folder.path());
    // The fixed seed makes the 60 draws repeat from run to run. If picks are even among three
    // takes, the odds of missing a given one are (2/3)^60, about 3 in 10^11.
    eng::Rng rng(7);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        auto file = library.pick(track, rng);
        // The numbered temp directory is cut off so the result can be compared with the table's
        // relative names. A pick without a file is recorded as "", so a track that only sometimes
        // finds one would show up too.
        seen.insert(file ? file->lexically_relative(folder.path()).string() : "");
    }
    return seen;
}

}  // namespace

TEST(MusicLibrary, PicksAmongThePresentTakesElseFallsBack) {
    struct Case {
        const char* what;
        std::vector<const char*> files;
        const char* track;
        std::set<std::string> expected;
    };
    // Each expected set is exact: a take never picked fails the case just as a wrong file does. In
    // the first case the night take and the WAV are present and must stay out.
    const Case cases[] = {
        {"every present take, and only those",
         {"music/music_day.mp3", "music/music_day_2.mp3", "music/music_day_4.mp3",
          "music/music_night_3.mp3", "music_day.wav"},
         "music_day",
         {"music/music_day.mp3", "music/music_day_2.mp3", "music/music_day_4.mp3"}},
        {"a lone third take always plays",
         {"music/music_day_3.mp3", "music_day.wav"},
         "music_day",
         {"music/music_day_3.mp3"}},
        {"no take: the WAV",
         {"music_night.wav", "music/music_day.mp3"},
         "music_night",
         {"music_night.wav"}},
        {"takes past the fifth do not count",
         {"music/music_menu_6.mp3", "music/music_menu_1.mp3", "music_menu.wav"},
         "music_menu",
         {"music_menu.wav"}},
        {"snow without files: the day takes",
         {"music/music_day.mp3", "music/music_day_5.mp3"},
         "music_snow",
         {"music/music_day.mp3", "music/music_day_5.mp3"}},
        {"snow without files: the day WAV", {"music_day.wav"}, "music_snow", {"music_day.wav"}},
        {"snow has no WAV stand-in of its own",
         {"music_snow.wav", "music_day.wav"},
         "music_snow",
         {"music_day.wav"}},
        {"snow takes win over the day's",
         {"music/music_snow_2.mp3", "music/music_day.mp3"},
         "music_snow",
         {"music/music_snow_2.mp3"}},
        {"nothing at all", {"music/music_day.mp3"}, "music_menu", {""}},
        {"an unknown track", {"music_day.wav"}, "music_rain", {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps one case's files from turning up in the next. They are
        // empty, so the picks rest on names and presence alone, and all exist before picks()
        // builds the library.
        AudioFolder folder;
        for (const char* f : c.files)
            folder.touch(f);
        EXPECT_EQ(picks(folder, c.track), c.expected);
    }
}
