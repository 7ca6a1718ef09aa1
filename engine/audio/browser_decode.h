#pragma once
// MP3 in the browser: the web build's libsndfile reads WAV only, so an MP3
// is handed to the browser's own decoder (WebAudio's decodeAudioData), which
// works off the main thread and answers between frames. The result lands in
// a BrowserDecode the caller holds; a stream plays it once it is done.
#include <filesystem>
#include <memory>
#include <vector>

namespace eng {

struct BrowserDecode {
    enum class State { Pending, Done, Failed };
    State state = State::Pending;
    int rate = 0;
    int channels = 0;
    std::vector<short> samples;  // interleaved

    size_t frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
};

// Whether this build hands the file to the browser (the web build, MP3).
bool browser_decodes(const std::filesystem::path& path);
// Starts decoding; the answer comes later. Dropping the result early is
// safe: a late answer then goes nowhere.
std::shared_ptr<BrowserDecode> browser_decode(const std::filesystem::path& path);

}  // namespace eng
