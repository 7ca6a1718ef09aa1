/*
 * Turns the ground columns into closed solids for the physics. The solid parts of the columns are
 * read once into a table, equal neighbours are merged greedily into rectangles, and each part of a
 * rectangle becomes one box. Stair cells are marked as used before the merging starts, so no box
 * covers them, and a sloped solid per flight fills their place at the end.
 */
#include "ground_collider.h"

#include "engine/meshgen/shapes.h"
#include "ground_faces.h"

namespace district_gen {

namespace {

// Added on each side of a solid in x and z, so two neighbours overlap by twice this, 0.01.
constexpr float GROW = 0.005f;
// The longest side of a solid, in cells. Bullet's convex queries lose
// precision on long shapes: a 70 m box answers rays and sweeps a couple of
// centimetres off its faces.
constexpr int MAX_CELLS = 8;

struct Column {
    int n = 0;
    std::array<Span, 2> s;
    // Heights compare exactly, so columns merge only when their parts are identical; entries past
    // n are ignored.
    bool operator==(const Column& o) const {
        if (n != o.n) return false;
        for (int k = 0; k < n; ++k)
            if (s[k].lo != o.s[k].lo || s[k].hi != o.s[k].hi) return false;
        return true;
    }
};

// A sloped solid: the flat bottom and the top following the flight.
void ramp(eng::meshgen::MeshBuilder& mb, const GroundCells& g, const GroundCells::Stairs& st) {
    // Rows run towards -z, so the last row j1 holds the smallest z and the first row j0 the
    // largest.
    const glm::vec2 lo = g.cell_min(st.i0, st.j1) - glm::vec2(GROW),
                    hi = g.cell_min(st.i1, st.j0) + glm::vec2(g.cell() + GROW);
    glm::vec3 p[8];
    for (int k = 0; k < 4; ++k) {
        glm::vec2 c{(k & 1) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y};
        p[k] = {c.x, g.bottom(), c.y};
        p[k + 4] = {c.x, st.slope_at(c, g), c.y};
    }
    glm::vec3 mid(0.0f);
    for (const glm::vec3& q : p)
        mid += q / 8.0f;
    // The corners only have to go round each face in order; face_toward flips the winding where
    // needed, so that the normal points away from mid.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        std::vector<glm::vec3> q = {p[f[0]], p[f[1]], p[f[2]], p[f[3]]};
        glm::vec3 centre = (q[0] + q[1] + q[2] + q[3]) / 4.0f;
        face_toward(mb, q, centre - mid, -1);
    }
}

}  // namespace

eng::meshgen::MeshBuilder ground_collider(const GroundCells& g) {
    eng::meshgen::MeshBuilder mb;
    const int w = g.i_end() - g.i_begin(), h = g.j_end() - g.j_begin();
    std::vector<Column> cols(static_cast<size_t>(w) * h);
    std::vector<char> used(cols.size(), 0);
    auto idx = [&](int i, int j) { return (j - g.j_begin()) * w + (i - g.i_begin()); };
    for (int j = g.j_begin(); j < g.j_end(); ++j)
        for (int i = g.i_begin(); i < g.i_end(); ++i) {
            Column& c = cols[idx(i, j)];
            c.n = g.spans(i, j, c.s);
            if (g.at(i, j).kind == GroundKind::Stairs) used[idx(i, j)] = 1;
        }
    // Greedy rectangles: as wide as the row allows, then as deep as every
    // row below matches.
    for (int j = g.j_begin(); j < g.j_end(); ++j)
        for (int i = g.i_begin(); i < g.i_end(); ++i) {
            if (used[idx(i, j)]) continue;
            const Column& key = cols[idx(i, j)];
            int i1 = i;
            // With a limit of 8, a row of 20 equal cells is split into runs of 8, 8 and 4.
            while (i1 + 1 < g.i_end() && i1 + 1 - i < MAX_CELLS && !used[idx(i1 + 1, j)] &&
                   cols[idx(i1 + 1, j)] == key)
                ++i1;
            int j1 = j;
            // A further row joins only if it matches over the whole width from i to i1; one
            // differing or used cell ends the growth.
            for (bool more = true; more && j1 + 1 < g.j_end() && j1 + 1 - j < MAX_CELLS;) {
                for (int k = i; k <= i1 && more; ++k)
                    more = !used[idx(k, j1 + 1)] && cols[idx(k, j1 + 1)] == key;
                if (more) ++j1;
            }
            for (int b = j; b <= j1; ++b)
                for (int a = i; a <= i1; ++a)
                    used[idx(a, b)] = 1;
            const glm::vec2 lo = g.cell_min(i, j1), hi = g.cell_min(i1, j) + glm::vec2(g.cell());
            for (int s = 0; s < key.n; ++s) {
                const Span& sp = key.s[s];
                // Only the sides grow. The height stays exact, so the top of the box lies at
                // sp.hi.
                const glm::vec3 size{hi.x - lo.x + 2 * GROW, sp.hi - sp.lo, hi.y - lo.y + 2 * GROW};
                const glm::vec3 centre{(lo.x + hi.x) / 2, (sp.lo + sp.hi) / 2, (lo.y + hi.y) / 2};
                eng::meshgen::box(mb, eng::meshgen::at(centre), size, -1);
            }
        }
    for (const auto& st : g.stairs())
        ramp(mb, g, st);
    return mb;
}

}  // namespace district_gen
