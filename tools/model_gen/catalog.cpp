/*
 * Turns the catalogue entries into one versioned JSON document, in the order given. Floors, tags,
 * door, points and anims are left out when empty or unset, so a reader must treat those keys as
 * optional.
 */
#include "tools/model_gen/catalog.h"

#include <cmath>

namespace model_gen {

namespace {

double r3(float v) {
    // Rounding in double keeps the written numbers short. A small negative such as -0.0004 rounds
    // to -0.0, which the next line turns into plain 0.
    double r = std::round(static_cast<double>(v) * 1000.0) / 1000.0;
    return r == 0.0 ? 0.0 : r;
}

eng::Json json_vec(const glm::vec3& v) {
    return {r3(v.x), r3(v.y), r3(v.z)};
}

eng::Json spot(const Spot& s) {
    return {{"pos", json_vec(s.pos)}, {"yaw", r3(s.yaw)}};
}

}  // namespace

eng::Json catalog_json(const std::vector<CatalogEntry>& entries) {
    eng::Json list = eng::Json::array();
    for (const CatalogEntry& e : entries) {
        eng::Json j = {{"id", e.id},
                       {"gltf", e.gltf},
                       {"kind", e.kind},
                       {"group", e.group},
                       {"size", json_vec(e.size)}};
        if (e.floors > 0) j["floors"] = e.floors;
        if (!e.tags.empty()) j["tags"] = e.tags;
        if (e.door) j["door"] = spot(*e.door);
        if (!e.points.empty()) {
            eng::Json pts = eng::Json::object();
            for (const auto& [name, s] : e.points)
                pts[name] = spot(s);
            j["points"] = pts;
        }
        if (!e.anims.empty()) j["anims"] = e.anims;
        list.push_back(std::move(j));
    }
    return {{"version", 1}, {"entries", list}};
}

}  // namespace model_gen
