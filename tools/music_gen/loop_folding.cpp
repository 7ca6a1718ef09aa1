/*
 * Folds a rendering to its loop length, then scales it; folding comes first because overlapping
 * samples change the level.
 */
#include "tools/music_gen/loop_folding.h"

#include <algorithm>
#include <cmath>

namespace music_gen {

eng::Pcm fold_loop(const eng::Pcm& rendered, double loop_seconds) {
    eng::Pcm out;
    out.rate = rendered.rate;
    out.channels = rendered.channels;
    size_t ch = size_t(rendered.channels);
    // Rounding whole frames before multiplying by the channels keeps each channel in its place
    // when wrapping.
    size_t loop = size_t(std::lround(loop_seconds * rendered.rate)) * ch;
    out.samples.assign(loop, 0.0f);
    for (size_t i = 0; i < rendered.samples.size(); ++i)
        out.samples[i % loop] += rendered.samples[i];
    return out;
}

void level_music(eng::Pcm& pcm, float rms, float peak) {
    double sum = 0.0;
    float top = 0.0f;
    for (float s : pcm.samples) {
        sum += double(s) * s;
        top = std::max(top, std::fabs(s));
    }
    if (pcm.samples.empty() || top <= 0.0f) return;
    double now = std::sqrt(sum / double(pcm.samples.size()));
    // The smaller gain wins: RMS 0.07 and peak 0.6 against 0.14 and 0.89 give about 1.48, not 2.
    float gain = std::min(float(rms / now), peak / top);
    for (float& s : pcm.samples)
        s *= gain;
}

}  // namespace music_gen
