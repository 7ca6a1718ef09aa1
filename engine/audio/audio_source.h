#pragma once
// One mixer voice (an OpenAL source) with its volume in decibels and pitch.
// Move-only; on a silent context it holds no source and every call is a
// no-op that still remembers the settings.
#include <memory>

namespace eng {

class AudioContext;

class AudioSource {
  public:
    explicit AudioSource(std::shared_ptr<AudioContext> ctx);
    ~AudioSource();
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    bool valid() const { return id_ != 0; }
    unsigned id() const { return id_; }

    void set_volume_db(float db);
    float volume_db() const { return volume_db_; }
    // Clamped to a range the mixer accepts (0.05 ... 10).
    void set_pitch(float pitch);
    float pitch() const { return pitch_; }

    void play();
    void stop();
    bool is_playing() const;
    bool is_stopped() const;

  private:
    void release();
    std::shared_ptr<AudioContext> ctx_;
    unsigned id_ = 0;
    float volume_db_ = 0.0f;
    float pitch_ = 1.0f;
};

}  // namespace eng
