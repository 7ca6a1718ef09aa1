/*
 * Moves a character by sweeping a slightly enlarged copy of its shape and redirecting the leftover
 * motion at each hit. move_and_slide picks the shape, pushes it out of overlaps, slides, then
 * tries to snap down to a floor. The Move struct carries the working placement through these
 * steps, and the body's own position changes only at the end. Contact flags, normals and the
 * collision list describe the latest move, while velocity_ is trimmed by what was hit.
 */
#include "engine/physics/character_body.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/bt_convert.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/push_out.h"
#include "engine/physics/sweep_query.h"

namespace eng {
namespace {

// Extra give on the floor angle, so a floor tilted exactly by the limit
// counts as floor despite rounding.
constexpr float ANGLE_SLACK = 0.01f;
constexpr int PUSH_OUT_ROUNDS = 4;
constexpr int SNAP_SLIDES = 3;
constexpr size_t MAX_PROBES = 8;

// Drops the part of v along the unit normal n: (3, -2, 0) on n = (0, 1, 0) becomes (3, 0, 0).
glm::vec3 slide_along(const glm::vec3& v, const glm::vec3& n) {
    return v - n * glm::dot(v, n);
}
// Drops only motion against n. With n = (0, 1, 0), (3, -2, 0) becomes (3, 0, 0), but (3, 5, 0) is
// kept, so a body already leaving a surface is not slowed.
glm::vec3 without_into(const glm::vec3& v, const glm::vec3& n) {
    return v - n * std::min(0.0f, glm::dot(v, n));
}

}  // namespace

// The body's shape grown by the safe margin: sweeping it stops the real
// shape a margin short of what it meets. Made once per shape and scale.
struct CharacterBody::Probe {
    // Holding the shape keeps it alive, so comparing pointers cannot match a new shape at a reused
    // address.
    ShapePtr shape;
    glm::vec3 scale;
    float margin;
    std::unique_ptr<btCollisionShape> bt;
};

// State of one move_and_slide: the moving shape's placement and what the
// sweeps ignore.
struct CharacterBody::Move {
    PhysicsWorld& world;
    const btConvexShape& probe;
    btTransform xf;
    QueryFilter filter;
    glm::vec3 up;
    bool was_on_floor;
    bool facing_up;

    std::optional<SweepHit> cast(const glm::vec3& motion) const {
        return sweep_convex(world.bt(), probe, xf, to_bt(motion), filter);
    }
    void advance(const glm::vec3& d) { xf.setOrigin(xf.getOrigin() + to_bt(d)); }
};

CharacterBody::CharacterBody(LayerBits layer, LayerBits mask)
    : PhysicsBody(BodyKind::Kinematic, layer, mask) {}

CharacterBody::~CharacterBody() = default;

// Returns null when there is nothing to sweep, and the caller then moves freely. warned_shapes_ is
// never reset here, so a body logs about its shapes once rather than on every move.
BodyShape* CharacterBody::active_shape() {
    BodyShape* first = nullptr;
    int enabled = 0;
    for (const auto& s : shapes())
        if (s->is_enabled() && s->shape() && s->shape()->is_valid()) {
            ++enabled;
            if (!first) first = s.get();
        }
    if (!warned_shapes_ && enabled != 1) {
        warned_shapes_ = true;
        log_warn("character body: " + std::to_string(enabled) +
                 " enabled shapes, expected exactly one; " +
                 (first ? "moving with the first" : "moving without collision"));
    }
    if (first && !first->shape()->is_convex()) {
        if (!warned_shapes_) log_warn("character body: a triangle mesh cannot be swept");
        warned_shapes_ = true;
        return nullptr;
    }
    return first;
}

const btConvexShape* CharacterBody::probe_for(const BodyShape& shape) {
    const float margin = settings_.safe_margin;
    for (const auto& p : probes_)
        if (p.shape == shape.shape() && p.scale == shape.world_scale() && p.margin == margin)
            return static_cast<const btConvexShape*>(p.bt.get());
    // Drops the probe made first, not the one least recently used. The returned pointer is to a
    // heap object, so it survives the vector moving its entries, but not the eviction of its own
    // entry.
    if (probes_.size() >= MAX_PROBES) probes_.erase(probes_.begin());
    probes_.push_back({shape.shape(), shape.world_scale(), margin,
                       shape.shape()->make_instance(shape.world_scale(), margin)});
    return static_cast<const btConvexShape*>(probes_.back().bt.get());
}

bool CharacterBody::is_floor(const glm::vec3& n) const {
    // Rounding can push the dot product just past 1, where acos gives NaN and the comparison would
    // fail. With a 45 degree limit, normal (0.6, 0.8, 0) is about 37 degrees off up and counts as
    // floor; (0.8, 0.6, 0) is about 53 and does not.
    float cosine = std::clamp(glm::dot(n, settings_.up), -1.0f, 1.0f);
    return std::acos(cosine) <= settings_.floor_max_angle + ANGLE_SLACK;
}

bool CharacterBody::is_ceiling(const glm::vec3& n) const {
    float cosine = std::clamp(-glm::dot(n, settings_.up), -1.0f, 1.0f);
    return std::acos(cosine) <= settings_.floor_max_angle + ANGLE_SLACK;
}

bool CharacterBody::move_and_slide(float delta) {
    collisions_.clear();
    // Read before the flags are cleared; both snapping and wall blocking depend on the previous
    // move's result.
    const bool was_on_floor = on_floor_;
    on_floor_ = on_wall_ = on_ceiling_ = false;
    // The floor tests and projections need a unit vector, so up must not be zero.
    settings_.up = glm::normalize(settings_.up);
    BodyShape* shape = active_shape();
    if (!world() || !shape) {
        set_position(position() + velocity_ * delta);
        return false;
    }
    btCollisionObject& object = shape->bt_object();
    // Taken before push_out, so the shift applied at the end covers the push as well as the slide.
    const btVector3 start = object.getWorldTransform().getOrigin();
    Move m{*world(),
           *probe_for(*shape),
           {},
           {mask(), {this}},
           settings_.up,
           was_on_floor,
           glm::dot(velocity_, settings_.up) > 0.0f};
    push_out(world()->bt(), object, m.filter, settings_.safe_margin, PUSH_OUT_ROUNDS);
    m.xf = object.getWorldTransform();

    slide(m, velocity_ * delta);
    snap_to_floor(m);
    // Drops the vertical speed once standing, so gravity does not build up from move to move. A
    // body that began the move going up keeps it.
    if (on_floor_ && !m.facing_up) velocity_ = slide_along(velocity_, m.up);
    // Applied as a difference because the shape may sit away from the body's origin.
    set_position(position() + to_glm(m.xf.getOrigin() - start));
    return !collisions_.empty();
}

void CharacterBody::slide(Move& m, glm::vec3 motion) {
    const glm::vec3 up = m.up;
    // Stops when the remaining motion is shorter than about 1e-6. Motion left after the last
    // allowed slide is discarded.
    for (int i = 0; i < settings_.max_slides && glm::dot(motion, motion) > 1e-12f; ++i) {
        std::optional<SweepHit> hit = m.cast(motion);
        if (!hit) {
            m.advance(motion);
            return;
        }
        glm::vec3 travel = motion * hit->fraction;
        m.advance(travel);
        glm::vec3 rest = motion - travel;
        const glm::vec3 n = hit->normal;
        collisions_.push_back(SlideCollision{*hit, hit->point, n});

        if (is_floor(n)) {
            on_floor_ = true;
            floor_normal_ = n;
            // Near zero only when velocity points straight down: (0, -2, 0) gives 0 and stops the
            // body, while (1, -2, 0) gives a length of about 1.03 and goes on sliding.
            glm::vec3 along_up = velocity_ + up * glm::length(velocity_);
            if (settings_.floor_stop_on_slope &&
                glm::length(along_up) < 0.01f * glm::length(velocity_)) {
                velocity_ = glm::vec3(0.0f);
                return;
            }
            // Sliding back against the way the body wants to go only jitters.
            glm::vec3 s = slide_along(rest, n);
            motion = glm::dot(s, velocity_) > 0.0f ? s : glm::vec3(0.0f);
        } else if (is_ceiling(n)) {
            on_ceiling_ = true;
            motion = slide_along(rest, n);
            // Without this, a jump would keep pressing on the ceiling until gravity had used up
            // its upward speed.
            velocity_ = without_into(velocity_, n);
        } else {
            on_wall_ = true;
            wall_normal_ = n;
            // The horizontal part of the normal. Its length is checked before normalizing, since
            // it may be almost zero.
            glm::vec3 flat = n - up * glm::dot(n, up);
            if (settings_.floor_block_on_wall && glm::length(flat) > 1e-3f &&
                glm::dot(rest, flat) < 0.0f) {
                // Against a steep slope the wall is taken as upright, so
                // walking into it cannot lift the body onto it.
                flat = glm::normalize(flat);
                // From the floor only the horizontal motion is kept: rest (1, -0.1, 0) against
                // flat (-1, 0, 0) becomes (1, 0, 0), then zero.
                if (m.was_on_floor && !m.facing_up) rest = slide_along(rest, up);
                motion = slide_along(rest, flat);
                velocity_ = without_into(velocity_, flat);
            } else {
                glm::vec3 s = slide_along(rest, n);
                motion = glm::dot(s, velocity_) > 0.0f ? s : glm::vec3(0.0f);
                velocity_ = without_into(velocity_, n);
            }
        }
    }
}

void CharacterBody::snap_to_floor(Move& m) {
    // An upward start must not snap, or a jump would be pulled straight back down. A snap adds
    // nothing to collisions_, so it does not change what move_and_slide returns.
    if (!m.was_on_floor || on_floor_ || m.facing_up || settings_.floor_snap_length <= 0.0f) return;
    const btTransform saved = m.xf;
    glm::vec3 motion = -m.up * settings_.floor_snap_length;
    // Past the edge of a step the sweep first meets the edge itself; sliding
    // off it a few times finds the ground below.
    for (int i = 0; i < SNAP_SLIDES; ++i) {
        std::optional<SweepHit> hit = m.cast(motion);
        if (!hit) break;
        m.advance(motion * hit->fraction);
        if (is_floor(hit->normal)) {
            on_floor_ = true;
            floor_normal_ = hit->normal;
            return;
        }
        // Only the unused length is carried on: a snap of 0.1 that hits at fraction 0.5 has 0.05
        // left to redirect.
        motion = slide_along(motion * (1.0f - hit->fraction), hit->normal);
        if (glm::dot(motion, -m.up) < 1e-4f) break;
    }
    // No floor within reach: undo the probing, so a body walking off a ledge falls from where the
    // slide left it.
    m.xf = saved;
}

}  // namespace eng
