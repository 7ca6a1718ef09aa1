/*
 * Builds sounds along two paths. With a mixer the whole file is decoded, turned into 16-bit
 * samples and copied into a buffer; without one only the header is read and buffer_ stays 0.
 * load() picks the path and hands decoded samples to from_pcm().
 */
#include "engine/audio/sound.h"

#include <AL/al.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_context.h"
#include "engine/audio/sound_file.h"
#include "engine/core/log.h"

namespace eng {

int al_format_for(int channels) {
    if (channels == 1) return AL_FORMAT_MONO16;
    if (channels == 2) return AL_FORMAT_STEREO16;
    return 0;
}

void to_int16(const float* in, size_t count, short* out) {
    // Clamping comes first because a value beyond full scale would not fit a short: 1.5 gives
    // 32767, 0.5 gives 16384 and -1 gives -32767.
    for (size_t i = 0; i < count; ++i)
        out[i] = short(std::lround(std::clamp(in[i], -1.0f, 1.0f) * 32767.0f));
}

std::shared_ptr<const Sound> Sound::load(std::shared_ptr<AudioContext> ctx,
                                         const std::filesystem::path& path) {
    if (ctx && ctx->available()) {
        auto pcm = read_sound_file(path);
        return pcm ? from_pcm(std::move(ctx), *pcm) : nullptr;
    }
    // Silent: read the header only, nobody will hear the samples.
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) {
        log_warn("cannot open sound " + path.string() + ": " + sf_strerror(nullptr));
        return nullptr;
    }
    sf_close(f);
    std::shared_ptr<Sound> s(new Sound());
    s->ctx_ = std::move(ctx);
    s->rate_ = info.samplerate;
    s->channels_ = info.channels;
    // A negative count would turn into a huge size_t, so it becomes 0.
    s->frames_ = size_t(std::max<sf_count_t>(0, info.frames));
    return s;
}

std::shared_ptr<const Sound> Sound::from_pcm(std::shared_ptr<AudioContext> ctx, const Pcm& pcm) {
    int format = al_format_for(pcm.channels);
    if (format == 0 || pcm.rate <= 0) {
        log_warn("unsupported sound layout: " + std::to_string(pcm.channels) + " channels");
        return nullptr;
    }
    std::shared_ptr<Sound> s(new Sound());
    s->rate_ = pcm.rate;
    s->channels_ = pcm.channels;
    s->frames_ = pcm.frames();
    if (ctx && ctx->available()) {
        std::vector<short> data(pcm.samples.size());
        to_int16(pcm.samples.data(), data.size(), data.data());
        alGenBuffers(1, &s->buffer_);
        // The size is in bytes: one second of stereo at 44100 Hz is 88200 shorts, or 176400 bytes.
        alBufferData(s->buffer_, format, data.data(), ALsizei(data.size() * sizeof(short)),
                     pcm.rate);
        if (alGetError() != AL_NO_ERROR) log_warn("the mixer refused a sound buffer");
    }
    s->ctx_ = std::move(ctx);
    return s;
}

Sound::~Sound() {
    // ctx_ is released after this body runs, so the context is still held while the buffer goes.
    if (buffer_) alDeleteBuffers(1, &buffer_);
}

}  // namespace eng
