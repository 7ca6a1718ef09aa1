#pragma once
// Plays a sound file streamed through a short queue of mixer buffers, refilled
// by update() from the main thread once a frame (the web build has no
// threads). The queue holds about 0.75 s, so a frame stall shorter than that
// is not heard; a longer one is a gap, after which playback resumes.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_stream.h"

namespace eng {

class StreamPlayer {
  public:
    static constexpr size_t CHUNK_FRAMES = 8192;
    static constexpr int BUFFERS = 4;
    // Starting a stream decodes this many chunks at once; the rest of the
    // queue fills on the next frames.
    static constexpr int CHUNKS_PER_UPDATE = 2;

    explicit StreamPlayer(std::shared_ptr<AudioContext> ctx);
    ~StreamPlayer();
    StreamPlayer(const StreamPlayer&) = delete;
    StreamPlayer& operator=(const StreamPlayer&) = delete;

    // Stops what played and opens the file; false when it cannot be read
    // (the player is then empty).
    bool open(const std::filesystem::path& path, bool loop);
    // Takes a stream opened elsewhere; false for nullptr or an unplayable layout.
    bool open(std::unique_ptr<SoundStream> stream);
    bool has_stream() const { return stream_ != nullptr; }
    // Plays the opened stream from where it stands (the start, after open).
    void play();
    // Stops and lets go of the stream.
    void stop();
    // From play() until stop() or the end of a one-shot stream has been heard.
    bool is_playing() const { return playing_; }

    void set_volume_db(float db) { source_.set_volume_db(db); }
    float volume_db() const { return source_.volume_db(); }
    void set_pitch(float pitch) { source_.set_pitch(pitch); }

    void update();

  private:
    void fill(int max_chunks);
    void unqueue_all();

    AudioSource source_;
    std::unique_ptr<SoundStream> stream_;
    std::vector<unsigned> buffers_;
    std::vector<unsigned> free_;
    std::vector<float> decoded_;
    std::vector<short> converted_;
    bool playing_ = false;
};

}  // namespace eng
