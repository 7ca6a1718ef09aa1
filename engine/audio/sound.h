#pragma once
// A whole decoded sound held by the mixer (an OpenAL buffer), for one-shots
// and loops. Without an audio device only the file's shape is kept, so code
// that asks what was loaded behaves the same on a silent machine.
#include <filesystem>
#include <memory>

#include "engine/audio/pcm.h"

namespace eng {

class AudioContext;

class Sound {
  public:
    // nullptr (with a log line) for a missing or unreadable file.
    static std::shared_ptr<const Sound> load(std::shared_ptr<AudioContext> ctx,
                                             const std::filesystem::path& path);
    static std::shared_ptr<const Sound> from_pcm(std::shared_ptr<AudioContext> ctx, const Pcm& pcm);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    unsigned buffer() const { return buffer_; }
    int rate() const { return rate_; }
    int channels() const { return channels_; }
    size_t frames() const { return frames_; }
    double seconds() const { return rate_ > 0 ? double(frames_) / rate_ : 0.0; }

  private:
    Sound() = default;
    std::shared_ptr<AudioContext> ctx_;
    unsigned buffer_ = 0;
    int rate_ = 0;
    int channels_ = 0;
    size_t frames_ = 0;
};

// Mixer sample format for float PCM: 16-bit, mono or stereo. Returns 0 for
// other channel counts.
int al_format_for(int channels);
void to_int16(const float* in, size_t count, short* out);

}  // namespace eng
