/*
 * Answers height queries from a model's triangles. The constructor brings the upward-facing ones
 * into world space and files each under every square of a ground grid that its bounding box
 * touches. A query then tests just the triangles of the one square under the point and picks among
 * the hits by height.
 */
#include "ground_probe.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace district_gen {

GroundProbe::GroundProbe(const eng::meshgen::Model& model, bool collision) {
    eng::meshgen::Aabb box;
    for (size_t n = 0; n < model.nodes().size(); ++n) {
        const eng::meshgen::Node& node = model.nodes()[n];
        // Nodes whose extras hold an object count as collision shapes, the others as drawn meshes.
        if (node.mesh < 0 || node.extras.is_object() != collision) continue;
        const glm::mat4 m = model.global_transform(static_cast<int>(n));
        for (const auto& [mat, s] : model.meshes()[node.mesh].geometry.surfaces())
            for (size_t k = 0; k + 2 < s.indices.size(); k += 3) {
                Tri t;
                glm::vec3* v[3] = {&t.a, &t.b, &t.c};
                for (int e = 0; e < 3; ++e)
                    *v[e] = glm::vec3(m * glm::vec4(s.positions[s.indices[k + e]], 1.0f));
                // Only what one can stand on: faces turned upwards.
                if (glm::cross(t.b - t.a, t.c - t.a).y <= 1e-6f) continue;
                tris_.push_back(t);
                box.add(t.a);
                box.add(t.b);
                box.add(t.c);
            }
    }
    if (tris_.empty()) return;
    lo_ = {box.lo.x, box.lo.z};
    // The extra one keeps the far edge inside the grid: a width of 10 gives 10 / 4 = 2, plus 1, so
    // squares 0 to 2.
    bw_ = static_cast<int>((box.hi.x - box.lo.x) / BUCKET) + 1;
    bh_ = static_cast<int>((box.hi.z - box.lo.z) / BUCKET) + 1;
    buckets_.resize(static_cast<size_t>(bw_) * bh_);
    for (size_t k = 0; k < tris_.size(); ++k) {
        const Tri& t = tris_[k];
        const float x0 = std::min({t.a.x, t.b.x, t.c.x}), x1 = std::max({t.a.x, t.b.x, t.c.x});
        const float z0 = std::min({t.a.z, t.b.z, t.c.z}), z1 = std::max({t.a.z, t.b.z, t.c.z});
        for (int bz = static_cast<int>((z0 - lo_.y) / BUCKET);
             bz <= static_cast<int>((z1 - lo_.y) / BUCKET); ++bz)
            for (int bx = static_cast<int>((x0 - lo_.x) / BUCKET);
                 bx <= static_cast<int>((x1 - lo_.x) / BUCKET); ++bx)
                bucket(bx, bz).push_back(static_cast<int>(k));
    }
}

// Clamping keeps an index that rounding pushes past the border inside the grid.
std::vector<int>& GroundProbe::bucket(int bx, int bz) {
    return buckets_[static_cast<size_t>(std::clamp(bz, 0, bh_ - 1)) * bw_ +
                    std::clamp(bx, 0, bw_ - 1)];
}

std::optional<float> GroundProbe::nearest_surface(const glm::vec3& p) const {
    if (tris_.empty()) return std::nullopt;
    // Needs floor, not a bare cast: a point 1 m before the edge gives -0.25, which floor turns
    // into -1 for the next check to reject, while a cast would give 0.
    const int bx = static_cast<int>(std::floor((p.x - lo_.x) / BUCKET)),
              bz = static_cast<int>(std::floor((p.z - lo_.y) / BUCKET));
    if (bx < 0 || bz < 0 || bx >= bw_ || bz >= bh_) return std::nullopt;
    std::optional<float> best;
    for (int k : buckets_[static_cast<size_t>(bz) * bw_ + bx]) {
        const Tri& t = tris_[k];
        // Barycentric coordinates of p in the triangle seen from above.
        const glm::vec2 a{t.a.x, t.a.z}, b{t.b.x, t.b.z}, c{t.c.x, t.c.z}, q{p.x, p.z};
        const float det = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
        if (std::fabs(det) < 1e-9f) continue;
        const float l1 = ((b.y - c.y) * (q.x - c.x) + (c.x - b.x) * (q.y - c.y)) / det;
        const float l2 = ((c.y - a.y) * (q.x - c.x) + (a.x - c.x) * (q.y - c.y)) / det;
        const float l3 = 1.0f - l1 - l2;
        // Slightly below zero, so that rounding does not make both triangles miss a point on the
        // edge they share.
        constexpr float E = -1e-5f;
        if (l1 < E || l2 < E || l3 < E) continue;
        const float y = l1 * t.a.y + l2 * t.b.y + l3 * t.c.y;
        // With surfaces at 0 and 5 and p.y at 3, the distances are 3 and 2, so 5 wins.
        if (!best || std::fabs(y - p.y) < std::fabs(*best - p.y)) best = y;
    }
    return best;
}

}  // namespace district_gen
