// The service on a machine without sound, with files missing, and its tick
// while the game is paused.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "game/audio/sfx.h"
#include "game/audio/sfx_ticker.h"
#include "game/audio/voice_key.h"
#include "game/core/settings.h"
#include "tests/engine/audio/wave_capture.h"
#include "tests/game/core/temp_dirs.h"
#include "tests/game/sfx/audio_folder.h"

using sfx_test::AudioFolder;

namespace {

// Lines about the sounds, not about the missing sound card.
size_t sound_lines(const game_test::LogCapture& log) {
    // Counts by exclusion: a line containing "audio device" is skipped and the rest count, so
    // rewording that log message would shift the totals expected below.
    return size_t(std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
        return l.find("audio device") == std::string::npos;
    }));
}

}  // namespace

TEST(SfxSilent, WithoutADeviceEveryCallIsSafeAndQuiet) {
    AudioFolder folder;
    eng::Pcm tone = audio_test::tone(440.0, 0.3, 0.5f);
    for (const char* f : {"coin.wav", "city_loop.wav", "music/music_day_2.mp3"})
        folder.write(f, tone);
    // The key is made from the capitalised word, while the line said below is in lower case with
    // an exclamation mark.
    folder.write("voice/mikhalych/" + game::voice_key("Здорово") + ".mp3", tone);
    game::Settings settings;
    settings.music = 1.0;
    game_test::LogCapture quiet;
    // A device name that matches nothing leaves the service without sound even on a machine that
    // has a card.
    game::Sfx sfx(settings, folder.path(), "no such sound card");
    EXPECT_FALSE(sfx.has_device());
    // Twelve plays, two beyond the pool of ten, so running out of voices is covered without a
    // device too.
    for (int i = 0; i < 12; ++i)
        sfx.play("coin", 0.7, 1.3);
    sfx.set_loop("city_loop", 0.35);
    sfx.set_loop("city_loop", 0.0);
    sfx.stop_loops();
    sfx.play_music("music_day");
    EXPECT_EQ(sfx.music_file().filename(), "music_day_2.mp3") << "the choice is still made";
    sfx.refresh_volume();
    sfx.say("mikhalych", "здорово!");
    sfx.update(1.0);
    EXPECT_FALSE(sfx.music().is_playing());
    EXPECT_FALSE(sfx.voice().is_playing());
    sfx.stop_voice();
}

TEST(SfxSilent, MissingFilesAreReportedOncePerName) {
    AudioFolder folder;
    folder.write("coin.wav", audio_test::tone(440.0, 0.1, 0.5f));
    game::Settings settings;
    game_test::LogCapture log;
    game::Sfx sfx(settings, folder.path(), "no such sound card");
    // The constructor has already logged the missing files, so later lines are counted from here.
    size_t at_start = sound_lines(log);
    EXPECT_EQ(at_start, 21u + 4u) << "every one-shot and loop but the coin";
    EXPECT_TRUE(log.has("bell.wav"));
    EXPECT_FALSE(log.has("coin"));
    // Three rounds over two known names with missing files add nothing, and the unknown "bel" adds
    // a single line: 25 at the start, 26 at the end.
    for (int i = 0; i < 3; ++i) {
        sfx.play("bell");
        sfx.set_loop("rain_loop", 1.0);
        sfx.play("bel");  // a caller's typo is worth one line
    }
    ASSERT_EQ(sound_lines(log), at_start + 1);
    EXPECT_TRUE(log.has("\"bel\""));
}

TEST(SfxSilent, NoAudioFolderAtAllIsOneLine) {
    AudioFolder folder;
    game::Settings settings;
    game_test::LogCapture log;
    // This path is never created, so one line has to stand for the whole folder instead of one per
    // sound.
    game::Sfx sfx(settings, folder.file("missing"), "no such sound card");
    sfx.play("coin");
    sfx.set_loop("city_loop", 1.0);
    EXPECT_EQ(sound_lines(log), 1u);
}

TEST(SfxTicker, DrivesTheSoundWhileTheTreeIsPaused) {
    AudioFolder folder;
    folder.write("music/music_menu.mp3", audio_test::tone(330.0, 0.3, 0.3f));
    game::Settings settings;
    settings.music = 1.0;
    game_test::LogCapture quiet;
    // Declared before the tree, so it is destroyed after it and outlives the ticker node that uses
    // it.
    game::Sfx sfx(settings, folder.path(), "no such sound card");
    eng::SceneTree tree;
    tree.set_scene(std::make_unique<eng::Node>("Main"));
    tree.root()->add<game::SfxTicker>(sfx);
    tree.set_paused(true);
    sfx.play_music("music_menu");
    ASSERT_TRUE(sfx.music().is_fading());
    // Half of the 1.5 second rise. Full level is 0.5 x 1.0, or -6.02 dB, so from -30 dB the
    // midpoint is about -18.01 dB. Nothing here calls update() directly, so the change must come
    // through the paused tree.
    tree.frame(0.75);
    EXPECT_NEAR(sfx.music().volume_db(), (-30.0f + -6.02f) / 2, 0.05f) << "half way up";
    tree.frame(0.75);
    EXPECT_FALSE(sfx.music().is_fading());
}
