#include "compositions.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace picture_gen {

namespace {

const game::Instance* instance_of(const game::Layout& layout, std::string_view asset) {
    for (const game::Instance& i : layout.instances)
        if (i.asset == asset) return &i;
    return nullptr;
}

// A point `local` (x right, z forward of the model) of an instance.
glm::vec3 at(const game::Instance& i, glm::vec3 local) {
    const float s = std::sin(i.yaw), c = std::cos(i.yaw);
    return i.pos + glm::vec3(local.x * c + local.z * s, local.y, -local.x * s + local.z * c);
}

}  // namespace

std::optional<Look> title_look(const game::Layout& layout) {
    const game::Instance* tower = instance_of(layout, "clock_tower");
    if (!tower) return std::nullopt;
    const float turn = glm::degrees(tower->yaw);
    // From the square's south-west corner, a little above a rider's eye, at
    // the hour the evening light turns the tower's face orange; the courier
    // waits by the bicycle in front of it, two people cross the square.
    return Look{.eye = at(*tower, {-9.0f, 3.6f, 30.1f}),
                .target = at(*tower, {-13.4f, 8.0f, 0.4f}),
                .fov = 55.0f,
                .hour = 18.6,
                .lamps = false,
                .figures = {{"bicycle", "", at(*tower, {-7.7f, 0, 16.8f}), turn + 90.0f},
                            {"courier", "phone_check", at(*tower, {-7.9f, 0, 17.9f}), turn - 40.0f},
                            {"ped_lady", "walk", at(*tower, {-9.9f, 0, 10.0f}), turn + 90.0f},
                            {"ped_worker", "walk", at(*tower, {5.0f, 0, 7.6f}), turn + 200.0f}}};
}

std::optional<Look> garage_look(const game::Layout& layout) {
    const game::Instance* garage = instance_of(layout, "garage");
    if (!garage) return std::nullopt;
    // Standing in the bay's mouth (its middle is a quarter of the width left
    // of the centre) at eye height, the back wall's tool board in the middle
    // where the turntable stands; the bay's lamp lit, the corners dimmed
    // under the tiles.
    return Look{.eye = at(*garage, {-2.75f, 1.45f, 6.2f}),
                .target = at(*garage, {-2.75f, 1.3f, 2.3f}),
                .fov = 62.0f,
                .hour = 13.0,
                .lamps = true,
                .vignette = 0.55f,
                .figures = {}};
}

}  // namespace picture_gen
