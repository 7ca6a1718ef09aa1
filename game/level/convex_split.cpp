/*
 * Splits a triangle mesh into connected pieces and turns the convex ones into hulls, leaving the
 * rest as one triangle mesh. Vertices are first welded on a grid, so that triangles meeting at a
 * place share a point number. Union-find then joins the points of each triangle, and each
 * resulting set is a piece. A piece becomes a hull by its point count or by passing
 * closed_convex(); the others give back their source triangles.
 */
#include "game/level/convex_split.h"

#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <unordered_map>

namespace game {

namespace {

constexpr float WELD_GRID = 0.001f;
constexpr float FLAT_SIDE = 0.02f;
constexpr float PLANE_TOLERANCE = 0.01f;
constexpr float DEGENERATE_NORMAL = 0.000001f;
// A box welds to eight corners; such a piece is taken as solid even when an
// exporter left a face out.
constexpr size_t BOX_POINTS = 8;

// Whole grid steps compare exactly, which float coordinates would not do reliably.
struct GridKey {
    int64_t x, y, z;
    bool operator==(const GridKey&) const = default;
};

struct GridKeyHash {
    size_t operator()(const GridKey& k) const {
        uint64_t h = static_cast<uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
        h ^= static_cast<uint64_t>(k.y) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
        h ^= static_cast<uint64_t>(k.z) + 0x94D049BB133111EBull + (h << 6) + (h >> 2);
        return static_cast<size_t>(h);
    }
};

int64_t grid_step(float v) {
    // Rounds to the nearest step: 0.0014 goes to 1 and 0.0016 to 2, so close vertices on two sides
    // of a rounding boundary stay apart.
    return static_cast<int64_t>(std::llround(static_cast<double>(v) / WELD_GRID));
}

struct Piece {
    std::vector<int> points;  // point numbers, ascending
    std::vector<int> tris;    // point numbers, three per triangle
    std::vector<size_t> source_tris;
};

}  // namespace

UnionFind::UnionFind(size_t n) : parent_(n) {
    for (size_t i = 0; i < n; ++i)
        parent_[i] = static_cast<int>(i);
}

int UnionFind::root(int i) {
    while (parent_[i] != i) {
        // Points each visited entry at its grandparent, which shortens the path for later lookups.
        parent_[i] = parent_[parent_[i]];
        i = parent_[i];
    }
    return i;
}

void UnionFind::join(int a, int b) {
    int ra = root(a), rb = root(b);
    if (ra != rb) parent_[ra] = rb;
}

// Points are numbered in order of first appearance and placed at the grid position, not at the
// vertex that came first. vertex_point keeps one entry per input vertex, so triangle corners can
// still be found by index.
WeldedSoup weld_vertices(const std::vector<glm::vec3>& vertices) {
    WeldedSoup out;
    out.vertex_point.reserve(vertices.size());
    std::unordered_map<GridKey, int, GridKeyHash> number;
    number.reserve(vertices.size());
    for (const glm::vec3& v : vertices) {
        GridKey k{grid_step(v.x), grid_step(v.y), grid_step(v.z)};
        auto [it, added] = number.try_emplace(k, static_cast<int>(out.points.size()));
        if (added)
            out.points.push_back(glm::vec3(static_cast<float>(k.x), static_cast<float>(k.y),
                                           static_cast<float>(k.z)) *
                                 WELD_GRID);
        out.vertex_point.push_back(it->second);
    }
    return out;
}

bool closed_convex(const std::vector<glm::vec3>& points, const std::vector<int>& piece,
                   const std::vector<int>& tris) {
    glm::vec3 lo(INFINITY), hi(-INFINITY);
    for (int p : piece) {
        lo = glm::min(lo, points[p]);
        hi = glm::max(hi, points[p]);
    }
    glm::vec3 side = hi - lo;
    // Too thin on one axis counts as flat. An empty piece fails here too, its side being minus
    // infinity.
    if (side.x < FLAT_SIDE || side.y < FLAT_SIDE || side.z < FLAT_SIDE) return false;

    std::unordered_map<uint64_t, int> edge_use;
    edge_use.reserve(tris.size());
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            auto a = static_cast<uint32_t>(tris[t + e]),
                 b = static_cast<uint32_t>(tris[t + (e + 1) % 3]);
            // Putting the smaller number first gives 3-7 and 7-3 the same key, whichever way the
            // triangles wind.
            if (a > b) std::swap(a, b);
            ++edge_use[(static_cast<uint64_t>(a) << 32) | b];
        }
    }
    // In a closed surface an edge belongs to exactly two triangles. One use means a hole, three or
    // more a branching surface.
    for (const auto& [edge, uses] : edge_use)
        if (uses != 2) return false;

    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        glm::vec3 a = points[tris[t]];
        glm::vec3 n = glm::cross(points[tris[t + 1]] - a, points[tris[t + 2]] - a);
        float len = glm::length(n);
        // Slivers have no dependable normal, and a zero length would divide by zero below.
        if (len < DEGENERATE_NORMAL) continue;
        n /= len;
        bool below = false, above = false;
        for (int p : piece) {
            float d = glm::dot(n, points[p] - a);
            below = below || d < -PLANE_TOLERANCE;
            above = above || d > PLANE_TOLERANCE;
            // All points must lie on one side of the triangle's plane, within the tolerance.
            // Either side will do, so the winding does not matter.
            if (below && above) return false;
        }
    }
    return true;
}

std::vector<eng::ShapePtr> split_convex_pieces(const eng::Shape& mesh) {
    const std::vector<glm::vec3>& verts = mesh.triangles();
    size_t tri_count = verts.size() / 3;
    WeldedSoup soup = weld_vertices(verts);

    UnionFind uf(soup.points.size());
    for (size_t t = 0; t < tri_count; ++t) {
        // Joining the first corner to the other two links all three.
        uf.join(soup.vertex_point[3 * t], soup.vertex_point[3 * t + 1]);
        uf.join(soup.vertex_point[3 * t], soup.vertex_point[3 * t + 2]);
    }
    // Walking the points in number order meets each piece first at its
    // lowest point, which gives the pieces their order.
    std::vector<int> piece_of_root(soup.points.size(), -1);
    std::vector<Piece> pieces;
    for (int p = 0; p < static_cast<int>(soup.points.size()); ++p) {
        int r = uf.root(p);
        // A root seen for the first time opens a new piece; -1 marks roots without one.
        if (piece_of_root[r] < 0) {
            piece_of_root[r] = static_cast<int>(pieces.size());
            pieces.emplace_back();
        }
        pieces[piece_of_root[r]].points.push_back(p);
    }
    for (size_t t = 0; t < tri_count; ++t) {
        Piece& piece = pieces[piece_of_root[uf.root(soup.vertex_point[3 * t])]];
        for (int k = 0; k < 3; ++k)
            piece.tris.push_back(soup.vertex_point[3 * t + k]);
        // The triangle's index is kept so that a piece that is not convex can return its unwelded
        // vertices.
        piece.source_tris.push_back(t);
    }

    std::vector<eng::ShapePtr> out;
    std::vector<glm::vec3> leftover;
    for (const Piece& piece : pieces) {
        // The point count is tested first, so a piece of eight points skips the closed and convex
        // checks.
        if (piece.points.size() == BOX_POINTS ||
            closed_convex(soup.points, piece.points, piece.tris)) {
            std::vector<glm::vec3> hull;
            hull.reserve(piece.points.size());
            for (int p : piece.points)
                hull.push_back(soup.points[p]);
            out.push_back(eng::Shape::convex_hull(std::move(hull)));
        } else {
            for (size_t t : piece.source_tris)
                leftover.insert(leftover.end(), verts.begin() + 3 * t, verts.begin() + 3 * t + 3);
        }
    }
    // With no hull found the result is empty, even if triangles are left over, so the caller must
    // handle a mesh that did not split.
    if (out.empty()) return out;
    // The rest goes last as a single mesh, after the hulls, and keeps the source's backface
    // setting.
    if (!leftover.empty())
        out.push_back(eng::Shape::triangle_mesh(std::move(leftover), mesh.backface_collision()));
    return out;
}

}  // namespace game
