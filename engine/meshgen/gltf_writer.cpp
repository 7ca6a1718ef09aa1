/*
 * Encodes a Model as glTF 2.0: a JSON document plus one binary buffer it refers to. encode_gltf
 * builds the scene and nodes first, then meshes and clips, whose arrays go through one Packer that
 * appends bytes and adds the matching buffer views and accessors to the same JSON root. Materials
 * are written after the meshes, because only then is it known which ones the primitives use. The
 * buffer's size is recorded last, once nothing more is appended. write_gltf puts both results on
 * disk and leaves files with equal content untouched.
 */
#include "engine/meshgen/gltf_writer.h"

#include <cmath>
#include <cstring>
#include <map>

#include "engine/core/log.h"

namespace eng::meshgen {

namespace {

constexpr int FLOAT = 5126;
constexpr int UINT16 = 5123;
constexpr int UINT32 = 5125;
constexpr int ARRAY_BUFFER = 34962;
constexpr int ELEMENT_ARRAY_BUFFER = 34963;

// Rounds to six decimals so a float such as 0.1f, which is 0.10000000149 as a double, is written
// as 0.1. A tiny negative such as -1e-7 rounds to -0.0, which compares equal to 0.0 and is
// replaced by it.
double r6(double v) {
    double r = std::round(v * 1e6) / 1e6;
    return r == 0.0 ? 0.0 : r;  // no "-0.0" in the file
}

Json vec(std::initializer_list<float> v) {
    Json a = Json::array();
    for (float f : v)
        a.push_back(r6(f));
    return a;
}

// Packs binary data and describes it as buffer views and accessors.
class Packer {
  public:
    // Keeps a reference to the root, which must outlive the packer, and starts both arrays empty,
    // so a document gets one packer.
    explicit Packer(Json& root) : root_(root) {
        root_["bufferViews"] = Json::array();
        root_["accessors"] = Json::array();
    }

    // count is in elements, not floats: 10 VEC3 values with comps 3 take 120 bytes. glTF requires
    // min and max for POSITION and for animation input times, so those callers pass bounds.
    int floats(const float* data, size_t count, std::string_view type, int comps, bool bounds,
               int target = 0) {
        int view = view_of(data, count * comps * sizeof(float), target);
        Json acc = {
            {"bufferView", view}, {"componentType", FLOAT}, {"count", count}, {"type", type}};
        if (bounds && count > 0) {
            Json lo = Json::array(), hi = Json::array();
            for (int c = 0; c < comps; ++c) {
                float mn = data[c], mx = data[c];
                for (size_t i = 1; i < count; ++i) {
                    mn = std::min(mn, data[i * comps + c]);
                    mx = std::max(mx, data[i * comps + c]);
                }
                // glTF wants the stored floats' own extremes: each float is
                // a double exactly, and the JSON writes it back unchanged.
                lo.push_back(static_cast<double>(mn));
                hi.push_back(static_cast<double>(mx));
            }
            acc["min"] = lo;
            acc["max"] = hi;
        }
        return push_accessor(std::move(acc));
    }

    int indices(const std::vector<uint32_t>& idx, size_t vertex_count) {
        int view;
        int type;
        // The largest index is vertex_count - 1, so at 65535 vertices it is 65534. That fits 16
        // bits and stays clear of 65535, which glTF reserves for primitive restart.
        if (vertex_count <= 65535) {
            std::vector<uint16_t> small(idx.begin(), idx.end());
            view = view_of(small.data(), small.size() * 2, ELEMENT_ARRAY_BUFFER);
            type = UINT16;
        } else {
            view = view_of(idx.data(), idx.size() * 4, ELEMENT_ARRAY_BUFFER);
            type = UINT32;
        }
        return push_accessor({{"bufferView", view},
                              {"componentType", type},
                              {"count", idx.size()},
                              {"type", "SCALAR"}});
    }

    std::string& bin() { return bin_; }

  private:
    int view_of(const void* data, size_t bytes, int target) {
        // Each view starts on a 4-byte boundary, which float and 32-bit data need. After 3 indices
        // of 16 bits, 6 bytes, two zeros follow before the next view.
        while (bin_.size() % 4 != 0)
            bin_.push_back('\0');
        Json view = {{"buffer", 0}, {"byteOffset", bin_.size()}, {"byteLength", bytes}};
        // Animation data passes 0, as glTF gives a target only to vertex and index views.
        if (target != 0) view["target"] = target;
        bin_.append(static_cast<const char*>(data), bytes);
        root_["bufferViews"].push_back(std::move(view));
        return static_cast<int>(root_["bufferViews"].size()) - 1;
    }

    int push_accessor(Json acc) {
        root_["accessors"].push_back(std::move(acc));
        return static_cast<int>(root_["accessors"].size()) - 1;
    }

    Json& root_;
    std::string bin_;
};

// glTF stores colours as linear light.
Json linear_rgb(const Rgba& c) {
    return vec({srgb_to_linear(c.r), srgb_to_linear(c.g), srgb_to_linear(c.b)});
}

Json material_json(const Material& m) {
    Json base = linear_rgb(m.color);
    // Alpha is coverage, not light, so it skips the linear conversion.
    base.push_back(r6(m.color.a));
    Json pbr = {{"baseColorFactor", base},
                {"metallicFactor", r6(m.metallic)},
                {"roughnessFactor", r6(m.roughness)}};
    Json j = {{"name", m.name}, {"pbrMetallicRoughness", pbr}};
    if (m.emissive.r > 0 || m.emissive.g > 0 || m.emissive.b > 0)
        j["emissiveFactor"] = linear_rgb(m.emissive);
    if (m.color.a < 1.0f) j["alphaMode"] = "BLEND";
    if (m.double_sided) j["doubleSided"] = true;
    return j;
}

Json node_json(const Node& n) {
    Json j = {{"name", n.name}};
    if (!n.children.empty()) j["children"] = n.children;
    if (n.translation != glm::vec3(0.0f))
        j["translation"] = vec({n.translation.x, n.translation.y, n.translation.z});
    const glm::quat& q = n.rotation;
    // glm's constructor takes w first, so this compares with the identity, while glTF stores x, y,
    // z, w.
    if (q != glm::quat(1.0f, 0.0f, 0.0f, 0.0f)) j["rotation"] = vec({q.x, q.y, q.z, q.w});
    if (n.scale != glm::vec3(1.0f)) j["scale"] = vec({n.scale.x, n.scale.y, n.scale.z});
    if (n.mesh >= 0) j["mesh"] = n.mesh;
    if (n.light >= 0) j["extensions"] = {{"KHR_lights_punctual", {{"light", n.light}}}};
    if (!n.extras.is_null()) j["extras"] = n.extras;
    return j;
}

// One primitive's vertices: a material's own surface, or a base material's
// surface with the faces of its tints, each vertex coloured.
struct Primitive {
    std::vector<glm::vec3> positions, normals, colors;
    std::vector<uint32_t> indices;

    void add(const Surface& s, const glm::vec3* color) {
        // Indices of the added surface count from 0, so they shift by the vertices already here:
        // with 4 present, index 2 becomes 6.
        auto base = static_cast<uint32_t>(positions.size());
        positions.insert(positions.end(), s.positions.begin(), s.positions.end());
        normals.insert(normals.end(), s.normals.begin(), s.normals.end());
        // resize fills only the new tail, so vertices added before keep their colours.
        if (color) colors.resize(positions.size(), *color);
        for (uint32_t i : s.indices)
            indices.push_back(base + i);
    }
};

Json mesh_json(const NamedMesh& mesh, const std::vector<Material>& materials, Packer& pk) {
    // Surfaces come ordered by material; a tint's faces go to its base.
    std::map<int, Primitive> prims;
    const glm::vec3 white(1.0f);
    for (const auto& [mat, s] : mesh.geometry.surfaces()) {
        int tint_of = mat >= 0 && mat < static_cast<int>(materials.size())
                          ? materials[static_cast<size_t>(mat)].tint_of
                          : -1;
        if (tint_of < 0) {
            // Once a tint has given this primitive colours, later plain vertices need one too, and
            // white leaves the material's colour as it is, since glTF multiplies the two.
            prims[mat].add(s, prims[mat].colors.empty() ? nullptr : &white);
            continue;
        }
        Primitive& p = prims[tint_of];
        // The other order: the base's vertices came first without colours, so they are filled with
        // white before the tint's are appended.
        if (p.colors.empty()) p.colors.resize(p.positions.size(), white);
        const Rgba& c = materials[static_cast<size_t>(mat)].color;
        glm::vec3 linear(srgb_to_linear(c.r), srgb_to_linear(c.g), srgb_to_linear(c.b));
        p.add(s, &linear);
    }
    Json out = Json::array();
    for (const auto& [mat, s] : prims) {
        // floats reads from the first element on, so positions and normals must be non-empty and,
        // as glTF demands, equal in number.
        int pos = pk.floats(&s.positions[0].x, s.positions.size(), "VEC3", 3, true, ARRAY_BUFFER);
        int nrm = pk.floats(&s.normals[0].x, s.normals.size(), "VEC3", 3, false, ARRAY_BUFFER);
        int idx = pk.indices(s.indices, s.positions.size());
        Json attrs = {{"POSITION", pos}, {"NORMAL", nrm}};
        if (!s.colors.empty())
            attrs["COLOR_0"] =
                pk.floats(&s.colors[0].x, s.colors.size(), "VEC3", 3, false, ARRAY_BUFFER);
        Json p = {{"attributes", attrs}, {"indices", idx}};
        if (mat >= 0) p["material"] = mat;
        p["mode"] = 4;
        out.push_back(std::move(p));
    }
    return {{"name", mesh.name}, {"primitives", out}};
}

// Tracks of one clip often share their key times; they share one accessor.
class TimeAccessors {
  public:
    explicit TimeAccessors(Packer& pk) : pk_(pk) {}
    // Equal means the same floats in the same order; the vector itself is the map key.
    int get(const std::vector<float>& times) {
        auto it = cache_.find(times);
        if (it != cache_.end()) return it->second;
        int a = pk_.floats(times.data(), times.size(), "SCALAR", 1, true);
        cache_.emplace(times, a);
        return a;
    }

  private:
    Packer& pk_;
    std::map<std::vector<float>, int> cache_;
};

Json clip_json(const Clip& clip, Packer& pk) {
    Json channels = Json::array(), samplers = Json::array();
    TimeAccessors times(pk);
    auto add = [&](int node, std::string_view path, int input, int output) {
        // The sampler goes in first, so size - 1 in the channel below is its own index.
        samplers.push_back({{"input", input}, {"output", output}, {"interpolation", "LINEAR"}});
        channels.push_back(
            {{"sampler", samplers.size() - 1}, {"target", {{"node", node}, {"path", path}}}});
    };
    for (const TranslationTrack& t : clip.translations) {
        // An empty track has no first value to point at, and a skipped one adds neither sampler
        // nor channel.
        if (t.values.empty()) continue;
        int out = pk.floats(&t.values[0].x, t.values.size(), "VEC3", 3, false);
        add(t.node, "translation", times.get(t.times), out);
    }
    for (const RotationTrack& t : clip.rotations) {
        if (t.values.empty()) continue;
        // Copied out in x, y, z, w order, which glTF demands whatever order glm keeps in memory.
        std::vector<float> xyzw;
        for (const glm::quat& q : t.values)
            xyzw.insert(xyzw.end(), {q.x, q.y, q.z, q.w});
        int out = pk.floats(xyzw.data(), t.values.size(), "VEC4", 4, false);
        add(t.node, "rotation", times.get(t.times), out);
    }
    return {{"name", clip.name}, {"channels", channels}, {"samplers", samplers}};
}

// Equal content counts as success without a write, so the file's modification time stays put.
bool write_if_changed(const fs::path& path, const std::string& bytes) {
    if (auto old = read_text(path); old && *old == bytes) return true;
    return write_text_atomic(path, bytes);
}

}  // namespace

GltfFiles encode_gltf(const Model& model, std::string_view bin_uri) {
    Json root = Json::object();
    root["asset"] = {{"version", "2.0"}, {"generator", "meshgen"}};
    if (!model.lights().empty()) {
        root["extensionsUsed"] = {"KHR_lights_punctual"};
        Json lights = Json::array();
        for (size_t i = 0; i < model.lights().size(); ++i) {
            const PointLight& l = model.lights()[i];
            lights.push_back({{"type", "point"},
                              {"color", linear_rgb(l.color)},
                              {"intensity", r6(l.intensity)},
                              {"range", r6(l.range)}});
        }
        root["extensions"] = {{"KHR_lights_punctual", {{"lights", lights}}}};
    }
    Json top = Json::array();
    for (size_t i = 0; i < model.nodes().size(); ++i)
        if (model.nodes()[i].parent < 0) top.push_back(i);
    root["scene"] = 0;
    root["scenes"] = Json::array({{{"nodes", top}}});
    Json nodes = Json::array();
    for (const Node& n : model.nodes())
        nodes.push_back(node_json(n));
    root["nodes"] = std::move(nodes);

    Packer pk(root);
    Json meshes = Json::array();
    for (const NamedMesh& m : model.meshes())
        meshes.push_back(mesh_json(m, model.materials(), pk));
    // Only the materials some primitive draws with (a tint lives on in its
    // base's vertex colours), renumbered in their own order.
    std::map<int, int> kept;
    const auto known = static_cast<int>(model.materials().size());
    // The set is collected first and numbered afterwards; the map's ascending keys keep the order.
    // If primitives use 0 and 3, they become 0 and 1.
    for (const Json& mesh : meshes)
        for (const Json& p : mesh["primitives"])
            if (p.contains("material") && p["material"].get<int>() < known)
                kept.emplace(p["material"].get<int>(), 0);
    Json mats = Json::array();
    for (auto& [old, now] : kept) {
        now = static_cast<int>(mats.size());
        mats.push_back(material_json(model.materials()[static_cast<size_t>(old)]));
    }
    for (Json& mesh : meshes)
        for (Json& p : mesh["primitives"]) {
            if (!p.contains("material")) continue;
            auto it = kept.find(p["material"].get<int>());
            // A number past the material list has no entry, so the primitive falls back to glTF's
            // default material.
            if (it == kept.end())
                p.erase("material");
            else
                p["material"] = it->second;
        }
    if (!meshes.empty()) root["meshes"] = std::move(meshes);
    if (!mats.empty()) root["materials"] = std::move(mats);
    Json anims = Json::array();
    for (const Clip& c : model.clips())
        anims.push_back(clip_json(c, pk));
    if (!anims.empty()) root["animations"] = std::move(anims);
    // Padding goes in before byteLength is taken, so the recorded size equals the bytes handed
    // out.
    while (pk.bin().size() % 4 != 0)
        pk.bin().push_back('\0');
    root["buffers"] = Json::array({{{"uri", bin_uri}, {"byteLength", pk.bin().size()}}});

    GltfFiles out;
    out.json = root.dump(1) + "\n";
    out.bin = std::move(pk.bin());
    return out;
}

bool write_gltf(const Model& model, const fs::path& gltf_path) {
    fs::path bin_path = gltf_path;
    bin_path.replace_extension(".bin");
    GltfFiles files = encode_gltf(model, bin_path.filename().string());
    std::error_code ec;
    fs::create_directories(gltf_path.parent_path(), ec);
    // The binary goes first, and if it fails the JSON isn't touched, so new JSON never refers to a
    // buffer that wasn't written.
    if (!write_if_changed(bin_path, files.bin) || !write_if_changed(gltf_path, files.json)) {
        log_error("meshgen: cannot write " + gltf_path.string());
        return false;
    }
    return true;
}

}  // namespace eng::meshgen
