// Renders the pictures the interface shows behind its screens from the
// generated Old Town, with the game's own renderer at its best quality:
// assets/ui/title.jpg (the title menu) and assets/ui/garage_bg.jpg (the
// garage). Run after model_gen and district_gen.
//   picture_gen --assets BUILD/assets --content CONTENT [--force]
#include <cmath>
#include <cstdlib>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <set>
#include <string>

#include "compositions.h"
#include "engine/app/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/md5.h"
#include "engine/core/tool_args.h"
#include "engine/gfx/matte.h"
#include "engine/render/renderer.h"
#include "game/core/game.h"

namespace {

// The largest window the menus are laid out for; both pictures are scaled
// to cover the window, so smaller ones only lose pixels.
constexpr int WIDTH = 2560, HEIGHT = 1440;
constexpr int QUALITY = 2;
// Frames drawn before the one kept: the shadows and the screen effects
// settle over the first few.
constexpr int SETTLE_FRAMES = 4;
constexpr int JPEG_QUALITY = 88;

struct Picture {
    const char* path;  // under the assets folder
    std::optional<picture_gen::Look> (*look)(const game::Layout&);
};

const Picture PICTURES[] = {
    {"ui/title.jpg", picture_gen::title_look},
    {"ui/garage_bg.jpg", picture_gen::garage_look},
};

// The pictures change with this program, the district and every model in it.
std::string inputs_hash(const eng::Json& layout) {
    std::string all = eng::read_text("/proc/self/exe").value_or("");
    std::set<std::string> files = {"levels/old_town_layout.json", "levels/old_town_orders.json"};
    if (layout.contains("ground")) files.insert(eng::json_str(layout, "ground"));
    for (const auto& i : layout.value("instances", eng::Json::array()))
        files.insert(eng::json_str(i, "gltf"));
    for (const std::string& f : files) {
        auto path = eng::data_path(f);
        all += f + (path ? eng::read_text(*path).value_or("") : "");
    }
    return eng::md5_hex(all);
}

bool up_to_date(const eng::fs::path& assets, const std::string& hash) {
    if (eng::read_text(assets / "ui" / ".pictures_stamp").value_or("") != hash) return false;
    for (const Picture& p : PICTURES)
        if (!eng::fs::exists(assets / p.path)) return false;
    return true;
}

void darken_edges(eng::Image& img, float strength) {
    if (strength <= 0.0f) return;
    const glm::vec2 mid(img.width() * 0.5f, img.height() * 0.5f);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // 0 in the middle, 1 in the corners, eased.
            const float r = glm::length((glm::vec2(x, y) - mid) / mid) / std::sqrt(2.0f);
            const float k = 1.0f - strength * glm::smoothstep(0.25f, 1.0f, r);
            glm::vec4 c = img.pixelf(x, y);
            img.set_pixelf(x, y, glm::vec4(glm::vec3(c) * k, c.a));
        }
}

// Written beside the target and renamed over it, so the game never reads
// half a picture.
bool write_picture(const eng::Image& img, const eng::fs::path& to) {
    eng::fs::path part = to;
    part += ".part";
    if (!img.save_jpg(part, JPEG_QUALITY)) return false;
    std::error_code ec;
    eng::fs::rename(part, to, ec);
    if (ec) eng::log_error("cannot write " + to.string());
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    const auto args = eng::parse_tool_args(argc, argv, "picture_gen");
    if (!args) return 2;
    const eng::fs::path& assets = args->assets;
    eng::set_data_dir(assets);
    game::Game& g = game::Game::get();
    g.state["district"] = "old_town";
    g.load_level_data();
    if (!g.level_refusal().empty()) {
        // The menus draw their own backdrops without the pictures.
        eng::log_warn("picture_gen: the Old Town cannot be built (" + g.level_refusal() +
                      "); no pictures");
        return 0;
    }
    const std::string hash = inputs_hash(g.layout);
    if (!args->force && up_to_date(assets, hash)) {
        eng::log_info("picture_gen: pictures are up to date");
        return 0;
    }

    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    eng::AppConfig cfg;
    cfg.title = "picture_gen";
    cfg.width = WIDTH;
    cfg.height = HEIGHT;
    cfg.mode = eng::AppMode::Offscreen;
    cfg.vsync = false;
    eng::App app;
    eng::Renderer renderer;
    if (!app.init(cfg) || !renderer.init()) {
        eng::log_warn("picture_gen: no offscreen GL context; the menus draw their own backdrops");
        return 0;
    }
    renderer.set_settings({.quality = QUALITY, .shadows = true, .render_scale = 1.0f});
    picture_gen::CityView view;
    if (!view.build(QUALITY)) return 0;
    app.set_render([&] { renderer.draw(view.world().world(), app.drawable_size()); });

    eng::fs::create_directories(assets / "ui");
    int written = 0;
    for (const Picture& p : PICTURES) {
        auto look = p.look(g.level.layout);
        if (!look) {
            eng::log_warn(std::string("picture_gen: the Old Town has no place for ") + p.path);
            continue;
        }
        view.look(*look);
        for (int f = 0; f < SETTLE_FRAMES; ++f)
            app.step(view.tree());
        eng::Image img = eng::read_frame(WIDTH, HEIGHT);
        darken_edges(img, look->vignette);
        written += write_picture(img, assets / p.path);
    }
    eng::write_text_atomic(assets / "ui" / ".pictures_stamp", hash);
    eng::log_info("picture_gen: wrote " + std::to_string(written) + " pictures");
    return 0;
}
