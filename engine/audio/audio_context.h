#pragma once
// The OpenAL device and context. Opening can fail (no sound card: OpenAL
// does not fall back to a silent device), and then the context is simply
// absent: every player built on it stays quiet and nothing reports an error
// beyond one log line, so the game runs silently instead of refusing to start.
// Sounds and players keep a shared reference, so the context outlives every
// buffer and source made in it whatever order their owners die in.
#include <memory>
#include <string>

namespace eng {

class AudioContext {
  public:
    // An empty name opens the system's default device.
    static std::shared_ptr<AudioContext> open(const std::string& device_name = {});
    ~AudioContext();
    AudioContext(const AudioContext&) = delete;
    AudioContext& operator=(const AudioContext&) = delete;

    bool available() const { return context_ != nullptr; }
    // The highest source gain the mixer accepts; volumes above unity are
    // honoured up to this instead of being clamped at 1.
    float gain_limit() const { return gain_limit_; }

  private:
    AudioContext() = default;
    void* device_ = nullptr;
    void* context_ = nullptr;
    float gain_limit_ = 1.0f;
};

}  // namespace eng
