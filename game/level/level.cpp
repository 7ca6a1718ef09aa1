/*
 * Turns a layout into the scene: build places the ground and then each listed model, and hands
 * every placed node to the passes that register, tune and solidify it. Models come through _model,
 * which shares one loaded asset among all entries naming the same file, and _place makes a
 * separate node from it each time. Water and the map picture follow from the stored layout, so
 * data must be set before them.
 */
#include "game/level/level.h"

#include <glm/trigonometric.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/gfx/image.h"
#include "engine/model/model_asset.h"
#include "engine/model/model_cache.h"
#include "engine/physics/model_bodies.h"
#include "game/level/level_json.h"

namespace game {

Level::Level() : eng::Node3D("Level") {}

Level::~Level() = default;

// Meant for one call: the instance and entry lists are appended to and not cleared first.
void Level::build(const eng::Json& layout) {
    data = layout;
    grid_ = LevelGrid(layout);

    // Without a ground model the instances are still built.
    if (auto ground = _model(eng::json_str(layout, "ground"))) {
        eng::Node3D* g = _place(*ground, *this);
        _scan(*g);
        _solidify(*g);
        _ground_tiles(*g);
    }

    auto* holder = add<eng::Node3D>("Instances");
    const eng::Json* list = eng::json_arr(layout, "instances");
    size_t count = list ? list->size() : 0;
    instances.reserve(count);
    entries_.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const eng::Json& j = (*list)[i];
        Entry e{eng::json_str(j, "gltf"), eng::json_str(j, "group"), eng::json_str(j, "asset"),
                json_vec3(j, "pos").value_or(glm::vec3(0.0f)),
                static_cast<float>(eng::json_num(j, "yaw"))};
        entries_.push_back(e);
        auto model = _model(e.gltf);
        if (!model) {
            // The null keeps instances in step with entries_ and the layout list, so index i means
            // the same placement in all three.
            instances.push_back(nullptr);
            continue;
        }
        eng::Node3D* inst = _place(*model, *holder, e.pos, glm::radians(e.yaw_deg));
        instances.push_back(inst);
        _scan(*inst, static_cast<int>(i));
        if (e.group == "backdrop") _strip_backdrop(*inst);
        _optimize(*inst, e);
        // Of the props, only the parapet goes through _solidify.
        if (e.group != "prop" || e.asset == "parapet") _solidify(*inst);
    }

    _water();
    _map();
}

std::shared_ptr<const eng::ModelAsset> Level::_model(const std::string& path) {
    if (path.empty()) return nullptr;
    auto it = scene_cache.find(path);
    if (it != scene_cache.end()) return it->second;
    // A failure is not remembered: the next entry naming the file tries again.
    auto model = eng::ModelCache::load_data(path);
    if (model) scene_cache.emplace(path, model);
    return model;
}

eng::Node3D* Level::_place(const eng::ModelAsset& asset, eng::Node& parent, glm::vec3 pos,
                           float yaw) {
    // The parent takes ownership of the node; callers get a plain pointer that must not outlive it
    // there.
    std::unique_ptr<eng::Node3D> inst = asset.instantiate();
    inst->set_position(pos);
    inst->set_yaw(yaw);
    // Placed and given its bodies before it joins the tree, so each body
    // joins the physics world once, already where it belongs.
    eng::add_model_bodies(*inst);
    return static_cast<eng::Node3D*>(parent.add_child(std::move(inst)));
}

void Level::_map() {
    const eng::Json* map = eng::json_obj(data, "map");
    if (!map) return;
    const eng::Json* rect = eng::json_arr(*map, "rect");
    // A rect with fewer than four numbers leaves map_rect at zero size, while the image is still
    // tried. [-100, -50, 300, 150] gives corner (-100, -50) and size (400, 200).
    if (rect && rect->size() >= 4) {
        float x0 = static_cast<float>(eng::as_num((*rect)[0]));
        float z0 = static_cast<float>(eng::as_num((*rect)[1]));
        float x1 = static_cast<float>(eng::as_num((*rect)[2]));
        float z1 = static_cast<float>(eng::as_num((*rect)[3]));
        map_rect = {{x0, z0}, {x1 - x0, z1 - z0}};
    }
    std::string ref = eng::json_str(*map, "image");
    auto path = eng::data_path(ref);
    if (!path) {
        eng::log_warn("cannot open " + ref);
        return;
    }
    // If loading fails, map_tex stays as it was, so readers must allow for null.
    if (auto img = eng::Image::load(*path)) map_tex = std::make_shared<eng::Image>(std::move(*img));
}

}  // namespace game
