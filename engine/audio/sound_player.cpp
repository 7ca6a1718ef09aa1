#include "engine/audio/sound_player.h"

#include <AL/al.h>

namespace eng {

void SoundPlayer::set_sound(std::shared_ptr<const Sound> sound) {
    source_.stop();
    if (source_.valid()) alSourcei(source_.id(), AL_BUFFER, sound ? ALint(sound->buffer()) : 0);
    sound_ = std::move(sound);
}

void SoundPlayer::set_looping(bool loop) {
    looping_ = loop;
    if (source_.valid()) alSourcei(source_.id(), AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void SoundPlayer::play() {
    // Playing a source that already plays restarts it from the start.
    if (sound_) source_.play();
}

}  // namespace eng
