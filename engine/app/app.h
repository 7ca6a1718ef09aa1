#pragma once
// The window, the GL context and the main loop. Three modes: a real window;
// offscreen (SDL's offscreen driver on EGL, no X server, same GL path); and
// headless (no GL at all, frames back to back on a fixed step, for running
// whole shifts as fast as the CPU allows).
#include <SDL2/SDL.h>

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <string>

#include "engine/gfx/frame_pacer.h"

namespace eng {

class SceneTree;

enum class AppMode { Windowed, Offscreen, Headless };

struct AppConfig {
    std::string title = "app";
    int width = 1280;
    int height = 720;
    AppMode mode = AppMode::Windowed;
    bool vsync = true;
    // Quit after this many frames (0 runs until asked to quit).
    long long max_frames = 0;
    // Where the last frame is written as PNG when the loop ends ("" for none).
    std::filesystem::path screenshot;
    // Seconds every frame advances by in a window too (0: the time measured
    // between frames); offscreen and headless always step by HEADLESS_DELTA
    // unless this is set.
    double fixed_delta = 0.0;
};

class App {
  public:
    App() = default;
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Creates the window and the GL context (not in headless mode). False with
    // a log line when the platform cannot give them.
    bool init(const AppConfig& config);
    void shutdown();

    // Draws a frame; set by whoever owns the renderer.
    void set_render(std::function<void()> render) { render_ = std::move(render); }
    // Runs the loop until the tree asks to quit, the window closes or the
    // frame limit is reached. Returns the exit code.
    int run(SceneTree& tree);
    // One iteration of the loop: events, tree frame, render, swap. False when
    // the loop should end.
    bool step(SceneTree& tree);

    AppMode mode() const { return config_.mode; }
    bool has_gl() const { return gl_ != nullptr; }
    glm::ivec2 window_size() const;
    glm::ivec2 drawable_size() const;
    void set_fullscreen(bool on);
    // Resizes the window (the offscreen one too); the drawable follows.
    void resize(int width, int height);
    bool is_fullscreen() const { return fullscreen_; }

    // Feature queries.
    static bool is_web();
    static bool is_mobile();
    // A web build running in a browser on Android or iOS (from its user agent).
    static bool is_web_android();
    static bool is_web_ios();
    bool has_touchscreen() const;
    // The GL renderer string ("llvmpipe (LLVM 15.0.6, 256 bits)"), "" headless.
    std::string adapter_name() const;

    // Reads the current back buffer into a PNG file.
    bool save_screenshot(const std::filesystem::path& path) const;

    long long frames() const { return frames_; }
    SDL_Window* window() const { return window_; }

    // Seconds of the fixed step used in headless mode.
    static constexpr double HEADLESS_DELTA = 1.0 / 60.0;

  private:
    // Web: turns the browser ending pointer lock into the Escape it ate.
    void follow_pointer_lock(bool escape_seen);

    AppConfig config_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    FramePacer pacer_;  // offscreen only: its swap does not pace the frames
    std::function<void()> render_;
    uint64_t last_ticks_ = 0;
    long long frames_ = 0;
    bool fullscreen_ = false;
    bool sdl_started_ = false;
    bool closed_ = false;
    bool watching_pointer_lock_ = false;
};

}  // namespace eng
