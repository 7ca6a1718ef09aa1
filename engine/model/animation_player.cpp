/*
 * Poses bound nodes from two clip states, the current one and the one fading out. Each advance
 * moves both times on, samples them into scratch poses held per node, and writes the mix to the
 * nodes. Rest poses captured by bind() fill in whatever a clip has no track for, and bind() must
 * run first because tracks address nodes by index in its list. Life tokens let destroyed nodes be
 * skipped.
 */
#include "engine/model/animation_player.h"

#include <cmath>

#include "engine/scene/node3d.h"

namespace eng {

// A null node still takes a slot, since dropping it would shift the index of the targets after it.
// The pose held at this moment becomes the rest pose, so bind before anything animates the nodes.
void AnimationPlayer::bind(const std::vector<Node3D*>& targets) {
    targets_.clear();
    targets_.reserve(targets.size());
    for (Node3D* n : targets) {
        Target t;
        t.node = n;
        if (n) {
            t.alive = n->life_token();
            t.rest_pos = n->position();
            t.rest_rot = n->rotation();
            t.rest_scale = n->scale();
        }
        targets_.push_back(t);
    }
}

void AnimationPlayer::add_clip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    for (Entry& e : clips_)
        if (e.clip->name == clip->name) {
            e.clip = std::move(clip);
            return;
        }
    clips_.push_back({std::move(clip), false});
}

const AnimationPlayer::Entry* AnimationPlayer::find(std::string_view name) const {
    for (const Entry& e : clips_)
        if (e.clip->name == name) return &e;
    return nullptr;
}

std::vector<std::string> AnimationPlayer::animation_names() const {
    std::vector<std::string> out;
    for (const Entry& e : clips_)
        out.push_back(e.clip->name);
    return out;
}

void AnimationPlayer::set_loop(std::string_view name, bool loop) {
    for (Entry& e : clips_)
        if (e.clip->name == name) e.loop = loop;
    // start() copied the flag into the running state, so the clip now playing needs its copy
    // changed as well.
    if (now_.clip && now_.clip->name == name) now_.loop = loop;
}

bool AnimationPlayer::is_looping(std::string_view name) const {
    const Entry* e = find(name);
    return e && e->loop;
}

float AnimationPlayer::length(std::string_view name) const {
    const Entry* e = find(name);
    return e ? e->clip->length : 0.0f;
}

void AnimationPlayer::start(State& s, const Entry& e) {
    s.clip = e.clip.get();
    s.loop = e.loop;
    s.time = 0.0f;
    s.cursors.assign(e.clip->tracks.size(), 0);
}

bool AnimationPlayer::play(std::string_view name, float blend) {
    const Entry* e = find(name);
    if (!e) return false;
    if (now_.clip && blend > 0.0f) {
        // The copy takes time and cursors along, so the old clip runs on while it fades out.
        before_ = now_;
        blend_total_ = blend_left_ = blend;
    } else {
        blend_left_ = 0.0f;
    }
    start(now_, *e);
    playing_ = true;
    advance(0.0f);
    return true;
}

void AnimationPlayer::stop() {
    playing_ = false;
    blend_left_ = 0.0f;
}

void AnimationPlayer::seek(float time) {
    if (!now_.clip) return;
    float len = now_.clip->length;
    // With length 2, seeking to 5 lands on 1 in a looping clip and on 2 in a one-shot clip.
    now_.time = now_.loop && len > 0.0f ? std::fmod(std::max(time, 0.0f), len)
                                        : std::clamp(time, 0.0f, len);
    blend_left_ = 0.0f;
    sample(now_, false);
    apply();
}

namespace {
// Moves a clip's time on; true when a one-shot clip reached its end now.
bool step_time(float& time, float dt, float len, bool loop) {
    time += dt;
    if (loop) {
        if (len > 0.0f) time = std::fmod(time, len);
        // fmod keeps the sign, so backward play can leave a negative remainder: with length 2, 0.1
        // - 0.3 gives -0.2 and wraps to 1.8.
        if (time < 0.0f) time += len;
        return false;
    }
    if (time >= len) {
        time = len;
        return true;
    }
    time = std::max(time, 0.0f);
    return false;
}
}  // namespace

void AnimationPlayer::advance(float delta) {
    // A one-shot clip that ends during a fade clears playing_ but leaves blend time, so later
    // calls still run until the fade is over.
    if (!now_.clip || (!playing_ && blend_left_ <= 0.0f)) return;
    float dt = delta * speed_scale;
    bool ended = false;
    if (playing_) ended = step_time(now_.time, dt, now_.clip->length, now_.loop);
    bool blending = blend_left_ > 0.0f && before_.clip;
    if (blending) {
        step_time(before_.time, dt, before_.clip->length, before_.loop);
        // Unscaled time, so a fade takes its full seconds at any speed_scale.
        blend_left_ -= std::abs(delta);
    }
    // Cleared once for both samples: the first to reach a node loads the rest pose into both
    // scratch poses, and the second must not undo what the first wrote.
    for (Target& t : targets_)
        t.touched = false;
    if (blending) sample(before_, true);
    sample(now_, false);
    apply();
    if (ended && playing_) {
        // Cleared before the signal, so a handler that calls play() keeps its new clip running.
        playing_ = false;
        finished.emit(now_.clip->name);
    }
}

void AnimationPlayer::sample(State& s, bool into_prev) {
    for (size_t k = 0; k < s.clip->tracks.size(); ++k) {
        const AnimationTrack& tr = s.clip->tracks[k];
        if (tr.target < 0 || static_cast<size_t>(tr.target) >= targets_.size()) continue;
        Target& t = targets_[static_cast<size_t>(tr.target)];
        if (!t.node || t.alive.expired()) continue;
        if (!t.touched) {
            // A node a clip moves starts from its rest pose, so nothing of
            // an earlier clip is left on it.
            t.touched = true;
            t.pos = t.prev_pos = t.rest_pos;
            t.rot = t.prev_rot = t.rest_rot;
            t.scale = t.prev_scale = t.rest_scale;
        }
        glm::vec4 v = tr.sample(s.time, s.cursors[k]);
        switch (tr.path) {
            case TrackPath::Translation:
                (into_prev ? t.prev_pos : t.pos) = glm::vec3(v);
                break;
            case TrackPath::Rotation:
                (into_prev ? t.prev_rot : t.rot) = glm::normalize(glm::quat(v.w, v.x, v.y, v.z));
                break;
            case TrackPath::Scale:
                (into_prev ? t.prev_scale : t.scale) = glm::vec3(v);
                break;
        }
    }
}

void AnimationPlayer::apply() {
    bool blending = blend_left_ > 0.0f && blend_total_ > 0.0f;
    // With a 0.4 second fade and 0.1 left, the new pose weighs 0.75.
    float w = blending ? 1.0f - blend_left_ / blend_total_ : 1.0f;
    for (Target& t : targets_) {
        if (!t.touched || t.alive.expired()) continue;
        if (blending) {
            t.node->set_position_rotation_scale(glm::mix(t.prev_pos, t.pos, w),
                                                glm::slerp(t.prev_rot, t.rot, w),
                                                glm::mix(t.prev_scale, t.scale, w));
        } else {
            t.node->set_position_rotation_scale(t.pos, t.rot, t.scale);
        }
    }
}

}  // namespace eng
