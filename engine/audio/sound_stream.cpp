/*
 * Serves float frames from one of two sources behind the same read(): a libsndfile handle decoded
 * as needed, or the browser's finished samples, walked by cursor_. open() picks the source once,
 * and a set decoded_ marks the browser's. Running out of frames either wraps to the start or sets
 * finished_, after which reads return 0.
 */
#include "engine/audio/sound_stream.h"

#include <sndfile.h>

#include <algorithm>

#include "engine/audio/browser_decode.h"
#include "engine/core/log.h"

namespace eng {

namespace {
SNDFILE* open_file(const std::filesystem::path& path, SF_INFO& info) {
    info = SF_INFO{};
    return sf_open(path.c_str(), SFM_READ, &info);
}
}  // namespace

std::unique_ptr<SoundStream> SoundStream::open(const std::filesystem::path& path, bool loop) {
    if (browser_decodes(path)) {
        std::error_code ec;
        // The decoder answers later, so a missing file has to be caught here for open() to return
        // nullptr.
        if (!std::filesystem::is_regular_file(path, ec)) {
            log_warn("cannot open sound " + path.string() + ": no such file");
            return nullptr;
        }
        std::unique_ptr<SoundStream> s(new SoundStream());
        s->path_ = path;
        s->loop_ = loop;
        s->decoded_ = browser_decode(path);
        return s;
    }
    SF_INFO info;
    SNDFILE* f = open_file(path, info);
    if (!f) {
        log_warn("cannot open sound " + path.string() + ": " + sf_strerror(nullptr));
        return nullptr;
    }
    std::unique_ptr<SoundStream> s(new SoundStream());
    s->path_ = path;
    s->file_ = f;
    s->rate_ = info.samplerate;
    s->channels_ = info.channels;
    s->loop_ = loop;
    return s;
}

SoundStream::~SoundStream() {
    if (file_) sf_close(static_cast<SNDFILE*>(file_));
}

bool SoundStream::rewind() {
    auto* f = static_cast<SNDFILE*>(file_);
    if (sf_seek(f, 0, SEEK_SET) == 0) return true;
    // Some decoders cannot seek; opening the file again always starts over.
    sf_close(f);
    SF_INFO info;
    // On failure file_ is null, which ends the loop in read() and leaves nothing for the
    // destructor to close.
    file_ = open_file(path_, info);
    return file_ != nullptr;
}

int SoundStream::rate() const {
    return decoded_ ? decoded_->rate : rate_;
}

int SoundStream::channels() const {
    return decoded_ ? decoded_->channels : channels_;
}

bool SoundStream::pending() const {
    return decoded_ && decoded_->state == BrowserDecode::State::Pending;
}

size_t SoundStream::read_decoded(size_t max_frames, std::vector<float>& out) {
    out.clear();
    if (decoded_->state == BrowserDecode::State::Pending) return 0;
    // A failed decode ends the stream, looping or not, so nobody waits for it.
    if (decoded_->state == BrowserDecode::State::Failed) finished_ = true;
    const size_t total = decoded_->frames(), ch = size_t(decoded_->channels);
    size_t got = 0;
    out.resize(max_frames * ch);
    while (got < max_frames && !finished_) {
        if (cursor_ >= total) {
            if (!loop_ || total == 0) {
                finished_ = true;
                break;
            }
            cursor_ = 0;
        }
        // Takes what is left before the end or what is still wanted, whichever is less. With 1000
        // frames, cursor_ at 900 and 300 wanted, a looping stream copies 100, wraps, then copies
        // 200.
        size_t n = std::min(max_frames - got, total - cursor_);
        const short* from = decoded_->samples.data() + cursor_ * ch;
        // Dividing by 32768 puts the lowest short, -32768, at exactly -1.
        for (size_t i = 0; i < n * ch; ++i)
            out[got * ch + i] = float(from[i]) / 32768.0f;
        got += n;
        cursor_ += n;
    }
    out.resize(got * ch);
    return got;
}

size_t SoundStream::read(size_t max_frames, std::vector<float>& out) {
    if (decoded_) return read_decoded(max_frames, out);
    out.resize(max_frames * size_t(channels_));
    size_t got = 0;
    // Two empty reads in a row mean an empty or broken file: stop instead of
    // spinning on rewinds.
    int empty_reads = 0;
    while (got < max_frames && !finished_ && file_) {
        sf_count_t n = sf_readf_float(static_cast<SNDFILE*>(file_), out.data() + got * channels_,
                                      sf_count_t(max_frames - got));
        if (n > 0) {
            got += size_t(n);
            empty_reads = 0;
            continue;
        }
        // A one-shot stream ends at its first empty read. A looping one rewinds and tries again,
        // and ends only if that gives nothing or the rewind fails.
        if (!loop_ || ++empty_reads > 1 || !rewind()) finished_ = true;
    }
    out.resize(got * size_t(channels_));
    return got;
}

}  // namespace eng
