// One-shot and loop players, measured in the mix the wave driver wrote.
#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "engine/audio/decibels.h"
#include "engine/audio/sound_file.h"
#include "tests/engine/audio/wave_capture.h"

using namespace audio_test;

namespace {
// Threshold for loud_spans: well under the quietest shot, a tone of amplitude 0.5 at half volume,
// yet above silence.
constexpr float QUIET = 0.01f;
}

TEST(SoundPlayer, VolumeInDecibelsAndPitchAsHeard) {
    ASSERT_TRUE(eng::write_wav(temp_dir() / "tone.wav", tone(440.0, 0.25, 0.5f)));
    {
        eng::AudioEngine audio;
        ASSERT_TRUE(audio.has_device()) << "the wave driver did not open";
        auto sound = audio.load(temp_dir() / "tone.wav");
        ASSERT_TRUE(sound);
        // Compares the handles, so the second load must return the same sound and not an equal
        // copy.
        EXPECT_EQ(audio.load(temp_dir() / "tone.wav"), sound) << "sounds are cached by path";
        eng::SoundPlayer player = audio.make_player();
        player.set_sound(sound);
        struct Shot {
            float volume, pitch;
        };
        // Unity, half, above unity (not clamped at 1), and an octave up.
        for (Shot s : {Shot{1.0f, 1.0f}, Shot{0.5f, 1.0f}, Shot{1.1f, 1.0f}, Shot{1.0f, 2.0f}}) {
            // The player takes decibels, so 0.5 goes in as about -6 dB and has to come out as half
            // the amplitude again.
            player.set_volume_db(eng::linear_to_db(s.volume));
            player.set_pitch(s.pitch);
            player.play();
            EXPECT_TRUE(player.is_playing());
            // The tone lasts 0.25 s, so about 0.15 s of silence follows. That exceeds the 0.05 s
            // default gap of loud_spans and gives one span per shot.
            sleep_for(0.4);
            EXPECT_FALSE(player.is_playing());
        }
    }
    eng::Pcm mix = read_capture();
    auto spans = loud_spans(mix, QUIET);
    ASSERT_EQ(spans.size(), 4u);
    // Levels are compared as ratios to the first shot, because the mixer may scale a mono source
    // by a factor of its own.
    float unity = peak(mix, spans[0]);
    EXPECT_GT(unity, 0.2f);
    EXPECT_NEAR(peak(mix, spans[1]) / unity, 0.5f, 0.01f);
    EXPECT_NEAR(peak(mix, spans[2]) / unity, 1.1f, 0.01f);
    EXPECT_NEAR(peak(mix, spans[3]) / unity, 1.0f, 0.01f);
    EXPECT_NEAR(frequency(mix, spans[0]), 440.0, 2.0);
    EXPECT_NEAR(frequency(mix, spans[3]), 880.0, 4.0);
    EXPECT_NEAR(spans[0].seconds(mix.rate), 0.25, 0.01);
    EXPECT_NEAR(spans[3].seconds(mix.rate), 0.125, 0.01) << "pitch 2 plays in half the time";
}

TEST(SoundPlayer, LoopRepeatsWholeSoundUntilStopped) {
    // 0.1 s of exactly 44 cycles, so the loop has no seam.
    ASSERT_TRUE(eng::write_wav(temp_dir() / "loop.wav", tone(440.0, 0.1, 0.5f)));
    {
        eng::AudioEngine audio;
        eng::SoundPlayer loop = audio.make_player();
        loop.set_sound(audio.load(temp_dir() / "loop.wav"));
        loop.set_looping(true);
        loop.play();
        sleep_for(0.6);
        EXPECT_TRUE(loop.is_playing());
        loop.stop();
        EXPECT_FALSE(loop.is_playing());
        // Recording goes on after the stop. A loop that kept playing would reach about 0.9 s and
        // break the upper limit of 0.75 s below.
        sleep_for(0.3);
    }
    eng::Pcm mix = read_capture();
    // The gap of 5 ms is strict enough to catch a pause between repeats, yet longer than the quiet
    // instants of the tone itself, whose half cycle at 440 Hz is about 1.1 ms.
    auto spans = loud_spans(mix, QUIET, 0.005);
    ASSERT_EQ(spans.size(), 1u) << "a loop plays without gaps and stops when told";
    // The limits allow 0.15 s either way around the 0.6 s sleep, since sleeping and mixing do not
    // line up exactly.
    EXPECT_GT(spans[0].seconds(mix.rate), 0.45);
    EXPECT_LT(spans[0].seconds(mix.rate), 0.75);
    EXPECT_NEAR(frequency(mix, spans[0]), 440.0, 2.0);
}
