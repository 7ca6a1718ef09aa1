#pragma once
// A fresh audio folder for one test, laid out like assets/audio and filled
// with plain tones standing in for the game's sounds, so a level or a pitch
// heard in the mix can be traced to the call that made it.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/audio/pcm.h"

namespace sfx_test {

class AudioFolder {
  public:
    AudioFolder();
    ~AudioFolder();
    AudioFolder(const AudioFolder&) = delete;
    AudioFolder& operator=(const AudioFolder&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    std::filesystem::path file(std::string_view relative) const { return dir_ / relative; }

    // A sound file at a path inside the folder; the ending picks the format.
    void write(std::string_view relative, const eng::Pcm& pcm) const;
    // An empty file: enough for code that only asks what exists.
    void touch(std::string_view relative) const;

  private:
    std::filesystem::path dir_;
};

}  // namespace sfx_test
