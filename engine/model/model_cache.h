#pragma once
// Loaded models by path, for the whole run: each file is read once, and
// every later request for it shares the same asset. A file that failed is
// tried again next time (it may have been generated since).
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/model/model_asset.h"

namespace eng {

class ModelCache {
  public:
    // A file on disk.
    static std::shared_ptr<const ModelAsset> load(const std::filesystem::path& path);
    // A reference into the game's data ("assets/vehicles/bicycle.gltf").
    static std::shared_ptr<const ModelAsset> load_data(std::string_view ref);
    // Forgets every model (tests; a reload of generated assets).
    static void clear();
};

}  // namespace eng
