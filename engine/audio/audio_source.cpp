/*
 * Owns one OpenAL source id and forwards volume, pitch and playback to it. Id 0 means there is no
 * source, after a silent context, a failed creation, a move or a release; setters then just store
 * their values and the state reads as stopped. Moving leaves 0 behind, so each source is deleted
 * once.
 */
#include "engine/audio/audio_source.h"

#include <AL/al.h>

#include <algorithm>
#include <utility>

#include "engine/audio/audio_context.h"
#include "engine/audio/decibels.h"

namespace eng {

AudioSource::AudioSource(std::shared_ptr<AudioContext> ctx) : ctx_(std::move(ctx)) {
    if (!ctx_ || !ctx_->available()) return;
    alGenSources(1, &id_);
    if (alGetError() != AL_NO_ERROR) {
        id_ = 0;
        return;
    }
    // Flat, listener-relative playback: these are interface and ambience
    // sounds, not positioned in the world.
    alSourcei(id_, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(id_, AL_POSITION, 0.0f, 0.0f, 0.0f);
    // Zero rolloff keeps distance from lowering the gain.
    alSourcef(id_, AL_ROLLOFF_FACTOR, 0.0f);
    alSourcef(id_, AL_MAX_GAIN, ctx_->gain_limit());
}

AudioSource::~AudioSource() {
    release();
}

AudioSource::AudioSource(AudioSource&& other) noexcept
    : ctx_(std::move(other.ctx_)),
      id_(std::exchange(other.id_, 0)),
      volume_db_(other.volume_db_),
      pitch_(other.pitch_) {}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    if (this != &other) {
        // The old source must go while the old ctx_ is still held, since this may be its last
        // reference.
        release();
        ctx_ = std::move(other.ctx_);
        id_ = std::exchange(other.id_, 0);
        volume_db_ = other.volume_db_;
        pitch_ = other.pitch_;
    }
    return *this;
}

void AudioSource::release() {
    if (!id_) return;
    alSourceStop(id_);
    // OpenAL refuses to delete a buffer that is still attached to a source, so it is detached
    // first.
    alSourcei(id_, AL_BUFFER, 0);
    alDeleteSources(1, &id_);
    id_ = 0;
}

void AudioSource::set_volume_db(float db) {
    volume_db_ = db;
    if (id_) alSourcef(id_, AL_GAIN, db <= SILENT_DB ? 0.0f : db_to_linear(db));
}

void AudioSource::set_pitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.05f, 10.0f);
    if (id_) alSourcef(id_, AL_PITCH, pitch_);
}

void AudioSource::play() {
    if (id_) alSourcePlay(id_);
}

void AudioSource::stop() {
    if (id_) alSourceStop(id_);
}

namespace {
ALint state_of(unsigned id) {
    ALint state = AL_STOPPED;
    if (id) alGetSourcei(id, AL_SOURCE_STATE, &state);
    return state;
}
}  // namespace

bool AudioSource::is_playing() const {
    return state_of(id_) == AL_PLAYING;
}

bool AudioSource::is_stopped() const {
    ALint s = state_of(id_);
    // A source that has never played counts as stopped; a paused one is neither playing nor
    // stopped.
    return s == AL_STOPPED || s == AL_INITIAL;
}

}  // namespace eng
