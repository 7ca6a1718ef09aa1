/*
 * Opens one context first, because the cache and players are built from it, then forwards frame
 * updates.
 */
#include "engine/audio/audio_engine.h"

namespace eng {

AudioEngine::AudioEngine(const std::string& device_name)
    : ctx_(AudioContext::open(device_name)), cache_(ctx_), music_(ctx_), voice_(ctx_) {}

void AudioEngine::update(double dt) {
    music_.update(dt);
    voice_.update();
}

}  // namespace eng
