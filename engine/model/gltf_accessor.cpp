/*
 * Decodes the elements of a glTF accessor into float or index arrays. view_of() resolves accessor,
 * buffer view and buffer into one pointer, stride and count, and checks the end of the last
 * element against view and buffer. The two readers then step through by stride and convert each
 * component according to its stored type.
 */
#include "engine/model/gltf_accessor.h"

#include <tiny_gltf.h>

#include <cstring>

namespace eng {

namespace {

struct View {
    const unsigned char* data = nullptr;
    size_t stride = 0;
    size_t count = 0;
    int component_type = 0;
    int components = 0;
    bool normalized = false;
};

bool view_of(const tinygltf::Model& m, int index, View& v) {
    if (index < 0 || static_cast<size_t>(index) >= m.accessors.size()) return false;
    const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(index)];
    if (a.sparse.isSparse || a.bufferView < 0 ||
        static_cast<size_t>(a.bufferView) >= m.bufferViews.size())
        return false;
    const tinygltf::BufferView& bv = m.bufferViews[static_cast<size_t>(a.bufferView)];
    if (bv.buffer < 0 || static_cast<size_t>(bv.buffer) >= m.buffers.size()) return false;
    const tinygltf::Buffer& b = m.buffers[static_cast<size_t>(bv.buffer)];
    int comps = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
    int csize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
    if (comps <= 0 || csize <= 0) return false;
    size_t elem = static_cast<size_t>(comps * csize);
    // A byteStride of zero means the elements are tightly packed, so the step is the element's own
    // size.
    size_t stride = bv.byteStride ? bv.byteStride : elem;
    size_t start = bv.byteOffset + a.byteOffset;
    // Empty accessors succeed with nothing to read. They must leave here, because a.count - 1
    // below would wrap around to a huge number.
    if (a.count == 0) {
        v = {b.data.data(), stride, 0, a.componentType, comps, a.normalized};
        return true;
    }
    // The last element needs only its own bytes, not a whole stride: 3 elements of 12 bytes at
    // stride 16 end at 44, not 48.
    size_t end = start + stride * (a.count - 1) + elem;
    if (end > bv.byteOffset + bv.byteLength || end > b.data.size()) return false;
    v = {b.data.data() + start, stride, a.count, a.componentType, comps, a.normalized};
    return true;
}

// Copies the bytes because an element may sit at an address that is not aligned for T.
template <class T>
T load(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof(T));
    return v;
}

float component(const unsigned char* p, int type, bool normalized) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return load<float>(p);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return normalized ? load<uint8_t>(p) / 255.0f : load<uint8_t>(p);
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            // The lowest value lies just past the range: -128 / 127 is about -1.008 and is clamped
            // to -1.
            return normalized ? std::max(load<int8_t>(p) / 127.0f, -1.0f) : load<int8_t>(p);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return normalized ? load<uint16_t>(p) / 65535.0f : load<uint16_t>(p);
        case TINYGLTF_COMPONENT_TYPE_SHORT:
            return normalized ? std::max(load<int16_t>(p) / 32767.0f, -1.0f) : load<int16_t>(p);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            return static_cast<float>(load<uint32_t>(p));
        default:
            return 0.0f;
    }
}

}  // namespace

bool read_floats(const tinygltf::Model& m, int accessor, int components, std::vector<float>& out) {
    View v;
    if (!view_of(m, accessor, v) || v.components != components) return false;
    int csize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(v.component_type));
    // The output is packed without gaps whatever the stride, so element i starts at i *
    // components.
    out.resize(v.count * static_cast<size_t>(components));
    for (size_t i = 0; i < v.count; ++i)
        for (int c = 0; c < components; ++c)
            out[i * static_cast<size_t>(components) + static_cast<size_t>(c)] =
                component(v.data + i * v.stride + static_cast<size_t>(c * csize), v.component_type,
                          v.normalized);
    return true;
}

bool read_indices(const tinygltf::Model& m, int accessor, std::vector<uint32_t>& out) {
    View v;
    if (!view_of(m, accessor, v) || v.components != 1) return false;
    // Sized before the component type is looked at, so after a false return the array may hold
    // zeros and must not be used. Signed and float types fail on the first element.
    out.resize(v.count);
    for (size_t i = 0; i < v.count; ++i) {
        const unsigned char* p = v.data + i * v.stride;
        switch (v.component_type) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                out[i] = load<uint8_t>(p);
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                out[i] = load<uint16_t>(p);
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                out[i] = load<uint32_t>(p);
                break;
            default:
                return false;
        }
    }
    return true;
}

}  // namespace eng
