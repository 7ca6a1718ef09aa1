// One-shots and loops as heard in the mix: levels follow the "sfx" setting,
// the pool holds ten, a loop at zero stops and its pitch is held in range.
#include <gtest/gtest.h>

#include "engine/audio/decibels.h"
#include "game/audio/sfx.h"
#include "game/core/settings.h"
#include "tests/engine/audio/wave_capture.h"
#include "tests/game/core/temp_dirs.h"
#include "tests/game/sfx/audio_folder.h"

using namespace audio_test;
using sfx_test::AudioFolder;

TEST(SfxHeard, OneShotLevelIsVolumeTimesTheSfxSetting) {
    AudioFolder folder;
    folder.write("coin.wav", tone(440.0, 0.15, 0.5f));
    game::Settings settings;
    game_test::LogCapture quiet;  // the folder has only the sound under test
    {
        game::Sfx sfx(settings, folder.path());
        ASSERT_TRUE(sfx.has_device()) << "the wave driver did not open";
        settings.sfx = 1.0;
        sfx.play("coin");
        sleep_for(0.3);
        settings.sfx = 0.5;
        sfx.play("coin");
        sleep_for(0.3);
        sfx.play("coin", 0.5, 2.0);
        sleep_for(0.3);
        sfx.play("ui");  // no file: nothing, and nothing breaks
        sfx.play("no_such_sound");
    }
    eng::Pcm mix = read_capture();
    auto spans = loud_spans(mix, 0.01);
    ASSERT_EQ(spans.size(), 3u);
    float full = peak(mix, spans[0]);
    // At "sfx" 0.5 the coin is 6.02 dB down.
    EXPECT_NEAR(eng::linear_to_db(peak(mix, spans[1]) / full), -6.02f, 0.2f);
    EXPECT_NEAR(peak(mix, spans[2]) / full, 0.25f, 0.01f);
    EXPECT_NEAR(frequency(mix, inner(spans[2], 0.01, mix.rate)), 880.0, 5.0);
    EXPECT_NEAR(spans[2].seconds(mix.rate), 0.075, 0.01) << "twice the pitch, half as long";
}

TEST(SfxHeard, MoreThanTenOneShotsAtOnceDropTheRest) {
    AudioFolder folder;
    folder.write("step.wav", tone(300.0, 0.3, 0.04f));
    game::Settings settings;
    game_test::LogCapture quiet;  // the folder has only the sound under test
    settings.sfx = 1.0;
    {
        game::Sfx sfx(settings, folder.path());
        for (int i = 0; i < 12; ++i)
            sfx.play("step");
        sleep_for(0.5);
        sfx.play("step");  // the pool is free again
        sleep_for(0.5);
    }
    eng::Pcm mix = read_capture();
    auto spans = loud_spans(mix, 0.01);
    ASSERT_EQ(spans.size(), 2u);
    // Started together, the copies add up: ten of them, not twelve.
    EXPECT_NEAR(peak(mix, spans[0]) / peak(mix, spans[1]), 10.0f, 0.3f);
}

TEST(SfxHeard, LoopKeepsRunningWhileReleveledStopsAtZeroAndClampsPitch) {
    // Two halves at different pitches: a loop restarted by every call would
    // never reach the second half.
    AudioFolder folder;
    eng::Pcm loop = tone(200.0, 0.25, 0.5f);
    eng::Pcm high = tone(400.0, 0.25, 0.5f);
    loop.samples.insert(loop.samples.end(), high.samples.begin(), high.samples.end());
    folder.write("city_loop.wav", loop);
    folder.write("ui.wav", tone(200.0, 0.1, 0.5f));
    game::Settings settings;
    game_test::LogCapture quiet;  // the folder has only the sound under test
    settings.sfx = 0.8;
    {
        game::Sfx sfx(settings, folder.path());
        sfx.play("ui", 1.0 / settings.sfx);  // the loop's own level, for reference
        sleep_for(0.3);                      // the loop is silent until a level is set
        run_for(0.8, [&](double) { sfx.set_loop("city_loop", 1.0); });
        sfx.set_loop("city_loop", 0.001);
        sleep_for(0.3);
        sfx.set_loop("city_loop", 0.5, 5.0);
        sleep_for(0.3);
        sfx.stop_loops();
        sleep_for(0.3);
        sfx.set_loop("rain_loop", 1.0);  // no file: nothing
    }
    eng::Pcm mix = read_capture();
    auto spans = loud_spans(mix, 0.01);
    ASSERT_EQ(spans.size(), 3u);
    int rate = mix.rate;
    float unity = peak(mix, spans[0]);
    spans.erase(spans.begin());
    EXPECT_NEAR(spans[0].seconds(rate), 0.8, 0.05);
    EXPECT_NEAR(peak(mix, spans[0]) / unity, 0.8f, 0.02f);
    Span first_half{spans[0].begin + size_t(0.02 * rate), spans[0].begin + size_t(0.23 * rate)};
    Span second_half{spans[0].begin + size_t(0.27 * rate), spans[0].begin + size_t(0.48 * rate)};
    Span next_round{spans[0].begin + size_t(0.52 * rate), spans[0].begin + size_t(0.73 * rate)};
    EXPECT_NEAR(frequency(mix, first_half), 200.0, 3.0);
    EXPECT_NEAR(frequency(mix, second_half), 400.0, 5.0);
    EXPECT_NEAR(frequency(mix, next_round), 200.0, 3.0) << "the loop wraps";
    // Restarted from the beginning at pitch 3 (5 is out of range), at 0.5 x 0.8:
    // the low half comes first, three times faster.
    EXPECT_NEAR(spans[1].seconds(rate), 0.3, 0.05);
    EXPECT_NEAR(peak(mix, spans[1]) / unity, 0.4f, 0.01f);
    Span restart{spans[1].begin + size_t(0.005 * rate), spans[1].begin + size_t(0.075 * rate)};
    EXPECT_NEAR(frequency(mix, restart), 600.0, 15.0);
}
