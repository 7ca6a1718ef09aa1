#pragma once
// Sounds decoded once and shared by path. A failed load is remembered too,
// so a missing file is reported once rather than on every request.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/sound.h"

namespace eng {

class SoundCache {
  public:
    explicit SoundCache(std::shared_ptr<AudioContext> ctx) : ctx_(std::move(ctx)) {}

    // nullptr when the file is missing or unreadable.
    std::shared_ptr<const Sound> get(const std::filesystem::path& path);
    size_t size() const { return sounds_.size(); }
    void clear() { sounds_.clear(); }

  private:
    std::shared_ptr<AudioContext> ctx_;
    std::unordered_map<std::string, std::shared_ptr<const Sound>> sounds_;
};

}  // namespace eng
