#pragma once
// A node placed in 3D space. The local transform is kept as position,
// rotation and scale; the global transform is computed on demand and cached
// until this node or a 3D ancestor moves. A top-level node ignores its
// parent's transform (a camera pivot that must not turn with the courier).
//
// The chain of 3D parents stops at a plain Node: a Node3D whose parent is
// not a Node3D is placed in world space by its own local transform.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/scene/transform3d.h"

namespace eng {

class Node3D : public Node {
  public:
    explicit Node3D(std::string name = {});

    // Local placement, relative to the 3D parent.
    glm::vec3 position() const { return position_; }
    void set_position(glm::vec3 p);
    glm::quat rotation() const { return rotation_; }
    void set_rotation(glm::quat q);
    // Radians, yaw (y) then pitch (x) then roll (z).
    glm::vec3 rotation_euler() const { return euler_yxz_from_quat(rotation_); }
    void set_rotation_euler(glm::vec3 e) { set_rotation(quat_from_euler_yxz(e)); }
    // Yaw h turns the local +z axis into (sin h, 0, cos h).
    void set_yaw(float h) { set_rotation_euler({0.0f, h, 0.0f}); }
    glm::vec3 scale() const { return scale_; }
    void set_scale(glm::vec3 s);
    void set_position_rotation_scale(glm::vec3 p, glm::quat q, glm::vec3 s);

    Transform3D transform() const;
    // Takes rotation and scale apart; shear in `t` is lost.
    void set_transform(const Transform3D& t);
    glm::mat3 basis() const { return transform().basis; }
    void set_basis(const glm::mat3& b);

    const Transform3D& global_transform() const;
    void set_global_transform(const Transform3D& t);
    glm::vec3 global_position() const { return global_transform().origin; }
    void set_global_position(glm::vec3 p);
    // Turns the node so that its -z axis points at `target` (world space).
    void look_at(glm::vec3 target, glm::vec3 up = {0, 1, 0});

    glm::vec3 to_global(glm::vec3 local_point) const {
        return global_transform().xform(local_point);
    }
    glm::vec3 to_local(glm::vec3 global_point) const;

    void set_top_level(bool on);
    bool is_top_level() const { return top_level_; }

    // Hidden nodes hide their 3D descendants from drawing.
    void set_visible(bool on);
    bool is_visible() const { return visible_; }
    bool is_visible_in_tree() const;

    // Emitted whenever the global transform changes: this node moved, or a
    // 3D ancestor did (not for top-level nodes when only the ancestor moved).
    Signal<> transform_changed;

    // The nearest Node3D parent that this node inherits from (nullptr for a
    // top-level node or one under a plain Node).
    Node3D* parent_3d() const;

    // Subclasses that override this must call Node3D::enter_tree().
    void enter_tree() override;

  protected:
    // Hooks for subclasses that keep derived data (bounds, light lists).
    virtual void on_global_transform_changed() {}
    virtual void on_visibility_changed() {}

  private:
    void local_changed();
    void invalidate_global();
    void propagate_visibility();

    glm::vec3 position_{0.0f};
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale_{1.0f};
    bool top_level_ = false;
    bool visible_ = true;

    mutable Transform3D global_;
    mutable const Node* global_parent_ = nullptr;  // parent the cache was built under
    mutable bool global_dirty_ = true;
};

}  // namespace eng
