// The Old Town's small living details: looks at every steam vent,
// fountain, welding spot, flock and puddle of the district, scares one
// flock, and rides the courier through a puddle, printing the sounds and
// tips it gave.
//
//   fx_view [--hour H] [--dry] [--offscreen] [--out DIR] [--size WxH]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/scene/camera3d.h"
#include "game/city/fx.h"
#include "game/courier/courier_camera.h"
#include "game/models/vehicles.h"
#include "samples/old_town_courier.h"
#include "samples/view_options.h"

namespace {

// Adds the weather switch to the options that the samples share.
struct Options : sample::ViewOptions {
    bool rain = true;
};

// Stops at the first argument that neither the shared reader nor this sample knows; main then
// prints the usage and returns 2.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        if (sample::read_view_option(argc, argv, i, o)) continue;
        std::string a = argv[i];
        if (a == "--dry")
            o.rain = false;
        else
            return false;
    }
    return true;
}

// Where the camera stands to see a spot: a few metres off and above it,
// closer for the small things.
glm::vec3 eye_for(const game::FxSpot& s) {
    // The x and z factors, 0.6 and 0.8, form a vector of length 1, so this is the exact distance
    // along the ground. A puddle's 6 m gives an offset of 3.6, 2.7 and 4.8.
    const float back = s.kind == "pigeons" ? 4.0f : s.kind == "puddle" ? 6.0f : 5.0f;
    return s.pos + glm::vec3(back * 0.6f, back * 0.45f, back * 0.8f);
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: fx_view [--hour H] [--dry] [--offscreen] [--out DIR] [--size WxH]\n");
        return 2;
    }
    sample::OldTownCourier scene;
    if (!scene.open({.title = "fx view",
                     .width = opt.width,
                     .height = opt.height,
                     .offscreen = opt.offscreen,
                     .hour = opt.hour,
                     .rain = opt.rain}))
        return 1;
    game::Game& g = game::Game::get();
    // A reference to the level's own list, whose address also goes to the effects node, so the
    // list has to stay in place while the scene runs.
    const std::vector<game::FxSpot>& spots = g.level.population.fx;
    auto* fx = scene.world->add<game::Fx>();
    fx->setup({.spots = &spots,
               .player = scene.player,
               .daynight = scene.day,
               .started = &scene.started,
               .game = &g});
    // Both handlers below hold this list by reference and append to it during the frames, so it
    // must exist whenever the signals fire.
    std::vector<std::string> said;
    fx->sound.connect([&](std::string_view name, float volume) {
        said.push_back(std::string(name) + " " + std::to_string(volume));
    });
    scene.player->hint_due.connect(
        [&](std::string id, std::string) { said.push_back("hint " + id); });
    std::printf("%zu spots: %zu emitters, %zu pigeons, %zu puddles\n", spots.size(),
                fx->emitters().size(), fx->pigeons().size(), fx->puddles().size());

    auto* cam = scene.world->add<eng::Camera3D>("Look");
    cam->fov = 60.0f;
    if (!opt.out.empty()) std::filesystem::create_directories(opt.out);
    // An empty name means that no picture is wanted, which is the case for every shot without
    // --out.
    auto picture = [&](const std::string& name) {
        return opt.out.empty() ? std::string()
                               : (std::filesystem::path(opt.out) / (name + ".png")).string();
    };
    // Runs the scene at 60 frames per simulated second and passes the picture's name only with the
    // last frame. Two seconds make 120 frames; a time under one frame would run nothing and save
    // nothing.
    auto settle = [&](double seconds, const std::string& shot) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int f = 1; f <= frames; ++f)
            scene.step(f == frames ? shot : std::string());
    };

    // The effects node was given the address of this flag, so it can see the change without
    // another setup.
    scene.started = true;
    int n = 0;
    for (const game::FxSpot& s : spots) {
        cam->set_position(eye_for(s));
        cam->look_at(s.pos + glm::vec3(0.0f, 0.4f, 0.0f));
        cam->make_current();
        scene.level->set_lamps(scene.day->is_dark(), s.pos);
        // The number goes up before use, so the files start at 1, as in "1_puddle.png", and spots
        // of the same kind don't overwrite each other.
        settle(2.0, picture(std::to_string(++n) + "_" + s.kind));
        std::printf("%-9s at (%6.1f, %4.1f, %6.1f)\n", s.kind.c_str(), s.pos.x, s.pos.y, s.pos.z);
    }

    // The courier walks into the first flock.
    for (const game::FxSpot& s : spots) {
        // Only the first flock in the list is tried, because the loop breaks after it.
        if (s.kind != "pigeons") continue;
        scene.player->set_global_position(s.pos + glm::vec3(0.0f, 0.1f, 0.0f));
        cam->set_position(s.pos + glm::vec3(7.0f, 3.0f, 9.0f));
        cam->look_at(s.pos + glm::vec3(0.0f, 2.0f, 0.0f));
        // Short on purpose: the birds are counted right after these 48 frames, in the state the
        // picture shows.
        settle(0.8, picture("pigeons_scared"));
        int flying = 0;
        // Goes through the birds of all flocks, not only this one; each comparison adds 0 or 1.
        for (const game::Pigeon* p : fx->pigeons())
            flying += p->state() == game::Pigeon::State::Fly;
        std::printf("courier in the flock: %d birds in the air\n", flying);
        break;
    }

    // A ride through the puddle nearest the start, from 12 m east of it to
    // 12 m west.
    const game::FxSpot* near = nullptr;
    const glm::vec3 start = g.level.population.player.pos;
    // Stays null when the level has no puddle, and the ride is then skipped. Of two equally near
    // puddles the earlier one wins.
    for (const game::FxSpot& s : spots)
        if (s.kind == "puddle" &&
            (!near || glm::distance(s.pos, start) < glm::distance(near->pos, start)))
            near = &s;
    if (near) {
        const game::FxSpot& s = *near;
        scene.player->set_global_position(s.pos + glm::vec3(12.0f, 0.1f, 0.0f));
        scene.player->mount("bicycle", game::Vehicles::make("bicycle"));
        // A quarter turn toward -x, which points the courier at the autopilot's target.
        scene.player->heading = -1.5708f;
        // A single target 12 m beyond the puddle, so the whole ride is 24 m with the puddle in the
        // middle.
        scene.player->autopilot = {s.pos + glm::vec3(-12.0f, 0.0f, 0.0f)};
        // The fixed camera used for the spots is still current, so the one that belongs to the
        // courier has to take over.
        scene.rig->camera().camera()->make_current();
        // Drops what was noted at the spots and the flock, so that the list printed below belongs
        // to the ride alone.
        said.clear();
        settle(1.5, picture("puddle_ahead"));
        // The rest of the six seconds runs without a picture, since the name is empty.
        settle(4.5, {});
        std::printf("ride through the puddle at (%.1f, %.1f):\n", s.pos.x, s.pos.z);
        for (const std::string& line : said)
            std::printf("    %s\n", line.c_str());
    }
    return 0;
}
