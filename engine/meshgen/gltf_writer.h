#pragma once
// Writes a Model as glTF 2.0: a .gltf JSON file and a .bin buffer beside it.
// The bytes depend only on the model (ordered JSON, numbers rounded to six
// decimals, fixed buffer layout), so the same code always writes the same
// files.
#include <string>
#include <string_view>

#include "engine/core/files.h"
#include "engine/meshgen/model.h"

namespace eng::meshgen {

struct GltfFiles {
    std::string json;
    std::string bin;
};

// Encodes the model; the JSON refers to its buffer as `bin_uri`.
GltfFiles encode_gltf(const Model& model, std::string_view bin_uri);

// Writes <path> and <path without extension>.bin. A file whose bytes are
// already on disk is left untouched. False (and a log line) on failure.
bool write_gltf(const Model& model, const fs::path& gltf_path);

}  // namespace eng::meshgen
