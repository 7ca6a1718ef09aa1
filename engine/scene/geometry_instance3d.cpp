/*
 * Resolves what a drawable node looks like and how much space it takes. Material lookups fall
 * through from override to mesh, and the world box is cached until the placement, the mesh or the
 * custom box changes. Entering the tree joins the render world and leaving it withdraws the node
 * again.
 */
#include "engine/scene/geometry_instance3d.h"

namespace eng {

void GeometryInstance3D::set_surface_override(size_t surface, std::shared_ptr<Material> m) {
    // Surfaces skipped by the growth get null entries, which active_material() treats as not
    // overridden.
    if (surface_overrides_.size() <= surface) surface_overrides_.resize(surface + 1);
    surface_overrides_[surface] = std::move(m);
}

const std::shared_ptr<Material>& GeometryInstance3D::surface_override(size_t surface) const {
    // Results are returned by reference, so the null answer needs an object that outlives the
    // call.
    static const std::shared_ptr<Material> none;
    return surface < surface_overrides_.size() ? surface_overrides_[surface] : none;
}

const std::shared_ptr<Material>& GeometryInstance3D::active_material(size_t surface) const {
    if (material_override_) return material_override_;
    if (surface < surface_overrides_.size() && surface_overrides_[surface])
        return surface_overrides_[surface];
    static const std::shared_ptr<Material> none;
    return mesh_ ? mesh_->surface_material(surface) : none;
}

Aabb GeometryInstance3D::local_aabb() const {
    if (!custom_aabb_.empty()) return custom_aabb_;
    return mesh_ ? mesh_->aabb() : Aabb{};
}

void GeometryInstance3D::set_custom_aabb(const Aabb& box) {
    custom_aabb_ = box;
    aabb_dirty_ = true;
}

const Aabb& GeometryInstance3D::world_aabb() const {
    // A shared mesh can be rebuilt in place without telling its nodes; comparing versions catches
    // that.
    uint64_t version = mesh_ ? mesh_->version() : 0;
    if (aabb_dirty_ || version != aabb_mesh_version_) {
        world_aabb_ = local_aabb().transformed(global_transform());
        aabb_mesh_version_ = version;
        aabb_dirty_ = false;
    }
    return world_aabb_;
}

void GeometryInstance3D::set_mesh_internal(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    // A different mesh may carry the same version number, so the version check alone would miss
    // the swap.
    aabb_dirty_ = true;
}

void GeometryInstance3D::enter_tree() {
    Node3D::enter_tree();
    // Refreshed before joining, since the new ancestors may be hidden.
    visible_in_tree_ = is_visible_in_tree();
    join_world(this);
}

void GeometryInstance3D::exit_tree() {
    leave_world(this);
}

}  // namespace eng
