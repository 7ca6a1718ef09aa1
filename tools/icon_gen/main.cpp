// Renders the garage tile pictures assets/ui/icons/<id>.png from the
// generated models, on a transparent background: every vehicle, upgrade and
// gear item, plus "coins" and "tools". Run after model_gen.
//   icon_gen --assets BUILD/assets --content CONTENT [--force]
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/md5.h"
#include "engine/core/tool_args.h"
#include "engine/gfx/matte.h"
#include "engine/render/renderer.h"
#include "icon_scene.h"

namespace {

// The window and the frame read back from it both take this size, so the two change together.
constexpr int SIZE = 192;

// One row is one picture: `id` becomes the png's name, `model` is both loaded and hashed, and
// `vehicle` is passed on to `IconScene::build`.
struct Icon {
    const char* id;
    const char* model;  // under the assets folder
    bool vehicle;
};

const Icon ICONS[] = {
    {"bicycle", "vehicles/bicycle.gltf", true},
    {"ebike", "vehicles/ebike.gltf", true},
    {"scooter", "vehicles/scooter.gltf", true},
    {"moped", "vehicles/moped.gltf", true},
    {"ecar", "vehicles/ecar.gltf", true},
    {"battery", "models/icons/battery.gltf", false},
    {"motor", "models/icons/motor.gltf", false},
    {"tires", "models/icons/tires.gltf", false},
    {"brakes", "models/icons/brakes.gltf", false},
    {"rack", "models/icons/rack.gltf", false},
    {"lock", "models/icons/lock.gltf", false},
    {"headlight", "models/icons/headlight.gltf", false},
    {"mudguards", "models/icons/mudguards.gltf", false},
    {"raincoat", "models/icons/raincoat.gltf", false},
    {"waterproof_bag", "models/icons/waterproof_bag.gltf", false},
    {"cooling_pack", "models/icons/cooling_pack.gltf", false},
    {"cup_holder", "models/icons/cup_holder.gltf", false},
    {"soft_bag", "models/icons/soft_bag.gltf", false},
    {"warm_gloves", "models/icons/warm_gloves.gltf", false},
    {"helmet_bike", "models/icons/helmet_bike.gltf", false},
    {"helmet_half", "models/icons/helmet_half.gltf", false},
    {"helmet_retro", "models/icons/helmet_retro.gltf", false},
    {"coins", "models/icons/coins.gltf", false},
    {"tools", "models/icons/tools.gltf", false},
};

// The pictures change when this program or the models do.
std::string inputs_hash(const eng::fs::path& assets) {
    // Linux shows the running executable under this path, so a rebuilt tool with different code
    // draws the pictures again. Where it cannot be read, the models alone decide.
    std::string all = eng::read_text("/proc/self/exe").value_or("");
    // A missing model adds its path in place of its content, so the hash changes once the model
    // turns up.
    for (const Icon& i : ICONS)
        all += eng::read_text(assets / i.model).value_or(i.model);
    return eng::md5_hex(all);
}

// Needs a matching stamp and every picture in place. Deleting one png is enough to have the whole
// set drawn again, and an icon skipped for want of its model has the same effect.
bool up_to_date(const eng::fs::path& dir, const std::string& hash) {
    if (eng::read_text(dir / ".stamp").value_or("") != hash) return false;
    for (const Icon& i : ICONS)
        if (!eng::fs::exists(dir / (std::string(i.id) + ".png"))) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const auto args = eng::parse_tool_args(argc, argv, "icon_gen");
    if (!args) return 2;
    const eng::fs::path& assets = args->assets;
    const bool force = args->force;
    eng::fs::path dir = assets / "ui" / "icons";
    std::string hash = inputs_hash(assets);
    if (!force && up_to_date(dir, hash)) {
        eng::log_info("icon_gen: icons are up to date");
        return 0;
    }
    // Content is made without a screen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    eng::AppConfig cfg;
    cfg.title = "icon_gen";
    cfg.width = cfg.height = SIZE;
    cfg.mode = eng::AppMode::Offscreen;
    eng::App app;
    eng::Renderer renderer;
    if (!app.init(cfg) || !renderer.init()) {
        // The garage works without pictures: tiles stay empty.
        eng::log_warn("icon_gen: no offscreen GL context; the garage tiles stay without pictures");
        // Success is reported so that a build calling this tool goes on. No stamp has been
        // written, so the next run tries again.
        return 0;
    }
    eng::fs::create_directories(dir);
    int written = 0;
    for (const Icon& icon : ICONS) {
        icon_gen::IconScene scene;
        if (!scene.build((assets / icon.model).string(), icon.vehicle)) {
            eng::log_warn(std::string("icon_gen: no model for ") + icon.id + " (" + icon.model +
                          ")");
            continue;
        }
        // The callback refers to this iteration's scene, so it has to be replaced for every icon
        // before `step` draws through it.
        app.set_render([&] { renderer.draw(scene.world().world(), app.drawable_size()); });
        eng::Image shots[2];
        // Shot 0 is over black and shot 1 over white, the order `difference_matte` expects. A
        // pixel equal in both is fully covered by the model; one that goes from black to white is
        // pure background. The frame is read only after `step` has drawn it.
        for (int k = 0; k < 2; ++k) {
            scene.set_background(glm::vec3(static_cast<float>(k)));
            app.step(scene.tree());
            shots[k] = eng::read_frame(SIZE, SIZE);
        }
        if (eng::difference_matte(shots[0], shots[1])
                .save_png(dir / (std::string(icon.id) + ".png")))
            ++written;
    }
    // Written last, so a run that breaks off leaves the old stamp and is repeated.
    eng::write_text_atomic(dir / ".stamp", hash);
    eng::log_info("icon_gen: wrote " + std::to_string(written) + " icons");
    return 0;
}
