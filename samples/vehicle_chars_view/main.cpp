// Pictures of the game's vehicle and character models as the game makes
// them: vehicles bare and fully upgraded (by day, and at night with their
// lights and battery lamps), and couriers in several looks beside other
// characters, each frozen at a moment of a clip.
//   vehicle_chars_view [--offscreen] [--out DIR]
#include <cmath>
#include <functional>
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/app/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/model/animation_player.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/directional_light3d.h"
#include "engine/scene/mesh_instance3d.h"
#include "engine/scene/world3d.h"
#include "game/core/game.h"
#include "game/models/chars.h"
#include "game/models/courier_model.h"
#include "game/models/vehicles.h"

namespace {

// One picture's scene: a tree of its own with sky, sun and ground already in place, to which a
// builder adds models and a camera. Each picture gets a new Shot, so no model or light carries
// over to the next. The world pointer refers to a node in the tree and is valid as long as the
// Shot is.
struct Shot {
    eng::SceneTree tree;
    eng::World3D* world = nullptr;

    explicit Shot(bool night) {
        world = tree.root()->add<eng::World3D>("World");
        eng::Environment& env = world->world().environment;
        env.sky.top_color = glm::vec3(eng::color_from_hex(night ? "#0d1430" : "#7ec3e8"));
        env.sky.horizon_color = glm::vec3(eng::color_from_hex(night ? "#2a2f4a" : "#fbf3e2"));
        // The same colour on both sides of the horizon avoids a visible line there.
        env.sky.ground_horizon_color = env.sky.horizon_color;
        env.ambient_color = glm::vec3(eng::color_from_hex(night ? "#4a5a8a" : "#ffe9d0"));
        env.ambient_energy = night ? 0.25f : 0.75f;
        env.tonemap = eng::ToneMapping::Filmic;
        env.white = 5.0f;
        auto* sun = world->add<eng::DirectionalLight3D>("Sun");
        // At night the sun is dimmed to 0.08, not removed, so shapes keep a faint direction of
        // light while lamps stand out.
        sun->energy = night ? 0.08f : 1.3f;
        sun->set_rotation_euler({glm::radians(-50.0f), glm::radians(35.0f), 0.0f});
        sun->shadow_enabled = true;
        auto ground = std::make_shared<eng::StandardMaterial>();
        ground->albedo = eng::color_from_hex("#b8b2a6");
        // The sky's lower half takes the ground's colour, so the far edge of the 400 x 400 plane
        // is harder to see.
        env.sky.ground_bottom_color = glm::vec3(ground->albedo);
        world->add<eng::MeshInstance3D>("Ground", eng::make_plane({400.0f, 400.0f}, ground));
    }

    // Places the node, then moves it into the world. The caller gets back a pointer of the node's
    // own type, not the base type, and must not delete it.
    template <class T>
    T* put(std::unique_ptr<T> node, glm::vec3 pos, float yaw_deg) {
        node->set_position(pos);
        node->set_yaw(glm::radians(yaw_deg));
        return static_cast<T*>(world->add_child(std::move(node)));
    }

    // Adds a camera and makes it the current one; each builder calls this once, after its models
    // are placed.
    void camera(glm::vec3 at, glm::vec3 from, float fov) {
        auto* cam = world->add<eng::Camera3D>("Camera");
        cam->fov = fov;
        cam->set_position(from);
        cam->look_at(at);
        cam->make_current();
    }
};

// The order matters: vehicles indexes its charge and position tables with the same i, and treats
// index 4, the car, as the wide one.
const char* KINDS[] = {"bicycle", "ebike", "scooter", "moped", "ecar"};

// Front row bare, back row with every upgrade; at night the back row has
// its lights on and the battery lamps show full, half and nearly empty.
void vehicles(Shot& s, bool night, bool close) {
    // The upgrades are read from a game state, so two are made: one left as constructed, the other
    // with three upgrades at level 1.
    game::Game bare, upgraded;
    for (const char* id : {"rack", "tires", "headlight"})
        upgraded.dict("upgrades")[id] = 1;
    const double charge[] = {0, 80, 30, 10, 60};
    // The last gap is 2.4 against 1.6 to 1.8 for the others, making room for the car.
    const float at[] = {-4.4f, -2.6f, -0.9f, 0.7f, 3.1f};
    for (int i = 0; i < 5; ++i) {
        auto* plain = s.put(game::Vehicles::make(KINDS[i]), {at[i], 0, 1.3f}, 60);
        game::Vehicles::apply_upgrades(*plain, bare);
        // The back row is shifted 0.5 to the right, so it is less hidden behind the front one. The
        // camera looks from positive z, which makes z = 1.3 the near row.
        auto* full = s.put(game::Vehicles::make(KINDS[i]), {at[i] + 0.5f, 0, -1.6f}, 60);
        game::Vehicles::apply_upgrades(*full, upgraded);
        // Steered halfway to the lock, as when turning.
        for (int k = 0; k < 3; ++k)
            game::Vehicles::spin(*full, 0.0f, 1.0f, 0.0f, 0.0f);
        // Only the upgraded vehicle gets a charge and lights; the bare one keeps whatever its
        // model starts with.
        game::Vehicles::battery_color(*full, charge[i], 300);
        game::Vehicles::lights(*full, night);
        for (game::VehicleModel* m : {plain, full})
            game::Chars::blob(*m, 0.5f)->set_scale(i == 4 ? glm::vec3(2.2f, 1, 3.6f)
                                                          : glm::vec3(0.8f, 1, 2.0f));
    }
    // The close view aims at z = -1.6, the back row, at x = -1.3. That lies between the upgraded
    // ebike at -2.1 and the scooter at -0.4, so their lamps fill the picture.
    if (close)
        s.camera({-1.3f, 0.5f, -1.6f}, {-1.0f, 1.6f, 1.6f}, 50);
    else
        s.camera({-0.4f, 0.4f, -0.2f}, {0.2f, 4.2f, 9.4f}, 42);
}

// Starts the clip, jumps to t seconds, then turns the player's processing off so that the frames
// stepped in main do not move the pose on. A model without a player is left as it is.
void freeze(eng::Node3D& m, const char* clip, float t) {
    if (auto* p = game::Chars::anim_player(m)) {
        p->play(clip);
        p->seek(t);
        p->set_process(false);
    }
}

void characters(Shot& s) {
    game::CourierLook plain;
    game::CourierLook helmet;
    helmet.gender = "f";
    helmet.hair = "ponytail";
    helmet.helmet = "helmet_retro";
    helmet.jacket = "#f6c945";
    helmet.bag = "#e0b040";
    game::CourierLook curls;
    curls.gender = "f";
    curls.hair = "curly";
    curls.cap = false;
    curls.jacket = "#b9a3d8";
    curls.bag = "#ef6a5b";
    // Copied from curls, so it keeps the curly hair and shows it under a cap; the fields not set
    // below stay shared with that look.
    game::CourierLook capped = curls;
    capped.gender = "m";
    capped.cap = true;
    capped.jacket = "#33302e";
    capped.bag = "#8a6fd1";
    const std::pair<game::CourierLook, const char*> couriers[] = {
        {plain, "idle"}, {helmet, "hand_over"}, {curls, "phone_check"}, {capped, "walk"}};
    float x = -4.2f;
    for (const auto& [look, clip] : couriers) {
        // Turned away, so the bag and a ponytail under the helmet show.
        auto* m = s.put(game::CourierModel::build(look), {x, 0, 0}, 150);
        game::Chars::blob(*m, 0.6f);
        freeze(*m, clip, 0.4f);
        x += 1.1f;
    }
    // The keep list is handed to Chars::make as it is; a null jacket means the model's own colours
    // stay.
    struct Other {
        const char* model;
        const char* clip;
        std::vector<std::string> keep;
        const char* jacket;
    };
    const Other others[] = {
        {"rival", "idle", {"ACC_bag", "ACC_cap", "ACC_hair_short", "ACC_hair_ponytail"}, "#ef6a5b"},
        {"cook", "cook_idle", {}, nullptr},
        {"police", "whistle", {}, nullptr},
        {"grandma", "happy", {}, nullptr},
        {"ped_kid", "walk", {}, nullptr},
    };
    for (const Other& o : others) {
        // These face the other way from the couriers, at 20 degrees against 150, so their fronts
        // show.
        auto* m = s.put(game::Chars::make(o.model, o.clip, o.keep), {x, 0, 0}, 20);
        if (o.jacket) game::Chars::set_jacket(*m, o.jacket);
        freeze(*m, o.clip, 0.6f);
        x += 1.1f;
    }
    s.camera({0.75f, 0.85f, 0.0f}, {0.75f, 1.7f, 9.5f}, 38);
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = ".";
    bool offscreen = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--offscreen") {
            offscreen = true;
        } else if (a == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            // An unknown option ends up here, and so does --out with nothing after it. The exit
            // code is 2, against 1 for a failure while running.
            std::fprintf(stderr, "usage: vehicle_chars_view [--offscreen] [--out DIR]\n");
            return 2;
        }
    }
    eng::AppConfig cfg;
    cfg.title = "vehicles and characters";
    cfg.width = 1400;
    cfg.height = 800;
    cfg.mode = offscreen ? eng::AppMode::Offscreen : eng::AppMode::Windowed;
    eng::App app;
    if (!app.init(cfg)) return 1;
    eng::Renderer renderer;
    if (!renderer.init()) return 1;
    eng::fs::create_directories(out);
    // The name does two jobs: it becomes the file name, and a "_night" ending selects the night
    // sky. The night flag passed to vehicles is separate, so the two have to agree.
    const std::pair<const char*, std::function<void(Shot&)>> shots[] = {
        {"vehicles_day", [](Shot& s) { vehicles(s, false, false); }},
        {"vehicles_night", [](Shot& s) { vehicles(s, true, false); }},
        {"upgrades_night", [](Shot& s) { vehicles(s, true, true); }},
        {"characters", characters},
    };
    for (const auto& [name, build] : shots) {
        Shot shot(std::string(name).ends_with("_night"));
        build(shot);
        // The callback holds the shot by reference, and the shot ends with this pass of the loop.
        // That works because each pass installs a new callback before it steps a frame.
        app.set_render([&] { renderer.draw(shot.world->world(), app.drawable_size()); });
        app.step(shot.tree);
        app.step(shot.tree);
        eng::fs::path file = eng::fs::path(out) / (std::string(name) + ".png");
        // A picture that can't be saved ends the run, so later ones are not made; those already
        // written stay.
        if (!app.save_screenshot(file)) return 1;
        eng::log_info("vehicle_chars_view: wrote " + file.string());
    }
    return 0;
}
