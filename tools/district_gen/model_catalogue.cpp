#include "model_catalogue.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace district_gen {

ModelCatalogue ModelCatalogue::load(const std::filesystem::path& assets) {
    ModelCatalogue c;
    std::filesystem::path p = assets / "models" / "catalog.json";
    auto text = eng::read_text(p);
    if (!text) return c;
    auto j = eng::parse_json(*text, p.string());
    if (!j) return c;
    c.present_ = true;
    c.text_ = *text;
    const eng::Json* list = eng::json_arr(*j, "entries");
    if (!list) return c;
    for (const auto& a : *list) {
        Model m;
        m.path = eng::json_str(a, "gltf");
        // size is [width along x, height, depth along z], centred on the origin.
        if (const eng::Json* f = eng::json_arr(a, "size"); f && f->size() == 3)
            m.footprint = {eng::as_num((*f)[0]), eng::as_num((*f)[2])};
        if (const eng::Json* d = eng::json_obj(a, "door"))
            if (const eng::Json* p = eng::json_arr(*d, "pos"); p && p->size() == 3)
                m.door = glm::vec2(eng::as_num((*p)[0]), eng::as_num((*p)[2]));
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
    m.path = std::string(group == "prop" ? "assets/props/" : "assets/buildings/") + asset + ".gltf";
    return m;
}

}  // namespace district_gen
