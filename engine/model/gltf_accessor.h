#pragma once
// Reading glTF accessors into plain arrays, with every bound checked: a
// broken file yields false, never a read outside its buffers.
#include <cstdint>
#include <vector>

namespace tinygltf {
class Model;
}

namespace eng {

// `components` floats per element (normalised integers become 0..1 or
// -1..1). False when the accessor is missing, sparse, out of bounds or has
// another number of components.
bool read_floats(const tinygltf::Model& m, int accessor, int components, std::vector<float>& out);
// Unsigned integer indices of any width.
bool read_indices(const tinygltf::Model& m, int accessor, std::vector<uint32_t>& out);

}  // namespace eng
