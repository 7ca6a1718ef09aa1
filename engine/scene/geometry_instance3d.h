#pragma once
// A node that draws a mesh: the base of mesh instances and 3D labels. It
// carries what the renderer asks of every drawable: materials per surface,
// shadow casting, a drawing distance with a fade margin, and a transparency
// that fades it out (the courier camera's see-through props).
#include <memory>
#include <vector>

#include "engine/render/aabb.h"
#include "engine/render/mesh.h"
#include "engine/scene/node3d.h"
#include "engine/scene/world_member.h"

namespace eng {

class Material;
class Particles3D;

class GeometryInstance3D : public Node3D, public WorldMember<GeometryInstance3D> {
  public:
    explicit GeometryInstance3D(std::string name = {}) : Node3D(std::move(name)) {}

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }

    // Replaces every surface's material (a traffic lamp's own material).
    void set_material_override(std::shared_ptr<Material> m) { material_override_ = std::move(m); }
    const std::shared_ptr<Material>& material_override() const { return material_override_; }
    // Replaces one surface's material (a recoloured jacket).
    void set_surface_override(size_t surface, std::shared_ptr<Material> m);
    const std::shared_ptr<Material>& surface_override(size_t surface) const;
    // What a surface is drawn with: the whole override, else the surface's
    // override, else the mesh's own material (may be null: the default).
    const std::shared_ptr<Material>& active_material(size_t surface) const;

    void set_cast_shadow(bool on) { cast_shadow_ = on; }
    bool cast_shadow() const { return cast_shadow_; }

    // Drawn while the camera is nearer than `end` metres to the centre of
    // the world box; over the last `margin` metres it fades out. 0: no limit.
    void set_visibility_range(float end, float margin = 0.0f) {
        visibility_end_ = end;
        visibility_margin_ = margin;
    }
    float visibility_range_end() const { return visibility_end_; }
    float visibility_range_margin() const { return visibility_margin_; }
    // Drawn only from `begin` metres on: the far twin of a detailed mesh
    // whose drawing distance ends there. 0: from the camera on.
    void set_visibility_range_begin(float begin) { visibility_begin_ = begin; }
    float visibility_range_begin() const { return visibility_begin_; }

    // 0 opaque ... 1 invisible, on top of the materials' own alpha.
    void set_transparency(float t) { transparency_ = t; }
    float transparency() const { return transparency_; }

    // Bounds in the node's space (the custom box when set, else the
    // mesh's), and in world space. Culling and the drawing distance use them.
    Aabb local_aabb() const;
    // Bounds that replace the mesh's: geometry that moves away from the
    // mesh (particles) or is bent by a vertex program. An empty box unsets.
    void set_custom_aabb(const Aabb& box);
    const Aabb& custom_aabb() const { return custom_aabb_; }
    const Aabb& world_aabb() const;
    bool is_drawn() const { return visible_in_tree_ && mesh_ && mesh_->surface_count() > 0; }
    // Non-null for a particle emitter, whose instances the renderer makes
    // from its particles rather than from the node's own placement.
    virtual const Particles3D* as_particles() const { return nullptr; }

    void enter_tree() override;
    void exit_tree() override;

  protected:
    void set_mesh_internal(std::shared_ptr<Mesh> m);
    void on_global_transform_changed() override { aabb_dirty_ = true; }
    void on_visibility_changed() override { visible_in_tree_ = is_visible_in_tree(); }

  private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_override_;
    std::vector<std::shared_ptr<Material>> surface_overrides_;
    Aabb custom_aabb_;
    bool cast_shadow_ = true;
    float visibility_begin_ = 0.0f;
    float visibility_end_ = 0.0f;
    float visibility_margin_ = 0.0f;
    float transparency_ = 0.0f;
    bool visible_in_tree_ = true;
    mutable Aabb world_aabb_;
    mutable bool aabb_dirty_ = true;
    mutable uint64_t aabb_mesh_version_ = 0;
};

}  // namespace eng
