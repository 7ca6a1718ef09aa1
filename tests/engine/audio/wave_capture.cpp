/*
 * Redirects OpenAL's output into a WAV file and measures what was recorded. A static object writes
 * the configuration and sets the environment before main, so an engine opened by a test mixes into
 * the process's temporary folder. A test then writes tones there, plays them, lets the engine
 * close and reads the mix back. The measurements work on the first channel and count positions in
 * frames, so they must be given the rate of the mix and not that of the source.
 */
#include "tests/engine/audio/wave_capture.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/audio/sound_file.h"

namespace audio_test {

namespace fs = std::filesystem;

namespace {

// The process id in the name keeps test programs that run at the same time out of each other's
// files.
fs::path make_temp_dir() {
    fs::path dir = fs::temp_directory_path() / ("hop_audio_test_" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

// Runs before main, so before anything in the process touches OpenAL.
struct WaveDriverSetup {
    WaveDriverSetup() {
        fs::path conf = temp_dir() / "alsoft.conf";
        std::ofstream(conf) << "[general]\ndrivers=wave\n[wave]\nfile="
                            << (temp_dir() / "mix.wav").string() << "\n";
        // setenv copies the text, so the local path may go out of scope afterwards.
        setenv("ALSOFT_CONF", conf.c_str(), 1);
        // The test runner asks for the null driver, which would win.
        unsetenv("ALSOFT_DRIVERS");
    }
    ~WaveDriverSetup() {
        // The overload with an error code keeps a failed cleanup from throwing out of a
        // destructor.
        std::error_code ec;
        fs::remove_all(temp_dir(), ec);
    }
};
const WaveDriverSetup setup;

}  // namespace

// The folder is created on first use, which is inside the setup object's constructor. The static
// is therefore complete before that object is and is destroyed after it, so the cleanup can still
// ask for the path.
const fs::path& temp_dir() {
    static const fs::path dir = make_temp_dir();
    return dir;
}

eng::Pcm read_capture() {
    // A missing or unreadable recording becomes an empty Pcm, which shows up in a test as no
    // spans.
    return eng::read_sound_file(temp_dir() / "mix.wav").value_or(eng::Pcm{});
}

eng::Pcm tone(double freq, double seconds, float amplitude, int rate) {
    eng::Pcm pcm;
    pcm.rate = rate;
    pcm.channels = 1;
    pcm.samples.resize(size_t(seconds * rate));
    for (size_t i = 0; i < pcm.samples.size(); ++i)
        pcm.samples[i] = amplitude * float(std::sin(2.0 * M_PI * freq * double(i) / rate));
    return pcm;
}

std::vector<Span> loud_spans(const eng::Pcm& pcm, float threshold, double gap_seconds) {
    std::vector<Span> spans;
    size_t gap = size_t(gap_seconds * pcm.rate);
    size_t frames = pcm.frames();
    bool open = false;
    size_t last_loud = 0;
    for (size_t i = 0; i < frames; ++i) {
        // Quiet frames are skipped, not treated as an end, because a tone passes through zero all
        // the time. A span is closed only when the next loud frame turns out to be too far away,
        // or after the loop.
        if (std::fabs(pcm.samples[i * size_t(pcm.channels)]) <= threshold) continue;
        if (open && i - last_loud > gap) {
            spans.back().end = last_loud + 1;
            open = false;
        }
        if (!open) {
            spans.push_back({i, i + 1});
            open = true;
        }
        last_loud = i;
    }
    if (open) spans.back().end = last_loud + 1;
    return spans;
}

float peak(const eng::Pcm& pcm, Span span) {
    float p = 0.0f;
    for (size_t i = span.begin; i < span.end && i < pcm.frames(); ++i)
        p = std::max(p, std::fabs(pcm.samples[i * size_t(pcm.channels)]));
    return p;
}

// N rising crossings enclose N - 1 whole cycles. Crossings at frames 100, 200 and 300 with a rate
// of 44100 give 2 * 44100 / 200 = 441 Hz. Fewer than two enclose no cycle and give 0.
double frequency(const eng::Pcm& pcm, Span span) {
    size_t ch = size_t(pcm.channels);
    size_t first = 0, last = 0, crossings = 0;
    for (size_t i = span.begin + 1; i < span.end && i < pcm.frames(); ++i) {
        if (pcm.samples[(i - 1) * ch] < 0.0f && pcm.samples[i * ch] >= 0.0f) {
            if (crossings == 0) first = i;
            last = i;
            ++crossings;
        }
    }
    if (crossings < 2) return 0.0;
    return double(crossings - 1) * pcm.rate / double(last - first);
}

Span inner(Span span, double margin, int rate) {
    size_t m = size_t(margin * rate);
    // A span too short to shrink becomes empty, which also keeps the unsigned subtraction from
    // wrapping. With a margin of 0.02 s at 44100, that is any span of 1764 frames or less.
    if (span.end - span.begin <= 2 * m) return {span.begin, span.begin};
    return {span.begin + m, span.end - m};
}

void sleep_for(double seconds) {
    run_for(seconds, [](double) {});
}

}  // namespace audio_test
