/*
 * Stores named shader parameters in a list searched in order, and supplies one shared fallback
 * material.
 */
#include "engine/render/material.h"

namespace eng {

void ShaderMaterial::set_param(const std::string& name, ShaderParam value) {
    for (auto& [n, v] : params_)
        if (n == name) {
            v = value;
            return;
        }
    params_.emplace_back(name, value);
}

// Null when unset. Adding a new name may move the list and invalidate the pointer.
const ShaderParam* ShaderMaterial::param(const std::string& name) const {
    for (const auto& [n, v] : params_)
        if (n == name) return &v;
    return nullptr;
}

}  // namespace eng

namespace eng {

// Built on first call; edits show on every user.
const std::shared_ptr<StandardMaterial>& default_material() {
    static const auto m = [] {
        auto d = std::make_shared<StandardMaterial>();
        d->name = "default";
        return d;
    }();
    return m;
}

}  // namespace eng
