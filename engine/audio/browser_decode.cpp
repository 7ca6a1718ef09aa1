/*
 * Decodes MP3 files through the browser's WebAudio in web builds; elsewhere it declines every path
 * and returns an already failed result. A request is filed under a fresh id and started on the
 * page, which calls back first to reserve sample memory, then to set the final state and drop the
 * entry. The registry holds weak references, so a caller that lets go of its result abandons the
 * decode.
 */
#include "engine/audio/browser_decode.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

#ifdef __EMSCRIPTEN__

namespace {

// Decodes awaiting the browser's answer, by id.
std::map<int, std::weak_ptr<BrowserDecode>>& pending() {
    static std::map<int, std::weak_ptr<BrowserDecode>> decodes;
    return decodes;
}

}  // namespace

extern "C" {

// Called by the page with the decoded length: room for the samples, or
// nullptr when nobody waits for them any more.
EMSCRIPTEN_KEEPALIVE short* hop_browser_decode_reserve(int id, int frames, int channels, int rate) {
    auto it = pending().find(id);
    auto decode = it == pending().end() ? nullptr : it->second.lock();
    if (!decode || frames <= 0 || channels <= 0 || rate <= 0) return nullptr;
    decode->rate = rate;
    decode->channels = channels;
    // Widening before the multiplication keeps a long file from overflowing int. The page writes
    // straight into this vector, so it must not be resized before the decode is reported finished.
    decode->samples.assign(size_t(frames) * size_t(channels), 0);
    return decode->samples.data();
}

EMSCRIPTEN_KEEPALIVE void hop_browser_decoded(int id, int ok) {
    auto it = pending().find(id);
    if (it == pending().end()) return;
    // The lock fails if the requester has gone; the entry is erased either way. A reported success
    // without samples still counts as Failed.
    if (auto decode = it->second.lock())
        decode->state = ok && !decode->samples.empty() ? BrowserDecode::State::Done
                                                       : BrowserDecode::State::Failed;
    pending().erase(it);
}
}

// At the context's rate the browser resamples whatever the file holds; the
// game's sounds are all 44.1 kHz. More than two channels are cut to two.
// clang-format off
EM_JS(void, hop_browser_decode_start, (int id, const char* path_ptr), {
    var path = UTF8ToString(path_ptr);
    var fail = function(why) {
        err("warning: cannot decode " + path + " in this browser: " + why);
        _hop_browser_decoded(id, 0);
    };
    var Offline = typeof OfflineAudioContext !== "undefined" ? OfflineAudioContext : null;
    if (!Offline) return fail("no WebAudio");
    var bytes;
    try {
        // The slice() below hands over a copy, because decodeAudioData detaches the buffer it
        // receives and these bytes may be a view into a larger one.
        bytes = FS.readFile(path);
    } catch (e) {
        return fail(e);
    }
    var context = new Offline(1, 1, 44100);
    context
        .decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength))
        .then(
            function(buffer) {
                var channels = Math.min(2, buffer.numberOfChannels);
                var frames = buffer.length;
                // Halving turns a byte address into an index of 16-bit HEAP16 elements: address
                // 4096 becomes 2048, and null stays 0.
                var at = _hop_browser_decode_reserve(id, frames, channels, buffer.sampleRate) >> 1;
                if (!at) return;
                for (var c = 0; c < channels; ++c) {
                    var data = buffer.getChannelData(c);
                    for (var i = 0; i < frames; ++i) {
                        var v = data[i];
                        // Channels are interleaved: in stereo, frame 3 of channel 1 lands at
                        // offset 3 * 2 + 1 = 7. Out-of-range samples are clamped, and 0.5 becomes
                        // 16383 because the fraction is cut off.
                        HEAP16[at + i * channels + c] = v <= -1  ? -32768
                                                        : v >= 1 ? 32767
                                                                 : (v * 32767) | 0;
                    }
                }
                _hop_browser_decoded(id, 1);
            },
            function(e) { fail(e); });
});
// clang-format on

bool browser_decodes(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    // Lowercasing lets ".MP3" match too; tolower needs an unsigned char because negative values
    // are undefined.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".mp3";
}

std::shared_ptr<BrowserDecode> browser_decode(const std::filesystem::path& path) {
    static int next_id = 1;
    auto decode = std::make_shared<BrowserDecode>();
    int id = next_id++;
    // Filed before the start call, which can report failure before it returns, for instance on an
    // unreadable file, and that report finds its request by id.
    pending()[id] = decode;
    hop_browser_decode_start(id, path.c_str());
    return decode;
}

#else

bool browser_decodes(const std::filesystem::path&) {
    return false;
}

std::shared_ptr<BrowserDecode> browser_decode(const std::filesystem::path&) {
    auto decode = std::make_shared<BrowserDecode>();
    decode->state = BrowserDecode::State::Failed;
    return decode;
}

#endif

}  // namespace eng
