/*
 * Keeps one process-wide map from normalized path to loaded model. Data references are first
 * resolved to a path and then take the same route as plain files.
 */
#include "engine/model/model_cache.h"

#include <map>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace eng {

namespace {
std::map<std::string, std::shared_ptr<const ModelAsset>>& cache() {
    static std::map<std::string, std::shared_ptr<const ModelAsset>> c;
    return c;
}
}  // namespace

std::shared_ptr<const ModelAsset> ModelCache::load(const std::filesystem::path& path) {
    // Purely textual: "a/./b.gltf" and "a/b.gltf" share an entry, but a relative and an absolute
    // path to one file do not.
    std::string key = path.lexically_normal().string();
    auto& c = cache();
    if (auto it = c.find(key); it != c.end()) return it->second;
    std::shared_ptr<const ModelAsset> asset = load_gltf(path);
    if (asset) c.emplace(key, asset);
    return asset;
}

std::shared_ptr<const ModelAsset> ModelCache::load_data(std::string_view ref) {
    auto path = data_path(ref);
    if (!path) {
        log_error("cannot open " + std::string(ref));
        return nullptr;
    }
    return load(*path);
}

void ModelCache::clear() {
    // Holders of a shared pointer keep their model alive.
    cache().clear();
}

}  // namespace eng
