/*
 * Keeps a source fed from a stream. Each buffer goes round a circle: taken from free_, filled and
 * queued by fill(), played, then unqueued by update() and put back in free_. play() only primes
 * the queue, so update() must keep being called for sound to go on and for playing_ to turn false
 * at the end. Without a valid source no buffers exist and play() does nothing.
 */
#include "engine/audio/stream_player.h"

#include <AL/al.h>

#include "engine/audio/sound.h"
#include "engine/core/log.h"

namespace eng {

StreamPlayer::StreamPlayer(std::shared_ptr<AudioContext> ctx) : source_(std::move(ctx)) {
    if (!source_.valid()) return;
    buffers_.resize(BUFFERS);
    alGenBuffers(BUFFERS, buffers_.data());
    free_ = buffers_;
}

StreamPlayer::~StreamPlayer() {
    if (!source_.valid()) return;
    // Buffers still attached to a source can't be deleted, so they are detached first.
    unqueue_all();
    alDeleteBuffers(BUFFERS, buffers_.data());
}

void StreamPlayer::unqueue_all() {
    source_.stop();
    // Detaching the queue from a stopped source hands every buffer back.
    alSourcei(source_.id(), AL_BUFFER, 0);
    free_ = buffers_;
}

bool StreamPlayer::open(const std::filesystem::path& path, bool loop) {
    return open(SoundStream::open(path, loop));
}

bool StreamPlayer::open(std::unique_ptr<SoundStream> stream) {
    stop();
    if (!stream) return false;
    // A pending stream has no layout to check yet, so it is let through.
    if (!stream->pending() && al_format_for(stream->channels()) == 0) {
        log_warn("cannot stream " + stream->path().string() + ": " +
                 std::to_string(stream->channels()) + " channels");
        return false;
    }
    stream_ = std::move(stream);
    return true;
}

void StreamPlayer::play() {
    if (!stream_ || !source_.valid()) return;
    playing_ = true;
    fill(CHUNKS_PER_UPDATE);
    source_.play();
}

void StreamPlayer::stop() {
    playing_ = false;
    stream_.reset();
    if (source_.valid()) unqueue_all();
}

void StreamPlayer::fill(int max_chunks) {
    for (int i = 0; i < max_chunks && !free_.empty() && stream_ && !stream_->pending(); ++i) {
        size_t frames = stream_->read(CHUNK_FRAMES, decoded_);
        if (frames == 0) break;
        converted_.resize(decoded_.size());
        to_int16(decoded_.data(), decoded_.size(), converted_.data());
        unsigned buf = free_.back();
        free_.pop_back();
        // alBufferData copies the samples, so decoded_ and converted_ can be reused for the next
        // chunk.
        alBufferData(buf, al_format_for(stream_->channels()), converted_.data(),
                     ALsizei(converted_.size() * sizeof(short)), stream_->rate());
        alSourceQueueBuffers(source_.id(), 1, &buf);
    }
}

void StreamPlayer::update() {
    if (!playing_ || !source_.valid()) return;
    ALint processed = 0;
    alGetSourcei(source_.id(), AL_BUFFERS_PROCESSED, &processed);
    // Played buffers come back before fill() runs, or it could find none free.
    while (processed-- > 0) {
        unsigned buf = 0;
        alSourceUnqueueBuffers(source_.id(), 1, &buf);
        free_.push_back(buf);
    }
    fill(CHUNKS_PER_UPDATE);
    // Still decoding (in a browser): nothing to hear yet, nothing has ended.
    if (stream_ && stream_->pending()) return;
    // A source stops by itself when its queue runs out, which happens both on a stall and at the
    // end. Buffers queued by the fill() above tell the two apart.
    if (!source_.is_stopped()) return;
    ALint queued = 0;
    alGetSourcei(source_.id(), AL_BUFFERS_QUEUED, &queued);
    if (queued > 0)
        source_.play();  // the queue ran dry during a stall: carry on
    else
        playing_ = false;  // a one-shot stream has been heard to the end
}

}  // namespace eng
