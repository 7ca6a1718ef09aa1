// Loops. Each repeats without a seam: every tone and modulation completes a
// whole number of cycles over the loop, noise is filtered circularly, and
// events near the end wrap around to the start.
#include <cmath>

#include "tools/sound_gen/recipes.h"

namespace sound_gen {

namespace {

// Adds src at offset, wrapping past the end of the loop to its start.
void add_wrapped(Buffer& loop, const Buffer& src, size_t offset, float gain) {
    for (size_t i = 0; i < src.size(); ++i)
        loop[(offset + i) % loop.size()] += gain * src[i];
}

Buffer filtered_noise(size_t frames, eng::Rng& rng, Biquad filter) {
    Buffer n = white_noise(frames, rng);
    run_circular(filter, n);
    return n;
}

// An electric motor: a 120 Hz hum with its harmonics and a thin whine.
Buffer motor_loop() {
    Buffer b(frames_for(1.0));
    eng::Rng rng(41);
    Buffer rumble = filtered_noise(b.size(), rng, Biquad::lowpass(400));
    for (size_t i = 0; i < b.size(); ++i) {
        double t = time_of(i);
        double hum = std::sin(TAU * 120 * t) + 0.5 * std::sin(TAU * 240 * t) +
                     0.25 * std::sin(TAU * 360 * t);
        double whine = 0.12 * std::sin(TAU * 1440 * t) + 0.04 * std::sin(TAU * 2880 * t);
        double wobble = 1.0 + 0.08 * std::sin(TAU * 10 * t);
        b[i] = float(wobble * (hum + whine) + 0.6 * rumble[i]);
    }
    return b;
}

// Pedalling: the freewheel's pawls ticking, the chain's whirr rising and
// falling with each pedal stroke, and tyres on the road.
Buffer pedal_loop() {
    Buffer b(frames_for(2.0));
    eng::Rng rng(43);
    Buffer click(frames_for(0.006));
    Buffer tick_noise = white_noise(click.size(), rng);
    for (size_t i = 0; i < click.size(); ++i)
        click[i] = tick_noise[i] * float(strike(time_of(i), 0.0005, 0.0012));
    for (int k = 0; k < 48; ++k)
        add_wrapped(b, click, size_t(k) * b.size() / 48, 0.5f);
    run_circular(Biquad::bandpass(3500, 1.2), b);
    Buffer chain = filtered_noise(b.size(), rng, Biquad::bandpass(1200, 2.0));
    Buffer tyre = filtered_noise(b.size(), rng, Biquad::lowpass(250));
    for (size_t i = 0; i < b.size(); ++i) {
        double stroke = 0.6 + 0.4 * std::sin(TAU * 1.5 * time_of(i));
        b[i] += float(0.5 * stroke * chain[i] + 0.5 * tyre[i]);
    }
    run_circular(Biquad::lowpass(6000), b);
    return b;
}

// The city at a distance: traffic rumble, a murmur of voices swelling and
// fading, and a few cars passing far off.
Buffer city_loop() {
    Buffer b(frames_for(8.0));
    eng::Rng rng(47);
    Buffer rumble = filtered_noise(b.size(), rng, Biquad::lowpass(220));
    Buffer voices = filtered_noise(b.size(), rng, Biquad::bandpass(550, 1.2));
    Buffer hiss = filtered_noise(b.size(), rng, Biquad::bandpass(2500, 0.7));
    double phases[3] = {rng.randf() * TAU, rng.randf() * TAU, rng.randf() * TAU};
    for (size_t i = 0; i < b.size(); ++i) {
        double t = time_of(i);
        // Swell frequencies of k / 8 Hz finish whole cycles in the loop.
        double swell = 0.6 + 0.2 * std::sin(TAU * 0.125 * t + phases[0]) +
                       0.15 * std::sin(TAU * 0.375 * t + phases[1]) +
                       0.05 * std::sin(TAU * 1.25 * t + phases[2]);
        b[i] = float(rumble[i] + 0.45 * swell * voices[i] + 0.08 * hiss[i]);
    }
    for (int car = 0; car < 4; ++car) {
        Buffer pass = white_noise(frames_for(3.0), rng);
        Biquad lp = Biquad::lowpass(rng.randf_range(500.0, 900.0));
        for (size_t i = 0; i < pass.size(); ++i) {
            double x = time_of(i) / 3.0;
            pass[i] = lp.step(pass[i]) * float(std::pow(std::sin(M_PI * x), 2.0));
        }
        add_wrapped(b, pass, size_t(rng.randf() * double(b.size())), 0.35f);
    }
    // Distance takes the top off everything.
    run_circular(Biquad::lowpass(2500), b);
    return b;
}

// Rain: a steady hiss and thousands of drops, each a tiny ping.
Buffer rain_loop() {
    Buffer b(frames_for(6.0));
    eng::Rng rng(53);
    Buffer hiss = white_noise(b.size(), rng);
    run_circular(Biquad::highpass(500), hiss);
    run_circular(Biquad::lowpass(6000), hiss);
    mix_into(b, hiss, 0, 0.35f);
    Buffer drop(frames_for(0.012));
    for (int k = 0; k < 2400; ++k) {
        double f = rng.randf_range(1800.0, 5000.0);
        double decay = rng.randf_range(0.0015, 0.004);
        for (size_t i = 0; i < drop.size(); ++i) {
            double t = time_of(i);
            drop[i] = float(strike(t, 0.0003, decay) * std::sin(TAU * f * t));
        }
        add_wrapped(b, drop, size_t(rng.randf() * double(b.size())),
                    float(rng.randf_range(0.05, 0.3)));
    }
    run_circular(Biquad::lowpass(8000), b);
    return b;
}

}  // namespace

std::vector<Recipe> loop_recipes() {
    return {{"motor_loop", motor_loop, true},
            {"pedal_loop", pedal_loop, true},
            {"city_loop", city_loop, true},
            {"rain_loop", rain_loop, true}};
}

}  // namespace sound_gen
