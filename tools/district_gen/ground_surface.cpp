#include "ground_surface.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "ground_faces.h"

namespace district_gen {

namespace {

// Steps no taller than this; the courier's stride is about 0.16 m.
constexpr float STEP_RISE = 0.16f;
// Width of the kerbstones along a sidewalk's edge.
constexpr float KERB = 0.25f;
// A drop lower than this shows as a kerb, a higher one as a stone wall.
constexpr float KERB_HEIGHT = 0.3f;
constexpr int SKIP = -2;

uint32_t mix(int a, int b) {
    uint32_t h = static_cast<uint32_t>(a) * 73856093u ^ static_cast<uint32_t>(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return h;
}

// The parts of `a` that no span of `b` covers.
int exposed(Span a, const std::array<Span, 2>& b, int nb, std::array<Span, 3>& out) {
    int n = 0;
    float from = a.lo;
    for (int k = 0; k < nb; ++k) {
        if (b[k].hi <= from || b[k].lo >= a.hi) continue;
        if (b[k].lo > from) out[n++] = {from, b[k].lo};
        from = std::max(from, b[k].hi);
    }
    if (from < a.hi) out[n++] = {from, a.hi};
    return n;
}

}  // namespace

GroundSurface::GroundSurface(const GroundCells& cells, const GroundPalette& pal, bool plain)
    : g_(cells), pal_(pal), plain_(plain) {
    for (int j = g_.j_begin(); j < g_.j_end(); ++j) {
        row_tops(j);
        for (int i = g_.i_begin(); i < g_.i_end(); ++i)
            walls(i, j);
    }
    for (const auto& s : g_.stairs())
        flight(s);
}

eng::meshgen::MeshBuilder& GroundSurface::tile_of(int i, int j) {
    auto tile = [](int k) { return (k + GroundCells::MARGIN) / TILE; };
    return tiles_[{tile(i), tile(j)}];
}

eng::meshgen::MeshBuilder& GroundSurface::tile_at(glm::vec2 p) {
    const glm::vec2 o = g_.cell_min(0, -1);  // the grid's corner: smallest x, largest z
    int i = static_cast<int>(std::floor((p.x - o.x) / g_.cell()));
    int j = static_cast<int>(std::floor((o.y - p.y) / g_.cell()));
    i = std::clamp(i, g_.i_begin(), g_.i_end() - 1);
    j = std::clamp(j, g_.j_begin(), g_.j_end() - 1);
    return tile_of(i, j);
}

int GroundSurface::plain_material(int i, int j) const {
    const GroundCells::Cell& c = g_.at(i, j);
    if (c.kind == GroundKind::Stairs) return SKIP;
    if (c.kind == GroundKind::Water) return pal_.bed;
    switch (c.code) {
        case 'a':
            return pal_.asphalt;
        case 'p':
        case 'q':
            return pal_.path;
        case 'g':
            return pal_.grass[plain_ ? 0 : mix(i, j) % 2];
        case 's':
            return plain_ ? pal_.paving[0] : -1;
        case 'b':
            return plain_ ? pal_.quay[0] : -1;
        case 'c':
            return plain_ ? pal_.cobble[0] : -1;
        case 'z':
            return -1;
        default:
            return pal_.yard[plain_ ? 0 : mix(i, j) % 2];
    }
}

void GroundSurface::row_tops(int j) {
    // Plain cells side by side in a row, of one material and height, are
    // drawn as one rectangle; long streets and yards stay a few triangles.
    int start = INT_MIN, end = INT_MIN, mat = -1;
    float y = 0.0f;
    auto flush = [&]() {
        if (mat < 0) return;
        const glm::vec2 a = g_.cell_min(start, j), b = g_.cell_min(end, j) + glm::vec2(g_.cell());
        flat(tile_of(start, j), a.x, a.y, b.x, b.y, y, mat);
        mat = -1;
    };
    for (int i = g_.i_begin(); i < g_.i_end(); ++i) {
        const int m = plain_material(i, j);
        const float top = g_.at(i, j).top;
        const bool same_tile = (i + GroundCells::MARGIN) % TILE != 0;
        if (m >= 0 && m == mat && top == y && same_tile) {
            end = i;
            continue;
        }
        flush();
        if (m >= 0) {
            start = end = i;
            mat = m;
            y = top;
        } else if (m == -1) {
            patterned_top(i, j);
        }
    }
    flush();
}

void GroundSurface::patterned_top(int i, int j) {
    switch (g_.at(i, j).code) {
        case 's':
            slabs(i, j, pal_.paving, true);
            break;
        case 'b':
            slabs(i, j, pal_.quay, false);
            break;
        case 'c':
            setts(i, j);
            break;
        default:
            zebra(i, j);
    }
}

void GroundSurface::slabs(int i, int j, const int (&tones)[2], bool kerbs) {
    auto& mb = tile_of(i, j);
    const float c = g_.cell(), y = g_.at(i, j).top;
    const glm::vec2 lo = g_.cell_min(i, j), hi = lo + glm::vec2(c);
    // Kerbstones edge every side that drops to lower ground.
    float k[4] = {0, 0, 0, 0};
    if (kerbs)
        for (int d = 0; d < 4; ++d) {
            std::array<Span, 2> sp;
            int n = g_.spans(i + SIDE_DI[d], j + SIDE_DJ[d], sp);
            if (n > 0 && sp[n - 1].hi < y - 0.01f) k[d] = KERB;
        }
    const float x0 = lo.x + k[WEST], x1 = hi.x - k[EAST], z0 = lo.y + k[NORTH],
                z1 = hi.y - k[SOUTH];
    if (k[WEST] > 0) flat(mb, lo.x, lo.y, x0, hi.y, y, pal_.kerb);
    if (k[EAST] > 0) flat(mb, x1, lo.y, hi.x, hi.y, y, pal_.kerb);
    if (k[NORTH] > 0) flat(mb, x0, lo.y, x1, z0, y, pal_.kerb);
    if (k[SOUTH] > 0) flat(mb, x0, z1, x1, hi.y, y, pal_.kerb);
    // Four slabs a cell, in a checker of two tones; the apron beyond the
    // grid has negative cell numbers, so the parity is taken by bit.
    const float xm = lo.x + c / 2, zm = lo.y + c / 2;
    const float xs[3] = {x0, std::clamp(xm, x0, x1), x1}, zs[3] = {z0, std::clamp(zm, z0, z1), z1};
    for (int b = 0; b < 2; ++b)
        for (int a = 0; a < 2; ++a)
            if (xs[a + 1] > xs[a] && zs[b + 1] > zs[b])
                flat(mb, xs[a], zs[b], xs[a + 1], zs[b + 1], y, tones[(a + b + i + j) & 1]);
}

void GroundSurface::setts(int i, int j) {
    auto& mb = tile_of(i, j);
    const float c = g_.cell(), stone = c / 2, y = g_.at(i, j).top;
    const glm::vec2 lo = g_.cell_min(i, j);
    // Rows of stones, every other row shifted by half a stone like laid setts.
    for (int b = 0; b < 2; ++b) {
        const int row = 2 * j + b;
        const float shift = (row % 2 != 0) ? stone / 2 : 0.0f;
        const float z0 = lo.y + (1 - b) * stone, z1 = z0 + stone;
        float xs[4];
        int n = 0;
        xs[n++] = lo.x;
        for (float x = lo.x + shift; x < lo.x + c - 1e-3f; x += stone)
            if (x > lo.x + 1e-3f) xs[n++] = x;
        xs[n++] = lo.x + c;
        for (int k = 0; k + 1 < n; ++k) {
            const int col = static_cast<int>(std::floor(((xs[k] + xs[k + 1]) / 2 - shift) / stone));
            flat(mb, xs[k], z0, xs[k + 1], z1, y, pal_.cobble[mix(col, row) % 3]);
        }
    }
}

void GroundSurface::zebra(int i, int j) {
    auto& mb = tile_of(i, j);
    const float c = g_.cell(), y = g_.at(i, j).top;
    const glm::vec2 lo = g_.cell_min(i, j);
    auto is_zebra = [&](int a, int b) { return g_.has(a, b) && g_.at(a, b).code == 'z'; };
    // Bars lie along the traffic and alternate the way people walk, which
    // is the way the crossing is long.
    const bool walk_z =
        is_zebra(i, j - 1) + is_zebra(i, j + 1) >= is_zebra(i - 1, j) + is_zebra(i + 1, j);
    for (int k = 0; k < 4; ++k) {
        const float a = k * c / 4, b = (k + 1) * c / 4;
        const int mat = k % 2 == 0 ? pal_.zebra : pal_.asphalt;
        if (walk_z)
            flat(mb, lo.x, lo.y + a, lo.x + c, lo.y + b, y, mat);
        else
            flat(mb, lo.x + a, lo.y, lo.x + b, lo.y + c, y, mat);
    }
}

void GroundSurface::walls(int i, int j) {
    const GroundCells::Cell& cell = g_.at(i, j);
    if (cell.kind == GroundKind::Stairs) return;
    auto& mb = tile_of(i, j);
    std::array<Span, 2> mine;
    const int n = g_.spans(i, j, mine);
    const glm::vec2 lo = g_.cell_min(i, j), hi = lo + glm::vec2(g_.cell());
    const glm::vec2 edge[4][2] = {{{hi.x, hi.y}, {hi.x, lo.y}},
                                  {{lo.x, lo.y}, {lo.x, hi.y}},
                                  {{hi.x, lo.y}, {lo.x, lo.y}},
                                  {{lo.x, hi.y}, {hi.x, hi.y}}};
    const glm::vec2 out[4] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    for (int d = 0; d < 4; ++d) {
        std::array<Span, 2> theirs;
        const int m = g_.spans(i + SIDE_DI[d], j + SIDE_DJ[d], theirs);
        for (int s = 0; s < n; ++s) {
            std::array<Span, 3> bare;
            const int k = exposed(mine[s], theirs, m, bare);
            for (int e = 0; e < k; ++e)
                wall(mb, edge[d][0], edge[d][1], bare[e].lo, bare[e].hi, out[d],
                     bare[e].hi - bare[e].lo < KERB_HEIGHT ? pal_.kerb : pal_.wall);
        }
    }
    if (n == 2) {
        // A bridge deck: its underside, and the river bed beneath it.
        flat(mb, lo.x, lo.y, hi.x, hi.y, mine[1].lo, pal_.wall, true);
        flat(mb, lo.x, lo.y, hi.x, hi.y, mine[0].hi, pal_.bed);
    }
}

void GroundSurface::flight(const GroundCells::Stairs& s) {
    auto& mb = tile_of((s.i0 + s.i1) / 2, (s.j0 + s.j1) / 2);
    const glm::vec2 lo = g_.cell_min(s.i0, s.j1),
                    hi = g_.cell_min(s.i1, s.j0) + glm::vec2(g_.cell());
    const bool along_x = s.down == EAST || s.down == WEST;
    const float run = along_x ? hi.x - lo.x : hi.y - lo.y;
    const float width = along_x ? hi.y - lo.y : hi.x - lo.x;
    // (u, v): u down the flight from its top edge, v across it.
    auto at = [&](float u, float v, float y) -> glm::vec3 {
        switch (s.down) {
            case EAST:
                return {lo.x + u, y, lo.y + v};
            case WEST:
                return {hi.x - u, y, lo.y + v};
            case NORTH:
                return {lo.x + v, y, hi.y - u};
            default:
                return {lo.x + v, y, lo.y + u};
        }
    };
    const glm::vec3 downhill = at(1, 0, 0) - at(0, 0, 0), across = at(0, 1, 0) - at(0, 0, 0);
    const int steps = s.hi - s.lo < 0.05f
                          ? 1
                          : std::max(2, static_cast<int>(std::lround((s.hi - s.lo) / STEP_RISE)));
    const float rise = (s.hi - s.lo) / steps;
    // Each tread sits half a rise under the slope the courier walks on at
    // its top edge and half a rise over it at its foot, so feet never float
    // or sink by more than that. The top half riser is the higher ground's
    // own wall.
    float above = s.hi;
    for (int k = 0; k < steps; ++k) {
        const float u0 = run * k / steps, u1 = run * (k + 1) / steps;
        const float y = s.hi - (k + 0.5f) * rise;
        face_toward(mb, {at(u0, 0, y), at(u1, 0, y), at(u1, width, y), at(u0, width, y)}, {0, 1, 0},
                    pal_.tread);
        if (k > 0)
            face_toward(mb,
                        {at(u0, 0, y), at(u0, width, y), at(u0, width, above), at(u0, 0, above)},
                        downhill, pal_.riser);
        if (y > s.lo + 1e-3f) {
            face_toward(mb, {at(u0, 0, s.lo), at(u1, 0, s.lo), at(u1, 0, y), at(u0, 0, y)}, -across,
                        pal_.wall);
            face_toward(
                mb, {at(u0, width, s.lo), at(u1, width, s.lo), at(u1, width, y), at(u0, width, y)},
                across, pal_.wall);
        }
        above = y;
    }
    if (above > s.lo + 1e-3f)
        face_toward(
            mb, {at(run, 0, s.lo), at(run, width, s.lo), at(run, width, above), at(run, 0, above)},
            downhill, pal_.riser);
}

}  // namespace district_gen
