/*
 * Turns a district's layout, population and orders into a list of camera stops, each with an eye
 * point and a target. Riders' starting points come first, then a sample of doors, the counters,
 * and finally two views from above that are added whatever the files hold. An entry without a
 * usable position is skipped, so partial files give a shorter list, not a failure. The order
 * matters to the door loop, whose limit of 16 counts the stops already in the list.
 */
#include "view_spots.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "game/level/level_json.h"

namespace {

// Doors of the orders file shown, spread over the list.
constexpr size_t DOOR_VIEWS = 3;

// Yaw 0 looks along +z and 90 along +x, level with the ground.
glm::vec3 forward(float yaw_deg) {
    float h = glm::radians(yaw_deg);
    return {std::sin(h), 0.0f, std::cos(h)};
}

// Behind and above a rider heading along yaw, as the chase camera sits.
ViewSpot behind(std::string name, glm::vec3 pos, float yaw_deg) {
    // At the origin with yaw 0 the eye is at (0, 2.4, -4.5) and the target at (0, 1.2, 8).
    glm::vec3 f = forward(yaw_deg);
    return {std::move(name), pos - f * 4.5f + glm::vec3(0, 2.4f, 0),
            pos + f * 8.0f + glm::vec3(0, 1.2f, 0), true};
}

}  // namespace

std::vector<ViewSpot> view_spots(const eng::Json& layout, const eng::Json& population,
                                 const eng::Json& orders) {
    std::vector<ViewSpot> out;
    if (const eng::Json* p = eng::json_obj(population, "player"))
        if (auto pos = game::json_vec3(*p, "pos"))
            out.push_back(behind("start", *pos, static_cast<float>(eng::json_num(*p, "yaw"))));
    if (const eng::Json* d = eng::json_obj(layout, "district"))
        if (const eng::Json* entries = eng::json_obj(*d, "entries"))
            for (const auto& [from, e] : entries->items())
                if (auto pos = game::json_vec3(e, "pos"))
                    out.push_back(
                        behind("from_" + from, *pos, static_cast<float>(eng::json_num(e, "yaw"))));
    if (const eng::Json* doors = eng::json_arr(orders, "doors"); doors && !doors->empty()) {
        // Ten doors give a step of 3 and the indices 1, 4 and 7. Fewer than three doors would give
        // a step of 0, which never advances, hence the floor of 1.
        size_t step = std::max<size_t>(1, doors->size() / DOOR_VIEWS);
        for (size_t i = step / 2; i < doors->size() && out.size() < 16; i += step) {
            const eng::Json& door = (*doors)[i];
            auto pos = game::json_vec3(door, "pos");
            if (!pos) continue;
            // From the street, looking back at the door and its plate.
            glm::vec3 f = forward(static_cast<float>(eng::json_num(door, "yaw")));
            out.push_back({"door_" + eng::json_str(door, "id"),
                           *pos + f * 7.0f + glm::vec3(0, 2.2f, 0), *pos + glm::vec3(0, 2.0f, 0),
                           true});
        }
    }
    // Each counter as the courier walks up to it, out from its cook.
    if (const eng::Json* cooks = eng::json_arr(population, "cooks"))
        for (const auto& cook : *cooks) {
            const std::string id = eng::json_str(cook, "restaurant");
            const eng::Json* rs = eng::json_obj(orders, "restaurants");
            const eng::Json* r = rs ? eng::json_obj(*rs, id) : nullptr;
            auto at = game::json_vec3(cook, "pos");
            auto pickup = r ? game::json_vec3(*r, "pickup") : std::nullopt;
            if (!at || !pickup) continue;
            glm::vec3 out_of(pickup->x - at->x, 0.0f, pickup->z - at->z);
            // A pickup point almost on top of the cook gives no direction, and normalizing a zero
            // vector would yield NaN.
            if (glm::length(out_of) < 0.1f) continue;
            out.push_back({"counter_" + id,
                           *pickup + glm::normalize(out_of) * 8.0f + glm::vec3(0, 2.4f, 0),
                           *pickup + glm::vec3(0, 1.5f, 0), true});
        }
    // From above: the grid's middle, straight over and from the south-east.
    glm::vec3 centre(0.0f), half(100.0f, 0.0f, 100.0f);
    // The grid runs from its origin toward +x and -z. With w = 100, h = 80 and cell = 2, half is
    // (100, 0, 80), so an origin of (-100, 0, 80) puts the centre at zero.
    if (const eng::Json* g = eng::json_obj(layout, "grid")) {
        float cell = static_cast<float>(eng::json_num(*g, "cell", 2.0));
        glm::vec3 origin = game::json_vec3(*g, "origin").value_or(glm::vec3(0.0f));
        half = glm::vec3(static_cast<float>(eng::json_num(*g, "w")) * cell, 0.0f,
                         static_cast<float>(eng::json_num(*g, "h")) * cell) *
               0.5f;
        centre = {origin.x + half.x, 0.0f, origin.z - half.z};
    }
    out.push_back({"above", centre + glm::vec3(0, 150.0f, 120.0f), centre, false});
    out.push_back({"above_south_east", centre + glm::vec3(half.x * 0.8f, 45.0f, half.z * 0.9f),
                   centre + glm::vec3(0, 0, -half.z * 0.2f), false});
    return out;
}
