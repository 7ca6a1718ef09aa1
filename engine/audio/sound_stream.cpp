#include "engine/audio/sound_stream.h"

#include <sndfile.h>

#include "engine/core/log.h"

namespace eng {

namespace {
SNDFILE* open_file(const std::filesystem::path& path, SF_INFO& info) {
    info = SF_INFO{};
    return sf_open(path.c_str(), SFM_READ, &info);
}
}  // namespace

std::unique_ptr<SoundStream> SoundStream::open(const std::filesystem::path& path, bool loop) {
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
    file_ = open_file(path_, info);
    return file_ != nullptr;
}

size_t SoundStream::read(size_t max_frames, std::vector<float>& out) {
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
        if (!loop_ || ++empty_reads > 1 || !rewind()) finished_ = true;
    }
    out.resize(got * size_t(channels_));
    return got;
}

}  // namespace eng
