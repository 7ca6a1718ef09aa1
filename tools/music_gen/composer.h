#pragma once
// Writes one take of a track as MIDI: chords, bass, a tune and drums, from
// the track's mood and a seed. The take loops: nothing starts after the
// loop's end, and what still rings there is folded onto its start later.
#include <cstdint>
#include <vector>

#include "tools/music_gen/midi_file.h"
#include "tools/music_gen/mood.h"

namespace music_gen {

struct Song {
    std::vector<MidiTrack> tracks;
    uint32_t loop_ticks = 0;
    double loop_seconds = 0.0;
    // Rendered past the loop so reverb and long notes can be folded back.
    double tail_seconds = 3.0;
};

Song compose(const Mood& mood, const Take& take, uint64_t seed);

}  // namespace music_gen
