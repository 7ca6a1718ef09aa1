/*
 * Changes tracks through two fades. change_track() holds the new stream in pending_ while the old
 * one fades out. update() notices the end of that fade, and start_pending() then swaps the streams
 * and begins the rise to target_db_.
 */
#include "engine/audio/music_player.h"

namespace eng {

bool MusicPlayer::change_track(const std::filesystem::path& path, float volume_db) {
    cancel_fade();
    // Opened now, so a bad track is refused before anything fades.
    pending_ = SoundStream::open(path, true);
    if (!pending_) {
        stop();
        return false;
    }
    target_db_ = volume_db;
    // The fade out starts from the volume now, so a change made halfway through another fade
    // doesn't jump.
    if (player_.is_playing())
        fade_ = VolumeFade(player_.volume_db(), fades_.out_db, fades_.out_seconds);
    else
        start_pending();
    return true;
}

void MusicPlayer::start_pending() {
    if (!player_.open(std::move(pending_))) return;
    player_.set_volume_db(fades_.in_from_db);
    player_.play();
    fade_ = VolumeFade(fades_.in_from_db, target_db_, fades_.in_seconds);
}

void MusicPlayer::stop() {
    cancel_fade();
    player_.stop();
}

void MusicPlayer::cancel_fade() {
    fade_.cancel();
    pending_.reset();
}

void MusicPlayer::settle(float volume_db) {
    fade_.cancel();
    if (pending_ && player_.open(std::move(pending_))) player_.play();
    pending_.reset();
    player_.set_volume_db(volume_db);
}

void MusicPlayer::update(double dt) {
    if (fade_.running()) {
        player_.set_volume_db(fade_.advance(dt));
        // A fade in runs with pending_ empty, so only a finished fade out starts a track.
        if (!fade_.running() && pending_) start_pending();
    }
    player_.update();
}

}  // namespace eng
