/*
 * Looks a model up by name and loads its file on the first request only.
 */
#include "game/models/model_shelf.h"

#include "engine/core/log.h"
#include "engine/model/model_cache.h"

namespace game {

std::shared_ptr<const eng::ModelAsset> ModelShelf::get(std::string_view name) {
    if (auto it = models_.find(name); it != models_.end()) return it->second;
    std::string ref = folder_ + "/" + std::string(name) + ".gltf";
    auto asset = eng::ModelCache::load_data(ref);
    if (!asset)
        eng::log_warn(what_ + " model " + ref + " cannot be loaded; an empty node stands in");
    // Null is stored too, and that entry keeps later calls from reaching the load and the warning.
    models_.emplace(std::string(name), asset);
    return asset;
}

}  // namespace game
