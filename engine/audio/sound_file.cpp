/*
 * Decodes a whole file into float samples, and writes samples out as WAV or MP3. write_wav() and
 * write_mp3() only choose a format, and write_with() does the work for both. It encodes to a
 * temporary file, closes it, compares it with the target and then either drops it or renames it
 * into place. Failures are logged and come back as nullopt or false.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/log.h"

namespace eng {

namespace fs = std::filesystem;

std::optional<Pcm> read_sound_file(const fs::path& path) {
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) {
        log_warn("cannot open sound " + path.string() + ": " + sf_strerror(nullptr));
        return std::nullopt;
    }
    Pcm pcm;
    pcm.rate = info.samplerate;
    pcm.channels = info.channels;
    // MP3 frame counts can be estimates, so read until the decoder runs dry.
    constexpr sf_count_t CHUNK = 16384;
    std::vector<float> buf(size_t(CHUNK) * size_t(info.channels));
    for (;;) {
        // The count is in frames, not floats. A stereo file of 20000 frames comes as 16384, then
        // 3616 (7232 floats appended), then 0.
        sf_count_t n = sf_readf_float(f, buf.data(), CHUNK);
        if (n <= 0) break;
        pcm.samples.insert(pcm.samples.end(), buf.begin(), buf.begin() + n * info.channels);
    }
    sf_close(f);
    // A file that opens but decodes to nothing counts as a failure, so a returned Pcm is never
    // empty.
    if (pcm.samples.empty()) {
        log_warn("sound " + path.string() + " holds no samples");
        return std::nullopt;
    }
    return pcm;
}

namespace {

bool same_bytes(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Equal sizes are needed by std::equal below, which takes no end for the second file and would
    // read past it.
    if (!fs::exists(b, ec) || fs::file_size(a, ec) != fs::file_size(b, ec)) return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(fb));
}

bool write_with(const fs::path& path, const Pcm& pcm, int format, double mp3_quality) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    // The temporary file sits beside the target, so the rename stays within one file system and
    // replaces the target in one step.
    tmp += ".tmp";
    SF_INFO info{};
    info.samplerate = pcm.rate;
    info.channels = pcm.channels;
    info.format = format;
    SNDFILE* f = sf_open(tmp.c_str(), SFM_WRITE, &info);
    if (!f) {
        log_error("cannot write sound " + path.string() + ": " + sf_strerror(nullptr));
        return false;
    }
    if ((format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG) {
        int mode = SF_BITRATE_MODE_VARIABLE;
        sf_command(f, SFC_SET_BITRATE_MODE, &mode, sizeof mode);
        sf_command(f, SFC_SET_COMPRESSION_LEVEL, &mp3_quality, sizeof mp3_quality);
    } else {
        // Clip rather than wrap when a generator overshoots full scale.
        sf_command(f, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    }
    sf_count_t frames = sf_count_t(pcm.frames());
    bool ok = sf_writef_float(f, pcm.samples.data(), frames) == frames;
    // Closing flushes the data and completes the header, so it comes before the files are
    // compared.
    sf_close(f);
    if (ok && same_bytes(tmp, path)) {
        // Unchanged output keeps its file and time stamp.
        fs::remove(tmp, ec);
        return true;
    }
    if (ok) fs::rename(tmp, path, ec);
    // When ok is true, ec holds the rename's result; an earlier error from creating the folder has
    // been overwritten.
    if (!ok || ec) {
        log_error("cannot write sound " + path.string());
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace

bool write_wav(const fs::path& path, const Pcm& pcm, WavSamples samples) {
    int sub = samples == WavSamples::Pcm16 ? SF_FORMAT_PCM_16 : SF_FORMAT_FLOAT;
    return write_with(path, pcm, SF_FORMAT_WAV | sub, 0.0);
}

bool write_mp3(const fs::path& path, const Pcm& pcm, double quality) {
    return write_with(path, pcm, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, quality);
}

}  // namespace eng
