#pragma once
// Decoded audio in memory: interleaved float samples in [-1, 1].
#include <cstddef>
#include <vector>

namespace eng {

struct Pcm {
    int rate = 44100;
    int channels = 1;
    std::vector<float> samples;

    size_t frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
    double seconds() const { return rate > 0 ? double(frames()) / rate : 0.0; }
};

}  // namespace eng
