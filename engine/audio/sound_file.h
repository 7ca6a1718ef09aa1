#pragma once
// Reading and writing whole sound files (WAV and MP3) through libsndfile.
// Writers go through a temporary file renamed over the target, so an
// interrupted content build never leaves a half-written sound behind; a
// target that already holds the same bytes is left alone, time stamp and all.
#include <filesystem>
#include <optional>

#include "engine/audio/pcm.h"

namespace eng {

enum class WavSamples { Pcm16, Float32 };

// The whole file decoded; nullopt (with a log line) when it is missing or
// not a sound libsndfile understands.
std::optional<Pcm> read_sound_file(const std::filesystem::path& path);

bool write_wav(const std::filesystem::path& path, const Pcm& pcm,
               WavSamples samples = WavSamples::Pcm16);
// quality runs from 0 (largest file) to 1 (smallest); variable bit rate.
bool write_mp3(const std::filesystem::path& path, const Pcm& pcm, double quality = 0.4);

}  // namespace eng
