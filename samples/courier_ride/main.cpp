// Rides the courier through the Old Town from the district's start on one
// of the vehicles, on autopilot, and saves what the courier's camera sees
// along the way (or a camera beside it), printing speed, surface and what
// the courier told the world.
//
//   courier_ride [--kind KIND] [--hour H] [--rain] [--snow] [--seconds S]
//                [--offscreen] [--out DIR] [--size WxH]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <glm/trigonometric.hpp>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/scene/camera3d.h"
#include "game/courier/player.h"
#include "game/models/vehicles.h"
#include "samples/old_town_courier.h"
#include "samples/view_options.h"

namespace {

struct Options : sample::ViewOptions {
    std::string kind = "bicycle";
    float seconds = 16.0f;
    bool rain = false, snow = false, side = false;
};

// Offers each argument to the shared reader first and then tries the ride's own flags. The first
// argument that neither knows ends the parse with false, and main prints the usage and returns 2.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        if (sample::read_view_option(argc, argv, i, o)) continue;
        std::string a = argv[i];
        // Takes the following argument and steps `i` over it so the loop doesn't read it as a
        // flag. At the end of the line it gives an empty string: a final --seconds parses as 0 and
        // is raised to 1.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--kind")
            o.kind = next();
        else if (a == "--seconds")
            o.seconds = std::max(1.0f, std::strtof(next(), nullptr));
        else if (a == "--rain")
            o.rain = true;
        else if (a == "--snow")
            o.snow = true;
        else if (a == "--side")
            o.side = true;
        else
            return false;
    }
    return true;
}

// From the start on the sidewalk: onto the avenue, east to the crossing
// street, south along it and west over the cobbled square.
const std::vector<glm::vec3> ROUTE = {
    {36.0f, 0.0f, 33.0f}, {46.0f, 0.0f, 38.0f}, {72.0f, 0.0f, 38.0f}, {80.0f, 0.0f, 30.0f},
    {80.0f, 0.0f, 8.0f},  {72.0f, 0.0f, 1.0f},  {30.0f, 0.0f, 1.0f}};

// Close beside the courier, to see how it sits and leans.
void beside(eng::Camera3D& cam, const game::Player& p) {
    glm::vec3 head =
        p.global_position() + glm::vec3(0.0f, p.mode == game::Mode::CAR ? 2.1f : 1.75f, 0.0f);
    // Opposite of the heading on the ground plane: heading 0 faces +z, so this is (0, 0, -1).
    glm::vec3 back(-std::sin(p.heading), 0.0f, -std::cos(p.heading));
    // Turning `back` a quarter turn gives the sideways direction. At heading 0 on a bike the
    // camera lands 3.5 toward -x, 0.5 ahead of the courier and 0.6 below the aim point.
    cam.set_global_position(
        head + glm::vec3(back.z, 0.0f, -back.x) * (p.mode == game::Mode::CAR ? 6.0f : 3.5f) -
        back * 0.5f + glm::vec3(0.0f, -0.6f, 0.0f));
    cam.look_at(head);
}

const char* mode_name(game::Mode m) {
    switch (m) {
        case game::Mode::FOOT:
            return "foot";
        case game::Mode::BIKE:
            return "bike";
        case game::Mode::SCOOTER:
            return "scooter";
        case game::Mode::MOPED:
            return "moped";
        case game::Mode::CAR:
            return "car";
    }
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: courier_ride [--kind KIND] [--hour H] [--rain] [--snow] "
                     "[--seconds S] [--side] [--offscreen] [--out DIR] [--size WxH]\n");
        return 2;
    }
    sample::OldTownCourier scene;
    if (!scene.open({.title = "courier ride",
                     .width = opt.width,
                     .height = opt.height,
                     .offscreen = opt.offscreen,
                     .hour = opt.hour,
                     .rain = opt.rain,
                     .snow = opt.snow}))
        return 1;
    game::Player* player = scene.player;
    // A reference, so the drain in the battery handler below is written into the scene itself and
    // not into a copy.
    double& battery = scene.battery;
    player->mount(opt.kind, game::Vehicles::make(opt.kind));
    player->autopilot = ROUTE;

    // The handlers only collect lines here while the scene runs; the loop prints and empties the
    // list with each report.
    std::vector<std::string> said;
    player->toast.connect([&](std::string t, float) { said.push_back("toast: " + t); });
    player->hint_due.connect([&](std::string id, std::string) { said.push_back("hint: " + id); });
    player->food_damaged.connect([&](float a, std::string c) {
        said.push_back("food -" + std::to_string(a) + " (" + c + ")");
    });
    // Drains 0.055 per unit of `m`, so 100 units take 5.5 off, and stops at zero.
    player->battery_used.connect([&](float m) { battery = std::max(0.0, battery - 0.055 * m); });

    eng::Camera3D* side = nullptr;
    if (opt.side) {
        side = scene.world->add<eng::Camera3D>("Beside");
        side->fov = 68.0f;
        side->make_current();
    }

    if (!opt.out.empty()) std::filesystem::create_directories(opt.out);

    scene.started = true;
    const double frame = eng::SceneTree::PHYSICS_TICK;
    int frames = static_cast<int>(opt.seconds / frame);
    // A picture falls due every quarter of the ride: 960 frames give 240, so frames 240, 480, 720
    // and 960 become ride_1 to ride_4. The floor of 1 keeps the modulo below from dividing by
    // zero.
    int every = std::max(1, frames / 4);
    for (int f = 1; f <= frames; ++f) {
        std::string shot;
        if (!opt.out.empty() && f % every == 0)
            shot = (std::filesystem::path(opt.out) / ("ride_" + std::to_string(f / every) + ".png"))
                       .string();
        scene.step(shot);
        // Runs after the step because it reads the position the step has just produced; the new
        // placing counts from the next step on.
        if (side) beside(*side, *player);
        // Time is counted in ticks, so the printed seconds are simulated ones, however long the
        // frames take to draw.
        if (f % 60 == 0) {
            glm::vec3 p = player->global_position();
            std::printf(
                "t %4.1f s  %s  at (%6.1f, %5.2f, %6.1f)  %5.2f m/s  on '%c'  stamina %5.1f  "
                "battery %5.1f  points left %zu\n",
                f * frame, mode_name(player->mode), p.x, p.y, p.z, player->speed, player->surface,
                player->stamina, battery, player->autopilot.size());
            for (const std::string& s : said)
                std::printf("    %s\n", s.c_str());
            said.clear();
        }
    }
    return 0;
}
