/*
 * Turns a mood, a take and a seed into five MIDI tracks. Writer sets up the channels, then writes
 * chords, bass and drums bar by bar, and adds the tune afterwards in one pass. All parts draw from
 * one random generator, so adding, removing or moving a draw can change everything composed after
 * it. Bars must be written in rising order, because the chord voicing and the tune each carry
 * their position over from the bar before.
 */
#include "tools/music_gen/composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/random.h"

namespace music_gen {

namespace {

// The pad's notes go into the comp's track but on their own channel, so the two can have different
// programs and volumes.
enum Channel { COMP = 0, BASS = 1, LEAD = 2, PAD = 3 };

// General MIDI percussion keys.
enum Drum {
    KICK = 36,
    SIDE_STICK = 37,
    SNARE = 38,
    CLOSED_HAT = 42,
    OPEN_HAT = 46,
    RIDE = 51,
    SHAKER = 70,
    TRIANGLE = 81
};

// Semitones above the tonic for the seven scale steps; key_of adds the octaves.
constexpr int MAJOR[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int MINOR[7] = {0, 2, 3, 5, 7, 8, 10};

struct Note {
    double start;  // beats into the bar
    double length;
};
using Rhythm = std::vector<Note>;

const std::vector<Rhythm> SPARSE = {
    {{0, 2}, {2, 2}}, {{0, 3}, {3, 1}}, {{0, 1.5}, {1.5, 0.5}, {2, 2}}, {{0, 1}, {1, 1}, {2, 2}}};
const std::vector<Rhythm> MEDIUM = {{{0, 1}, {1, 1}, {2, 1.5}, {3.5, 0.5}},
                                    {{0, 0.5}, {0.5, 0.5}, {1, 1}, {2, 2}},
                                    {{0, 1.5}, {1.5, 1}, {2.5, 0.5}, {3, 1}},
                                    {{0, 1}, {1.5, 0.5}, {2, 1}, {3, 1}}};
const std::vector<Rhythm> BUSY = {
    {{0, 0.5}, {0.5, 0.5}, {1, 0.5}, {1.5, 0.5}, {2, 1}, {3, 0.5}, {3.5, 0.5}},
    {{0, 0.5}, {0.5, 1}, {1.5, 0.5}, {2, 0.5}, {2.5, 0.5}, {3, 1}},
    {{0.5, 0.5}, {1, 0.5}, {1.5, 0.5}, {2, 1}, {3, 0.5}, {3.5, 0.5}}};
const Rhythm CADENCE = {{0, 3}};

class Writer {
  public:
    // The mood and take are kept by reference and must outlive the Writer.
    Writer(const Mood& mood, const Take& take, uint64_t seed)
        : mood_(mood), take_(take), rng_(seed), scale_(mood.minor ? MINOR : MAJOR) {}

    Song write();

  private:
    // Wrapping lets bass ask for the bar after the last: with 8 chords and 16 bars, bar 16 gives
    // chord 0, so the line leads back into the loop's start. The chord list must not be empty.
    const Chord& chord_at(int bar) const { return take_.chords[size_t(bar) % take_.chords.size()]; }
    // Rounding down keeps the scale index within 0 to 6 for negative steps too: step -1 becomes
    // octave -1, index 6, which in major is base - 1.
    int key_of(int step, int base) const {
        int oct = int(std::floor(step / 7.0));
        return base + 12 * oct + scale_[step - 7 * oct];
    }
    std::vector<int> chord_steps(int bar) const {
        const Chord& c = chord_at(bar);
        std::vector<int> s = {c.degree, c.degree + 2, c.degree + 4};
        if (c.seventh) s.push_back(c.degree + 6);
        return s;
    }
    uint32_t tick(int bar, double beat) const {
        // Off-beat eighths lean late by the swing.
        double frac = beat - std::floor(beat);
        // Only starts move, not lengths. With a swing of 0.08, beat 1.5 becomes 1.58 and lands on
        // tick 758 of the bar instead of 720.
        if (std::fabs(frac - 0.5) < 1e-6) beat += mood_.swing;
        return uint32_t(bar * TICKS_PER_BAR + std::lround(beat * TICKS_PER_BEAT));
    }
    uint32_t span(double beats) const { return uint32_t(std::lround(beats * TICKS_PER_BEAT)); }
    // Each call uses up a draw from the generator that also shapes the tune.
    int vel(int base) { return base + int(rng_.randi_range(-5, 5)); }

    std::vector<int> voicing(int bar);
    void comp(MidiTrack& t, int bar);
    void bass(MidiTrack& t, int bar);
    void drums(MidiTrack& t, int bar);
    void lead(MidiTrack& t);
    std::vector<int> melody_bar(int bar, const Rhythm& rhythm, const std::vector<int>* motif);

    const Mood& mood_;
    const Take& take_;
    eng::Rng rng_;
    const int* scale_;
    // Zero means that no chord has been voiced yet.
    double centre_ = 0.0;
    int lead_pos_ = 4;
};

// Chord tones placed around the previous chord's centre, so the chords move
// by small steps instead of jumping.
std::vector<int> Writer::voicing(int bar) {
    if (centre_ == 0.0) centre_ = mood_.tonic + 4;
    std::vector<int> keys;
    for (int step : chord_steps(bar)) {
        int k = key_of(step, mood_.tonic);
        // The window is exactly one octave wide, with its upper end excluded, so each tone has a
        // single place in it. Around a centre of 69 that is keys 63 to 74.
        while (k < centre_ - 6)
            k += 12;
        while (k >= centre_ + 6)
            k -= 12;
        keys.push_back(k);
    }
    std::sort(keys.begin(), keys.end());
    double sum = 0;
    for (int k : keys)
        sum += k;
    // The centre moves halfway to the new chord's mean, so a second call for the same bar would
    // shift later chords.
    centre_ = 0.5 * centre_ + 0.5 * (sum / double(keys.size()));
    return keys;
}

void Writer::comp(MidiTrack& t, int bar) {
    std::vector<int> keys = voicing(bar);
    // A negative program means no pad. The pad ends 8 ticks before the bar does, which releases
    // its keys before the next chord.
    if (take_.pad_program >= 0)
        for (int k : keys)
            t.note(PAD, k + 12, vel(40), tick(bar, 0), span(4) - 8);
    switch (mood_.comp) {
        case Comp::Stabs:
            for (double beat : {0.5, 1.5, 2.5, 3.5})
                for (int k : keys)
                    t.note(COMP, k, vel(beat == 0.5 ? 68 : 58), tick(bar, beat), span(0.3));
            break;
        case Comp::Arpeggio: {
            std::vector<int> up = keys;
            up.push_back(keys.front() + 12);
            const int order[8] = {0, 1, 2, 3, 2, 1, 2, 3};
            for (int i = 0; i < 8; ++i) {
                // A triad plus its octave has four entries, so the pattern reaches the octave at
                // index 3. A seventh chord has five, and index 3 is then the seventh chord's top
                // voice.
                int k = up[size_t(order[i]) % up.size()];
                t.note(COMP, k, vel(i % 2 ? 48 : 58), tick(bar, 0.5 * i), span(1.5));
            }
            break;
        }
        case Comp::Sustain:
            for (int k : keys)
                t.note(COMP, k, vel(50), tick(bar, 0), span(3.9));
            t.note(COMP, keys.back(), vel(40), tick(bar, 2.5), span(1.4));
            break;
    }
}

void Writer::bass(MidiTrack& t, int bar) {
    int root = key_of(chord_at(bar).degree, mood_.tonic - 24);
    while (root > 52)
        root -= 12;
    while (root < 33)
        root += 12;
    // The fifth is a fixed seven semitones, while the third follows the scale and so may be major
    // or minor.
    int fifth = root + 7, third = key_of(chord_at(bar).degree + 2, mood_.tonic - 24);
    while (third < root)
        third += 12;
    // The next root is taken in the octave nearest this one, and the approach note lies a semitone
    // from it on this root's side or, if they are equal, above. Root 41 and next root 50 give next
    // = 38 and approach = 39.
    int next = key_of(chord_at(bar + 1).degree, mood_.tonic - 24);
    while (next > root + 6)
        next -= 12;
    while (next < root - 6)
        next += 12;
    // A step into the next chord's root.
    int approach = next + (next > root ? -1 : 1);
    auto n = [&](int key, double beat, double len, int v) {
        t.note(BASS, key, vel(v), tick(bar, beat), span(len));
    };
    switch (mood_.groove) {
        case Groove::Pop:
            // The comma operator runs these calls from left to right, which fixes the order of
            // their random draws.
            n(root, 0, 0.45, 84), n(fifth, 1, 0.45, 72), n(root + 12, 2, 0.45, 78);
            n(fifth, 3, 0.4, 70), n(approach, 3.5, 0.4, 66);
            break;
        case Groove::Brush:
            n(root, 0, 1.9, 72), n(fifth, 2, 1.4, 64), n(approach, 3.5, 0.45, 58);
            break;
        case Groove::Shaker:
            n(root, 0, 1.4, 76), n(root, 1.5, 0.45, 62), n(fifth, 2, 0.9, 70), n(third, 3, 0.9, 64);
            break;
        case Groove::Sparse:
            n(root, 0, 1.9, 60), n(fifth, 2, 1.9, 52);
            break;
    }
}

void Writer::drums(MidiTrack& t, int bar) {
    auto hit = [&](int key, double beat, int v) {
        t.note(DRUMS, key, vel(v), tick(bar, beat), span(0.25));
    };
    // Bars 7, 15 and so on close an eight-bar phrase; only the Pop groove uses this.
    bool fill = bar % 8 == 7;
    switch (mood_.groove) {
        case Groove::Pop:
            hit(KICK, 0, 88), hit(KICK, 2, 80), hit(SNARE, 1, 64), hit(SNARE, 3, fill ? 70 : 64);
            for (int i = 0; i < 8; ++i)
                hit(CLOSED_HAT, 0.5 * i, i % 2 ? 40 : 58);
            if (fill) hit(SNARE, 3.5, 56), hit(OPEN_HAT, 3.5, 44);
            if (bar % 2 == 1) hit(KICK, 2.5, 66);
            break;
        case Groove::Brush:
            hit(KICK, 0, 50);
            for (double b : {0.0, 1.0, 1.5, 2.0, 3.0, 3.5})
                hit(RIDE, b, b == std::floor(b) ? 46 : 34);
            hit(SIDE_STICK, 3, 38);
            break;
        case Groove::Shaker:
            hit(KICK, 0, 62), hit(KICK, 2.5, 50), hit(SIDE_STICK, 1, 40), hit(SIDE_STICK, 3, 44);
            for (int i = 0; i < 8; ++i)
                hit(SHAKER, 0.5 * i, i % 2 ? 34 : 46);
            break;
        case Groove::Sparse:
            if (bar % 2 == 0) hit(TRIANGLE, 0, 36);
            break;
    }
}

// One bar of tune. Notes on the strong beats land on chord tones near where
// the tune stands; the others step along the scale. With a motif, the bar
// repeats its shape, moved onto this bar's chord.
std::vector<int> Writer::melody_bar(int bar, const Rhythm& rhythm, const std::vector<int>* motif) {
    // Lists this chord's tones within the tune's range of steps 0 to 11. A triad on degree 0 gives
    // 0, 7, 2, 9, 4 and 11.
    std::vector<int> tones;
    for (int s : chord_steps(bar))
        for (int oct = -7; oct <= 14; oct += 7)
            if (s + oct >= 0 && s + oct <= 11) tones.push_back(s + oct);
    std::vector<int> steps;
    for (size_t i = 0; i < rhythm.size(); ++i) {
        double b = rhythm[i].start;
        bool strong = b == std::floor(b) && int(b) % 2 == 0;
        int want = motif && i < motif->size() ? (*motif)[i] : lead_pos_;
        if (!motif || i >= motif->size()) {
            // Single steps fill four of the seven places, so small moves are likelier than leaps
            // of two or a repeat.
            if (!strong) want += std::vector<int>{-1, 1, -1, 1, 2, -2, 0}[rng_.index(7)];
        }
        want = std::clamp(want, 0, 11);
        if (strong) {
            // Snaps to the nearest chord tone, and a coin decides ties: a wanted step 3 may become
            // 2 or 4. The first tone ties with itself, so a strong note uses at least one draw.
            int best = tones.front();
            for (int c : tones)
                if (std::abs(c - want) < std::abs(best - want) ||
                    (std::abs(c - want) == std::abs(best - want) && rng_.randf() < 0.5))
                    best = c;
            want = best;
        }
        steps.push_back(want);
        lead_pos_ = want;
    }
    return steps;
}

void Writer::lead(MidiTrack& t) {
    std::vector<Rhythm> pool = mood_.lead_density < 0.4   ? SPARSE
                               : mood_.lead_density < 0.6 ? MEDIUM
                                                          : BUSY;
    // Sparse moods gain two medium rhythms; for medium moods the same insertion doubles the chance
    // of those two.
    if (mood_.lead_density < 0.6) pool.insert(pool.end(), MEDIUM.begin(), MEDIUM.begin() + 2);
    // The picks may hold equal rhythms. The code below compares addresses, so only plan entries
    // pointing to a itself share its motif.
    Rhythm a = rng_.pick(pool), b = rng_.pick(pool), c = rng_.pick(pool), d = rng_.pick(pool);
    // Eight bars: a statement, its answer, a contrast, and the return.
    const Rhythm* plan[8] = {&a, &b, &a, &c, &d, &b, &a, &CADENCE};
    std::vector<std::vector<int>> first_half;
    std::vector<int> motif_a;
    for (int bar = 0; bar < mood_.bars; ++bar) {
        int in_phrase = bar % 8;
        const Rhythm& r = *plan[in_phrase];
        std::vector<int> steps;
        // Copied bars keep their steps without being fitted to the chords again, which relies on
        // the harmony repeating every eight bars. They leave lead_pos_ alone, so the new sixth bar
        // continues from where bar 7 left it.
        if (bar >= 8 && in_phrase != 5 && in_phrase != 7) {
            // The second half sings the first again, with a new sixth bar.
            steps = first_half[size_t(in_phrase)];
        } else {
            const std::vector<int>* motif = (&r == &a && !motif_a.empty()) ? &motif_a : nullptr;
            steps = melody_bar(bar, r, motif);
            // The phrase closes on the tonic in the nearer octave: step 3 goes to 0, step 4 to 7.
            if (&r == &CADENCE) steps = {std::abs(steps[0]) < 4 ? 0 : 7};
            if (&r == &a && motif_a.empty()) motif_a = steps;
        }
        if (bar < 8) first_half.push_back(steps);
        for (size_t i = 0; i < r.size() && i < steps.size(); ++i) {
            // Here every whole beat is accented, not just beats 0 and 2 as in melody_bar.
            bool strong = r[i].start == std::floor(r[i].start);
            t.note(LEAD, key_of(steps[i], mood_.tonic + 12), vel(strong ? 84 : 74),
                   tick(bar, r[i].start), span(r[i].length * 0.92));
        }
    }
}

Song Writer::write() {
    Song song;
    // Sized before the references below are taken, since growing the vector later could leave them
    // dangling.
    song.tracks.resize(5);
    MidiTrack& conductor = song.tracks[0];
    conductor.tempo(mood_.bpm);
    MidiTrack& comp_track = song.tracks[1];
    MidiTrack& bass_track = song.tracks[2];
    MidiTrack& lead_track = song.tracks[3];
    MidiTrack& drum_track = song.tracks[4];
    int reverb = mood_.groove == Groove::Pop ? 40 : mood_.groove == Groove::Shaker ? 55 : 80;
    struct Setup {
        MidiTrack* track;
        int channel, program, volume, pan;
    };
    // A take without a pad has program -1, which is raised to 0 here; its channel is set up but
    // gets no notes.
    for (const Setup& s : {Setup{&comp_track, COMP, take_.comp_program, 88, 48},
                           Setup{&bass_track, BASS, take_.bass_program, 100, 64},
                           Setup{&lead_track, LEAD, take_.lead_program, 98, 78},
                           Setup{&comp_track, PAD, std::max(0, take_.pad_program), 64, 64},
                           Setup{&drum_track, DRUMS, 0, 80, 64}}) {
        s.track->program(s.channel, s.program);
        s.track->control(s.channel, 7, s.volume, 0);
        s.track->control(s.channel, 10, s.pan, 0);
        s.track->control(s.channel, 91, reverb, 0);
    }
    for (int bar = 0; bar < mood_.bars; ++bar) {
        comp(comp_track, bar);
        bass(bass_track, bar);
        drums(drum_track, bar);
    }
    lead(lead_track);
    song.loop_ticks = uint32_t(mood_.bars * TICKS_PER_BAR);
    song.loop_seconds = mood_.bars * 4 * 60.0 / mood_.bpm;
    // A harmless event after the tail keeps the synthesiser rendering it.
    uint32_t tail = uint32_t(std::lround(song.tail_seconds * mood_.bpm / 60.0 * TICKS_PER_BEAT));
    // At 116 bpm the three-second tail is 2784 ticks, so after 16 bars this event falls on tick
    // 33504. It repeats the reverb value already set.
    conductor.control(COMP, 91, reverb, song.loop_ticks + tail);
    return song;
}

}  // namespace

Song compose(const Mood& mood, const Take& take, uint64_t seed) {
    return Writer(mood, take, seed).write();
}

}  // namespace music_gen
