/*
 * Turns a JSON list into a point, checking its first three elements before converting any; the
 * keyed overload looks the list up first, and elements past the third are ignored.
 */
#include "game/level/level_json.h"

namespace game {

std::optional<glm::vec3> json_vec3(const eng::Json& v) {
    if (!v.is_array() || v.size() < 3) return std::nullopt;
    for (size_t i = 0; i < 3; ++i)
        if (!v[i].is_number()) return std::nullopt;
    return glm::vec3(static_cast<float>(eng::as_num(v[0])), static_cast<float>(eng::as_num(v[1])),
                     static_cast<float>(eng::as_num(v[2])));
}

std::optional<glm::vec3> json_vec3(const eng::Json& j, std::string_view key) {
    const eng::Json* a = eng::json_arr(j, key);
    return a ? json_vec3(*a) : std::nullopt;
}

}  // namespace game
