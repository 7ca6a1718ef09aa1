// Sounds of the street: bells, knocks, falls, the police and traffic.
#include <cmath>

#include "tools/sound_gen/recipes.h"

namespace sound_gen {

namespace {

// Noise shaped by a filter and a strike envelope, mixed in at `at`.
void add_noise_hit(Buffer& out, double at, Biquad filter, double decay, float level,
                   eng::Rng& rng) {
    Buffer n = white_noise(frames_for(decay * 7.0), rng);
    for (size_t i = 0; i < n.size(); ++i)
        n[i] = filter.step(n[i]) * float(strike(time_of(i), 0.001, decay));
    mix_into(out, n, frames_for(at), level);
}

// Noise through a filter, held for `seconds` with the given fades.
void add_noise_held(Buffer& out, double at, double seconds, Biquad filter, double fade_in,
                    double fade_out, float level, eng::Rng& rng) {
    Buffer n = white_noise(frames_for(seconds), rng);
    for (size_t i = 0; i < n.size(); ++i)
        n[i] = filter.step(n[i]) * float(gate(time_of(i), fade_in, seconds, fade_out));
    mix_into(out, n, frames_for(at), level);
}

// A small domed bicycle bell: a bright inharmonic ring whose doubled
// partials beat at about 14 Hz, struck three times in quick succession.
Buffer bell() {
    Buffer b(frames_for(1.8));
    const std::vector<Partial> dome = {
        {1.0, 1.0, 0.45}, {1.52, 0.35, 0.3}, {2.31, 0.3, 0.2}, {3.08, 0.1, 0.12}};
    add_ring(b, 0.0, 2100.0, dome, 1.0, 0.0065);
    add_ring(b, 0.075, 2100.0, dome, 0.6, 0.0065);
    add_ring(b, 0.15, 2100.0, dome, 0.8, 0.0065);
    Biquad::lowpass(9000).run(b);
    return b;
}

// The tram's gong: lower, heavier and longer than the bicycle's, struck twice.
Buffer tram_bell() {
    Buffer b(frames_for(2.2));
    const std::vector<Partial> gong = {{0.5, 0.25, 1.0},   {1.0, 1.0, 0.8},  {2.0, 0.45, 0.5},
                                       {2.76, 0.35, 0.35}, {4.1, 0.12, 0.2}, {5.4, 0.08, 0.12}};
    add_ring(b, 0.0, 880.0, gong, 1.0, 0.003);
    add_ring(b, 0.32, 880.0, gong, 0.9, 0.003);
    Biquad::lowpass(7000).run(b);
    return b;
}

Buffer horn() {
    Buffer b(frames_for(0.5));
    // Two horns a major third apart, each a soft-edged sawtooth.
    for (double f : {415.0, 523.0}) {
        for (size_t i = 0; i < b.size(); ++i) {
            double t = time_of(i), s = 0.0;
            for (int h = 1; h <= 10; ++h)
                s += std::sin(TAU * f * h * t) / h;
            b[i] += float(0.5 * gate(t, 0.015, 0.48, 0.04) * s);
        }
    }
    Biquad::lowpass(2500).run(b);
    Biquad::highpass(200).run(b);
    return b;
}

// Knuckles on a wooden door, three times.
Buffer knock() {
    Buffer b(frames_for(0.55));
    eng::Rng rng(11);
    for (double at : {0.0, 0.17, 0.34}) {
        add_glide(b, at, 0.08, 230.0, 140.0, 1.0, 0.001, 0.025);
        add_glide(b, at, 0.05, 410.0, 380.0, 0.3, 0.001, 0.015);
        add_noise_hit(b, at, Biquad::bandpass(900, 1.5), 0.008, 0.5f, rng);
    }
    Biquad::lowpass(3000).run(b);
    return b;
}

// A bicycle going down: a thump, a scrape and loose parts rattling.
Buffer crash() {
    Buffer b(frames_for(1.0));
    eng::Rng rng(13);
    add_glide(b, 0.0, 0.4, 120.0, 45.0, 1.0, 0.002, 0.12);
    add_noise_hit(b, 0.0, Biquad::lowpass(2500), 0.15, 0.8f, rng);
    for (int k = 0; k < 9; ++k) {
        double at = rng.randf_range(0.0, 0.4);
        double f = rng.randf_range(700.0, 2600.0);
        add_ring(b, at, f, {{1.0, 1.0, 0.06}, {1.71, 0.5, 0.04}, {2.63, 0.3, 0.03}},
                 rng.randf_range(0.15, 0.35) * (1.0 - at));
    }
    Biquad::lowpass(8000).run(b);
    return b;
}

// A pea whistle: the pea makes the tone warble and flutter about 28 times a
// second; a short blast, then a long one.
Buffer whistle() {
    Buffer b(frames_for(1.05));
    eng::Rng rng(17);
    for (auto [at, len] : {std::pair{0.0, 0.2}, std::pair{0.42, 0.58}}) {
        size_t start = frames_for(at);
        double phase = 0.0;
        for (size_t i = 0; i < frames_for(len); ++i) {
            double t = time_of(i);
            double trill = std::sin(TAU * 28.0 * t);
            phase += TAU * (2600.0 + 110.0 * trill) / RATE;
            double am = 1.0 - 0.45 * (0.5 + 0.5 * trill);
            b[start + i] += float(gate(t, 0.02, len, 0.05) * am * std::sin(phase));
        }
        add_noise_held(b, at, len, Biquad::bandpass(2600, 3.0), 0.02, 0.05, 0.25f, rng);
    }
    Biquad::lowpass(4500).run(b);
    Biquad::lowpass(4500).run(b);
    return b;
}

Buffer splash() {
    Buffer b(frames_for(0.7));
    eng::Rng rng(19);
    add_noise_hit(b, 0.0, Biquad::bandpass(1400, 0.7), 0.12, 1.0f, rng);
    add_noise_hit(b, 0.06, Biquad::bandpass(2600, 0.9), 0.08, 0.5f, rng);
    // Drops falling back: short rising bubbles.
    for (int k = 0; k < 10; ++k) {
        double at = rng.randf_range(0.08, 0.45);
        double f = rng.randf_range(700.0, 1500.0);
        add_glide(b, at, 0.04, f, f * 1.8, rng.randf_range(0.05, 0.15), 0.002, 0.012);
    }
    Biquad::lowpass(7000).run(b);
    return b;
}

Buffer step() {
    Buffer b(frames_for(0.15));
    eng::Rng rng(23);
    add_glide(b, 0.0, 0.08, 95.0, 60.0, 0.8, 0.002, 0.03);
    add_noise_hit(b, 0.0, Biquad::lowpass(1200), 0.02, 0.6f, rng);
    add_noise_hit(b, 0.02, Biquad::bandpass(2500, 1.0), 0.02, 0.15f, rng);
    return b;
}

Buffer fall() {
    Buffer b(frames_for(0.6));
    eng::Rng rng(29);
    add_glide(b, 0.0, 0.4, 110.0, 40.0, 1.0, 0.003, 0.12);
    add_noise_hit(b, 0.0, Biquad::lowpass(800), 0.09, 0.7f, rng);
    add_noise_hit(b, 0.05, Biquad::bandpass(2000, 1.0), 0.12, 0.12f, rng);
    return b;
}

// A lock's bolt: two small metallic clacks.
Buffer lock() {
    Buffer b(frames_for(0.25));
    eng::Rng rng(31);
    for (double at : {0.0, 0.09}) {
        add_noise_hit(b, at, Biquad::highpass(2000), 0.004, 0.6f, rng);
        add_ring(b, at, 1700.0, {{1.0, 1.0, 0.015}, {1.88, 0.6, 0.01}}, 0.6);
    }
    Biquad::lowpass(9000).run(b);
    return b;
}

// Brake pads squealing over a tyre's skid.
Buffer brake() {
    Buffer b(frames_for(0.65));
    eng::Rng rng(37);
    double phase = 0.0;
    for (size_t i = 0; i < b.size(); ++i) {
        double t = time_of(i);
        phase += TAU * (2300.0 + 30.0 * std::sin(TAU * 6.0 * t)) / RATE;
        double s = std::sin(phase) + 0.1 * std::sin(2.0 * phase);
        b[i] += float(0.3 * gate(t, 0.06, 0.62, 0.3) * s);
    }
    add_noise_held(b, 0.0, 0.62, Biquad::bandpass(900, 0.8), 0.02, 0.3, 0.8f, rng);
    return b;
}

}  // namespace

std::vector<Recipe> street_recipes() {
    return {{"bell", bell, false},     {"tram_bell", tram_bell, false}, {"horn", horn, false},
            {"knock", knock, false},   {"crash", crash, false},         {"whistle", whistle, false},
            {"splash", splash, false}, {"step", step, false},           {"fall", fall, false},
            {"lock", lock, false},     {"brake", brake, false}};
}

}  // namespace sound_gen
