// Shows a glTF model under a sun, sky and fog, on a ground plate.
//
//   model_viewer MODEL [--offscreen] [--screenshot out.png] [--size WxH]
//                [--time-of-day morning|noon|evening|night|studio]
//                [--anim NAME] [--time T] [--quality 0|1|2] [--no-shadows]
//                [--render-scale S] [--yaw DEG] [--pitch DEG] [--distance M]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/app/app.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/model/animation_player.h"
#include "engine/model/model_cache.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/omni_light3d.h"
#include "engine/scene/world3d.h"
#include "lighting_presets.h"

namespace {

// Angles are in degrees. A distance of 0 means that main() derives it from the model's size.
struct Options {
    std::string model, screenshot, preset = "noon", anim;
    float time = 0.0f, render_scale = 1.0f, yaw = 35.0f, pitch = -22.0f, distance = 0.0f;
    int quality = 1, width = 1280, height = 720;
    bool offscreen = false, shadows = true;
};

// Fails on an unknown option or when no model was named. Of several bare words the last one is the
// model. Numbers are not checked: text that is no number reads as 0, and a --size of "800x"
// changes the width but keeps the height.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on to the value, so the loop doesn't read it again as an option. It takes
        // whatever follows, which lets "--pitch -30" work; at the end of the line it gives an
        // empty string, so a last "--quality" sets 0.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--offscreen")
            o.offscreen = true;
        else if (a == "--no-shadows")
            o.shadows = false;
        else if (a == "--screenshot")
            o.screenshot = next();
        else if (a == "--time-of-day" || a == "--light")
            o.preset = next();
        else if (a == "--anim")
            o.anim = next();
        else if (a == "--time")
            o.time = std::strtof(next(), nullptr);
        else if (a == "--quality")
            o.quality = std::atoi(next());
        else if (a == "--render-scale")
            o.render_scale = std::strtof(next(), nullptr);
        else if (a == "--yaw")
            o.yaw = std::strtof(next(), nullptr);
        else if (a == "--pitch")
            o.pitch = std::strtof(next(), nullptr);
        else if (a == "--distance")
            o.distance = std::strtof(next(), nullptr);
        else if (a == "--size")
            std::sscanf(next(), "%dx%d", &o.width, &o.height);
        else if (!a.empty() && a[0] != '-')
            o.model = a;
        else
            return false;
    }
    return !o.model.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    LightingPreset preset;
    // The preset is looked up after parsing, since the options name it. A bad command line exits
    // with 2, a failed start or load with 1.
    if (!parse(argc, argv, opt) || !find_preset(opt.preset, preset)) {
        std::fprintf(stderr,
                     "usage: model_viewer MODEL [--offscreen] [--screenshot out.png] "
                     "[--time-of-day morning|noon|evening|night|studio] [--anim NAME] "
                     "[--time T] [--quality 0|1|2] [--no-shadows] [--render-scale S] "
                     "[--size WxH] [--yaw DEG] [--pitch DEG] [--distance M]\n");
        return 2;
    }
    eng::AppConfig cfg;
    cfg.title = "model viewer";
    cfg.width = opt.width;
    cfg.height = opt.height;
    cfg.mode = opt.offscreen ? eng::AppMode::Offscreen : eng::AppMode::Windowed;
    cfg.screenshot = opt.screenshot;
    // An offscreen run has no window for anyone to close, so it ends by itself after two frames.
    if (opt.offscreen) cfg.max_frames = 2;
    eng::App app;
    if (!app.init(cfg)) return 1;
    eng::Renderer renderer;
    if (!renderer.init()) return 1;
    eng::RenderSettings rs;
    rs.quality = opt.quality;
    rs.shadows = opt.shadows;
    rs.render_scale = opt.render_scale;
    renderer.set_settings(rs);

    eng::SceneTree tree;
    auto* world = tree.root()->add<eng::World3D>("World");
    auto asset = eng::ModelCache::load(opt.model);
    if (!asset) return 1;
    auto* model = static_cast<eng::Node3D*>(world->add_child(asset->instantiate()));
    apply_preset(preset, world->world(), *world, opt.shadows);
    // Lamps glow only after dark, as in the city.
    bool dark = opt.preset == "night";
    for (auto* l : eng::find_all_of_type<eng::OmniLight3D>(*model))
        l->set_visible(dark);

    // A model without bounds is treated as a cube from -1 to 1, whose half diagonal gives a radius
    // of 1.73. The floor of 0.5 keeps the camera and ground reasonable for tiny models.
    eng::Aabb box = asset->aabb.empty() ? eng::Aabb{glm::vec3(-1), glm::vec3(1)} : asset->aabb;
    float radius = std::max(glm::length(box.size()) * 0.5f, 0.5f);
    auto ground_mat = std::make_shared<eng::StandardMaterial>();
    ground_mat->albedo = eng::color_from_hex("#9a9a86");
    // Cut into cells, as the districts' ground is, so that lamps lit per
    // vertex still make round pools.
    float ground_size = std::max(radius * 12.0f, 24.0f);
    // One cell per metre, rounded down: radius 1.73 asks for 20.8, is raised to 24 and gets 24
    // cells a side; radius 5 gives 60.
    auto* ground = world->add<eng::MeshInstance3D>(
        "Ground", eng::make_plane({ground_size, ground_size}, ground_mat,
                                  static_cast<int>(ground_size / 1.0f)));
    // The model stays where it is and the ground goes under its lowest point, 2 mm lower so that
    // flat undersides don't flicker against it.
    ground->set_position({box.center().x, box.min.y - 0.002f, box.center().z});

    if (!opt.anim.empty()) {
        auto* player = eng::find_typed<eng::AnimationPlayer>(*model, "AnimationPlayer");
        // In a window the clip runs on from the chosen time. If it can't be played, a warning is
        // logged and the model is still shown.
        if (player && player->play(opt.anim)) {
            player->seek(opt.time);
            // A still picture of that moment, not of a few frames later.
            if (opt.offscreen) player->set_process(false);
        } else {
            eng::log_warn("no animation " + opt.anim + " in " + opt.model);
        }
    }

    auto* cam = world->add<eng::Camera3D>("Camera");
    cam->fov = 50.0f;
    // A zero or negative distance falls back to the model's size: radius 1.73 puts the camera 4.5
    // away.
    float dist = opt.distance > 0.0f ? opt.distance : radius * 2.6f;
    cam->far = std::max(200.0f, dist * 10.0f);
    glm::vec3 target = box.center();
    float yaw = glm::radians(opt.yaw), pitch = glm::radians(opt.pitch);
    // Points from the target to the eye, so a negative pitch looks down from above. The defaults
    // of 35 and -22 give about (0.53, 0.37, 0.76).
    glm::vec3 dir(std::sin(yaw) * std::cos(pitch), -std::sin(pitch),
                  std::cos(yaw) * std::cos(pitch));
    cam->set_position(target + dir * dist);
    cam->look_at(target);
    cam->make_current();

    // The captured locals outlive run(). The size is asked for on each draw, so the picture
    // follows a resized window.
    app.set_render([&] { renderer.draw(world->world(), app.drawable_size()); });
    return app.run(tree);
}
