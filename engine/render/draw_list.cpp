/*
 * Turns the world's geometries into sorted lists of draw items for one view. Each geometry is
 * tested against its distance range first, may then add shadow casters, and must pass the frustum
 * and occlusion tests before it adds colour or particle items. Sorting comes last and puts items
 * that can share a draw next to each other, which same_batch() then checks pair by pair. Items
 * hold raw pointers to geometries and materials, and particle items index into particle_instances,
 * so the lists are valid only while those stay alive and unchanged.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/material.h"
#include "engine/render/occlusion_buffer.h"
#include "engine/render/particle_instances.h"
#include "engine/render/shader_sources.h"
#include "engine/scene/geometry_instance3d.h"
#include "engine/scene/particles3d.h"
#include "engine/scene/render_world.h"

namespace eng {

// The vectors keep their capacity, so refilling the same lists each frame soon stops allocating.
// The particle instances must go together with the items that index them.
void DrawLists::clear() {
    opaque.clear();
    overlay.clear();
    blended.clear();
    for (auto& c : casters)
        c.clear();
    particle_instances.clear();
}

namespace {

// Compared with the longer horizontal side in is_ground() but with the box diagonal in
// gather_draws(). A 30 x 5 x 30 box has a diagonal of about 42.7, so it is drawn late yet still
// casts a shadow.
constexpr float GROUND_EXTENT = 40.0f;

// The basis is indexed column first, so each row collects one component from the three columns and
// ends with the matching part of the origin.
InstanceData instance_of(const GeometryInstance3D& g, float alpha, float fade) {
    const Transform3D& t = g.global_transform();
    InstanceData d;
    d.row0 = {t.basis[0][0], t.basis[1][0], t.basis[2][0], t.origin.x};
    d.row1 = {t.basis[0][1], t.basis[1][1], t.basis[2][1], t.origin.y};
    d.row2 = {t.basis[0][2], t.basis[1][2], t.basis[2][2], t.origin.z};
    d.params = {alpha, fade, 0.0f, 0.0f};
    return d;
}

DrawItem item_for(const GeometryInstance3D& g, unsigned surface, const Material* m, float depth,
                  const InstanceData& inst, unsigned flags) {
    DrawItem it;
    it.geometry = &g;
    it.surface = surface;
    it.material = m;
    it.program = m->custom_shader();
    it.priority = m->render_priority;
    it.flags = flags;
    it.depth = depth;
    it.instance = inst;
    return it;
}

// Fade of a drawing distance: 0 while nearer than end - margin, 1 at end.
float range_fade(const GeometryInstance3D& g, float dist) {
    // With end 100 and margin 20, distance 80 gives 0, 90 gives 0.5 and 100 gives 1. An end of
    // zero or less means no limit; a margin of zero or less gives a hard cut and avoids the
    // division.
    float end = g.visibility_range_end();
    if (end <= 0.0f) return 0.0f;
    if (dist >= end) return 1.0f;
    float margin = g.visibility_range_margin();
    if (margin <= 0.0f) return 0.0f;
    return std::clamp((dist - (end - margin)) / margin, 0.0f, 1.0f);
}

void add_colour_items(const GeometryInstance3D& g, float depth, float fade, DrawLists& out) {
    float alpha = 1.0f - std::clamp(g.transparency(), 0.0f, 1.0f);
    const Mesh& mesh = *g.mesh();
    for (unsigned s = 0; s < mesh.surface_count(); ++s) {
        const Material* m = g.active_material(s).get();
        if (!m) m = default_material().get();
        // An instance transparency of 0.25 leaves alpha 0.75, which moves even an opaque material
        // to the blended list. A distance fade alone does not; it just sets SURF_FADE.
        bool blended = m->is_blended() || alpha < 1.0f;
        unsigned flags = fade > 0.0f ? SURF_FADE : 0u;
        InstanceData inst = instance_of(g, alpha, fade);
        if (blended)
            out.blended.push_back(item_for(g, s, m, depth, inst, flags | SURF_BLEND));
        else
            out.opaque.push_back(item_for(g, s, m, depth, inst, flags));
        // Second passes: over an opaque surface they are batched after all
        // opaque surfaces; over a blended one they follow it in depth order.
        for (const Material* p = m->next_pass.get(); p; p = p->next_pass.get()) {
            auto& list = blended ? out.blended : out.overlay;
            unsigned pf = flags | (p->is_blended() ? SURF_BLEND : 0u);
            list.push_back(item_for(g, s, p, depth, inst, pf));
        }
    }
}

// One item for all of an emitter's particles; none while none lives.
void add_particle_item(const Particles3D& p, const ViewSetup& view, float depth, float fade,
                       DrawLists& out) {
    BillboardView bv{view.position, view.right, view.up, view.forward};
    // Taken before appending, so the loop below sets alpha and fade on this emitter's instances
    // and leaves those of earlier emitters alone.
    size_t first = out.particle_instances.size();
    size_t n = append_particle_instances(p, bv, out.particle_instances);
    if (n == 0) return;
    float alpha = 1.0f - std::clamp(p.transparency(), 0.0f, 1.0f);
    for (size_t i = first; i < first + n; ++i)
        out.particle_instances[i].params = {alpha, fade, 0.0f, 0.0f};
    const Material* m = p.active_material(0).get();
    if (!m) m = default_material().get();
    bool blended = m->is_blended() || alpha < 1.0f;
    unsigned flags = (fade > 0.0f ? SURF_FADE : 0u) | (blended ? SURF_BLEND : 0u);
    DrawItem it = item_for(p, 0, m, depth, InstanceData{}, flags);
    it.extra_first = first;
    // A count above zero also keeps same_batch() from merging this item with a neighbour.
    it.extra_count = static_cast<uint32_t>(n);
    (blended ? out.blended : out.opaque).push_back(it);
}

// Wide flat ground (a district's ground plate, a water plane) has nothing
// below it to shade, and would fill the whole shadow map.
bool is_ground(const Aabb& box) {
    glm::vec3 s = box.size();
    return s.y < 0.5f && std::max(s.x, s.z) > GROUND_EXTENT;
}

void add_casters(const GeometryInstance3D& g, const ViewSetup& view, DrawLists& out) {
    if (is_ground(g.world_aabb())) return;
    const Mesh& mesh = *g.mesh();
    bool any_opaque = false;
    for (unsigned s = 0; s < mesh.surface_count(); ++s) {
        // A surface without a material counts as opaque here and in the loop below, so it casts a
        // shadow.
        const Material* m = g.active_material(s).get();
        if (!m || !m->is_blended()) any_opaque = true;
    }
    if (!any_opaque) return;
    const Aabb& box = g.world_aabb();
    // Full alpha and no fade: a half transparent or fading instance still casts a solid shadow
    // until gather_draws() drops it at the end of its range.
    InstanceData inst = instance_of(g, 1.0f, 0.0f);
    for (size_t c = 0; c < view.cascades->size(); ++c) {
        if (!(*view.cascades)[c].may_cast(box)) continue;
        for (unsigned s = 0; s < mesh.surface_count(); ++s) {
            const Material* m = g.active_material(s).get();
            if (m && m->is_blended()) continue;
            DrawItem it;
            it.geometry = &g;
            it.surface = s;
            it.instance = inst;
            out.casters[c].push_back(it);
        }
    }
}

// Priority and lateness decide the picture's order, so they come first. The keys after them group
// equal state to keep draws few; pointer order has no meaning beyond that. Depth is last, so it
// sorts front to back only among items equal in everything else.
bool batch_order(const DrawItem& a, const DrawItem& b) {
    if (a.priority != b.priority) return a.priority < b.priority;
    if (a.late != b.late) return b.late;
    if (a.program != b.program) return a.program < b.program;
    if (a.flags != b.flags) return a.flags < b.flags;
    if (a.material != b.material) return a.material < b.material;
    const Mesh* ma = a.geometry->mesh().get();
    const Mesh* mb = b.geometry->mesh().get();
    if (ma != mb) return ma < mb;
    if (a.surface != b.surface) return a.surface < b.surface;
    return a.depth < b.depth;
}

}  // namespace

// Program and priority need no test, since item_for() takes both from the material. Caster items
// carry no material and no flags, so for them mesh and surface decide.
bool same_batch(const DrawItem& a, const DrawItem& b) {
    return a.extra_count == 0 && b.extra_count == 0 && a.material == b.material &&
           a.flags == b.flags && a.surface == b.surface && a.geometry->mesh() == b.geometry->mesh();
}

void gather_draws(const RenderWorld& world, const ViewSetup& view, DrawLists& out) {
    out.clear();
    for (const GeometryInstance3D* g : world.geometries()) {
        if (!g->is_drawn()) continue;
        const Aabb& box = g->world_aabb();
        glm::vec3 c = box.center();
        float dist = glm::length(c - view.position);
        if (dist < g->visibility_range_begin()) continue;
        float fade = range_fade(*g, dist);
        if (fade >= 1.0f) continue;
        const Particles3D* particles = g->as_particles();
        // Done before the frustum and occlusion tests, because something out of sight can still
        // throw its shadow into the view.
        if (view.cascades && g->cast_shadow() && !particles) add_casters(*g, view, out);
        if (!view.frustum.intersects(box)) continue;
        if (view.occlusion && view.occlusion->hides(box)) continue;
        if (particles) {
            add_particle_item(*particles, view, glm::dot(c - view.position, view.forward), fade,
                              out);
            continue;
        }
        // Marks where this geometry's opaque items begin, so that only they become late.
        size_t first = out.opaque.size();
        add_colour_items(*g, glm::dot(c - view.position, view.forward), fade, out);
        // Ground and other huge surfaces go after everything standing on
        // them: the pixels those hide are then never shaded.
        if (glm::length(box.size()) > GROUND_EXTENT)
            for (size_t i = first; i < out.opaque.size(); ++i)
                out.opaque[i].late = true;
    }
    std::sort(out.opaque.begin(), out.opaque.end(), batch_order);
    std::sort(out.overlay.begin(), out.overlay.end(), batch_order);
    // Must be stable: a surface and its further passes have the same depth, and at equal priority
    // they have to stay in the order they were added. A higher priority is drawn later even when
    // it is farther away.
    std::stable_sort(out.blended.begin(), out.blended.end(),
                     [](const DrawItem& a, const DrawItem& b) {
                         if (a.priority != b.priority) return a.priority < b.priority;
                         return a.depth > b.depth;
                     });
    // Depth does not matter for casters, so equal surfaces are simply brought together for
    // instancing.
    for (auto& list : out.casters)
        std::sort(list.begin(), list.end(), [](const DrawItem& a, const DrawItem& b) {
            const Mesh* ma = a.geometry->mesh().get();
            const Mesh* mb = b.geometry->mesh().get();
            return ma != mb ? ma < mb : a.surface < b.surface;
        });
}

}  // namespace eng
