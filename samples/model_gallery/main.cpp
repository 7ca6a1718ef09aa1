// Renders pictures of every generated model, to look at them: contact
// sheets per family and strips of the courier's motion.
//   model_gallery [--offscreen] --out DIR [--only SHEET] [--size WxH]
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/app/app.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "sheets.h"

int main(int argc, char** argv) {
    std::string out, only;
    bool offscreen = false;
    // These stay in force for any number that --size doesn't supply: "800" alone changes the width
    // and leaves the height at 1000.
    int width = 1600, height = 1000;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--offscreen")
            offscreen = true;
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (a == "--size" && i + 1 < argc)
            std::sscanf(argv[++i], "%dx%d", &width, &height);
        else {
            // Also reached when --out, --only or --size comes last, because the test for a
            // following value fails.
            std::fprintf(
                stderr,
                "usage: model_gallery [--offscreen] --out DIR [--only SHEET] [--size WxH]\n");
            return 2;
        }
    }
    // The usage text lists --out as required, but without it the pictures go to the current
    // directory.
    if (out.empty()) out = ".";
    auto catalog = eng::load_json_file(eng::data_dir() / "models" / "catalog.json");
    if (!catalog) {
        eng::log_error("model_gallery: no model catalogue in " + eng::data_dir().string() +
                       "; run model_gen first");
        return 1;
    }
    eng::AppConfig cfg;
    cfg.title = "model gallery";
    cfg.width = width;
    cfg.height = height;
    cfg.mode = offscreen ? eng::AppMode::Offscreen : eng::AppMode::Windowed;
    eng::App app;
    if (!app.init(cfg)) return 1;
    eng::Renderer renderer;
    if (!renderer.init()) return 1;
    eng::fs::create_directories(out);
    for (const gallery::Sheet& sheet : gallery::sheets(*catalog)) {
        // The name must match in full. An unknown one skips every sheet, and the program still
        // returns 0 without writing a picture.
        if (!only.empty() && sheet.name != only) continue;
        // Made anew for each sheet, so no model or camera of the previous one shows up in the
        // next.
        gallery::Stage stage;
        sheet.build(stage);
        // The callback refers to this pass's stage, which is gone when the pass ends. It must
        // therefore be set again before the next sheet's first step.
        app.set_render([&] { renderer.draw(stage.world().world(), app.drawable_size()); });
        // Two frames: the first settles transforms and shadows.
        app.step(stage.tree());
        app.step(stage.tree());
        eng::fs::path file = eng::fs::path(out) / (sheet.name + ".png");
        // One failed picture ends the run; those already written stay.
        if (!app.save_screenshot(file)) return 1;
        eng::log_info("model_gallery: wrote " + file.string());
    }
    return 0;
}
