#pragma once
// What makes one music track sound like itself: tempo, key, the way the
// chords are played, the drums, how busy the tune is, and per take its
// chords and instruments (General MIDI programs).
#include <string>
#include <vector>

namespace music_gen {

enum class Comp { Stabs, Arpeggio, Sustain };
enum class Groove { Pop, Brush, Shaker, Sparse };

struct Chord {
    int degree;  // 0 = the tonic's chord, in scale steps
    bool seventh = false;
};

struct Take {
    std::vector<Chord> chords;  // one per bar, repeated to fill the track
    int comp_program;
    int bass_program;
    int lead_program;
    int pad_program;  // -1: no pad
};

struct Mood {
    std::string name;
    double bpm;
    int tonic;  // MIDI key near middle C
    bool minor;
    Comp comp;
    Groove groove;
    double swing;         // delay of the off-beat eighth, in beats (0 = straight)
    double lead_density;  // 0 sparse ... 1 busy
    int bars;
    std::vector<Take> takes;
};

std::vector<Mood> moods();

}  // namespace music_gen
