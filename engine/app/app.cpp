#include "engine/app/app.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/app/loaded_libraries.h"
#include "engine/core/log.h"
#include "engine/core/scene_tree.h"
#include "engine/gfx/image.h"
#include "engine/input/input.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace eng {

App::~App() {
    shutdown();
}

bool App::init(const AppConfig& config) {
    config_ = config;
    Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
    if (config.mode != AppMode::Headless) {
        if (config.mode == AppMode::Offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        flags |= SDL_INIT_VIDEO;
    }
    if (SDL_Init(flags) != 0) {
        log_error(std::string("cannot start SDL: ") + SDL_GetError());
        return false;
    }
    sdl_started_ = true;
    if (config.mode == AppMode::Headless) return true;

#ifdef __EMSCRIPTEN__
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 wflags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.mode == AppMode::Windowed) wflags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config.width, config.height, wflags);
    if (!window_) {
        log_error(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) {
        log_error(std::string("cannot create a GL 3.3 context: ") + SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(window_, gl_);
    SDL_GL_SetSwapInterval(config.vsync && config.mode == AppMode::Windowed ? 1 : 0);
    Input::get().set_surface(glm::vec2(window_size()), glm::vec2(drawable_size()));
    return true;
}

void App::shutdown() {
    if (sdl_started_) keep_loaded_libraries();
    if (gl_) {
        pacer_.reset();
        SDL_GL_DeleteContext(gl_);
    }
    gl_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (sdl_started_) SDL_Quit();
    sdl_started_ = false;
}

glm::ivec2 App::window_size() const {
    if (!window_) return {config_.width, config_.height};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 App::drawable_size() const {
    if (!window_) return {config_.width, config_.height};
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void App::set_fullscreen(bool on) {
    fullscreen_ = on;
    if (window_ && config_.mode == AppMode::Windowed)
        SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void App::resize(int width, int height) {
    config_.width = width;
    config_.height = height;
    if (!window_) return;
    if (config_.mode == AppMode::Offscreen) {
        // The offscreen driver's surface keeps the size it was made with: a
        // new window of the new size takes over the same GL context.
        SDL_Window* next =
            SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
        if (next && SDL_GL_MakeCurrent(next, gl_) == 0) {
            SDL_DestroyWindow(window_);
            window_ = next;
        } else {
            log_warn(std::string("cannot resize the offscreen window: ") + SDL_GetError());
            if (next) SDL_DestroyWindow(next);
            SDL_GL_MakeCurrent(window_, gl_);
        }
    } else {
        SDL_SetWindowSize(window_, width, height);
    }
    Input::get().set_surface(glm::vec2(window_size()), glm::vec2(drawable_size()));
}

bool App::is_web() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return false;
#endif
}

bool App::is_mobile() {
#if defined(__ANDROID__) || (defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
    return true;
#else
    return false;
#endif
}

bool App::is_web_android() {
#ifdef __EMSCRIPTEN__
    return emscripten_run_script_int("/Android/i.test(navigator.userAgent) ? 1 : 0") != 0;
#else
    return false;
#endif
}

bool App::is_web_ios() {
#ifdef __EMSCRIPTEN__
    // iPadOS presents itself as a Mac; only its touch points give it away.
    int ios = emscripten_run_script_int(
        "/iPhone|iPad|iPod/.test(navigator.userAgent) || "
        "(/Macintosh/.test(navigator.userAgent) && navigator.maxTouchPoints > 1) ? 1 : 0");
    return ios != 0;
#else
    return false;
#endif
}

bool App::has_touchscreen() const {
    if (!sdl_started_) return false;
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    return false;
}

std::string App::adapter_name() const {
    if (!gl_) return "";
#ifdef __EMSCRIPTEN__
    // WebGL names itself "WebKit WebGL"; the graphics card behind it is told
    // by the debug extension, where the browser offers it.
    char* unmasked = reinterpret_cast<char*>(emscripten_run_script_string(
        "(function () {"
        "  var gl = Module.ctx, ext = gl && gl.getExtension('WEBGL_debug_renderer_info');"
        "  return ext ? String(gl.getParameter(ext.UNMASKED_RENDERER_WEBGL)) : '';"
        "})()"));
    if (unmasked && *unmasked) return unmasked;
#endif
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return r ? r : "";
}

bool App::save_screenshot(const std::filesystem::path& path) const {
    if (!gl_) {
        log_warn("no screenshot in headless mode: " + path.string());
        return false;
    }
    auto size = drawable_size();
    Image img(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, img.data());
    // GL rows start at the bottom, images at the top; the window is opaque.
    Image out(size.x, size.y);
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) {
            Rgba8 c = img.pixel(x, size.y - 1 - y);
            c.a = 255;
            out.set_pixel(x, y, c);
        }
    return out.save_png(path);
}

bool App::step(SceneTree& tree) {
    Input& input = Input::get();
    input.begin_frame();
    // Every frame, not only on a resize event: a browser's zoom or a move to
    // a screen of another pixel ratio changes the drawable on its own.
    if (window_) input.set_surface(glm::vec2(window_size()), glm::vec2(drawable_size()));
    SDL_Event ev;
    bool escape = false;
    while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) closed_ = true;
        if (ev.type == SDL_KEYDOWN && ev.key.keysym.scancode == SDL_SCANCODE_ESCAPE) escape = true;
        input.handle_sdl_event(ev);
    }
    follow_pointer_lock(escape);
    double delta = config_.fixed_delta > 0.0 ? config_.fixed_delta : HEADLESS_DELTA;
    uint64_t now = SDL_GetTicks64();
    if (config_.mode == AppMode::Windowed && config_.fixed_delta <= 0.0 && frames_ > 0)
        delta = std::clamp(static_cast<double>(now - last_ticks_) / 1000.0, 0.0, 0.1);
    last_ticks_ = now;

    tree.frame(delta);
    ++frames_;
    bool last = closed_ || tree.quit_requested() ||
                (config_.max_frames > 0 && frames_ >= config_.max_frames);
    if (gl_) {
        if (render_) render_();
        if (last && !config_.screenshot.empty()) save_screenshot(config_.screenshot);
        SDL_GL_SwapWindow(window_);
        if (config_.mode == AppMode::Offscreen) pacer_.frame_done();
    }
    return !last;
}

#ifdef __EMSCRIPTEN__
// The lock may come and go between two frames (a slow frame, a quick
// Escape), so the page notes its loss as it happens.
// clang-format off
EM_JS(void, hop_watch_pointer_lock, (), {
    var held = false;
    Module.hopPointerLockLost = 0;
    document.addEventListener(
        "pointerlockchange", function() {
            var now = document.pointerLockElement !== null;
            if (held && !now) Module.hopPointerLockLost = 1;
            held = now;
        });
});
// clang-format on

// clang-format off
EM_JS(int, hop_take_pointer_lock_lost, (), {
    var lost = Module.hopPointerLockLost;
    Module.hopPointerLockLost = 0;
    return lost;
});
// clang-format on
#endif

void App::follow_pointer_lock([[maybe_unused]] bool escape_seen) {
#ifdef __EMSCRIPTEN__
    // A browser spends the Escape key on ending pointer lock and never hands
    // it to the page, so the player's first Escape would do nothing. Losing
    // the lock while the game holds the pointer is that Escape (or the
    // window losing focus, which should pause just the same).
    if (!watching_pointer_lock_) {
        hop_watch_pointer_lock();
        watching_pointer_lock_ = true;
    }
    Input& input = Input::get();
    if (hop_take_pointer_lock_lost() && input.is_mouse_captured() && !escape_seen) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        input.handle_sdl_event(key);
        key.type = SDL_KEYUP;
        input.handle_sdl_event(key);
    }
#endif
}

int App::run(SceneTree& tree) {
#ifdef __EMSCRIPTEN__
    // The browser drives the loop through its frame callback.
    struct Ctx {
        App* app;
        SceneTree* tree;
    };
    static Ctx ctx;
    ctx = {this, &tree};
    emscripten_set_main_loop_arg(
        [](void* p) {
            auto* c = static_cast<Ctx*>(p);
            if (!c->app->step(*c->tree)) emscripten_cancel_main_loop();
        },
        &ctx, 0, 1);
    return tree.exit_code();
#else
    while (step(tree)) {
    }
    return tree.exit_code();
#endif
}

}  // namespace eng
