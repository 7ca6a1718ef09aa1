// The renderer's effects on a street of the generated city: time of day
// (with lit windows and lamps after dark), rain and snow, steam, a
// fountain's jet and welding sparks, the quality levels' screen effects,
// an off-screen turntable preview and a cut-open stair view that switches
// the street off.
//
//   effects_showcase [--offscreen] [--screenshot out.png] [--size WxH]
//                    [--time noon|evening|night] [--weather clear|rain|snow]
//                    [--quality 0|1|2] [--low-end] [--render-scale S]
//                    [--warm SECONDS] [--preview] [--stairs]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/app/app.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/scene_tree.h"
#include "engine/render/renderer.h"
#include "engine/scene/ambient_particles.h"
#include "engine/scene/camera3d.h"
#include "engine/scene/node_search.h"
#include "engine/scene/offscreen_views.h"
#include "engine/scene/omni_light3d.h"
#include "engine/scene/particles3d.h"
#include "engine/scene/world3d.h"
#include "engine/ui/ui_layer.h"
#include "engine/ui/ui_system.h"
#include "game/city/day_night.h"
#include "game/city/light_blend.h"
#include "game/core/field_reader.h"
#include "game/core/game.h"
#include "game/core/layout_data.h"
#include "lit_materials.h"
#include "street.h"
#include "views.h"

namespace {

struct Options {
    std::string screenshot, time = "noon", weather = "clear";
    int quality = 1, width = 1280, height = 720;
    float render_scale = 1.0f, warm = 2.0f;
    bool offscreen = false, low_end = false, preview = false, stairs = false;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--offscreen")
            o.offscreen = true;
        else if (a == "--low-end")
            o.low_end = true;
        else if (a == "--preview")
            o.preview = true;
        else if (a == "--stairs")
            o.stairs = true;
        else if (a == "--screenshot")
            o.screenshot = next();
        else if (a == "--time")
            o.time = next();
        else if (a == "--weather")
            o.weather = next();
        else if (a == "--quality")
            o.quality = std::atoi(next());
        else if (a == "--render-scale")
            o.render_scale = std::strtof(next(), nullptr);
        else if (a == "--warm")
            o.warm = std::strtof(next(), nullptr);
        else if (a == "--size")
            std::sscanf(next(), "%dx%d", &o.width, &o.height);
        else
            return false;
    }
    return o.weather == "clear" || o.weather == "rain" || o.weather == "snow";
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        std::fprintf(stderr,
                     "usage: effects_showcase [--offscreen] [--screenshot out.png] [--size WxH] "
                     "[--time noon|evening|night] [--weather clear|rain|snow] [--quality 0|1|2] "
                     "[--low-end] [--render-scale S] [--warm SECONDS] [--preview] [--stairs]\n");
        return 2;
    }
    eng::AppConfig cfg;
    cfg.title = "effects showcase";
    cfg.width = opt.width;
    cfg.height = opt.height;
    cfg.mode = opt.offscreen ? eng::AppMode::Offscreen : eng::AppMode::Windowed;
    cfg.screenshot = opt.screenshot;
    if (opt.offscreen) cfg.max_frames = 3;
    eng::App app;
    if (!app.init(cfg)) return 1;
    eng::Renderer renderer;
    if (!renderer.init()) return 1;
    eng::RenderSettings rs;
    rs.quality = opt.quality;
    rs.low_end = opt.low_end;
    rs.render_scale = opt.render_scale;
    renderer.set_settings(rs);

    eng::SceneTree tree;
    eng::OffscreenViews views;
    tree.root()->provide<eng::OffscreenViews>(&views);
    auto* ui = tree.root()->add<eng::UiSystem>();
    auto* layer = tree.root()->add<eng::UiLayer>(10);
    auto* world = tree.root()->add<eng::World3D>("World");
    Street street = build_street(*world);
    // The game's own sky and weather over the street, held at the chosen time.
    auto path = eng::data_path("assets/levels/old_town_layout.json");
    auto file = path ? eng::load_json_file(*path) : std::nullopt;
    if (!file) return 1;
    game::DataFaults faults;
    game::Layout layout = game::parse_layout(game::Field(*file, "layout", faults));
    game::Game::get().settings.quality = opt.quality;
    auto* day = world->add<game::DayNight>();
    day->running = false;
    day->hour = opt.time == "night" ? 22.5 : opt.time == "evening" ? 19.0 : 13.0;
    day->setup(nullptr, layout.lighting);
    day->set_follow(street.courier);
    if (opt.weather == "rain") day->rain = day->rain_target = 1.0f;
    if (opt.weather == "snow") {
        day->set_snow_day(true);
        day->snow = day->snow_target = 0.7f;  // the same picture every run
    }
    day->process(0.0);  // the weather starts falling before the warm-up
    // The riding camera's far blur (the game turns it on at quality 2).
    street.camera->dof = {true, 38.0f, 40.0f, 0.07f};
    auto light =
        game::current_lighting(layout.lighting, {day->hour, day->rain, day->snow, day->snow_cover});
    set_emission(*world, light ? light->emission : 0.0f);
    for (auto* l : street.lamps)
        l->set_visible(day->is_dark());
    eng::add_ambient_particles(*world, eng::AmbientKind::Steam, {3.5f, 0.16f, -12.0f}, 1.5f);
    eng::add_ambient_particles(*world, eng::AmbientKind::Fountain, {-2.5f, 0.9f, -20.0f});
    eng::add_ambient_particles(*world, eng::AmbientKind::Sparks, {6.6f, 1.2f, -16.0f});
    if (opt.preview) add_preview(*tree.root(), *layer);
    if (opt.stairs) add_stair_demo(*layer, day->is_dark());
    // The air fills before the first picture.
    for (auto* p : eng::find_all_of_type<eng::Particles3D>(*world))
        p->simulate(opt.warm);

    app.set_render([&] {
        glm::ivec2 size = app.drawable_size();
        renderer.draw_frame(world->world(), size, &views);
        ui->draw(size);
    });
    return app.run(tree);
}
