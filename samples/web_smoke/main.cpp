// The smallest program that shows the platform layer at work on every target:
// a fixed pattern (four quadrants and a centre square) to compare between
// builds, Space toggling the centre, a left click leaving a white marker, and
// a launch counter kept in the user data folder, so a reload shows whether
// the save survived. Every reaction is also written to the log, where the
// browser test reads it.
#include <epoxy/gl.h>

#include <cstdlib>
#include <string>

#include "engine/app/app.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/input/input.h"

namespace {

struct Rgb {
    float r, g, b;
};

constexpr Rgb TOP_LEFT{0.90f, 0.22f, 0.27f};
constexpr Rgb TOP_RIGHT{0.16f, 0.62f, 0.56f};
constexpr Rgb BOTTOM_LEFT{0.27f, 0.48f, 0.62f};
constexpr Rgb BOTTOM_RIGHT{0.91f, 0.77f, 0.42f};
constexpr Rgb CENTRE_OFF{0.08f, 0.08f, 0.08f};
constexpr Rgb CENTRE_ON{1.0f, 1.0f, 1.0f};
constexpr Rgb MARKER{1.0f, 1.0f, 1.0f};
constexpr int MARKER_SIZE = 24;

struct State {
    bool centre_on = false;
    bool clicked = false;
    glm::vec2 click{0.0f};  // window pixels
};

// Fills a rectangle given with its top-left corner, in drawable pixels.
void fill(glm::ivec2 size, int x, int y, int w, int h, Rgb c) {
    glScissor(x, size.y - y - h, w, h);
    glClearColor(c.r, c.g, c.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void draw(const eng::App& app, const State& s) {
    glm::ivec2 size = app.drawable_size();
    int hw = size.x / 2, hh = size.y / 2;
    glEnable(GL_SCISSOR_TEST);
    fill(size, 0, 0, hw, hh, TOP_LEFT);
    fill(size, hw, 0, size.x - hw, hh, TOP_RIGHT);
    fill(size, 0, hh, hw, size.y - hh, BOTTOM_LEFT);
    fill(size, hw, hh, size.x - hw, size.y - hh, BOTTOM_RIGHT);
    int side = size.y / 4;
    fill(size, hw - side / 2, hh - side / 2, side, side, s.centre_on ? CENTRE_ON : CENTRE_OFF);
    if (s.clicked) {
        glm::vec2 scale = glm::vec2(size) / glm::vec2(app.window_size());
        glm::ivec2 p(s.click * scale);
        fill(size, p.x - MARKER_SIZE / 2, p.y - MARKER_SIZE / 2, MARKER_SIZE, MARKER_SIZE, MARKER);
    }
    glDisable(GL_SCISSOR_TEST);
}

// Counts this start in the user data folder and says how many there were.
void count_launch() {
    eng::fs::path file = eng::user_dir() / "web_smoke.json";
    long long launches = 0;
    if (eng::fs::exists(file))
        if (auto j = eng::load_json_file(file)) launches = eng::json_int(*j, "launches");
    ++launches;
    eng::Json j;
    j["launches"] = launches;
    if (!eng::write_text_atomic(file, j.dump())) return;
    eng::log_info("web_smoke: launches " + std::to_string(launches));
}

void say_platform(const eng::App& app) {
    auto flag = [](bool b) { return b ? "1" : "0"; };
    eng::log_info(std::string("web_smoke: web ") + flag(eng::App::is_web()) + " mobile " +
                  flag(eng::App::is_mobile()) + " android " + flag(eng::App::is_web_android()) +
                  " ios " + flag(eng::App::is_web_ios()) + " touch " + flag(app.has_touchscreen()) +
                  " adapter " + app.adapter_name());
}

}  // namespace

int main(int argc, char** argv) {
    eng::AppConfig cfg;
    cfg.title = "web_smoke";
    eng::set_user_dir_name("hop-web-smoke");
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--offscreen") cfg.mode = eng::AppMode::Offscreen;
        if (a == "--frames" && i + 1 < argc) cfg.max_frames = std::atoll(argv[i + 1]);
        if (a == "--screenshot" && i + 1 < argc) cfg.screenshot = argv[i + 1];
    }
    static eng::App app;
    if (!app.init(cfg)) return 1;
    say_platform(app);
    count_launch();

    static State state;
    eng::Input& input = eng::Input::get();
    input.add_action("toggle");
    input.bind_key("toggle", SDL_SCANCODE_SPACE);
    input.add_handler(0, [](const eng::InputEvent& e) {
        if (e.pressed && !e.echo && eng::Input::get().event_is_action(e, "toggle")) {
            state.centre_on = !state.centre_on;
            eng::log_info(std::string("web_smoke: toggle ") + (state.centre_on ? "on" : "off"));
        }
        if (e.kind == eng::InputEvent::Kind::MouseButton && e.pressed &&
            e.button == SDL_BUTTON_LEFT) {
            state.clicked = true;
            state.click = e.position;
            eng::log_info("web_smoke: click " + std::to_string(int(e.position.x)) + " " +
                          std::to_string(int(e.position.y)));
        }
    });
    app.set_render([] { draw(app, state); });
    static eng::SceneTree tree;
    return app.run(tree);
}
