// Builds every 3D model of the game and writes them as glTF into the assets
// folder, with a catalogue of what was made.
//   model_gen --assets BUILD/assets --content CONTENT [--force]
#include <chrono>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "tools/model_gen/generators.h"
#include "tools/model_gen/stamp.h"

int main(int argc, char** argv) {
    eng::fs::path assets;
    bool force = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) {
            assets = argv[++i];
        } else if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) {
            ++i;  // the models are made from code alone
        } else if (std::strcmp(argv[i], "--force") == 0) {
            force = true;
        } else {
            eng::log_error(std::string("model_gen: unknown argument ") + argv[i]);
            return 2;
        }
    }
    if (assets.empty()) {
        eng::log_error("usage: model_gen --assets DIR [--content DIR] [--force]");
        return 2;
    }
    std::string hash = model_gen::generator_hash();
    if (!force && model_gen::stamp_is_current(assets, hash)) {
        eng::log_info("model_gen: models are up to date");
        return 0;
    }
    auto start = std::chrono::steady_clock::now();
    model_gen::Output out(assets);
    model_gen::make_vehicles(out);
    model_gen::make_characters(out);
    model_gen::make_props(out);
    model_gen::make_buildings(out);
    model_gen::make_icons(out);
    if (!out.finish()) return 1;
    model_gen::write_stamp(assets, hash, out.files());
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    eng::log_info("model_gen: wrote " + std::to_string(out.entries().size()) + " models in " +
                  std::to_string(ms.count()) + " ms");
    return 0;
}
