#include "views.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/model/model_cache.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/section_materials.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/offscreen_view3d.h"
#include "engine/scene/omni_light3d.h"
#include "engine/ui/canvas_texture.h"
#include "engine/ui/texture_rect.h"

namespace {

glm::vec3 hex(const char* h) {
    return glm::vec3(eng::color_from_hex(h));
}

void light(eng::Node3D& w, glm::vec3 colour, float energy, float pitch, float yaw) {
    auto* l = w.add<eng::DirectionalLight3D>("Light");
    l->color = colour;
    l->energy = energy;
    l->set_rotation_euler({glm::radians(pitch), glm::radians(yaw), 0.0f});
}

eng::TextureRect* show(eng::Node& layer, eng::OffscreenView3D& view) {
    auto tex = std::make_shared<eng::ExternalTexture>(&view.texture());
    auto* rect = layer.add<eng::TextureRect>(tex, "View");
    rect->set_ignore_texture_size(true);
    rect->set_stretch_mode(eng::StretchMode::Scale);
    return rect;
}

void box(eng::Node3D& parent, glm::vec3 size, glm::vec3 at, std::shared_ptr<eng::Material> m) {
    auto* b = parent.add<eng::MeshInstance3D>("Box", eng::make_box(size, std::move(m)));
    b->set_position(at);
    b->set_cast_shadow(false);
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
    if (asset) {
        auto* model = static_cast<eng::Node3D*>(view->add_child(asset->instantiate()));
        const eng::Aabb& b = asset->aabb;
        model->set_position({-b.center().x, -b.min.y, -b.center().z});
        model->set_yaw(0.7f);
        float size = std::max({b.size().x, b.size().y, b.size().z});
        float dist = size / std::tan(glm::radians(15.0f)) * 0.62f;
        auto* cam = view->add<eng::Camera3D>("Camera");
        cam->fov = 30.0f;
        cam->set_position({0, 0.55f * b.size().y + 0.18f * dist, dist});
        cam->look_at({0, 0.42f * b.size().y, 0});
    }
    auto* rect = show(layer, *view);
    rect->set_anchors_preset(eng::LayoutPreset::TopRight);
    rect->set_offset(eng::Side::Left, -380.0f);
    rect->set_offset(eng::Side::Right, -20.0f);
    rect->set_offset(eng::Side::Top, 20.0f);
    rect->set_offset(eng::Side::Bottom, 300.0f);
    return view;
}

eng::OffscreenView3D* add_stair_demo(eng::Node& root, eng::Node& layer) {
    auto* view = root.add<eng::OffscreenView3D>("Stairs", glm::ivec2(1280, 720));
    view->set_msaa(2);
    view->set_covers_window(true);
    eng::Environment& env = view->world().environment;
    env.background = eng::Environment::Background::Color;
    env.background_color = hex("#1d1a18");
    env.ambient_color = hex("#ffe4c4");
    env.ambient_energy = 0.75f;
    env.tonemap = eng::ToneMapping::Filmic;
    env.exposure = 1.1f;
    light(*view, hex("#fff0dc"), 0.7f, -38.0f, 24.0f);
    auto* lamp = view->add<eng::OmniLight3D>("Lamp");
    lamp->set_position({0.3f, 2.5f, 0.6f});
    lamp->range = 7.0f;
    lamp->energy = 1.7f;
    lamp->color = hex("#ffd59a");

    const float H = 3.0f, L = 2.24f, W = 1.1f, RUN = 0.28f, RISE = H * 0.5f / 8.0f;
    const float ZF = 0.65f, ZW = 1.2f, XW = 2.52f;
    auto concrete = eng::make_cutaway_material(hex("#b8b0a3"));
    auto tile = eng::make_cutaway_material(hex("#c4ae8c"), 0.7f);
    concrete->set_param("cut_height", 3.6f);
    tile->set_param("cut_height", 3.6f);
    auto wall = eng::make_dado_wall_material(hex("#4f8a7e"));
    auto section = eng::make_section_material(true);
    float tall = 3.0f * H + 1.0f;
    box(*view, {2 * XW + 0.4f, tall, 0.2f}, {0, tall / 2 - 0.3f, -ZW - 0.1f}, wall);
    for (float s : {-1.0f, 1.0f}) {
        box(*view, {0.2f, tall, 2 * ZW + 0.2f}, {s * (XW + 0.1f), tall / 2 - 0.3f, -0.1f}, wall);
        box(*view, {12, tall + 8, 2 * ZW + 0.2f}, {s * (XW + 6.2f), tall / 2 - 4, -0.1f}, section);
    }
    box(*view, {2 * XW + 0.4f, 6, 2 * ZW + 0.2f}, {0, -3.3f, -0.1f}, section);
    box(*view, {2 * XW, 0.3f, 2 * ZW}, {0, -0.15f, 0}, tile);
    for (int k = 0; k < 2; ++k) {
        float y = static_cast<float>(k) * H;
        for (int i = 0; i < 8; ++i) {
            float fi = static_cast<float>(i);
            box(*view, {RUN, RISE + 0.16f, W},
                {-L / 2 + (fi + 0.5f) * RUN, y + (fi + 1) * RISE - (RISE + 0.16f) / 2, ZF},
                concrete);
            box(*view, {RUN, RISE + 0.16f, W},
                {L / 2 - (fi + 0.5f) * RUN, y + H / 2 + (fi + 1) * RISE - (RISE + 0.16f) / 2, -ZF},
                concrete);
        }
        box(*view, {1.4f, 0.22f, 2 * ZW}, {L / 2 + 0.7f, y + H / 2 - 0.11f, 0}, tile);
        box(*view, {1.4f, 0.22f, 2 * ZW}, {-L / 2 - 0.7f, y + H - 0.11f, 0}, tile);
    }
    if (auto asset = eng::ModelCache::load_data("assets/characters/courier_f.gltf")) {
        auto* c = static_cast<eng::Node3D*>(view->add_child(asset->instantiate()));
        c->set_position({-0.3f, 0.75f, ZF});
        c->set_yaw(glm::radians(90.0f));
    }
    auto* cam = view->add<eng::Camera3D>("Camera");
    cam->fov = 50.0f;
    cam->set_position({0.0f, 3.0f, 5.6f});
    cam->look_at({-0.3f, 1.75f, 0.0f});
    show(layer, *view)->fill_parent();
    return view;
}
