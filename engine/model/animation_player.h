#pragma once
// Plays a model's clips on its nodes: one clip at a time, cross-faded from
// the previous one over a blend time, looping or not per clip name, at a
// speed scale. Tracks are bound to nodes once and keep their key cursors,
// so a frame costs no name lookups and no key searches.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/model/animation_clip.h"

namespace eng {

class Node3D;

class AnimationPlayer : public Node {
  public:
    explicit AnimationPlayer(std::string name = "AnimationPlayer") : Node(std::move(name)) {}

    // The nodes the clips' track targets index (done by instantiate()).
    void bind(const std::vector<Node3D*>& targets);
    void add_clip(std::shared_ptr<const AnimationClip> clip);

    bool has_animation(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> animation_names() const;
    void set_loop(std::string_view name, bool loop);
    bool is_looping(std::string_view name) const;
    float length(std::string_view name) const;

    // Starts `name` from the beginning, fading from the current pose over
    // `blend` seconds. A clip the model lacks is not played (false).
    bool play(std::string_view name, float blend = 0.0f);
    void stop();
    // Jumps within the current clip and shows that pose now.
    void seek(float time);
    // Moves time on by `delta` × speed_scale and poses the nodes.
    void advance(float delta);

    // The clip playing now; empty once a one-shot clip has finished or
    // after stop().
    const std::string& current() const { return playing_ ? now_.clip->name : none_; }
    // The last clip started, playing or not.
    const std::string& assigned() const { return now_.clip ? now_.clip->name : none_; }
    bool is_playing() const { return playing_; }
    float position() const { return now_.time; }

    float speed_scale = 1.0f;
    // Emitted with the clip's name when a one-shot clip reaches its end.
    Signal<std::string> finished;

    void ready() override { set_process(true); }
    void process(double delta) override { advance(static_cast<float>(delta)); }

  private:
    struct Entry {
        std::shared_ptr<const AnimationClip> clip;
        bool loop = false;
    };
    struct State {
        const AnimationClip* clip = nullptr;
        bool loop = false;
        float time = 0.0f;
        std::vector<size_t> cursors;  // one per track
    };
    struct Target {
        Node3D* node = nullptr;
        std::weak_ptr<void> alive;
        glm::vec3 rest_pos{0.0f};
        glm::quat rest_rot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 rest_scale{1.0f};
        // Scratch pose of this frame.
        glm::vec3 pos{0.0f}, prev_pos{0.0f};
        glm::quat rot{1.0f, 0.0f, 0.0f, 0.0f}, prev_rot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f}, prev_scale{1.0f};
        bool touched = false;
    };
    const Entry* find(std::string_view name) const;
    void start(State& s, const Entry& e);
    void sample(State& s, bool into_prev);
    void apply();

    std::vector<Entry> clips_;
    std::vector<Target> targets_;
    State now_, before_;
    float blend_total_ = 0.0f, blend_left_ = 0.0f;
    bool playing_ = false;
    static inline const std::string none_;
};

}  // namespace eng
