/*
 * Drives a tree of nodes frame by frame and keeps the work that waits between calls: timers,
 * tweens, deferred calls, queued frees and a pending scene. Callbacks run from lists that were
 * copied or moved out first, so they may add more work during the walk. A node pointer in such a
 * list travels with a lifetime token, which is tested before the pointer is used. Frees and the
 * scene change come last in frame(), once the process and physics callbacks have returned.
 */
#include "engine/core/scene_tree.h"

#include <algorithm>
#include <chrono>

namespace eng {

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    root_->set_process_mode(ProcessMode::Pausable);
    root_->propagate_enter(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    // Stored callbacks go first, while the nodes they may refer to still exist. The root is then
    // reset by hand, so its nodes die while the tree's other members are still alive.
    timers_.clear();
    tweens_.clear();
    deferred_.clear();
    if (root_) root_->propagate_exit();
    root_.reset();
}

Node* SceneTree::set_scene(std::unique_ptr<Node> scene) {
    if (scene_) {
        Node* old = scene_;
        scene_ = nullptr;
        root_->remove_child(old);  // freed here, before the new scene is built in
    }
    if (!scene) return nullptr;
    scene_ = root_->add_child(std::move(scene));
    return scene_;
}

void SceneTree::change_scene(std::function<std::unique_ptr<Node>()> factory) {
    pending_scene_ = std::move(factory);
}

void SceneTree::frame(double delta) {
    ++frames_;
    time_ += delta;
    if (order_dirty_) rebuild_order();
    // Snapshot: a callback may add or free nodes; those changes show next frame.
    auto list = process_list_;
    for (auto& e : list)
        if (!e.life.expired() && e.node->is_processing() && e.node->can_process())
            e.node->process(delta);

    accum_ += delta;
    int ticks = 0;
    const auto physics_from = std::chrono::steady_clock::now();
    while (accum_ >= PHYSICS_TICK) {
        accum_ -= PHYSICS_TICK;
        // Ticks past the limit are still subtracted, but neither run nor counted in ticks_. A 0.5
        // s frame holds about 30 ticks: 8 run, the rest are dropped, and less than one tick stays
        // in accum_.
        if (++ticks > MAX_TICKS_PER_FRAME) continue;
        ++ticks_;
        if (order_dirty_) rebuild_order();
        auto plist = physics_list_;
        for (auto& e : plist)
            if (!e.life.expired() && e.node->is_physics_processing() && e.node->can_process())
                e.node->physics_process(PHYSICS_TICK);
    }
    physics_ms_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - physics_from)
            .count();

    run_timers(delta);
    flush_deferred();
    flush_frees();
    if (pending_scene_) {
        auto factory = std::move(pending_scene_);
        // Cleared before the factory runs, so a change_scene() made inside it waits for the next
        // frame. The old scene is removed first, so factory() builds without it.
        pending_scene_ = nullptr;
        set_scene(nullptr);
        set_scene(factory());
    }
}

std::shared_ptr<Timer> SceneTree::create_timer(double seconds, std::function<void()> fn,
                                               const Lifetime* owner, TimerPause pause) {
    auto t = std::make_shared<Timer>();
    t->fn_ = std::move(fn);
    t->left_ = seconds;
    t->pause_ = pause;
    if (owner) {
        t->owner_ = owner->life_token();
        // An empty weak_ptr also reads as expired, so this flag tells a timer without an owner
        // from one whose owner has died.
        t->watched_ = true;
    }
    timers_.push_back(t);
    return t;
}

std::shared_ptr<Tween> SceneTree::create_tween(const Lifetime* owner) {
    auto t = std::make_shared<Tween>();
    if (owner) {
        t->owner_ = owner->life_token();
        t->watched_ = true;
    }
    tweens_.push_back(t);
    return t;
}

void SceneTree::call_deferred(std::function<void()> fn, const Lifetime* owner) {
    Deferred d{std::move(fn), {}, owner != nullptr};
    if (owner) d.owner = owner->life_token();
    deferred_.push_back(std::move(d));
}

void SceneTree::run_timers(double delta) {
    // A timer added by a callback is not in this copy and starts counting next frame. A tween
    // added by one already advances this frame, since tweens_ is copied afterwards.
    auto timers = timers_;
    for (auto& t : timers) {
        if (t->done_) continue;
        if (t->watched_ && t->owner_.expired()) {
            t->done_ = true;
            continue;
        }
        if (paused_ && t->pause_ == TimerPause::Held) continue;
        t->left_ -= delta;
        if (t->left_ <= 0.0) {
            t->done_ = true;
            t->left_ = 0.0;
            if (t->fn_) t->fn_();
        }
    }
    std::erase_if(timers_, [](const auto& t) { return t->done_; });

    auto tweens = tweens_;
    for (auto& tw : tweens) {
        if (paused_ && tw->pause_ == TimerPause::Held && tw->is_running()) continue;
        tw->advance(delta);
    }
    std::erase_if(tweens_, [](const auto& t) { return !t->is_running(); });
}

void SceneTree::flush_deferred() {
    // Calls queued by deferred calls run in the same flush; the bound keeps a
    // call that always re-queues itself from hanging the frame.
    for (int round = 0; round < 64 && !deferred_.empty(); ++round) {
        // Each round takes the queue as it stands, so newly queued calls land in the next round.
        // Whatever is left after 64 rounds waits for the next frame.
        auto batch = std::move(deferred_);
        deferred_.clear();
        for (auto& d : batch) {
            if (d.watched && d.owner.expired()) continue;
            if (d.fn) d.fn();
        }
    }
}

void SceneTree::queue_delete(Node* node) {
    free_list_.push_back({node, node->life_token()});
}

void SceneTree::flush_frees() {
    while (!free_list_.empty()) {
        auto list = std::move(free_list_);
        free_list_.clear();
        // A node queued twice is freed by its first entry; its token has then expired, so the
        // second is skipped.
        for (auto& e : list) {
            if (e.life.expired()) continue;  // already gone with an ancestor
            Node* n = e.node;
            if (n == scene_) scene_ = nullptr;
            if (n->parent_) n->parent_->remove_child(n);  // the returned owner frees it
        }
    }
}

void SceneTree::forget(Node* node) {
    if (node == scene_) scene_ = nullptr;
    order_dirty_ = true;
}

// Walks depth first with a stack. Children are pushed last to first, so they pop in sibling order:
// a root with children A and B, where A has a child C, gives root, A, C, B.
void SceneTree::rebuild_order() {
    process_list_.clear();
    physics_list_.clear();
    std::vector<Node*> stack{root_.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (n->processing_) process_list_.push_back({n, n->life_token()});
        if (n->physics_processing_) physics_list_.push_back({n, n->life_token()});
        for (size_t i = n->children_.size(); i-- > 0;)
            stack.push_back(n->children_[i].get());
    }
    order_dirty_ = false;
}

}  // namespace eng
