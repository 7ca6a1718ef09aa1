/*
 * Reads the catalogue into a map of models by asset id and answers lookups from it. Whether the
 * file could be read and parsed decides how find works: with a catalogue an unknown asset has no
 * model, without one every asset gets a path built from its name.
 */
#include "model_catalogue.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace district_gen {

namespace {

// Takes x and z and drops the height in the middle. A position that is absent or not three long
// gives no point, and the caller leaves that name out.
std::optional<ModelCatalogue::Point> point_of(const eng::Json& j) {
    const eng::Json* p = eng::json_arr(j, "pos");
    if (!p || p->size() != 3) return std::nullopt;
    return ModelCatalogue::Point{{eng::as_num((*p)[0]), eng::as_num((*p)[2])},
                                 static_cast<float>(eng::json_num(j, "yaw"))};
}

}  // namespace

ModelCatalogue ModelCatalogue::load(const std::filesystem::path& assets) {
    ModelCatalogue c;
    std::filesystem::path p = assets / "models" / "catalog.json";
    auto text = eng::read_text(p);
    if (!text) return c;
    auto j = eng::parse_json(*text, p.string());
    if (!j) return c;
    // Set before the entries are looked at, so a parsed file without a list still counts as a
    // catalogue, and find then knows no asset.
    c.present_ = true;
    c.text_ = *text;
    const eng::Json* list = eng::json_arr(*j, "entries");
    if (!list) return c;
    for (const auto& a : *list) {
        Model m;
        m.path = eng::json_str(a, "gltf");
        m.group = eng::json_str(a, "group");
        m.floors = static_cast<int>(eng::json_int(a, "floors", 0));
        // size is [width along x, height, depth along z], centred on the origin.
        if (const eng::Json* f = eng::json_arr(a, "size"); f && f->size() == 3)
            m.footprint = {eng::as_num((*f)[0]), eng::as_num((*f)[2])};
        if (const eng::Json* pts = eng::json_obj(a, "points"))
            for (const auto& [name, pj] : pts->items())
                if (auto pt = point_of(pj)) m.points[name] = *pt;
        // Numbers are tried from 1 until one is absent, so entrance_1, entrance_2 and entrance_4
        // give two doors.
        for (int e = 1; m.point("entrance_" + std::to_string(e)); ++e)
            m.doors.push_back(*m.point("entrance_" + std::to_string(e)));
        if (m.doors.empty())
            if (const eng::Json* d = eng::json_obj(a, "door"))
                if (auto pt = point_of(*d)) m.doors.push_back(*pt);
        // When an id occurs twice, the later entry replaces the earlier one.
        c.models_[eng::json_str(a, "id")] = m;
    }
    return c;
}

std::optional<ModelCatalogue::Model> ModelCatalogue::find(const std::string& asset,
                                                          const std::string& group) const {
    if (present_) {
        auto it = models_.find(asset);
        if (it == models_.end()) return std::nullopt;
        return it->second;
    }
    Model m;
    // An asset "kiosk" of group "prop" becomes assets/props/kiosk.gltf; any other group goes to
    // the buildings folder. The footprint, floors and doors keep their unknown defaults.
    m.path = std::string(group == "prop" ? "assets/props/" : "assets/buildings/") + asset + ".gltf";
    return m;
}

}  // namespace district_gen
