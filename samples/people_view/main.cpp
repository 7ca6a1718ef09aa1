// Builds the Old Town with its people around a courier standing in the
// town-hall square, lets the rivals ride for a while, and saves pictures:
// the pedestrians out around the courier, a rival courier on its scooter
// seen from behind, and the mentor at his cafe table.
//
//   people_view [--hour H] [--seconds S] [--offscreen] [--out DIR] [--size WxH]
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/scene/camera3d.h"
#include "game/level/nav.h"
#include "game/people/people.h"
#include "samples/old_town_courier.h"
#include "samples/view_options.h"

namespace {

// Replaces the shared default folder, so the pictures of different samples don't mix.
struct Options : sample::ViewOptions {
    Options() { out = "people_view"; }
    double seconds = 20.0;
};

// The shared view options are tried first, and what they don't claim must be --seconds. Unlike the
// model viewer, this takes no bare words.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        if (sample::read_view_option(argc, argv, i, o)) continue;
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--seconds")
            o.seconds = std::strtod(next(), nullptr);
        else
            return false;
    }
    return true;
}

// The town-hall square: a photographer, a student and a grandmother live
// within 50 m of it.
const glm::vec3 SQUARE{-10.0f, 0.0f, 10.0f};

}  // namespace

// Runs in two phases: the town is first simulated without drawing, then each picture is taken over
// a few drawn frames. Time goes on during those frames, so the people move a little between
// pictures.
int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: people_view [--hour H] [--seconds S] [--offscreen] "
                     "[--out DIR] [--size WxH]\n");
        return 2;
    }
    sample::OldTownCourier scene;
    if (!scene.open({.title = "people view",
                     .width = opt.width,
                     .height = opt.height,
                     .offscreen = opt.offscreen,
                     .quality = 1,
                     .render_scale = 1.0f,
                     .hour = opt.hour}))
        return 1;
    game::Game& g = game::Game::get();
    game::Player* player = scene.player;
    glm::vec3 stand = SQUARE;
    // The courier starts 0.2 above the ground under the square, so that it settles on to it and
    // doesn't begin inside it.
    stand.y = scene.level->ground_height(SQUARE) + 0.2f;
    player->set_global_position(stand);

    game::Nav nav(scene.level->grid());
    game::ParkedSight parked;
    auto* people = scene.world->add<game::People>();
    // A fixed seed, set before setup(), so that what is drawn from it there repeats from run to
    // run.
    people->rng().set_seed(5);
    people->setup(g.level, {.level = scene.level,
                            .nav = &nav,
                            .player = player,
                            .daynight = scene.day,
                            .started = &scene.started,
                            .parked = &parked,
                            .rivals_active = [] { return true; }});
    // Switched on last, when the people are in place; they hold its address and see the change.
    scene.started = true;

    auto* cam = scene.world->add<eng::Camera3D>("Camera");
    cam->fov = 55.0f;
    cam->far = 600.0f;
    std::filesystem::create_directories(opt.out);
    // Takes the view back from any other camera, then draws three frames from the new place. The
    // first two pass an empty path and save nothing; the third is the picture.
    auto shoot = [&](const std::string& name, glm::vec3 eye, glm::vec3 target) {
        cam->make_current();
        cam->set_position(eye);
        cam->look_at(target);
        for (int f = 0; f < 3; ++f)
            scene.step(f == 2 ? (std::filesystem::path(opt.out) / (name + ".png")).string() : "");
        std::printf("%s: eye (%.1f, %.1f, %.1f) at (%.1f, %.1f, %.1f)\n", name.c_str(), eye.x,
                    eye.y, eye.z, target.x, target.y, target.z);
    };

    // The default 20 s make 1200 frames. The tree is advanced directly, without the app, so
    // nothing is drawn and it needn't take 20 real seconds.
    const int frames = static_cast<int>(opt.seconds * 60.0);
    for (int f = 0; f < frames; ++f)
        scene.tree.frame(1.0 / 60.0);

    // From behind the courier, over the square to the nearest pedestrian.
    const glm::vec3 courier = player->global_position();
    // Stays the square when no pedestrian has a node to look at.
    glm::vec3 nearest = SQUARE;
    float best = 1e9f;
    for (const game::Pedestrian& p : people->pedestrians) {
        if (!p.node) continue;
        const glm::vec3 at = p.node->global_position();
        std::printf("pedestrian %-8s %-7s at (%.1f, %.1f, %.1f)\n", p.data.model.c_str(),
                    p.data.behaviour.c_str(), at.x, at.y, at.z);
        if (glm::distance(at, courier) < best) {
            best = glm::distance(at, courier);
            nearest = at;
        }
    }
    // The flat direction from the pedestrian to the courier. The small offset keeps it from being
    // zero, which can't be normalized, if both stand on one spot. With the courier at z 10 and the
    // pedestrian at z 14 on the same x, the eye goes to about z 5, which is 5 m behind the
    // courier.
    const glm::vec3 back = glm::normalize(
        glm::vec3(courier.x - nearest.x, 0.0f, courier.z - nearest.z) + glm::vec3(0.001f));
    shoot("pedestrians", nearest + back * 9.0f + glm::vec3(0, 3.5f, 0),
          nearest + glm::vec3(0, 1.0f, 0));

    const game::RivalRider& rival = people->rivals.front();
    const glm::vec3 r = rival.node->global_position();
    // Heading 0 faces +z and a quarter turn faces +x. At heading 0 `side` is +x, so the eye stands
    // 5 m behind the rider, 2 m to that side and 2.5 m up.
    const glm::vec3 fwd(std::sin(rival.heading), 0.0f, std::cos(rival.heading));
    const glm::vec3 side(fwd.z, 0.0f, -fwd.x);
    std::printf("rival %s at (%.1f, %.1f, %.1f), %zu route points\n", rival.data.model.c_str(), r.x,
                r.y, r.z, rival.path.size());
    shoot("rival", r - fwd * 5.0f + side * 2.0f + glm::vec3(0, 2.5f, 0), r + glm::vec3(0, 0.9f, 0));

    // Without a mentor this picture is left out and the run still succeeds. Otherwise the camera
    // faces him from 4 m in front, along his yaw.
    if (people->mentor) {
        const glm::vec3 m = people->mentor->global_position();
        const float yaw = people->mentor->rotation_euler().y;
        const glm::vec3 front(std::sin(yaw), 0.0f, std::cos(yaw));
        shoot("mentor", m + front * 4.0f + glm::vec3(0, 2.0f, 0), m + glm::vec3(0, 0.9f, 0));
    }
    return 0;
}
