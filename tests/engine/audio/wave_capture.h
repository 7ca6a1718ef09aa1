#pragma once
// Test support: OpenAL's "wave" driver writes the mix to a WAV file that a
// test reads back to measure what was really heard. The driver is chosen
// before the first OpenAL call of the process, so every test in this program
// mixes into that file (rewritten each time a device opens).
#include <filesystem>
#include <vector>

#include "engine/audio/pcm.h"

namespace audio_test {

// A temporary folder of this process for sound files the tests write.
const std::filesystem::path& temp_dir();
// What the mix wrote since the last device opened; read after it closed.
eng::Pcm read_capture();

// A sine tone, mono.
eng::Pcm tone(double freq, double seconds, float amplitude, int rate = 44100);

struct Span {
    size_t begin = 0;
    size_t end = 0;  // frames, past the last loud one
    double seconds(int rate) const { return double(end - begin) / rate; }
};
// Stretches of the first channel louder than `threshold`, split where it is
// quiet for longer than `gap_seconds`.
std::vector<Span> loud_spans(const eng::Pcm& pcm, float threshold, double gap_seconds = 0.05);
// Peak of the first channel over a span.
float peak(const eng::Pcm& pcm, Span span);
// Frequency of the first channel over a span, from its rising zero crossings.
double frequency(const eng::Pcm& pcm, Span span);
// A span shrunk by `margin` seconds at both ends, to skip onsets and fades.
Span inner(Span span, double margin, int rate);

// Sleeps for real time while calling tick(dt) about every 10 ms: the wave
// driver mixes at the speed of a real sound card.
template <class F>
void run_for(double seconds, F&& tick);
void sleep_for(double seconds);

}  // namespace audio_test

#include <chrono>
#include <thread>

template <class F>
void audio_test::run_for(double seconds, F&& tick) {
    using clock = std::chrono::steady_clock;
    auto start = clock::now();
    auto last = start;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        auto now = clock::now();
        tick(std::chrono::duration<double>(now - last).count());
        last = now;
        if (std::chrono::duration<double>(now - start).count() >= seconds) break;
    }
}
