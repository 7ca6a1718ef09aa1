/*
 * Builds one puddle as a flat disc with its own translucent material, squeezed into an oval,
 * lifted off the ground and hidden until shown.
 */
#include "game/city/puddle.h"

#include <memory>

#include "engine/render/material.h"
#include "engine/render/primitives.h"

namespace game {

namespace {

std::shared_ptr<eng::StandardMaterial> puddle_water() {
    auto m = std::make_shared<eng::StandardMaterial>();
    m->name = "puddle";
    m->albedo = {0.45f, 0.6f, 0.75f, 0.6f};
    m->transparency = eng::Transparency::Alpha;
    m->roughness = 0.05f;
    m->metallic = 0.3f;
    return m;
}

}  // namespace

Puddle::Puddle(glm::vec3 centre, float radius, float squeeze, float yaw)
    : eng::MeshInstance3D("Puddle", eng::make_disc(radius, THICKNESS, SEGMENTS, puddle_water())),
      centre_(centre),
      radius_(radius) {
    set_cast_shadow(false);
    set_position(centre + glm::vec3(0.0f, LIFT, 0.0f));
    set_yaw(yaw);
    // Only z shrinks: a radius of 2 with squeeze 0.5 reaches 2 m along the disc's x and 1 m along
    // its z.
    set_scale({1.0f, 1.0f, squeeze});
    set_visible(false);
}

}  // namespace game
