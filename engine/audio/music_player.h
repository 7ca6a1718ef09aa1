#pragma once
// The music: one streamed track at a time and the change of track. A change
// fades the playing track out, then starts the new one quietly and fades it
// up; with nothing playing the new track starts at once, quietly, and fades
// up. Fades are timed by update(), so they run while the game is paused.
#include <filesystem>
#include <memory>

#include "engine/audio/stream_player.h"
#include "engine/audio/volume_fade.h"

namespace eng {

struct MusicFades {
    float out_db = -40.0f;
    double out_seconds = 1.2;
    float in_from_db = -30.0f;
    double in_seconds = 1.5;
};

class MusicPlayer {
  public:
    explicit MusicPlayer(std::shared_ptr<AudioContext> ctx) : player_(std::move(ctx)) {}

    void set_fades(const MusicFades& fades) { fades_ = fades; }
    const MusicFades& fades() const { return fades_; }

    // Cancels a running fade, then changes to the track at `path` (looping),
    // ending at `volume_db`. False when the file cannot be read; what played
    // is then stopped.
    bool change_track(const std::filesystem::path& path, float volume_db);
    // Stops at once, cancelling any fade.
    void stop();
    // Cancels a running fade where it stands; a track waiting for the old one
    // to fade out is dropped and the old one keeps playing.
    void cancel_fade();
    // Ends a running fade at once at `volume_db`. A track still waiting for
    // the old one to fade out starts now rather than being dropped, so what
    // plays is always the track asked for last (a volume slider moved during
    // a change of track must not strand the old one).
    void settle(float volume_db);
    bool is_fading() const { return fade_.running(); }
    bool is_playing() const { return player_.is_playing(); }

    void set_volume_db(float db) { player_.set_volume_db(db); }
    float volume_db() const { return player_.volume_db(); }

    // dt is real time: pass the frame's unscaled delta, paused or not.
    void update(double dt);

  private:
    void start_pending();

    StreamPlayer player_;
    MusicFades fades_;
    VolumeFade fade_;
    // The next track, opened already, while the old one fades out.
    std::unique_ptr<SoundStream> pending_;
    float target_db_ = 0.0f;
};

}  // namespace eng
