// Streamed music and voice, and the change of track, as heard.
#include <gtest/gtest.h>

#include "engine/audio/audio_engine.h"
#include "engine/audio/sound_file.h"
#include "tests/engine/audio/wave_capture.h"

using namespace audio_test;

namespace {

// Quick fades keep the test short; the shape is what is checked.
constexpr eng::MusicFades QUICK{-40.0f, 0.3, -30.0f, 0.4};

// The two tracks share length and amplitude and differ only in pitch, so a frequency measured in
// the mix tells which one was heard. Both files are rewritten whenever one of these is
// constructed, so build it before the engine opens them.
struct MusicFiles {
    std::filesystem::path day = temp_dir() / "day.mp3";
    std::filesystem::path night = temp_dir() / "night.mp3";
    MusicFiles() {
        // Shorter than the time they play, so looping streams are exercised.
        eng::write_mp3(day, tone(440.0, 0.7, 0.5f));
        eng::write_mp3(night, tone(660.0, 0.7, 0.5f));
    }
};

}  // namespace

TEST(MusicPlayer, ChangeOfTrackFadesOutThenFadesTheNewOneIn) {
    MusicFiles files;
    {
        eng::AudioEngine audio;
        auto& music = audio.music();
        music.set_fades(QUICK);
        // With nothing playing there is no old track to fade out, so the change goes straight to
        // the fade-in, which rises from -30 dB to the requested 0 dB.
        ASSERT_TRUE(music.change_track(files.day, 0.0f));
        EXPECT_TRUE(music.is_playing());
        EXPECT_FLOAT_EQ(music.volume_db(), -30.0f) << "a first track starts quietly";
        // 1.2 s covers the 0.4 s fade-in and leaves a steady stretch in the recording for the
        // measurements below.
        run_for(1.2, [&](double dt) { audio.update(dt); });
        EXPECT_FALSE(music.is_fading());
        EXPECT_FLOAT_EQ(music.volume_db(), 0.0f);

        ASSERT_TRUE(music.change_track(files.night, 0.0f));
        EXPECT_TRUE(music.is_fading());
        // Fades advance by the dt handed to update, not by the clock, and move evenly in decibels:
        // 0.15 s of the 0.3 s fade-out is half of the way from 0 to -40 dB.
        audio.update(0.15);
        EXPECT_NEAR(music.volume_db(), -20.0f, 0.01f) << "half way down to -40 dB";
        // The second 0.15 s completes the fade-out, and the switch to the new track happens within
        // this same call.
        audio.update(0.15);
        EXPECT_FLOAT_EQ(music.volume_db(), -30.0f) << "the new track starts at -30 dB";
        run_for(1.2, [&](double dt) { audio.update(dt); });
        EXPECT_FALSE(music.is_fading());
        EXPECT_TRUE(music.is_playing());
        music.stop();
        sleep_for(0.2);
    }
    // The engine's scope has ended, so the device is closed and the recording can be read.
    eng::Pcm mix = read_capture();
    // A gap of 0.2 s lets the quiet moment at the switch pass without splitting the span. The low
    // threshold helps too: amplitude 0.5 at -40 dB is 0.005 before any scaling by the mixer.
    auto spans = loud_spans(mix, 0.003, 0.2);
    ASSERT_EQ(spans.size(), 1u) << "music keeps playing through the change";
    Span all = spans[0];
    int rate = mix.rate;
    // From 0.6 s to 1.0 s lies after the 0.4 s fade-in and before the change at about 1.2 s. The
    // night window is counted back from the end for the same reason, since the exact moment of the
    // switch in the recording is not known.
    Span steady_day{all.begin + size_t(0.6 * rate), all.begin + size_t(1.0 * rate)};
    Span steady_night{all.end - size_t(0.5 * rate), all.end - size_t(0.1 * rate)};
    EXPECT_NEAR(frequency(mix, steady_day), 440.0, 3.0);
    EXPECT_NEAR(frequency(mix, steady_night), 660.0, 3.0);
    EXPECT_NEAR(peak(mix, steady_night) / peak(mix, steady_day), 1.0f, 0.05f);
    // Somewhere in the change the level dips far below the steady level.
    float lowest = 1.0f;
    // Whole windows of 1000 frames are compared because a sine passes through zero twice a cycle,
    // so single samples would look quiet at any volume.
    for (size_t at = steady_day.end; at + 1000 < steady_night.begin; at += 1000)
        lowest = std::min(lowest, peak(mix, {at, at + 1000}));
    // A factor of 0.05 is about -26 dB. The new track starts at -30 dB, about 0.032 of the steady
    // level, so its first moments fall below the limit.
    EXPECT_LT(lowest, 0.05f * peak(mix, steady_day));
}

TEST(MusicPlayer, CancelledFadeKeepsTheOldTrackWhereItStands) {
    MusicFiles files;
    eng::AudioEngine audio;
    auto& music = audio.music();
    music.set_fades(QUICK);
    music.change_track(files.day, 0.0f);
    // One large step finishes the whole fade-in, so the next change starts from 0 dB.
    audio.update(1.0);
    music.change_track(files.night, 0.0f);
    audio.update(0.15);
    music.cancel_fade();
    // Had the change still been active, one more second would have finished it. The volume staying
    // at the half-way -20 dB shows that nothing moves after the cancel.
    audio.update(1.0);
    EXPECT_FALSE(music.is_fading());
    EXPECT_TRUE(music.is_playing());
    EXPECT_NEAR(music.volume_db(), -20.0f, 0.01f);
}

TEST(MusicPlayer, SettlingDuringAChangeStartsTheNewTrackAtOnce) {
    MusicFiles files;
    {
        eng::AudioEngine audio;
        auto& music = audio.music();
        music.set_fades(QUICK);
        music.change_track(files.day, 0.0f);
        run_for(0.8, [&](double dt) { audio.update(dt); });
        music.change_track(files.night, 0.0f);
        audio.update(0.15);
        // The fade-out is only half done here, so the day track is still the one playing. Settling
        // has to make the switch itself as well as set the volume.
        music.settle(-6.0f);
        EXPECT_FALSE(music.is_fading());
        EXPECT_FLOAT_EQ(music.volume_db(), -6.0f);
        run_for(0.8, [&](double dt) { audio.update(dt); });
        music.stop();
        sleep_for(0.2);
    }
    eng::Pcm mix = read_capture();
    auto spans = loud_spans(mix, 0.003, 0.2);
    ASSERT_FALSE(spans.empty());
    // The last span is used because the jump between tracks may or may not split the recording.
    // Skipping the final 0.1 s keeps the stop out of the measurement.
    Span tail{spans.back().end - size_t(0.4 * mix.rate), spans.back().end - size_t(0.1 * mix.rate)};
    EXPECT_NEAR(frequency(mix, tail), 660.0, 3.0) << "the track asked for last is the one heard";
}

TEST(MusicPlayer, UnreadableTrackStopsTheMusic) {
    MusicFiles files;
    eng::AudioEngine audio;
    auto& music = audio.music();
    music.change_track(files.day, 0.0f);
    // The day track is playing when this fails, so the call must both report the failure and
    // silence the old track, with no update in between.
    EXPECT_FALSE(music.change_track(temp_dir() / "missing.mp3", 0.0f));
    EXPECT_FALSE(music.is_playing());
}

TEST(StreamPlayer, OneShotStreamEndsAfterItWasHeard) {
    // The file has a rate of 22050, so the length and pitch checks below would also catch a stream
    // played at the wrong speed.
    eng::write_mp3(temp_dir() / "line.mp3", tone(330.0, 0.3, 0.5f, 22050));
    {
        eng::AudioEngine audio;
        auto& voice = audio.voice();
        ASSERT_TRUE(voice.open(temp_dir() / "line.mp3", false));
        voice.play();
        EXPECT_TRUE(voice.is_playing());
        // The mixer runs in real time: a loaded machine may take longer than
        // the line lasts to play it out, but it must end.
        for (double waited = 0.0; voice.is_playing() && waited < 3.0; waited += 0.1)
            run_for(0.1, [&](double) { audio.update(0.0); });
        EXPECT_FALSE(voice.is_playing());
    }
    eng::Pcm mix = read_capture();
    auto spans = loud_spans(mix, 0.01);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_NEAR(spans[0].seconds(mix.rate), 0.3, 0.03);
    // Cutting 20 ms from both ends keeps the onset and the end of the line out of the frequency.
    EXPECT_NEAR(frequency(mix, inner(spans[0], 0.02, mix.rate)), 330.0, 3.0);
}
