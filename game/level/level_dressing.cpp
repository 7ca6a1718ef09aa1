// Door plates, big house numbers and the river: what the level adds that no
// model carries.
#include <cmath>
#include <cstdio>
#include <glm/trigonometric.hpp>

#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/scene/label3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "game/level/level.h"
#include "game/level/level_json.h"
#include "game/level/level_shaders.h"

namespace game {

namespace {

constexpr int PLATE_FONT = 64;
constexpr int TOWER_PLATE_FONT = 48;
constexpr float PLATE_PIXEL = 0.004f;
constexpr int PLATE_OUTLINE = 14;
constexpr float PLATE_DISTANCE = 45.0f;
constexpr int BIGNUM_FONT = 160;
constexpr float BIGNUM_PIXEL = 0.012f;
constexpr float BIGNUM_SIZE = 2.0f;
constexpr int BIGNUM_OUTLINE = 24;
constexpr float BIGNUM_DISTANCE = 220.0f;
constexpr float WATER_MARGIN_X = 600.0f;
constexpr float WATER_MARGIN_Z = 200.0f;
constexpr float WATER_RISE = 0.6f;
constexpr float WATER_NORTH_SHIFT = 40.0f;
// Fog and lamps are worked out per vertex, so the water plane needs
// vertices every few tens of metres.
constexpr float WATER_CELL = 20.0f;

std::string plate_text(const eng::Json& door) {
    if (door.contains("plate_text")) return eng::json_str(door, "plate_text");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%lld\nпод. %lld", eng::json_int(door, "number"),
                  eng::json_int(door, "entrance"));
    return buf;
}

// Labels read from their -z side; turning them half round makes a plate
// with the door's yaw face the street the door faces.
eng::Label3D* add_label(eng::Node& parent, const std::string& name, const std::string& text,
                        const eng::LabelStyle& style, glm::vec3 pos, float yaw_deg,
                        float distance) {
    auto label = std::make_unique<eng::Label3D>(name, text, style);
    label->set_position(pos);
    label->set_yaw(glm::radians(yaw_deg + 180.0f));
    label->set_visibility_range(distance);
    return static_cast<eng::Label3D*>(parent.add_child(std::move(label)));
}

// Light cream letters with a dark outline read on any wall by day and night.
eng::LabelStyle label_style(int font_size, float pixel_size, int outline, const char* outline_hex) {
    eng::LabelStyle style;
    style.font_size = font_size;
    style.pixel_size = pixel_size;
    style.outline_size = outline;
    style.color = eng::color_from_hex("#fbf3e2");
    style.outline_color = eng::color_from_hex(outline_hex);
    return style;
}

}  // namespace

void Level::add_plates(const eng::Json& doors) {
    if (!doors.is_array()) return;
    eng::LabelStyle style = label_style(PLATE_FONT, PLATE_PIXEL, PLATE_OUTLINE, "#2f2a33");
    for (const eng::Json& door : doors) {
        auto pos = door.is_object() ? json_vec3(door, "plate") : std::nullopt;
        if (!pos) continue;
        style.font_size =
            eng::json_str(door, "kind", "house") == "tower" ? TOWER_PLATE_FONT : PLATE_FONT;
        plates.push_back(add_label(*this, "Plate_" + eng::json_str(door, "id"), plate_text(door),
                                   style, *pos, static_cast<float>(eng::json_num(door, "yaw")),
                                   PLATE_DISTANCE));
    }
}

void Level::add_bignums(const eng::Json& list) {
    if (!list.is_array()) return;
    eng::LabelStyle style = label_style(BIGNUM_FONT, BIGNUM_PIXEL, BIGNUM_OUTLINE, "#2f6f8f");
    for (const eng::Json& rec : list) {
        auto pos = rec.is_object() ? json_vec3(rec, "pos") : std::nullopt;
        if (!pos) continue;
        style.pixel_size = BIGNUM_PIXEL *
                           static_cast<float>(eng::json_num(rec, "size", BIGNUM_SIZE)) /
                           BIGNUM_SIZE;
        bignums.push_back(add_label(*this, "BigNumber", eng::json_str(rec, "text"), style, *pos,
                                    static_cast<float>(eng::json_num(rec, "yaw")),
                                    BIGNUM_DISTANCE));
    }
}

void Level::_water() {
    const eng::Json* water = eng::json_obj(data, "water");
    if (!water || water->empty()) return;
    // The rectangle is two opposite corners [[x, y, z], [x, y, z]].
    const eng::Json* rect = eng::json_arr(*water, "rect");
    if (!rect || rect->size() < 2) return;
    auto a = json_vec3((*rect)[0]), b = json_vec3((*rect)[1]);
    if (!a || !b) return;
    float x0 = a->x, z0 = a->z, x1 = b->x, z1 = b->z;
    float y = static_cast<float>(eng::json_num(*water, "y"));
    // The plane runs far past the river's ends and north of it, so the
    // water reaches the horizon whichever way the camera looks across it.
    glm::vec2 size(std::abs(x1 - x0) + WATER_MARGIN_X, std::abs(z1 - z0) + WATER_MARGIN_Z);
    water_mat = make_water_material();
    int cells = static_cast<int>(std::max(size.x, size.y) / WATER_CELL);
    auto* plane = add<eng::MeshInstance3D>("Water", eng::make_plane(size, water_mat, cells));
    plane->set_position({(x0 + x1) / 2.0f, y + WATER_RISE, std::min(z0, z1) - WATER_NORTH_SHIFT});
    plane->set_cast_shadow(false);
}

}  // namespace game
