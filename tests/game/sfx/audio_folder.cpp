/*
 * Gives each instance its own numbered directory and deletes it along with the instance. Both
 * writers resolve a relative path through file() and create its parent folders first, so nested
 * names work in a fresh folder.
 */
#include "tests/game/sfx/audio_folder.h"

#include <fstream>

#include "engine/audio/sound_file.h"
#include "tests/engine/audio/wave_capture.h"

namespace sfx_test {

namespace fs = std::filesystem;

AudioFolder::AudioFolder() {
    static int count = 0;
    dir_ = audio_test::temp_dir() / ("audio_" + std::to_string(++count));
    fs::create_directories(dir_);
}

AudioFolder::~AudioFolder() {
    // With ec passed in, a failed removal is not thrown; an exception leaving a destructor would
    // terminate the run.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

void AudioFolder::write(std::string_view relative, const eng::Pcm& pcm) const {
    fs::path path = file(relative);
    fs::create_directories(path.parent_path());
    if (path.extension() == ".mp3")
        eng::write_mp3(path, pcm);
    else
        eng::write_wav(path, pcm);
}

void AudioFolder::touch(std::string_view relative) const {
    fs::path path = file(relative);
    fs::create_directories(path.parent_path());
    std::ofstream{path};
}

}  // namespace sfx_test
