#pragma once
// The few building blocks every synthesised sound is made of: oscillators,
// envelopes, noise, filters and mixing, on plain float buffers at one rate.
#include <cstddef>
#include <vector>

#include "engine/core/random.h"

namespace sound_gen {

constexpr int RATE = 44100;
constexpr double TAU = 6.283185307179586;

using Buffer = std::vector<float>;

inline size_t frames_for(double seconds) {
    return size_t(seconds * RATE + 0.5);
}
inline double time_of(size_t i) {
    return double(i) / RATE;
}

// A decaying envelope: linear attack over `attack` seconds, then e^(-t/decay).
double strike(double t, double attack, double decay);
// Linear attack, hold at 1, linear release; zero outside [0, length].
double gate(double t, double attack, double length, double release);

// A struck, ringing body: a sum of sine partials, each with its own
// frequency ratio, level and decay time.
struct Partial {
    double ratio;
    double level;
    double decay;
};
void add_ring(Buffer& out, double at, double freq, const std::vector<Partial>& partials,
              double level, double detune = 0.0);

// A sine that glides exponentially from f0 to f1 over its length.
void add_glide(Buffer& out, double at, double seconds, double f0, double f1, double level,
               double attack, double decay);

// White noise in [-1, 1].
Buffer white_noise(size_t frames, eng::Rng& rng);

// Second-order filter (RBJ cookbook); keeps its state between calls.
class Biquad {
  public:
    static Biquad lowpass(double freq, double q = 0.707);
    static Biquad highpass(double freq, double q = 0.707);
    static Biquad bandpass(double freq, double q);
    float step(float x);
    void run(Buffer& buf);
    void reset() { x1_ = x2_ = y1_ = y2_ = 0.0; }

  private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Filters a loop as if it had always been looping: the filter first runs
// over the buffer once to settle, so the end flows into the start.
void run_circular(Biquad filter, Buffer& buf);

void mix_into(Buffer& dst, const Buffer& src, size_t offset, float gain = 1.0f);
// Scales to the given peak (silence stays silent).
void normalize(Buffer& buf, float peak);
// A short fade-in against clicks and a smooth fade over the last fifth, so
// a ringing tail never stops dead.
void fade_ends(Buffer& buf, double fade_in);
// Lowers dense sounds (a ring, a buzzer) to an RMS ceiling so they do not
// stand out far louder than sparse ones of the same peak.
void limit_rms(Buffer& buf, float rms);

}  // namespace sound_gen
