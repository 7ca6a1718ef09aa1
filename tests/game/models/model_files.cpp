/*
 * Loads generated glTF files and the catalogue from the engine's data folder, and answers
 * questions about their nodes, meshes and clips. The loaders record a test failure and return
 * nullopt, so callers must check the result before using it. Queries work on indexes into the
 * parsed model's arrays, and floats() turns accessor bytes into the numbers that mesh_points,
 * clip_length and sample need. sample() yields local matrices keyed by node index, which global()
 * accepts as a pose. Nothing is cached, so each call decodes its data again.
 */
#include "tests/game/models/model_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/files.h"

namespace models_test {

std::string assets_dir() {
    return eng::data_dir().string();
}

std::optional<Loaded> load_model(const std::string& rel) {
    Loaded out;
    out.path = (eng::data_dir() / rel).string();
    // Tested before parsing so that a missing file produces the command that generates it, not
    // just a loader error.
    if (!eng::fs::exists(out.path)) {
        ADD_FAILURE() << "generated model missing: " << out.path
                      << " (run build/tools/model_gen --assets build/assets --content content)";
        return std::nullopt;
    }
    tinygltf::TinyGLTF loader;
    std::string err, warn;
    if (!loader.LoadASCIIFromFile(&out.gltf, &err, &warn, out.path)) {
        ADD_FAILURE() << out.path << ": " << err;
        return std::nullopt;
    }
    return out;
}

std::optional<eng::Json> load_catalog() {
    eng::fs::path p = eng::data_dir() / "models" / "catalog.json";
    auto j = eng::load_json_file(p);
    if (!j)
        ADD_FAILURE() << "model catalogue missing: " << p
                      << " (run build/tools/model_gen --assets build/assets)";
    return j;
}

// The first node wins when names repeat. The -1 for an unknown name is what has_node tests for.
int Loaded::node(const std::string& name) const {
    for (size_t i = 0; i < gltf.nodes.size(); ++i)
        if (gltf.nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

// glTF nodes list only their children, so the parent is found by scanning them all. A root gives
// -1, which ends the climb in global().
int Loaded::parent(int n) const {
    for (size_t i = 0; i < gltf.nodes.size(); ++i)
        for (int c : gltf.nodes[i].children)
            if (c == n) return static_cast<int>(i);
    return -1;
}

bool Loaded::has_material(const std::string& name) const {
    return std::any_of(gltf.materials.begin(), gltf.materials.end(),
                       [&](const auto& m) { return m.name == name; });
}

// Copies count times components floats, so 10 three-component keys give 30. The accessor must hold
// 32-bit floats packed without gaps: neither the component type nor a byte stride is looked at
// here. The view's offset and the accessor's offset within it add up.
std::vector<float> Loaded::floats(int accessor) const {
    const tinygltf::Accessor& a = gltf.accessors[accessor];
    const tinygltf::BufferView& v = gltf.bufferViews[a.bufferView];
    int comps = tinygltf::GetNumComponentsInType(a.type);
    const auto* p = reinterpret_cast<const float*>(gltf.buffers[v.buffer].data.data() +
                                                   v.byteOffset + a.byteOffset);
    return {p, p + a.count * comps};
}

// Builds translation * rotation * scale, so a point is scaled first and moved last. Properties
// left out of the file have empty vectors and keep the identity.
glm::mat4 Loaded::local(int i) const {
    const tinygltf::Node& n = gltf.nodes[i];
    glm::mat4 m(1.0f);
    if (n.translation.size() == 3)
        m = glm::translate(m, glm::vec3(n.translation[0], n.translation[1], n.translation[2]));
    // glTF stores quaternions as x, y, z, w, while this glm constructor takes w first, hence index
    // 3 in front.
    if (n.rotation.size() == 4)
        m *= glm::mat4_cast(
            glm::quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                      static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])));
    if (n.scale.size() == 3) m = glm::scale(m, glm::vec3(n.scale[0], n.scale[1], n.scale[2]));
    return m;
}

// Climbs from the node to its root, multiplying each parent on the left: a root R with child J
// gives R * J. A pose entry replaces the node's whole local matrix, and nodes without one keep
// their rest transform.
glm::mat4 Loaded::global(int i, const std::map<int, glm::mat4>* pose) const {
    glm::mat4 m(1.0f);
    for (int k = i; k >= 0; k = parent(k)) {
        glm::mat4 l = local(k);
        if (pose) {
            auto it = pose->find(k);
            if (it != pose->end()) l = it->second;
        }
        m = l * m;
    }
    return m;
}

// Points are in the rest position, as no pose is passed to global(). A node without a mesh gives
// an empty list, and a primitive without POSITION makes at() throw.
std::vector<glm::vec3> Loaded::mesh_points(int i) const {
    std::vector<glm::vec3> out;
    const tinygltf::Node& n = gltf.nodes[i];
    if (n.mesh < 0) return out;
    glm::mat4 m = global(i);
    for (const tinygltf::Primitive& p : gltf.meshes[n.mesh].primitives) {
        std::vector<float> f = floats(p.attributes.at("POSITION"));
        for (size_t k = 0; k + 2 < f.size(); k += 3)
            out.push_back(glm::vec3(m * glm::vec4(f[k], f[k + 1], f[k + 2], 1)));
    }
    return out;
}

// The pointer refers into this object's animation list, so the Loaded must outlive it.
const tinygltf::Animation* Loaded::clip(const std::string& name) const {
    for (const auto& a : gltf.animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Key times ascend in glTF, so the last key of each track is its latest. A clip without samplers
// has length 0.
float Loaded::clip_length(const tinygltf::Animation& clip) const {
    float t = 0;
    for (const auto& s : clip.samplers)
        t = std::max(t, floats(s.input).back());
    return t;
}

// Works in two passes because a node's translation and rotation arrive in separate channels. The
// first interpolates each track at t, and the second joins the two per node, taking the rest value
// for whichever is not animated.
std::map<int, glm::mat4> Loaded::sample(const tinygltf::Animation& clip, float t) const {
    std::map<int, glm::vec3> trans;
    std::map<int, glm::quat> rots;
    for (const auto& ch : clip.channels) {
        const auto& s = clip.samplers[ch.sampler];
        std::vector<float> in = floats(s.input), out = floats(s.output);
        size_t k = 0;
        // Finds the key before t. With keys at 0, 0.5 and 1, t = 0.6 stops at k = 1, and u becomes
        // 0.1 / 0.5 = 0.2. Before the first key the clamp gives u = 0; past the last, k1 equals k
        // and the last key is held.
        while (k + 1 < in.size() && in[k + 1] < t)
            ++k;
        size_t k1 = std::min(k + 1, in.size() - 1);
        // Also avoids dividing by zero when two keys share a time.
        float u = k1 == k || in[k1] <= in[k]
                      ? 0.0f
                      : std::clamp((t - in[k]) / (in[k1] - in[k]), 0.0f, 1.0f);
        if (ch.target_path == "translation") {
            glm::vec3 a(out[k * 3], out[k * 3 + 1], out[k * 3 + 2]),
                b(out[k1 * 3], out[k1 * 3 + 1], out[k1 * 3 + 2]);
            trans[ch.target_node] = a + (b - a) * u;
        } else if (ch.target_path == "rotation") {
            glm::quat a(out[k * 4 + 3], out[k * 4], out[k * 4 + 1], out[k * 4 + 2]);
            glm::quat b(out[k1 * 4 + 3], out[k1 * 4], out[k1 * 4 + 1], out[k1 * 4 + 2]);
            rots[ch.target_node] = glm::slerp(a, b, u);
        }
    }
    std::map<int, glm::mat4> pose;
    for (size_t i = 0; i < gltf.nodes.size(); ++i) {
        int n = static_cast<int>(i);
        // Nodes without a track stay out of the map, so global() falls back to local() for them.
        if (!trans.count(n) && !rots.count(n)) continue;
        const tinygltf::Node& node = gltf.nodes[i];
        glm::vec3 tr =
            node.translation.size() == 3
                ? glm::vec3(node.translation[0], node.translation[1], node.translation[2])
                : glm::vec3(0);
        glm::quat q = node.rotation.size() == 4 ? glm::quat(static_cast<float>(node.rotation[3]),
                                                            static_cast<float>(node.rotation[0]),
                                                            static_cast<float>(node.rotation[1]),
                                                            static_cast<float>(node.rotation[2]))
                                                : glm::quat(1, 0, 0, 0);
        if (trans.count(n)) tr = trans[n];
        if (rots.count(n)) q = rots[n];
        pose[n] = glm::translate(glm::mat4(1), tr) * glm::mat4_cast(q);
    }
    return pose;
}

// Counts per node, so a mesh used by two nodes counts twice. Nodes whose extras have a "collision"
// key are left out whatever its value. Each primitive must be an indexed triangle list, three
// indices to a triangle.
size_t Loaded::drawn_triangles() const {
    size_t t = 0;
    for (const tinygltf::Node& n : gltf.nodes) {
        if (n.mesh < 0 || (n.extras.IsObject() && n.extras.Has("collision"))) continue;
        for (const auto& p : gltf.meshes[n.mesh].primitives)
            t += gltf.accessors[p.indices].count / 3;
    }
    return t;
}

}  // namespace models_test
