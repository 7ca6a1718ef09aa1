// A model file as the game loads it: a .glb, or a .gltf whose buffer
// "kiosk.bin" (the fixture model's) lies beside it.
#include "engine/model/model_asset.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet_log();
    static const std::filesystem::path dir = [] {
        auto d = fuzz::scratch_dir("gltf");
        std::filesystem::copy_file(std::filesystem::path(HOP_FIXTURES_DIR) / "models/kiosk.bin",
                                   d / "kiosk.bin",
                                   std::filesystem::copy_options::overwrite_existing);
        return d;
    }();
    const bool glb = fuzz::text_of(data, size).substr(0, 4) == "glTF";
    const auto path = dir / (glb ? "model.glb" : "model.gltf");
    fuzz::write_file(path, data, size);
    (void)eng::load_gltf(path);
    return 0;
}
