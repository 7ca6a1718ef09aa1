// Interface and phone sounds: soft, tuned, short.
#include <cmath>

#include "tools/sound_gen/recipes.h"

namespace sound_gen {

namespace {

// A mallet note: a bright sine with a quiet fourth partial, like a marimba.
const std::vector<Partial> MALLET = {{1.0, 1.0, 0.22}, {4.0, 0.12, 0.04}};
// Glockenspiel bar partials: longer ringing, inharmonic overtones.
const std::vector<Partial> GLOCK = {{1.0, 1.0, 0.5}, {2.76, 0.25, 0.18}, {5.4, 0.08, 0.08}};

Buffer notes(double seconds, const std::vector<int>& keys, double spacing,
             const std::vector<Partial>& partials, double lowpass) {
    Buffer b(frames_for(seconds));
    for (size_t i = 0; i < keys.size(); ++i)
        add_ring(b, i * spacing, midi_hz(keys[i]), partials, 1.0 - 0.1 * double(i % 2));
    Biquad::lowpass(lowpass).run(b);
    return b;
}

Buffer ui() {
    Buffer b(frames_for(0.07));
    // With a decay of 10 ms the tone is below 1% of its level when the 50 ms glide stops, so the
    // cut makes no click.
    add_glide(b, 0.0, 0.05, 1900.0, 1400.0, 1.0, 0.001, 0.01);
    Biquad::lowpass(6000).run(b);
    return b;
}

Buffer notify() {
    return notes(0.9, {79, 84}, 0.11, MALLET, 5000);
}

Buffer accept() {
    return notes(0.6, {72, 76, 79}, 0.07, MALLET, 5000);
}

Buffer fail() {
    Buffer b(frames_for(0.6));
    const std::vector<Partial> soft = {{1.0, 1.0, 0.16}, {2.0, 0.3, 0.08}, {3.0, 0.12, 0.05}};
    // Note 63 to 58 falls five semitones, about 311 to 233 Hz.
    add_ring(b, 0.0, midi_hz(63), soft, 1.0);
    add_ring(b, 0.16, midi_hz(58), soft, 1.0);
    Biquad::lowpass(2500).run(b);
    return b;
}

Buffer pickup() {
    Buffer b(frames_for(0.25));
    add_glide(b, 0.0, 0.12, 420.0, 780.0, 1.0, 0.004, 0.05);
    // Both ends are 1.5 times those of the first glide, so this one follows the same rise a fifth
    // higher, 50 ms later and quieter.
    add_glide(b, 0.05, 0.12, 630.0, 1170.0, 0.4, 0.004, 0.04);
    Biquad::lowpass(4000).run(b);
    return b;
}

Buffer deliver() {
    return notes(1.3, {79, 83, 86, 91}, 0.08, GLOCK, 7000);
}

Buffer coin() {
    Buffer b(frames_for(0.8));
    const std::vector<Partial> metal = {
        {1.0, 1.0, 0.25}, {2.0, 0.2, 0.1}, {2.92, 0.12, 0.06}, {5.1, 0.05, 0.03}};
    // The detune of 0.002 makes the fundamental near 1175 Hz beat about 2.3 times a second.
    add_ring(b, 0.0, midi_hz(86), metal, 0.7, 0.002);
    add_ring(b, 0.075, midi_hz(93), metal, 1.0, 0.002);
    Biquad::lowpass(9000).run(b);
    return b;
}

Buffer level_up() {
    Buffer b = notes(1.6, {72, 76, 79, 84, 88}, 0.075, GLOCK, 7000);
    // A soft held chord under the run.
    Buffer pad(b.size());
    // The chord enters at 0.3 s, just as the fifth and last note of the run is struck (4 * 0.075).
    for (int key : {72, 76, 79})
        add_ring(pad, 0.3, midi_hz(key), {{1.0, 1.0, 0.5}, {2.0, 0.2, 0.3}}, 0.35);
    mix_into(b, pad, 0);
    return b;
}

Buffer phone_open() {
    Buffer b(frames_for(0.3));
    eng::Rng rng(7);
    // The fixed seed gives the same noise on every run.
    Buffer noise = white_noise(frames_for(0.16), rng);
    // Band-passed noise swept upward: a quick swish.
    for (size_t i = 0; i < noise.size(); i += 64) {
        // t goes from 0 to 1 across the noise, moving the band's centre from 600 to 3000 Hz. It is
        // held for 64 samples at a time, about 1.5 ms, which saves working out coefficients for
        // every sample.
        double t = time_of(i) / 0.16;
        Biquad f = Biquad::bandpass(600.0 * std::pow(5.0, t), 1.5);
        for (size_t k = i; k < std::min(noise.size(), i + 64); ++k)
            noise[k] = f.step(noise[k]) * float(gate(time_of(k), 0.05, 0.16, 0.08));
    }
    mix_into(b, noise, 0, 0.6f);
    add_glide(b, 0.15, 0.05, 2400.0, 2000.0, 0.5, 0.001, 0.008);
    return b;
}

Buffer ring() {
    Buffer b(frames_for(1.7));
    // Two bursts of a warbling two-tone, the sound every phone call shares.
    for (double at : {0.0, 0.85}) {
        size_t start = frames_for(at);
        double phase = 0.0;
        for (size_t i = 0; i < frames_for(0.6) && start + i < b.size(); ++i) {
            double t = time_of(i);
            // The phase runs on through each change of tone, so it never clicks.
            bool high = std::fmod(t * 16.0, 1.0) < 0.5;
            // Each tone lasts half of a 1/16 s cycle, about 31 ms, starting with the higher one.
            phase += TAU * (high ? 1320.0 : 1056.0) / RATE;
            double s = std::sin(phase) + 0.3 * std::sin(2.0 * phase);
            b[start + i] += float(gate(t, 0.01, 0.6, 0.05) * s);
        }
    }
    Biquad::lowpass(3500).run(b);
    return b;
}

Buffer intercom() {
    Buffer b(frames_for(0.66));
    for (double at : {0.0, 0.33}) {
        size_t start = frames_for(at);
        // No bound check is made here: the second burst ends at 0.33 + 0.25 = 0.58 s, inside the
        // 0.66 s buffer. Lengthening a burst or moving it later needs a longer buffer too.
        for (size_t i = 0; i < frames_for(0.25); ++i) {
            double t = time_of(i), s = 0.0;
            // Odd harmonics at 1/h build a rough square wave, the harsh edge of a buzzer; five of
            // them reach up to 5400 Hz.
            for (int h = 1; h <= 9; h += 2)
                s += std::sin(TAU * 600.0 * h * t) / h;
            b[start + i] += float(gate(t, 0.006, 0.25, 0.01) * s);
        }
    }
    Biquad::bandpass(1200, 0.7).run(b);
    return b;
}

}  // namespace

// The name becomes the file name of the written sound. The false flag marks a one-shot, whose ends
// are faded and RMS limited after its peak is normalized, so levels inside a recipe only matter
// relative to each other.
std::vector<Recipe> interface_recipes() {
    return {{"ui", ui, false},     {"notify", notify, false},     {"accept", accept, false},
            {"fail", fail, false}, {"pickup", pickup, false},     {"deliver", deliver, false},
            {"coin", coin, false}, {"level_up", level_up, false}, {"phone_open", phone_open, false},
            {"ring", ring, false}, {"intercom", intercom, false}};
}

}  // namespace sound_gen
