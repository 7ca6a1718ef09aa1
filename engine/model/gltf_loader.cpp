// glTF 2.0 into a ModelAsset. The conventions read here (names, extras,
// lights, colour spaces) are listed in docs/render.md.
#include <tiny_gltf.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "engine/model/gltf_accessor.h"
#include "engine/model/model_asset.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace eng {

namespace {

using tinygltf::Model;

// An unset property, such as a node's translation, arrives as an empty vector, so the size decides
// whether the fallback applies.
glm::vec3 vec3_or(const std::vector<double>& v, glm::vec3 fallback) {
    return v.size() >= 3 ? glm::vec3(v[0], v[1], v[2]) : fallback;
}

// A missing extension, a missing key and a value that is no number all end in the fallback.
// Callers therefore pass one that has a meaning of its own: 1 for the emissive strength, -1 for no
// light.
double ext_number(const tinygltf::ExtensionMap& ext, const char* name, const char* key,
                  double fallback) {
    auto it = ext.find(name);
    if (it == ext.end() || !it->second.Has(key)) return fallback;
    const tinygltf::Value& v = it->second.Get(key);
    return v.IsNumber() ? v.GetNumberAsDouble() : fallback;
}

// Widens 8-bit images of one to four channels to RGBA and returns null for anything else, or when
// there are fewer bytes than the size calls for. load_gltf() stores the null as well, so image
// indices keep matching the file.
std::shared_ptr<const Image> convert_image(const tinygltf::Image& src) {
    if (src.width <= 0 || src.height <= 0 || src.bits != 8 || src.component < 1 ||
        src.component > 4)
        return nullptr;
    size_t need = static_cast<size_t>(src.width) * static_cast<size_t>(src.height) *
                  static_cast<size_t>(src.component);
    if (src.image.size() < need) return nullptr;
    auto img = std::make_shared<Image>(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            const unsigned char* p =
                src.image.data() +
                (static_cast<size_t>(y) * static_cast<size_t>(src.width) + static_cast<size_t>(x)) *
                    static_cast<size_t>(src.component);
            Rgba8 c;
            c.r = p[0];
            // One channel is grey and two are grey with alpha: (90, 128) becomes (90, 90, 90,
            // 128). Images without alpha get 255.
            c.g = src.component >= 3 ? p[1] : p[0];
            c.b = src.component >= 3 ? p[2] : p[0];
            c.a = src.component == 4 ? p[3] : (src.component == 2 ? p[1] : 255);
            img->set_pixel(x, y, c);
        }
    return img;
}

std::shared_ptr<Material> convert_material(const Model& m, const tinygltf::Material& src,
                                           std::vector<std::shared_ptr<const Image>>& images) {
    auto mat = std::make_shared<StandardMaterial>();
    mat->name = src.name;
    const auto& pbr = src.pbrMetallicRoughness;
    if (pbr.baseColorFactor.size() >= 4) {
        glm::vec3 c(pbr.baseColorFactor[0], pbr.baseColorFactor[1], pbr.baseColorFactor[2]);
        // glTF gives the colour factor in linear space while albedo is kept in sRGB. Alpha is not
        // a colour and passes through unchanged.
        mat->albedo = glm::vec4(linear_to_srgb(c), static_cast<float>(pbr.baseColorFactor[3]));
    }
    mat->metallic = static_cast<float>(pbr.metallicFactor);
    mat->roughness = static_cast<float>(pbr.roughnessFactor);
    // The material names a texture and the texture names an image, so two indices have to be
    // checked. The image found may still be null if convert_image() refused it.
    int tex = pbr.baseColorTexture.index;
    if (tex >= 0 && static_cast<size_t>(tex) < m.textures.size()) {
        int source = m.textures[static_cast<size_t>(tex)].source;
        if (source >= 0 && static_cast<size_t>(source) < images.size())
            mat->albedo_texture = images[static_cast<size_t>(source)];
    }
    glm::vec3 em = vec3_or(src.emissiveFactor, glm::vec3(0.0f));
    // A black factor leaves emission off, and the strength extension is then not looked at.
    // Otherwise the strength stays a separate energy and is not multiplied into the colour.
    if (em != glm::vec3(0.0f)) {
        mat->emission_enabled = true;
        mat->emission = linear_to_srgb(em);
        mat->emission_energy = static_cast<float>(
            ext_number(src.extensions, "KHR_materials_emissive_strength", "emissiveStrength", 1.0));
    }
    if (src.alphaMode == "BLEND") mat->transparency = Transparency::Alpha;
    if (src.alphaMode == "MASK") {
        mat->transparency = Transparency::AlphaScissor;
        mat->alpha_cutoff = static_cast<float>(src.alphaCutoff);
    }
    if (src.doubleSided) mat->cull = CullMode::Disabled;
    if (src.extensions.count("KHR_materials_unlit")) mat->unshaded = true;
    return mat;
}

// One primitive's vertices and indices; false when it cannot be read.
bool read_primitive(const Model& m, const tinygltf::Primitive& p, std::vector<Vertex>& verts,
                    std::vector<uint32_t>& idx) {
    // tinygltf uses -1 for a mode that was not given, and glTF's default is triangles. Strips,
    // fans, lines and points are refused.
    if (p.mode != -1 && p.mode != TINYGLTF_MODE_TRIANGLES) return false;
    // An absent attribute becomes -1, which read_floats() rejects as an accessor index, so a
    // primitive without POSITION fails without a check of its own.
    auto attr = [&](const char* name) {
        auto it = p.attributes.find(name);
        return it == p.attributes.end() ? -1 : it->second;
    };
    std::vector<float> pos, nrm, uv, col;
    if (!read_floats(m, attr("POSITION"), 3, pos)) return false;
    size_t n = pos.size() / 3;
    // An optional attribute counts only if it has one element per position. A shorter one would be
    // read past its end in the loop below, so it is treated as absent.
    bool has_normals =
        attr("NORMAL") >= 0 && read_floats(m, attr("NORMAL"), 3, nrm) && nrm.size() == n * 3;
    bool has_uv =
        attr("TEXCOORD_0") >= 0 && read_floats(m, attr("TEXCOORD_0"), 2, uv) && uv.size() == n * 2;
    int col_comps = 0;
    // COLOR_0 may have three or four components, and read_floats() fails on the wrong number, so
    // four is tried first and then three. If neither fits, the vertices keep their default colour.
    if (int c = attr("COLOR_0"); c >= 0) {
        if (read_floats(m, c, 4, col) && col.size() == n * 4)
            col_comps = 4;
        else if (read_floats(m, c, 3, col) && col.size() == n * 3)
            col_comps = 3;
    }
    verts.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Vertex& v = verts[i];
        v.pos = {pos[i * 3], pos[i * 3 + 1], pos[i * 3 + 2]};
        if (has_normals) v.normal = {nrm[i * 3], nrm[i * 3 + 1], nrm[i * 3 + 2]};
        if (has_uv) v.uv = {uv[i * 2], uv[i * 2 + 1]};
        if (col_comps) {
            // Vertex colours are linear in glTF and sRGB in the engine.
            size_t k = static_cast<size_t>(col_comps);
            glm::vec3 c = linear_to_srgb({col[i * k], col[i * k + 1], col[i * k + 2]});
            float a = col_comps == 4 ? col[i * k + 3] : 1.0f;
            // Adding 0.5 makes the truncating conversion round to nearest: 0.5 becomes 128. The
            // clamp comes first, so 1.0 gives 255.5 and still ends as 255.
            glm::vec4 c4 = glm::clamp(glm::vec4(c, a), 0.0f, 1.0f) * 255.0f + 0.5f;
            v.color = glm::u8vec4(c4);
        }
    }
    if (p.indices >= 0) {
        if (!read_indices(m, p.indices, idx)) return false;
        // Code further on, such as convert_collision(), uses these indices on the vertex array
        // without a check, so one index out of range rejects the whole primitive.
        for (uint32_t i : idx)
            if (i >= n) return false;
    } else {
        // Without indices, each three vertices in a row form a triangle; 8 vertices give 6 indices
        // and the last two stay unused.
        idx.resize(n - n % 3);
        for (size_t i = 0; i < idx.size(); ++i)
            idx[i] = static_cast<uint32_t>(i);
    }
    idx.resize(idx.size() - idx.size() % 3);
    // Flat normals are worked out from the triangles, so this has to wait until the indices are
    // checked and cut to whole triangles.
    if (!has_normals) compute_flat_normals(verts, idx);
    return true;
}

// A primitive that cannot be read is left out and the others are kept. The result is never null,
// even with no surface at all, so mesh indices keep matching the file.
std::shared_ptr<Mesh> convert_mesh(const Model& m, const tinygltf::Mesh& src,
                                   const std::vector<std::shared_ptr<Material>>& materials,
                                   const std::shared_ptr<Material>& fallback) {
    auto mesh = std::make_shared<Mesh>(src.name);
    for (const auto& p : src.primitives) {
        std::vector<Vertex> verts;
        std::vector<uint32_t> idx;
        if (!read_primitive(m, p, verts, idx)) continue;
        auto mat = p.material >= 0 && static_cast<size_t>(p.material) < materials.size()
                       ? materials[static_cast<size_t>(p.material)]
                       : fallback;
        mesh->add_surface(std::move(verts), std::move(idx), mat);
    }
    return mesh;
}

// Builds a collision shape if the node's extras have a "collision" key, and returns null
// otherwise. The key alone is enough: a value that is not "convex" or "box", even one that is no
// string, gives a triangle mesh. Points and box are in the mesh's own space, with no node
// transform applied.
std::shared_ptr<const CollisionShapeData> convert_collision(const tinygltf::Value& extras,
                                                            const Mesh* mesh) {
    if (!extras.IsObject() || !extras.Has("collision")) return nullptr;
    auto shape = std::make_shared<CollisionShapeData>();
    std::string kind =
        extras.Get("collision").IsString() ? extras.Get("collision").Get<std::string>() : "";
    if (kind == "convex")
        shape->kind = CollisionKind::Convex;
    else if (kind == "box")
        shape->kind = CollisionKind::Box;
    else
        shape->kind = CollisionKind::Trimesh;
    if (extras.Has("body") && extras.Get("body").IsString() &&
        extras.Get("body").Get<std::string>() == "kinematic")
        shape->body = CollisionBody::Kinematic;
    if (extras.Has("layer") && extras.Get("layer").IsNumber())
        shape->layer = static_cast<uint32_t>(std::max(0, extras.Get("layer").GetNumberAsInt()));
    // A node without a mesh still yields a shape, with its kind, body and layer but no points and
    // the default box.
    if (!mesh) return shape;
    Aabb box;
    for (const Surface& s : mesh->surfaces()) {
        box.merge(s.aabb);
        // Triangle meshes are stored without indices, three points per triangle, so a quad of 4
        // vertices and 6 indices gives 6 points. Convex shapes need each position once: a cube
        // with 24 vertices, split for its face normals, gives 8. The comparison is exact, and the
        // linear search makes large convex meshes slow to load.
        if (shape->kind == CollisionKind::Trimesh) {
            for (uint32_t i : s.indices)
                shape->points.push_back(s.vertices[i].pos);
        } else if (shape->kind == CollisionKind::Convex) {
            for (const Vertex& v : s.vertices)
                if (std::find(shape->points.begin(), shape->points.end(), v.pos) ==
                    shape->points.end())
                    shape->points.push_back(v.pos);
        }
    }
    // The box is filled in for all three kinds, not just for Box.
    if (!box.empty()) {
        shape->box_center = box.center();
        shape->box_half_extents = box.size() * 0.5f;
    }
    return shape;
}

void read_transform(const tinygltf::Node& n, ModelNode& out) {
    // A matrix takes precedence over separate translation, rotation and scale. glTF stores it by
    // columns, as glm does, so the 16 numbers are copied in order and then split into parts.
    if (n.matrix.size() == 16) {
        glm::mat4 mtx;
        for (int i = 0; i < 16; ++i)
            glm::value_ptr(mtx)[i] = static_cast<float>(n.matrix[static_cast<size_t>(i)]);
        Transform3D t = Transform3D::from_mat4(mtx);
        out.position = t.origin;
        decompose_basis(t.basis, out.rotation, out.scale);
        return;
    }
    out.position = vec3_or(n.translation, glm::vec3(0.0f));
    out.scale = vec3_or(n.scale, glm::vec3(1.0f));
    // glTF orders a quaternion x, y, z, w, while this glm constructor takes w first. It is
    // normalised because a file may hold one that is not quite of unit length.
    if (n.rotation.size() == 4)
        out.rotation = glm::normalize(
            glm::quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                      static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])));
}

// Turns the channels into tracks whose targets are indices into the asset's nodes. node_map must
// therefore be complete, so the scene walk comes first. A channel that cannot be used is dropped
// alone, and a clip left without tracks is still returned, with length 0.
std::shared_ptr<AnimationClip> convert_animation(const Model& m, const tinygltf::Animation& a,
                                                 const std::vector<int>& node_map,
                                                 const std::vector<ModelNode>& nodes,
                                                 size_t index) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = a.name.empty() ? "animation_" + std::to_string(index) : a.name;
    for (const auto& ch : a.channels) {
        if (ch.target_node < 0 || static_cast<size_t>(ch.target_node) >= node_map.size()) continue;
        int target = node_map[static_cast<size_t>(ch.target_node)];
        // A target of -1 marks a node that the scene walk did not reach, so there is nothing in
        // the asset to move.
        if (target < 0 || ch.sampler < 0 || static_cast<size_t>(ch.sampler) >= a.samplers.size())
            continue;
        AnimationTrack tr;
        int comps = 3;
        if (ch.target_path == "translation") {
            tr.path = TrackPath::Translation;
        } else if (ch.target_path == "rotation") {
            tr.path = TrackPath::Rotation;
            comps = 4;
        } else if (ch.target_path == "scale") {
            tr.path = TrackPath::Scale;
        } else {
            // Other paths, such as morph target weights, have no matching track type.
            continue;
        }
        const auto& s = a.samplers[static_cast<size_t>(ch.sampler)];
        // Cubic splines are played as linear tracks through their key values.
        tr.interpolation =
            s.interpolation == "STEP" ? TrackInterpolation::Step : TrackInterpolation::Linear;
        std::vector<float> times, vals;
        if (!read_floats(m, s.input, 1, times) || !read_floats(m, s.output, comps, vals)) continue;
        size_t per_key = s.interpolation == "CUBICSPLINE" ? 3 : 1;
        // The number of values must fit exactly, or the loop below would read past the end: 4
        // cubic rotation keys need 4 * 3 * 4 = 48 floats.
        if (times.empty() || vals.size() != times.size() * per_key * static_cast<size_t>(comps))
            continue;
        tr.times = times;
        for (size_t k = 0; k < times.size(); ++k) {
            // Cubic keys hold (in-tangent, value, out-tangent): keep the value.
            size_t base = (k * per_key + (per_key == 3 ? 1 : 0)) * static_cast<size_t>(comps);
            glm::vec4 v(vals[base], vals[base + 1], vals[base + 2],
                        comps == 4 ? vals[base + 3] : 0.0f);
            tr.values.push_back(v);
        }
        tr.target = target;
        tr.node_name = nodes[static_cast<size_t>(target)].name;
        // Times ascend, so the last key is a track's end, and the clip lasts as long as its
        // longest track.
        clip->length = std::max(clip->length, tr.times.back());
        clip->tracks.push_back(std::move(tr));
    }
    return clip;
}

// False with the reason in `why` (a missing buffer or image named by the
// loader, so the log points at the file that is really missing).
bool read_file(const std::filesystem::path& path, Model& model, std::string& why) {
    tinygltf::TinyGLTF loader;
    std::string err, warn;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        why = "no such file";
        return false;
    }
    std::ifstream f(path, std::ios::binary);
    char magic[4] = {};
    f.read(magic, 4);
    // The first four bytes choose between binary and text, not the file extension. A file with
    // fewer than four bytes goes to the text loader, which reports the error. The view is given
    // its length because magic has no terminating zero.
    bool glb = f.gcount() == 4 && std::string_view(magic, 4) == "glTF";
    f.close();
    bool ok = glb ? loader.LoadBinaryFromFile(&model, &err, &warn, path.string())
                  : loader.LoadASCIIFromFile(&model, &err, &warn, path.string());
    // The loader's messages are lines; one log line reads better.
    while (!err.empty() && (err.back() == '\n' || err.back() == ' '))
        err.pop_back();
    for (char& c : err)
        if (c == '\n') c = ';';
    // Filled in on success too, so it means something only after a false return.
    why = err.empty() ? "not a glTF model" : err;
    return ok;
}

}  // namespace

// Each step looks things up in the results of earlier ones, so the order is fixed: images,
// materials, meshes, lights, nodes, then animations. Null is returned only when the file cannot be
// loaded; an unusable image, primitive or channel just leaves a gap in the asset.
std::shared_ptr<ModelAsset> load_gltf(const std::filesystem::path& path) {
    Model model;
    std::string why;
    if (!read_file(path, model, why)) {
        log_error("cannot open " + path.string() + ": " + why);
        return nullptr;
    }
    auto asset = std::make_shared<ModelAsset>();
    asset->name = path.stem().string();

    std::vector<std::shared_ptr<const Image>> images;
    for (const auto& img : model.images)
        images.push_back(convert_image(img));
    for (const auto& mat : model.materials)
        asset->materials.push_back(convert_material(model, mat, images));
    auto fallback = default_material();
    std::vector<std::shared_ptr<Mesh>> meshes;
    for (const auto& mesh : model.meshes)
        meshes.push_back(convert_mesh(model, mesh, asset->materials, fallback));
    for (const auto& l : model.lights) {
        ModelLight ml;
        ml.color = linear_to_srgb(vec3_or(l.color, glm::vec3(1.0f)));
        ml.energy = static_cast<float>(l.intensity);
        ml.range = l.range > 0.0 ? static_cast<float>(l.range) : 9.0f;
        // Lights that are not point lights stay in the list with range 0, so light indices keep
        // matching the file. The node walk then treats a range of 0 as no light.
        asset->lights.push_back(l.type == "point" ? ml : ModelLight{ml.color, 0.0f, 0.0f});
    }

    // Walk the scene depth first, so that parents come before children.
    std::vector<int> node_map(model.nodes.size(), -1);
    std::vector<glm::mat4> globals;
    // Appends a node and then its subtree to the asset. A node already in node_map is not entered
    // again, so a cycle or a child listed under two parents cannot repeat it. For that to hold,
    // the map entry has to be set before the children are visited.
    std::function<void(int, int, const glm::mat4&)> visit = [&](int gi, int parent,
                                                                const glm::mat4& parent_global) {
        if (gi < 0 || static_cast<size_t>(gi) >= model.nodes.size() ||
            node_map[static_cast<size_t>(gi)] >= 0)
            return;
        const tinygltf::Node& src = model.nodes[static_cast<size_t>(gi)];
        ModelNode d;
        d.name = src.name.empty() ? "node_" + std::to_string(gi) : src.name;
        d.parent = parent;
        read_transform(src, d);
        const Mesh* mesh = src.mesh >= 0 && static_cast<size_t>(src.mesh) < meshes.size()
                               ? meshes[static_cast<size_t>(src.mesh)].get()
                               : nullptr;
        d.collision = convert_collision(src.extras, mesh);
        // A node with a collision shape does not draw its mesh, and so adds nothing to the asset's
        // bounds either.
        if (!d.collision && mesh) d.mesh = meshes[static_cast<size_t>(src.mesh)];
        d.light =
            static_cast<int>(ext_number(src.extensions, "KHR_lights_punctual", "light", -1.0));
        if (d.light >= static_cast<int>(asset->lights.size()) ||
            (d.light >= 0 && asset->lights[static_cast<size_t>(d.light)].range <= 0.0f))
            d.light = -1;
        // The global transform serves only the bounds and the children's own globals; the node
        // itself stores its local parts.
        glm::mat4 global =
            parent_global * Transform3D::from_parts(d.position, d.rotation, d.scale).to_mat4();
        if (d.mesh) asset->aabb.merge(d.mesh->aabb().transformed(Transform3D::from_mat4(global)));
        int index = static_cast<int>(asset->nodes.size());
        node_map[static_cast<size_t>(gi)] = index;
        asset->nodes.push_back(std::move(d));
        for (int c : src.children)
            visit(c, index, global);
    };
    int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (static_cast<size_t>(scene) < model.scenes.size()) {
        for (int n : model.scenes[static_cast<size_t>(scene)].nodes)
            visit(n, -1, glm::mat4(1.0f));
    } else {
        // With no usable scene, the roots are the nodes that no other node lists as a child.
        std::vector<bool> is_child(model.nodes.size(), false);
        for (const auto& n : model.nodes)
            for (int c : n.children)
                if (c >= 0 && static_cast<size_t>(c) < is_child.size())
                    is_child[static_cast<size_t>(c)] = true;
        for (size_t i = 0; i < model.nodes.size(); ++i)
            if (!is_child[i]) visit(static_cast<int>(i), -1, glm::mat4(1.0f));
    }
    for (size_t i = 0; i < model.animations.size(); ++i)
        asset->animations.push_back(
            convert_animation(model, model.animations[i], node_map, asset->nodes, i));
    return asset;
}

}  // namespace eng
