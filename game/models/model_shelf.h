#pragma once
// The loaded model files of one family of game models (vehicles, characters)
// for the whole run, by name. Unlike the engine's cache, a file that failed
// stays failed: a missing model is reported once, not on every spawn.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/model/model_asset.h"

namespace game {

class ModelShelf {
  public:
    // `folder` is the data folder of the family ("assets/vehicles"); `what`
    // names the family in log lines ("vehicle").
    ModelShelf(std::string folder, std::string what)
        : folder_(std::move(folder)), what_(std::move(what)) {}

    // The model <folder>/<name>.gltf, or null (logged on the first request).
    std::shared_ptr<const eng::ModelAsset> get(std::string_view name);
    // Forgets every model and every failure (tests; regenerated assets).
    void clear() { models_.clear(); }

  private:
    std::string folder_, what_;
    std::map<std::string, std::shared_ptr<const eng::ModelAsset>, std::less<>> models_;
};

}  // namespace game
