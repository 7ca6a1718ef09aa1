#pragma once
// The frame loop's heart: owns the root node, runs per-frame and fixed-tick
// callbacks, pause, timers, tweens, deferred calls and deferred frees, and
// swaps the running scene.
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/tween.h"

namespace eng {

class SceneTree {
  public:
    static constexpr double PHYSICS_TICK = 1.0 / 60.0;
    // More ticks than this in one frame are dropped, so a long stall does not
    // make the next frames spiral into catching up.
    static constexpr int MAX_TICKS_PER_FRAME = 8;

    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // The permanent root. Whole-run objects may hang here beside the scene.
    Node* root() const { return root_.get(); }
    Node* current_scene() const { return scene_; }
    // Replaces the running scene now (the old one is freed first).
    Node* set_scene(std::unique_ptr<Node> scene);
    // Replaces the running scene at the end of this frame with what the
    // factory builds; this is how the game reloads its main scene.
    void change_scene(std::function<std::unique_ptr<Node>()> factory);

    // One frame, in this order:
    //   1. input events and UI (fed by the app before this call)
    //   2. process(delta) of every processing node, in tree order
    //   3. whole physics ticks of PHYSICS_TICK from the accumulator
    //   4. timers and tweens
    //   5. deferred calls, then deferred frees, then a pending scene change
    // Rendering follows, outside the tree.
    void frame(double delta);

    void set_paused(bool paused) { paused_ = paused; }
    bool is_paused() const { return paused_; }

    // Share of a tick accumulated past the last one, for drawing moving
    // objects between two physics states.
    double physics_fraction() const { return accum_ / PHYSICS_TICK; }
    uint64_t frame_count() const { return frames_; }
    uint64_t tick_count() const { return ticks_; }
    double time() const { return time_; }
    // Wall-clock milliseconds the last frame's physics ticks took (for the
    // soak's log; nothing in the game may depend on it).
    double physics_ms() const { return physics_ms_; }

    std::shared_ptr<Timer> create_timer(double seconds, std::function<void()> fn,
                                        const Lifetime* owner = nullptr,
                                        TimerPause pause = TimerPause::Held);
    std::shared_ptr<Tween> create_tween(const Lifetime* owner = nullptr);
    // Runs fn at the end of the frame, unless the owner has died by then.
    void call_deferred(std::function<void()> fn, const Lifetime* owner = nullptr);

    // Quitting is a request the app reads after the frame.
    void quit(int code = 0) {
        quit_requested_ = true;
        exit_code_ = code;
    }
    bool quit_requested() const { return quit_requested_; }
    int exit_code() const { return exit_code_; }

  private:
    friend class Node;
    void mark_order_dirty() { order_dirty_ = true; }
    void queue_delete(Node* node);
    void forget(Node* node);
    void rebuild_order();
    void run_timers(double delta);
    void flush_deferred();
    void flush_frees();

    struct Deferred {
        std::function<void()> fn;
        std::weak_ptr<void> owner;
        bool watched;
    };
    struct Entry {
        Node* node;
        std::weak_ptr<void> life;
    };

    std::unique_ptr<Node> root_;
    Node* scene_ = nullptr;
    std::function<std::unique_ptr<Node>()> pending_scene_;
    std::vector<Entry> process_list_;
    std::vector<Entry> physics_list_;
    std::vector<Entry> free_list_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<Deferred> deferred_;
    bool order_dirty_ = true;
    bool paused_ = false;
    double physics_ms_ = 0.0;
    double accum_ = 0.0;
    double time_ = 0.0;
    uint64_t frames_ = 0;
    uint64_t ticks_ = 0;
    bool quit_requested_ = false;
    int exit_code_ = 0;
};

}  // namespace eng
