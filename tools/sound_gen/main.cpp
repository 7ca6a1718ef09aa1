// Synthesises every one-shot and loop the game plays into <assets>/audio.
// Everything is made from code and fixed seeds, so the files come out the
// same on every run; unchanged files are left untouched.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/audio/sound_file.h"
#include "engine/core/log.h"
#include "tools/sound_gen/recipes.h"

namespace fs = std::filesystem;

namespace {

// Peaks a little under full scale (-1 dBFS) leave room for the mixer.
constexpr float PEAK = 0.89f;
// -12 dBFS: the ceiling for dense one-shots.
constexpr float MAX_RMS = 0.25f;

fs::path assets_arg(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--assets") == 0) return argv[i + 1];
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    fs::path assets = assets_arg(argc, argv);
    if (assets.empty()) {
        std::fprintf(stderr, "usage: sound_gen --assets DIR [--content DIR]\n");
        return 2;
    }
    std::vector<sound_gen::Recipe> all = sound_gen::interface_recipes();
    for (auto& list : {sound_gen::street_recipes(), sound_gen::loop_recipes()})
        all.insert(all.end(), list.begin(), list.end());
    int failed = 0;
    for (const auto& recipe : all) {
        eng::Pcm pcm;
        pcm.rate = sound_gen::RATE;
        pcm.samples = recipe.make();
        sound_gen::normalize(pcm.samples, PEAK);
        // A loop's ends meet each other; only one-shots get faded ends.
        if (!recipe.loop) {
            sound_gen::fade_ends(pcm.samples, 0.002);
            sound_gen::limit_rms(pcm.samples, MAX_RMS);
        }
        if (!eng::write_wav(assets / "audio" / (recipe.name + ".wav"), pcm)) ++failed;
    }
    eng::log_info("sound_gen: " + std::to_string(all.size() - failed) + " sounds in " +
                  (assets / "audio").string());
    return failed == 0 ? 0 : 1;
}
