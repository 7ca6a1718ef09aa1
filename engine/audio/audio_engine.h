#pragma once
// The audio hub: the device, the cache of decoded sounds, the music player
// and the voice player. One per run. update() is the per-frame call that
// streams music and voice and runs the music fades; call it every frame,
// paused or not, with the real frame time.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_context.h"
#include "engine/audio/music_player.h"
#include "engine/audio/sound_cache.h"
#include "engine/audio/sound_player.h"
#include "engine/audio/stream_player.h"

namespace eng {

class AudioEngine {
  public:
    // Tries the named device (the default one when empty); without one the
    // engine runs silently.
    explicit AudioEngine(const std::string& device_name = {});

    bool has_device() const { return ctx_->available(); }
    const std::shared_ptr<AudioContext>& context() const { return ctx_; }

    // A decoded sound, shared by path; nullptr when missing or unreadable.
    std::shared_ptr<const Sound> load(const std::filesystem::path& path) {
        return cache_.get(path);
    }
    SoundPlayer make_player() const { return SoundPlayer(ctx_); }

    MusicPlayer& music() { return music_; }
    StreamPlayer& voice() { return voice_; }

    void update(double dt);

  private:
    std::shared_ptr<AudioContext> ctx_;
    SoundCache cache_;
    MusicPlayer music_;
    StreamPlayer voice_;
};

}  // namespace eng
