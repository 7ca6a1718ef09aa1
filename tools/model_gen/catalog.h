#pragma once
// What the generator made, for the district generator and the tests:
// written as assets/models/catalog.json (format in docs/models.md).
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"

namespace model_gen {

struct Spot {
    glm::vec3 pos{0.0f};
    float yaw = 0.0f;  // degrees, model space, 0 = +z
};

struct CatalogEntry {
    std::string id{};
    std::string gltf{};  // "assets/<folder>/<id>.gltf", filled in when written
    std::string kind{};
    std::string group{};
    glm::vec3 size{0.0f};  // taken from the model's bounds when left zero
    int floors = 0;
    std::vector<std::string> tags{};
    std::optional<Spot> door{};
    std::vector<std::pair<std::string, Spot>> points{};
    std::vector<std::string> anims{};
};

eng::Json catalog_json(const std::vector<CatalogEntry>& entries);

}  // namespace model_gen
