// Builds one district's level and flies a camera through street-level and
// overhead spots, saving a picture at each and printing how long the build
// and the frames took.
//
//   district_view DISTRICT [--hour H] [--snow] [--rain] [--quality Q]
//                 [--offscreen] [--out DIR] [--size WxH] [--frames N]
//                 [--render-scale S]
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/world3d.h"
#include "game/city/day_night.h"
#include "game/core/field_reader.h"
#include "game/core/game.h"
#include "game/core/layout_data.h"
#include "game/level/level.h"
#include "samples/view_options.h"
#include "view_spots.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options : sample::ViewOptions {
    std::string district;
    bool snow = false, rain = false;
    int quality = 1, frames = 60;
    // Below 0: the low-end choice, half scale at quality 0 and full above.
    float render_scale = -1.0f;
};

// A bare word is taken as the district, but only once: a second one matches no branch and fails
// the parse like an unknown flag. Numbers are clamped rather than refused, so --quality 7 becomes
// 2 and --frames 0 becomes 1.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        if (sample::read_view_option(argc, argv, i, o)) continue;
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--snow")
            o.snow = true;
        else if (a == "--rain")
            o.rain = true;
        else if (a == "--quality")
            o.quality = std::clamp(std::atoi(next()), 0, 2);
        else if (a == "--frames")
            o.frames = std::max(1, std::atoi(next()));
        else if (a == "--render-scale")
            o.render_scale = std::clamp(std::strtof(next(), nullptr), 0.25f, 1.0f);
        else if (!a.empty() && a[0] != '-' && o.district.empty())
            o.district = a;
        else
            return false;
    }
    return !o.district.empty();
}

// A file that is missing, can't be loaded or holds something other than an object comes back as an
// empty object. Callers can look fields up without a check; main stops only when the layout is
// empty and goes on without population or orders.
eng::Json district_file(const std::string& district, const char* part) {
    auto path = eng::data_path("assets/levels/" + district + "_" + part + ".json");
    auto j = path ? eng::load_json_file(*path) : std::nullopt;
    return j && j->is_object() ? *j : eng::Json::object();
}

double ms_since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// The value below which `share` of the samples lie (nearest rank).
double percentile(std::vector<double> v, double share) {
    std::sort(v.begin(), v.end());
    // Rounds to the nearest index: 60 samples at 0.99 give 0.99 * 59 + 0.5 = 58.91, so index 58,
    // the second highest. The list must not be empty, as size() - 1 would wrap around; main
    // records at least one frame per spot and tests `street` first.
    size_t i = static_cast<size_t>(share * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: district_view DISTRICT [--hour H] [--snow] [--rain] [--quality Q] "
                     "[--offscreen] [--out DIR] [--size WxH] [--frames N] [--render-scale S]\n");
        return 2;
    }
    eng::Json layout = district_file(opt.district, "layout");
    if (layout.empty()) return 1;
    eng::Json population = district_file(opt.district, "population");
    eng::Json orders = district_file(opt.district, "orders");

    eng::AppConfig cfg;
    cfg.title = "district view";
    cfg.width = opt.width;
    cfg.height = opt.height;
    cfg.mode = opt.offscreen ? eng::AppMode::Offscreen : eng::AppMode::Windowed;
    // Waiting for the display's refresh would hold the frames back in a run that times them.
    cfg.vsync = false;
    eng::App app;
    if (!app.init(cfg)) return 1;
    eng::Renderer renderer;
    if (!renderer.init()) return 1;
    // A CPU rasteriser pays per pixel: quality 0 draws the 3D view at half
    // size unless told otherwise.
    float scale = opt.render_scale > 0.0f ? opt.render_scale : (opt.quality == 0 ? 0.5f : 1.0f);
    renderer.set_settings({.quality = opt.quality, .shadows = true, .render_scale = scale});

    eng::SceneTree tree;
    eng::PhysicsWorld physics;
    auto root = std::make_unique<eng::World3D>("District");
    // Provided on the root before the level joins the tree, so the physics world is there by the
    // time the level builds.
    root->provide<eng::PhysicsWorld>(&physics);
    // The tree takes ownership of the root here, so only the returned pointer may be used
    // afterwards; the cast holds because the root was made as a World3D.
    auto* world = static_cast<eng::World3D*>(tree.set_scene(std::move(root)));
    auto* level = world->add<game::Level>();

    Clock::time_point t0 = Clock::now();
    level->build(layout);
    double build_ms = ms_since(t0);
    // The clock restarts, so plates, bignums and quality are timed apart from the build itself.
    t0 = Clock::now();
    level->add_plates(orders.value("doors", eng::Json::array()));
    level->add_bignums(orders.value("bignums", eng::Json::array()));
    level->apply_quality(opt.quality);
    double dress_ms = ms_since(t0);
    std::printf(
        "%s: built in %.1f ms (dressing %.1f ms): %zu instances, %zu lamps, %zu lit "
        "materials, %zu traffic lights, %zu fade items, %zu plates, %zu bodies\n",
        opt.district.c_str(), build_ms, dress_ms, level->instances.size(), level->lamps.size(),
        level->emit_mats.size(), level->traffic_lights.size(), level->fade_items.size(),
        level->plates.size(), physics.body_count());

    // The game's own clock and sky, held at the hour asked for.
    game::Game::get().settings.quality = opt.quality;
    game::DataFaults faults;
    game::Layout typed = game::parse_layout(game::Field(layout, "layout", faults));
    auto* day = world->add<game::DayNight>();
    // The clock stands still so that every spot is drawn at the same hour.
    day->running = false;
    day->hour = opt.hour;
    day->setup(level, typed.lighting);
    day->set_snow_day(opt.snow);
    // Value and target are set together, leaving no gap for the rain to ease across: it is at full
    // strength or absent from the first frame.
    day->rain = day->rain_target = opt.rain ? 1.0f : 0.0f;
    day->apply();
    std::printf("hour %.2f: %s, lamps %s%s%s, quality %d, %dx%d\n", opt.hour,
                day->clock_text().c_str(), day->is_dark() ? "on" : "off", opt.snow ? ", snow" : "",
                opt.rain ? ", rain" : "", opt.quality, opt.width, opt.height);

    auto* cam = world->add<eng::Camera3D>("Camera");
    cam->fov = 60.0f;
    cam->far = 600.0f;
    cam->make_current();
    day->set_follow(cam);

    if (!opt.out.empty()) std::filesystem::create_directories(opt.out);
    std::vector<double> times;
    bool keep = false;
    std::string shot;
    // Runs inside app.step() and is steered by the loop below through captured locals: `keep`
    // decides whether a frame's time is recorded and `shot`, when not empty, where its picture
    // goes.
    app.set_render([&] {
        Clock::time_point f0 = Clock::now();
        renderer.draw(world->world(), app.drawable_size());
        // Waits until the GPU has finished, so the time covers the drawing and not just the
        // handing over of commands. The picture is saved after the time is taken and doesn't count
        // toward it.
        glFinish();
        if (keep) times.push_back(ms_since(f0));
        if (!shot.empty()) app.save_screenshot(shot);
    });

    constexpr int WARMUP = 3;
    std::vector<double> street;
    for (const ViewSpot& spot : view_spots(layout, population, orders)) {
        cam->set_position(spot.eye);
        cam->look_at(spot.target);
        level->set_lamps(day->is_dark(), spot.target);
        times.clear();
        shot.clear();
        keep = false;
        // The first frames after the camera jump are drawn but not recorded, so one-off costs of a
        // new view stay out of the figures.
        for (int f = 0; f < WARMUP; ++f)
            app.step(tree);
        keep = true;
        for (int f = 0; f < opt.frames; ++f) {
            // Only the last measured frame is saved: with 60 frames that is f = 59.
            if (f == opt.frames - 1 && !opt.out.empty())
                shot = (std::filesystem::path(opt.out) / (spot.name + ".png")).string();
            app.step(tree);
        }
        shot.clear();
        const eng::RenderStats& st = renderer.stats();
        std::printf("%-26s median %6.2f ms  p99 %6.2f ms  (%d draws, %d surfaces, %d lights)\n",
                    spot.name.c_str(), percentile(times, 0.5), percentile(times, 0.99),
                    st.draw_calls, st.instances, st.point_lights);
        // Views from above get their own printed line but stay out of the street total.
        if (spot.street) street.insert(street.end(), times.begin(), times.end());
    }
    if (!street.empty())
        std::printf("street level overall: median %.2f ms  p99 %.2f ms\n", percentile(street, 0.5),
                    percentile(street, 0.99));
    return 0;
}
