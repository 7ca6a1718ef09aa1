/*
 * Stores position, rotation and scale as the node's placement and derives the global transform
 * from them when it is asked for. Setters end in invalidate_global(), which marks the node and its
 * dependent 3D descendants stale; global_transform() later recomputes through the parents and
 * caches the result. Setters that take global values convert them to local ones first. Visibility
 * is not cached here: a change is announced down the subtree, and is_visible_in_tree() walks
 * upward.
 */
#include "engine/scene/node3d.h"

namespace eng {

Node3D::Node3D(std::string name) : Node(std::move(name)) {}

void Node3D::set_position(glm::vec3 p) {
    position_ = p;
    local_changed();
}

void Node3D::set_rotation(glm::quat q) {
    rotation_ = q;
    local_changed();
}

void Node3D::set_scale(glm::vec3 s) {
    scale_ = s;
    local_changed();
}

// Setting the three parts together walks the subtree and signals once rather than three times.
void Node3D::set_position_rotation_scale(glm::vec3 p, glm::quat q, glm::vec3 s) {
    position_ = p;
    rotation_ = q;
    scale_ = s;
    local_changed();
}

Transform3D Node3D::transform() const {
    return Transform3D::from_parts(position_, rotation_, scale_);
}

void Node3D::set_transform(const Transform3D& t) {
    position_ = t.origin;
    // The basis is split into rotation and scale, so a skew in it is not kept.
    decompose_basis(t.basis, rotation_, scale_);
    local_changed();
}

void Node3D::set_basis(const glm::mat3& b) {
    decompose_basis(b, rotation_, scale_);
    local_changed();
}

// Null for a top-level node and for one whose direct parent is not 3D; in both cases the local
// transform serves as the global one.
Node3D* Node3D::parent_3d() const {
    if (top_level_) return nullptr;
    return dynamic_cast<Node3D*>(parent());
}

const Transform3D& Node3D::global_transform() const {
    // A node moved between parents outside a running tree gets no
    // enter_tree, so the parent the cache was built under is checked too.
    if (global_dirty_ || global_parent_ != parent()) {
        Node3D* p = parent_3d();
        // Stale ancestors are brought up to date by the same call, up to the first one with a
        // valid cache.
        global_ = p ? p->global_transform() * transform() : transform();
        global_parent_ = parent();
        global_dirty_ = false;
    }
    return global_;
}

void Node3D::set_global_transform(const Transform3D& t) {
    Node3D* p = parent_3d();
    // Under an unrotated, unscaled parent at x = 10, a global x of 12 is stored as a local 2.
    set_transform(p ? p->global_transform().inverse() * t : t);
}

void Node3D::set_global_position(glm::vec3 p) {
    Transform3D g = global_transform();
    g.origin = p;
    set_global_transform(g);
}

void Node3D::look_at(glm::vec3 target, glm::vec3 up) {
    Transform3D g = global_transform();
    glm::vec3 s = scale_;
    Transform3D look = Transform3D::looking_at(g.origin, target, up);
    look.basis[0] *= s.x;
    look.basis[1] *= s.y;
    look.basis[2] *= s.z;
    set_global_transform(look);
}

glm::vec3 Node3D::to_local(glm::vec3 global_point) const {
    return global_transform().inverse().xform(global_point);
}

void Node3D::set_top_level(bool on) {
    if (top_level_ == on) return;
    // Keep the node where it is on screen: its global placement stays.
    Transform3D g = global_transform();
    top_level_ = on;
    set_global_transform(g);
}

void Node3D::set_visible(bool on) {
    if (visible_ == on) return;
    visible_ = on;
    propagate_visibility();
}

bool Node3D::is_visible_in_tree() const {
    for (const Node* n = this; n; n = n->parent()) {
        auto* n3 = dynamic_cast<const Node3D*>(n);
        // A parent that is not 3D ends the walk, so hidden nodes above it have no effect. Being
        // top-level does not end it: such a node still hides with its parents.
        if (!n3) break;
        if (!n3->visible_) return false;
    }
    return true;
}

void Node3D::enter_tree() {
    // Each descendant gets its own enter_tree, so no walk down here.
    global_dirty_ = true;
    on_global_transform_changed();
    transform_changed.emit();
}

void Node3D::local_changed() {
    invalidate_global();
}

void Node3D::invalidate_global() {
    global_dirty_ = true;
    on_global_transform_changed();
    transform_changed.emit();
    // Top-level children do not follow this node, and a child that is not 3D cuts the chain for
    // those below it, so neither branch needs visiting.
    for (const auto& c : children())
        if (auto* c3 = dynamic_cast<Node3D*>(c.get()); c3 && !c3->top_level_)
            c3->invalidate_global();
}

void Node3D::propagate_visibility() {
    on_visibility_changed();
    // Unlike transforms, visibility also reaches top-level children, matching the walk in
    // is_visible_in_tree().
    for (const auto& c : children())
        if (auto* c3 = dynamic_cast<Node3D*>(c.get())) c3->propagate_visibility();
}

}  // namespace eng
