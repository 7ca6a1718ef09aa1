/*
 * Shows two separate 3D views through interface nodes. The preview renders its own small world,
 * with its own lights and camera, into a texture that a rectangle in the layer displays. The stair
 * demo instead adds the game's stairwell node straight to the layer.
 */
#include "views.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/model/model_cache.h"
#include "engine/render/color.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/offscreen_view3d.h"
#include "engine/ui/canvas_texture.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/stairwell_view.h"

namespace {

glm::vec3 hex(const char* h) {
    return glm::vec3(eng::color_from_hex(h));
}

// Pitch and yaw are in degrees and roll stays zero.
void light(eng::Node3D& w, glm::vec3 colour, float energy, float pitch, float yaw) {
    auto* l = w.add<eng::DirectionalLight3D>("Light");
    l->color = colour;
    l->energy = energy;
    l->set_rotation_euler({glm::radians(pitch), glm::radians(yaw), 0.0f});
}

eng::TextureRect* show(eng::Node& layer, eng::OffscreenView3D& view) {
    // Built from the address of the view's own texture, so the view must stay alive as long as the
    // rectangle draws it.
    auto tex = std::make_shared<eng::ExternalTexture>(&view.texture());
    auto* rect = layer.add<eng::TextureRect>(tex, "View");
    // Lets the offsets alone decide the size, with the picture scaled to fill it.
    rect->set_ignore_texture_size(true);
    rect->set_stretch_mode(eng::StretchMode::Scale);
    return rect;
}

}  // namespace

eng::OffscreenView3D* add_preview(eng::Node& root, eng::Node& layer) {
    auto* view = root.add<eng::OffscreenView3D>("Preview", glm::ivec2(360, 280));
    view->set_msaa(4);
    eng::Environment& env = view->world().environment;
    env.background = eng::Environment::Background::Transparent;
    env.ambient_color = hex("#ffe3c2");
    env.ambient_energy = 0.9f;
    env.tonemap = eng::ToneMapping::Aces;
    env.exposure = 1.15f;
    light(*view, hex("#fff1dc"), 1.6f, -40.0f, 35.0f);
    light(*view, hex("#ffb36b"), 0.8f, -20.0f, 200.0f);
    auto asset = eng::ModelCache::load_data("assets/vehicles/scooter.gltf");
    // Without the model the view gets no camera either, but it is still shown and returned.
    if (asset) {
        auto* model = static_cast<eng::Node3D*>(view->add_child(asset->instantiate()));
        const eng::Aabb& b = asset->aabb;
        // Lifts or lowers the model so that its lowest point is at y = 0: a minimum of -0.1 gives
        // a position of 0.1.
        model->set_position({-b.center().x, -b.min.y, -b.center().z});
        model->set_yaw(0.7f);
        float size = std::max({b.size().x, b.size().y, b.size().z});
        // 15 degrees is half the field of view set below. At this distance the view reaches 0.62
        // of the largest side above and below its centre, which leaves a margin; a 2 m model puts
        // the camera about 4.6 m away.
        float dist = size / std::tan(glm::radians(15.0f)) * 0.62f;
        auto* cam = view->add<eng::Camera3D>("Camera");
        cam->fov = 30.0f;
        cam->set_position({0, 0.55f * b.size().y + 0.18f * dist, dist});
        cam->look_at({0, 0.42f * b.size().y, 0});
    }
    auto* rect = show(layer, *view);
    rect->set_anchors_preset(eng::LayoutPreset::TopRight);
    // Measured from the top right corner, the offsets give 360 by 280, the same size as the view,
    // so the picture keeps its proportions.
    rect->set_offset(eng::Side::Left, -380.0f);
    rect->set_offset(eng::Side::Right, -20.0f);
    rect->set_offset(eng::Side::Top, 20.0f);
    rect->set_offset(eng::Side::Bottom, 300.0f);
    return view;
}

void add_stair_demo(eng::Node& layer, bool night) {
    auto* stairs = static_cast<game::Stairwell3D*>(
        layer.add_child(game::Stairwell3D::make("stairs", 3, night)));
    // On the first flight, as a climb would show it.
    stairs->progress = 0.15;
}
