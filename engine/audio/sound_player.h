#pragma once
// Plays one whole sound from memory: a one-shot, or a loop that runs from
// the first sample to the end of the data, forever.
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"

namespace eng {

class SoundPlayer {
  public:
    explicit SoundPlayer(std::shared_ptr<AudioContext> ctx) : source_(std::move(ctx)) {}

    // Stops whatever played and takes the new sound (nullptr clears it).
    void set_sound(std::shared_ptr<const Sound> sound);
    const std::shared_ptr<const Sound>& sound() const { return sound_; }

    void set_looping(bool loop);
    bool looping() const { return looping_; }
    void set_volume_db(float db) { source_.set_volume_db(db); }
    float volume_db() const { return source_.volume_db(); }
    void set_pitch(float pitch) { source_.set_pitch(pitch); }
    float pitch() const { return source_.pitch(); }

    // Starts from the beginning (restarts if it was playing).
    void play();
    void stop() { source_.stop(); }
    bool is_playing() const { return source_.is_playing(); }

  private:
    AudioSource source_;
    std::shared_ptr<const Sound> sound_;
    bool looping_ = false;
};

}  // namespace eng
