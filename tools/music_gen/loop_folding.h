#pragma once
// Turns a rendering that rang on past the loop's end into a seamless loop:
// the part after the end is added onto the start, where the next pass of the
// loop would have heard it.
#include "engine/audio/pcm.h"

namespace music_gen {

eng::Pcm fold_loop(const eng::Pcm& rendered, double loop_seconds);
// Brings the track to a common loudness (RMS), never peaking above `peak`.
void level_music(eng::Pcm& pcm, float rms, float peak);

}  // namespace music_gen
