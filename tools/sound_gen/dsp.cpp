/*
 * Adds tones and noise into float buffers, filters them and sets their final loudness. Times in
 * seconds become sample indices through frames_for, and the add and mix functions sum into what
 * the buffer already holds, clipping at its end instead of growing it. The envelopes are pure
 * functions of time, while a Biquad carries the last two inputs and outputs from sample to sample.
 * The closing steps rescale the whole buffer in place, so their order affects the result.
 */
#include "tools/sound_gen/dsp.h"

#include <algorithm>
#include <cmath>

namespace sound_gen {

double strike(double t, double attack, double decay) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// When attack and release overlap in a short sound, the lower ramp wins, so the level may never
// reach 1.
double gate(double t, double attack, double length, double release) {
    if (t < 0.0 || t > length) return 0.0;
    double g = 1.0;
    if (attack > 0.0 && t < attack) g = t / attack;
    if (release > 0.0 && t > length - release) g = std::min(g, (length - t) / release);
    return g;
}

void add_ring(Buffer& out, double at, double freq, const std::vector<Partial>& partials,
              double level, double detune) {
    size_t start = frames_for(at);
    for (const Partial& p : partials) {
        // After seven decay times a partial is down to about 0.001 and is dropped. The inner min
        // keeps the unsigned subtraction from wrapping when the start lies past the end.
        size_t n = std::min(out.size() - std::min(out.size(), start), frames_for(p.decay * 7.0));
        // Two slightly apart copies beat against each other like real metal.
        double f1 = freq * p.ratio, f2 = f1 * (1.0 + detune);
        for (size_t i = 0; i < n; ++i) {
            double t = time_of(i);
            double s = std::sin(TAU * f1 * t);
            if (detune != 0.0) s = 0.5 * (s + std::sin(TAU * f2 * t));
            out[start + i] += float(level * p.level * strike(t, 0.002, p.decay) * s);
        }
    }
}

void add_glide(Buffer& out, double at, double seconds, double f0, double f1, double level,
               double attack, double decay) {
    size_t start = frames_for(at), n = frames_for(seconds);
    double phase = 0.0;
    for (size_t i = 0; i < n && start + i < out.size(); ++i) {
        double t = time_of(i);
        double f = f0 * std::pow(f1 / f0, t / seconds);
        // Phase is summed step by step because the frequency changes; multiplying the current
        // frequency by t would bend the pitch wrongly. Both f0 and f1 must be above zero for the
        // ratio.
        phase += TAU * f / RATE;
        out[start + i] += float(level * strike(t, attack, decay) * std::sin(phase));
    }
}

Buffer white_noise(size_t frames, eng::Rng& rng) {
    Buffer b(frames);
    for (float& s : b)
        s = float(rng.randf_range(-1.0, 1.0));
    return b;
}

namespace {
struct Coeffs {
    double w, cw, alpha;
};
// Keep freq between 0 and RATE / 2 and q above zero, or alpha loses its positive sign and the
// filter can blow up.
Coeffs coeffs(double freq, double q) {
    double w = TAU * freq / RATE;
    return {w, std::cos(w), std::sin(w) / (2.0 * q)};
}
}  // namespace

Biquad Biquad::lowpass(double freq, double q) {
    auto c = coeffs(freq, q);
    double a0 = 1.0 + c.alpha;
    Biquad f;
    f.b0_ = (1.0 - c.cw) / 2.0 / a0;
    f.b1_ = (1.0 - c.cw) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * c.cw / a0;
    f.a2_ = (1.0 - c.alpha) / a0;
    return f;
}

Biquad Biquad::highpass(double freq, double q) {
    auto c = coeffs(freq, q);
    double a0 = 1.0 + c.alpha;
    Biquad f;
    f.b0_ = (1.0 + c.cw) / 2.0 / a0;
    f.b1_ = -(1.0 + c.cw) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * c.cw / a0;
    f.a2_ = (1.0 - c.alpha) / a0;
    return f;
}

Biquad Biquad::bandpass(double freq, double q) {
    auto c = coeffs(freq, q);
    double a0 = 1.0 + c.alpha;
    Biquad f;
    f.b0_ = c.alpha / a0;
    f.b1_ = 0.0;
    f.b2_ = -c.alpha / a0;
    f.a1_ = -2.0 * c.cw / a0;
    f.a2_ = (1.0 - c.alpha) / a0;
    return f;
}

float Biquad::step(float x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return float(y);
}

void Biquad::run(Buffer& buf) {
    for (float& s : buf)
        s = step(s);
}

// The filter comes by value, so the settling pass leaves the caller's copy alone; its output is
// discarded.
void run_circular(Biquad filter, Buffer& buf) {
    for (float s : buf)
        filter.step(s);
    filter.run(buf);
}

void mix_into(Buffer& dst, const Buffer& src, size_t offset, float gain) {
    for (size_t i = 0; i < src.size() && offset + i < dst.size(); ++i)
        dst[offset + i] += gain * src[i];
}

void normalize(Buffer& buf, float peak) {
    float m = 0.0f;
    for (float s : buf)
        m = std::max(m, std::fabs(s));
    if (m <= 0.0f) return;
    for (float& s : buf)
        s *= peak / m;
}

void fade_ends(Buffer& buf, double fade_in) {
    size_t n = std::min(buf.size() / 2, frames_for(fade_in));
    for (size_t i = 0; i < n; ++i)
        buf[i] *= float(i) / float(n);
    size_t tail = buf.size() / 5;
    for (size_t i = 0; i < tail; ++i) {
        // x reaches exactly 1 on the last sample, where the gain is 0.
        double x = double(i + 1) / double(tail);
        buf[buf.size() - tail + i] *= float(0.5 + 0.5 * std::cos(M_PI * x));
    }
}

void limit_rms(Buffer& buf, float rms) {
    double sum = 0.0;
    for (float s : buf)
        sum += double(s) * s;
    double now = buf.empty() ? 0.0 : std::sqrt(sum / double(buf.size()));
    // Quiet sounds are never raised. An RMS of 0.5 against a ceiling of 0.25 halves every sample,
    // peak included.
    if (now <= rms) return;
    for (float& s : buf)
        s *= float(rms / now);
}

}  // namespace sound_gen
