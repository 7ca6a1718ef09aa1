/*
 * Rasterises nearby occluder boxes into a small depth array and tests other boxes against it.
 * build() projects the box corners, clips each triangle at the near plane and keeps the nearest
 * depth per pixel. hides() projects a box with the matrix saved by build() and compares its
 * nearest depth with the pixels it may cover. Doubtful cases count as visible, because a wrong
 * "hidden" would make an object vanish. Call build() again whenever the camera moves.
 */
#include "engine/render/occlusion_buffer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/scene/occluder_box3d.h"
#include "engine/scene/render_world.h"

namespace eng {

namespace {

// Corners of a unit box and its twelve triangles.
const glm::vec3 CORNERS[8] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                              {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
const int TRIS[12][3] = {{0, 1, 2}, {0, 2, 3}, {4, 6, 5}, {4, 7, 6}, {0, 4, 5}, {0, 5, 1},
                         {3, 2, 6}, {3, 6, 7}, {0, 3, 7}, {0, 7, 4}, {1, 5, 6}, {1, 6, 2}};

// Smallest w that is divided by; points nearer the eye would blow up in the division.
constexpr float NEAR_W = 1e-3f;

}  // namespace

int OcclusionBuffer::build(const RenderWorld& world, const glm::mat4& view_proj, glm::vec3 camera,
                           float max_distance) {
    view_proj_ = view_proj;
    // 1.0 is the far plane: nothing hides there yet.
    std::fill(depth_.begin(), depth_.end(), 1.0f);
    // The nearest occluders hide the most.
    std::vector<std::pair<float, const OccluderBox3D*>> near;
    for (const OccluderBox3D* o : world.occluders()) {
        if (!o->is_visible_in_tree()) continue;
        // Measured to the occluder's position, not its nearest face, so a large box can be left
        // out although part of it is in reach.
        float d = glm::length(o->global_position() - camera);
        if (d < max_distance) near.emplace_back(d, o);
    }
    std::sort(near.begin(), near.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    if (near.size() > static_cast<size_t>(MAX_OCCLUDERS)) near.resize(MAX_OCCLUDERS);
    for (const auto& [d, o] : near) {
        const Transform3D& t = o->global_transform();
        glm::vec4 clip[8];
        for (int i = 0; i < 8; ++i)
            clip[i] = view_proj * glm::vec4(t.xform(CORNERS[i] * (o->size * 0.5f)), 1.0f);
        for (const auto& tri : TRIS)
            draw_triangle(clip[tri[0]], clip[tri[1]], clip[tri[2]]);
    }
    active_ = !near.empty();
    // Counts the boxes chosen, including those that fall outside the picture.
    return static_cast<int>(near.size());
}

void OcclusionBuffer::draw_triangle(glm::vec4 a, glm::vec4 b, glm::vec4 c) {
    // Clip against the near plane (z > -w) so boxes around the camera still count.
    glm::vec4 in[3] = {a, b, c};
    // Cutting a triangle with one plane leaves at most four corners: four when one corner is
    // behind, three when two are.
    glm::vec4 out[4];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        glm::vec4 p = in[i], q = in[(i + 1) % 3];
        float dp = p.z + p.w, dq = q.z + q.w;
        if (dp >= 0.0f && p.w > NEAR_W) out[n++] = p;
        if ((dp >= 0.0f) != (dq >= 0.0f)) {
            // Where the edge meets the plane: dp 1 and dq -3 give t = 0.25.
            float t = dp / (dp - dq);
            glm::vec4 r = p + (q - p) * t;
            if (r.w > NEAR_W) out[n++] = r;
        }
    }
    if (n >= 3) draw_clipped(out, n);
}

// Maps clip space to pixels (x/w of 0.5 lands at 0.75 * 128 = 96) and fills the polygon as a fan
// around its first corner.
void OcclusionBuffer::draw_clipped(const glm::vec4* poly, int n) {
    glm::vec3 s[4];
    for (int i = 0; i < n; ++i)
        s[i] = {(poly[i].x / poly[i].w * 0.5f + 0.5f) * WIDTH,
                (poly[i].y / poly[i].w * 0.5f + 0.5f) * HEIGHT, poly[i].z / poly[i].w};
    for (int k = 1; k + 1 < n; ++k) {
        glm::vec3 a = s[0], b = s[k], c = s[k + 1];
        float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if (std::abs(area) < 1e-9f) continue;
        int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        int x1 = std::min(WIDTH - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        int y1 = std::min(HEIGHT - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                // Pixel centres only: a pixel counts as hidden only if the
                // occluder covers its centre.
                float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                // Dividing by the signed area makes the weights positive inside for either
                // winding, so the order of corners in TRIS does not matter. For (0,0), (4,0),
                // (0,4) the centre of pixel (0,0) gets 0.75, 0.125, 0.125.
                float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
                float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
                float w2 = 1.0f - w0 - w1;
                if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
                // z/w is linear across the screen, so plain weights suffice.
                float z = w0 * a.z + w1 * b.z + w2 * c.z;
                float& d = depth_[static_cast<size_t>(y * WIDTH + x)];
                d = std::min(d, z);
            }
    }
}

bool OcclusionBuffer::hides(const Aabb& box) const {
    if (!active_ || box.empty()) return false;
    float min_x = 1e30f, min_y = 1e30f, max_x = -1e30f, max_y = -1e30f, min_z = 1e30f;
    for (int i = 0; i < 8; ++i) {
        glm::vec3 p(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                    i & 4 ? box.max.z : box.min.z);
        glm::vec4 c = view_proj_ * glm::vec4(p, 1.0f);
        if (c.w <= NEAR_W || c.z < -c.w) return false;  // reaches the camera
        float sx = (c.x / c.w * 0.5f + 0.5f) * WIDTH, sy = (c.y / c.w * 0.5f + 0.5f) * HEIGHT;
        min_x = std::min(min_x, sx);
        max_x = std::max(max_x, sx);
        min_y = std::min(min_y, sy);
        max_y = std::max(max_y, sy);
        // The nearest corner stands for the whole box, which errs toward visible.
        min_z = std::min(min_z, c.z / c.w);
    }
    // One pixel of slack on each side for the coarse pixels.
    int x0 = std::max(0, static_cast<int>(std::floor(min_x)) - 1);
    int x1 = std::min(WIDTH - 1, static_cast<int>(std::floor(max_x)) + 1);
    int y0 = std::max(0, static_cast<int>(std::floor(min_y)) - 1);
    int y1 = std::min(HEIGHT - 1, static_cast<int>(std::floor(max_y)) + 1);
    // Wholly off the picture: there are no pixels to judge by, so it is not reported as hidden.
    if (x0 > x1 || y0 > y1) return false;
    // One pixel whose occluder is not strictly nearer is enough to show the box.
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (depth_[static_cast<size_t>(y * WIDTH + x)] >= min_z) return false;
    return true;
}

}  // namespace eng
