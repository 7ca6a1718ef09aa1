/*
 * Looks a sound up by its normalised path, so a/../b.wav and b.wav share one entry, and loads it
 * on a miss.
 */
#include "engine/audio/sound_cache.h"

namespace eng {

std::shared_ptr<const Sound> SoundCache::get(const std::filesystem::path& path) {
    std::string key = path.lexically_normal().string();
    auto it = sounds_.find(key);
    if (it != sounds_.end()) return it->second;
    auto sound = Sound::load(ctx_, path);
    sounds_.emplace(std::move(key), sound);
    return sound;
}

}  // namespace eng
