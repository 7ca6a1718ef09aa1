// Switching music: the take chosen, the fades, the current track carrying
// on, and the music setting turning it off and back on.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/decibels.h"
#include "game/audio/sfx.h"
#include "game/core/settings.h"
#include "tests/engine/audio/wave_capture.h"
#include "tests/game/core/temp_dirs.h"
#include "tests/game/sfx/audio_folder.h"

using sfx_test::AudioFolder;

namespace {

class SfxMusic : public ::testing::Test {
  protected:
    SfxMusic() {
        eng::Pcm take = audio_test::tone(330.0, 0.4, 0.3f);
        for (const char* f : {"music/music_day.mp3", "music/music_day_2.mp3",
                              "music/music_night_3.mp3", "music_menu.wav"})
            folder.write(f, take);
        settings.music = 1.0;
        sfx = std::make_unique<game::Sfx>(settings, folder.path());
    }
    std::string playing() const { return sfx->music_file().filename().string(); }
    static float db(double v) { return eng::linear_to_db(float(v)); }

    game_test::LogCapture quiet;  // the folder has only what the test needs
    AudioFolder folder;
    game::Settings settings;
    std::unique_ptr<game::Sfx> sfx;
};

}  // namespace

TEST_F(SfxMusic, SwitchFadesOutThenTheNewTrackRises) {
    sfx->play_music("music_day");
    EXPECT_TRUE(sfx->music().is_playing());
    EXPECT_FLOAT_EQ(sfx->music().volume_db(), -30.0f) << "the first track rises from -30 dB";
    sfx->update(1.5);
    float full = db(0.5 * settings.music);
    EXPECT_NEAR(sfx->music().volume_db(), full, 0.01f);
    EXPECT_FALSE(sfx->music().is_fading());

    sfx->play_music("music_night");
    EXPECT_EQ(playing(), "music_night_3.mp3");
    sfx->update(0.6);
    EXPECT_NEAR(sfx->music().volume_db(), (full - 40.0f) / 2, 0.05f) << "half way to -40 dB";
    sfx->update(0.6);
    EXPECT_NEAR(sfx->music().volume_db(), -30.0f, 0.05f) << "the new track starts at -30 dB";
    sfx->update(0.75);
    EXPECT_NEAR(sfx->music().volume_db(), (full - 30.0f) / 2, 0.05f);
    sfx->update(0.75);
    EXPECT_NEAR(sfx->music().volume_db(), full, 0.01f);
    EXPECT_FALSE(sfx->music().is_fading());
}

TEST_F(SfxMusic, TheCurrentTrackAskedAgainCarriesOn) {
    sfx->play_music("music_day");
    std::string take = playing();
    EXPECT_TRUE(take == "music_day.mp3" || take == "music_day_2.mp3") << take;
    sfx->update(0.5);
    float rising = sfx->music().volume_db();
    // Every hour and every scene asks again; with two takes a restart would
    // soon pick the other one.
    for (int i = 0; i < 20; ++i)
        sfx->play_music("music_day");
    EXPECT_EQ(playing(), take);
    EXPECT_TRUE(sfx->music().is_fading()) << "the fade in is left to finish";
    EXPECT_FLOAT_EQ(sfx->music().volume_db(), rising);
    sfx->update(1.5);
    settings.music = 0.5;
    sfx->play_music("music_day");
    EXPECT_EQ(playing(), take);
    EXPECT_NEAR(sfx->music().volume_db(), db(0.25), 0.01f)
        << "only the level is brought up to date";
}

TEST_F(SfxMusic, EachStartPicksATakeAndFallsBackToTheWav) {
    std::set<std::string> day, snow;
    for (int i = 0; i < 30; ++i) {
        sfx->play_music("music_day");
        day.insert(playing());
        sfx->play_music("music_snow");  // no snow files: the day music
        snow.insert(playing());
    }
    EXPECT_EQ(day, (std::set<std::string>{"music_day.mp3", "music_day_2.mp3"}));
    EXPECT_EQ(snow, day);
    sfx->play_music("music_menu");
    EXPECT_EQ(playing(), "music_menu.wav");
    EXPECT_TRUE(sfx->music().is_playing());
}

TEST_F(SfxMusic, ATrackWithNoFileStopsTheMusicAndSaysSoOnce) {
    game_test::LogCapture log;
    sfx->play_music("music_day");
    sfx->play_music("music_rain");
    sfx->play_music("music_day");
    sfx->play_music("music_rain");
    EXPECT_FALSE(sfx->music().is_playing());
    EXPECT_TRUE(sfx->music_file().empty());
    EXPECT_EQ(sfx->music_name(), "music_rain");
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.has("music_rain"));
}

TEST_F(SfxMusic, MusicSettingOffSilencesAndRaisingItStartsTheRememberedTrack) {
    settings.music = 0.0;
    sfx->play_music("music_menu");
    EXPECT_FALSE(sfx->music().is_playing());
    sfx->play_music("music_night");
    EXPECT_FALSE(sfx->music().is_playing());
    EXPECT_EQ(sfx->music_name(), "music_night");

    settings.music = 0.6;
    sfx->refresh_volume();
    EXPECT_TRUE(sfx->music().is_playing());
    EXPECT_EQ(playing(), "music_night_3.mp3");
    EXPECT_TRUE(sfx->music().is_fading()) << "it rises as any start does";

    // A slider moved during the fade sets the level at once.
    settings.music = 0.4;
    sfx->refresh_volume();
    EXPECT_FALSE(sfx->music().is_fading());
    EXPECT_NEAR(sfx->music().volume_db(), db(0.2), 0.01f);

    settings.music = 0.001;
    sfx->refresh_volume();
    EXPECT_FALSE(sfx->music().is_playing());
    settings.music = 1.0;
    sfx->refresh_volume();
    EXPECT_TRUE(sfx->music().is_playing()) << "the track is still remembered";
    EXPECT_EQ(playing(), "music_night_3.mp3");
}

// A browser fetches the music after the title shows: the menu asks for its
// track before the file is there, and it must start once it lands.
TEST_F(SfxMusic, MusicThatArrivesLaterStartsOnItsOwn) {
    game_test::LogCapture log;
    sfx->play_music("music_rain");
    sfx->update(0.5);
    EXPECT_FALSE(sfx->music().is_playing());
    folder.write("music/music_rain.mp3", audio_test::tone(220.0, 0.4, 0.3f));
    sfx->update(1.0);
    EXPECT_TRUE(sfx->music().is_playing());
    EXPECT_EQ(playing(), "music_rain.mp3");
    // The setting off: nothing starts behind the player's back.
    settings.music = 0.0;
    sfx->play_music("music_storm");
    folder.write("music/music_storm.mp3", audio_test::tone(220.0, 0.4, 0.3f));
    sfx->update(2.0);
    EXPECT_FALSE(sfx->music().is_playing());
}

TEST_F(SfxMusic, ATakeThatCannotBeDecodedGivesWayToTheWav) {
    game_test::LogCapture log;
    folder.touch("music/music_menu.mp3");  // not a sound this build can read
    sfx->play_music("music_menu");
    EXPECT_EQ(playing(), "music_menu.wav");
    EXPECT_TRUE(sfx->music().is_playing());
    folder.touch("music/music_night.mp3");
    folder.touch("music/music_night_2.mp3");
    std::filesystem::remove(folder.file("music/music_night_3.mp3"));
    sfx->play_music("music_night");  // no WAV either: silence, and it says why
    EXPECT_FALSE(sfx->music().is_playing());
    EXPECT_TRUE(sfx->music_file().empty());
    EXPECT_TRUE(log.has("music_night"));
}
