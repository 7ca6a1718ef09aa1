// Sound files: writing, reading, streaming, and what bad files do.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio_engine.h"
#include "engine/audio/sound_file.h"
#include "engine/audio/sound_stream.h"
#include "engine/core/md5.h"
#include "tests/engine/audio/wave_capture.h"

using namespace audio_test;
namespace fs = std::filesystem;

namespace {
// Hashes the whole file so that two files can be compared byte for byte. A file that cannot be
// opened hashes like an empty one, so callers must first check that it was written.
std::string file_md5(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    return eng::md5_hex(bytes);
}
}  // namespace

TEST(SoundFile, WavAndMp3RoundTripKeepLengthAndAreRepeatable) {
    eng::Pcm src = tone(500.0, 0.5, 0.5f);
    ASSERT_TRUE(eng::write_wav(temp_dir() / "a.wav", src));
    auto wav = eng::read_sound_file(temp_dir() / "a.wav");
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->frames(), src.frames());
    // Comparing one sample by index shows that the data comes back in place as well as at the
    // right level. MP3 is lossy, so only its length is compared below.
    EXPECT_NEAR(wav->samples[100], src.samples[100], 1e-4);

    ASSERT_TRUE(eng::write_mp3(temp_dir() / "a.mp3", src));
    ASSERT_TRUE(eng::write_mp3(temp_dir() / "b.mp3", src));
    // The same samples must encode to identical bytes, so nothing that varies between runs of the
    // encoder may end up in the file.
    EXPECT_EQ(file_md5(temp_dir() / "a.mp3"), file_md5(temp_dir() / "b.mp3"));
    auto mp3 = eng::read_sound_file(temp_dir() / "a.mp3");
    ASSERT_TRUE(mp3);
    // Gapless decoding: no encoder padding, so loops stay in time.
    EXPECT_EQ(mp3->frames(), src.frames());
}

TEST(SoundStream, LoopingStreamWrapsOneShotEnds) {
    eng::Pcm src = tone(500.0, 0.1, 0.5f);  // 4410 frames
    ASSERT_TRUE(eng::write_wav(temp_dir() / "s.wav", src));
    std::vector<float> out;
    auto loop = eng::SoundStream::open(temp_dir() / "s.wav", true);
    ASSERT_TRUE(loop);
    // One read may wrap more than once: 10000 frames are two passes of 4410 and 1180 frames of a
    // third.
    EXPECT_EQ(loop->read(10000, out), 10000u);
    EXPECT_NEAR(out[4410 + 7], src.samples[7], 1e-4) << "wraps to the first sample";
    auto once = eng::SoundStream::open(temp_dir() / "s.wav", false);
    // A stream that does not loop returns a short count at its end, then 0 on the next read, and
    // after that reports itself finished.
    EXPECT_EQ(once->read(10000, out), 4410u);
    EXPECT_EQ(once->read(10000, out), 0u);
    EXPECT_TRUE(once->finished());
}

TEST(SoundFile, MissingAndCorruptFilesAreRefusedEverywhere) {
    fs::path bad = temp_dir() / "bad.mp3";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // anything tries to read it.
    std::ofstream(bad) << "this is not a sound at all, only some text pretending to be one";
    eng::AudioEngine audio;
    // One path exists with content that is no sound, the other does not exist. Both must give the
    // same empty or false result at every entry point.
    for (const fs::path& p : {bad, temp_dir() / "nope.wav"}) {
        SCOPED_TRACE(p.string());
        EXPECT_FALSE(eng::read_sound_file(p));
        EXPECT_FALSE(eng::SoundStream::open(p, true));
        EXPECT_FALSE(audio.load(p));
        EXPECT_FALSE(audio.voice().open(p, false));
        EXPECT_FALSE(audio.music().change_track(p, 0.0f));
    }
}

TEST(AudioEngine, WithoutADeviceEverythingIsQuietAndSafe) {
    ASSERT_TRUE(eng::write_wav(temp_dir() / "q.wav", tone(500.0, 0.2, 0.5f)));
    eng::write_mp3(temp_dir() / "q.mp3", tone(500.0, 0.2, 0.5f));
    // No device has this name, so opening it fails and the engine has to carry on without one.
    eng::AudioEngine audio("no such sound card");
    EXPECT_FALSE(audio.has_device());
    auto sound = audio.load(temp_dir() / "q.wav");
    ASSERT_TRUE(sound) << "what exists still loads, so callers behave the same";
    // 0.2 s at the default rate of 44100 is 8820 frames, so the sound is really decoded and not
    // replaced by an empty one.
    EXPECT_EQ(sound->frames(), 8820u);
    eng::SoundPlayer p = audio.make_player();
    p.set_sound(sound);
    p.set_volume_db(-6.0f);
    p.play();
    // Without a device play has no effect, but settings such as the volume are still kept and read
    // back.
    EXPECT_FALSE(p.is_playing());
    EXPECT_FLOAT_EQ(p.volume_db(), -6.0f);
    // The result tells whether the track could be opened, not whether it can be heard, so it is
    // true here although is_playing stays false.
    EXPECT_TRUE(audio.music().change_track(temp_dir() / "q.mp3", 0.0f));
    audio.update(5.0);
    EXPECT_FALSE(audio.music().is_playing());
    EXPECT_TRUE(audio.voice().open(temp_dir() / "q.mp3", false));
    audio.voice().play();
    audio.update(0.1);
    EXPECT_FALSE(audio.voice().is_playing());
}
