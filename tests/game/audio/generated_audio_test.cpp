// The generated sounds, music and voice lines, as the game will look for
// them. Runs after content generation.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_file.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "game/audio/voice_key.h"

namespace fs = std::filesystem;

namespace {

// File stems, each read as a .wav directly under the audio folder. A new sound is checked only
// once it is listed here.
const char* ONE_SHOTS[] = {"ui",     "bell",     "coin",       "notify",  "accept", "fail",
                           "knock",  "intercom", "crash",      "whistle", "splash", "step",
                           "pickup", "deliver",  "phone_open", "ring",    "fall",   "lock",
                           "brake",  "level_up", "tram_bell",  "horn"};
const char* LOOPS[] = {"motor_loop", "pedal_loop", "city_loop", "rain_loop"};
// Stems too: the two takes are .mp3 files under music/, while the .wav fallbacks lie beside the
// other sounds.
const char* MUSIC[] = {"music_day", "music_night", "music_menu", "music_snow"};

class GeneratedAudio : public ::testing::Test {
  protected:
    // The failure is fatal, so without the folder googletest skips the test body and reports this
    // one message, not one for every file.
    void SetUp() override {
        audio_ = eng::data_dir() / "audio";
        if (!fs::is_directory(audio_))
            GTEST_FAIL() << "no generated audio in " << audio_
                         << ": build, then run scripts/generate.sh on the build folder";
    }
    fs::path audio_;
};

// Reads the header only. The struct starts zeroed because libsndfile wants format to be 0 when
// opening for reading; callers take a sample rate of 0 to mean the file could not be opened.
SF_INFO info_of(const fs::path& p) {
    SF_INFO info{};
    if (SNDFILE* f = sf_open(p.c_str(), SFM_READ, &info)) sf_close(f);
    return info;
}

// The largest absolute sample, so a negative swing counts as much as a positive one. No samples
// give 0, which fails the lower bound on loudness.
float peak_of(const eng::Pcm& pcm) {
    float p = 0.0f;
    for (float s : pcm.samples)
        p = std::max(p, std::fabs(s));
    return p;
}

}  // namespace

TEST_F(GeneratedAudio, EveryOneShotIsShortAndNormalised) {
    for (const char* name : ONE_SHOTS) {
        SCOPED_TRACE(name);
        auto pcm = eng::read_sound_file(audio_ / (std::string(name) + ".wav"));
        // Fatal because pcm is dereferenced below; the first unreadable file ends the whole test,
        // and the trace names it.
        ASSERT_TRUE(pcm);
        EXPECT_GT(pcm->seconds(), 0.05);
        EXPECT_LT(pcm->seconds(), 2.5);
        // The two bounds reject a sound that is nearly silent and one that comes close to full
        // scale at 1.0.
        EXPECT_GT(peak_of(*pcm), 0.3f);
        EXPECT_LT(peak_of(*pcm), 0.95f);
    }
}

TEST_F(GeneratedAudio, LoopsAre16BitMonoAndMeetThemselvesWithoutAJump) {
    for (const char* name : LOOPS) {
        SCOPED_TRACE(name);
        fs::path p = audio_ / (std::string(name) + ".wav");
        // The sample format has to come from the header, since the decoded samples are floats and
        // no longer show it.
        SF_INFO info = info_of(p);
        EXPECT_EQ(info.channels, 1);
        EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        auto pcm = eng::read_sound_file(p);
        ASSERT_TRUE(pcm);
        EXPECT_GE(pcm->seconds(), 1.0);
        // The step from the last sample back to the first is no bigger than
        // the steps inside the loop.
        const auto& s = pcm->samples;
        // For samples 0.0, 0.1, 0.2, 0.3 the largest inner step is 0.1 but the wrap is 0.3, so the
        // loop would click and fails. For 0.0, 0.2, 0.1 the wrap of 0.1 is within the inner 0.2
        // and passes.
        float inside = 0.0f;
        for (size_t i = 1; i < s.size(); ++i)
            inside = std::max(inside, std::fabs(s[i] - s[i - 1]));
        EXPECT_LE(std::fabs(s.front() - s.back()), inside);
    }
}

TEST_F(GeneratedAudio, EveryTrackHasTwoTakesAndTheNamedFallbacks) {
    for (const char* name : MUSIC) {
        SCOPED_TRACE(name);
        for (const std::string& file : {std::string(name) + ".mp3", std::string(name) + "_2.mp3"}) {
            SF_INFO info = info_of(audio_ / "music" / file);
            // Also guards the division below against a rate of zero.
            ASSERT_GT(info.samplerate, 0) << file << " is missing or unreadable";
            // A frame holds one sample for every channel, so stereo needs no correction: 1323000
            // frames at 44100 are 30 seconds.
            EXPECT_GT(double(info.frames) / info.samplerate, 20.0) << file;
        }
        bool snow = std::string(name) == "music_snow";
        // Compared for equality, so a stray music_snow.wav fails just as a missing music_day.wav
        // does.
        EXPECT_EQ(fs::exists(audio_ / (std::string(name) + ".wav")), !snow)
            << "WAV fallbacks exist for the day, night and menu music only";
    }
}

// The texts come from the source tree and the recordings from the data folder. A recording is
// named by the key of its text, so changing a line's letters without generating again fails here.
TEST_F(GeneratedAudio, EveryMentorLineHasItsRecording) {
    fs::path texts = fs::path(HOP_SOURCE_DIR) / "content" / "texts" / "mentor_lines.json";
    auto json = eng::load_json_file(texts);
    ASSERT_TRUE(json) << texts;
    fs::path dir = audio_ / "voice" / eng::json_str(*json, "speaker");
    int lines = 0;
    for (const auto& [group, entries] : json->items()) {
        // Skips plain values such as the speaker's name, which sits beside the groups of lines.
        if (!entries.is_array()) continue;
        for (const auto& entry : entries) {
            std::string text =
                entry.is_object() ? eng::json_str(entry, "text") : eng::as_str(entry);
            // Templates ("%d") are keyed by their filled-in text; only plain
            // lines can be checked here.
            if (text.find('%') != std::string::npos) continue;
            ++lines;
            EXPECT_TRUE(fs::exists(dir / (game::voice_key(text) + ".mp3")))
                << group << ": " << text;
        }
    }
    // Without this, a file with no plain lines would pass with nothing checked.
    EXPECT_GT(lines, 0);
}
