#include "model_catalogue.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace district_gen {

ModelCatalogue ModelCatalogue::load(const std::filesystem::path& assets) {
    ModelCatalogue c;
    std::filesystem::path p = assets / "models" / "catalogue.json";
    auto text = eng::read_text(p);
    if (!text) return c;
    auto j = eng::parse_json(*text, p.string());
    if (!j) return c;
    c.present_ = true;
    c.text_ = *text;
    const eng::Json* list = eng::json_arr(*j, "assets");
    if (!list) return c;
    for (const auto& a : *list) {
        Model m;
        m.path = eng::json_str(a, "path");
        if (const eng::Json* f = eng::json_arr(a, "footprint"); f && f->size() == 2)
            m.footprint = {eng::as_num((*f)[0]), eng::as_num((*f)[1])};
        if (const eng::Json* d = eng::json_arr(a, "door"); d && d->size() == 2)
            m.door = glm::vec2(eng::as_num((*d)[0]), eng::as_num((*d)[1]));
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
