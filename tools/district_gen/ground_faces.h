#pragma once
// Face helpers for the ground: horizontal rectangles, upright walls along
// an edge and faces turned to a wanted side, so the callers say where a
// face looks instead of ordering corners by hand.
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <vector>

#include "engine/meshgen/mesh_builder.h"

namespace district_gen {

// A planar polygon whose normal points along `toward` (either winding in).
inline void face_toward(eng::meshgen::MeshBuilder& mb, std::vector<glm::vec3> pts,
                        const glm::vec3& toward, int mat) {
    glm::vec3 n(0.0f);
    for (size_t k = 1; k + 1 < pts.size(); ++k)
        n += glm::cross(pts[k] - pts[0], pts[k + 1] - pts[0]);
    if (glm::dot(n, toward) < 0.0f) std::reverse(pts.begin(), pts.end());
    mb.face(pts, mat);
}

// The rectangle [x0, x1] x [z0, z1] at height y, facing up (down when
// `down`).
inline void flat(eng::meshgen::MeshBuilder& mb, float x0, float z0, float x1, float z1, float y,
                 int mat, bool down = false) {
    face_toward(mb, {{x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}},
                {0.0f, down ? -1.0f : 1.0f, 0.0f}, mat);
}

// An upright wall over the ground edge a-b from lo to hi, facing `out`.
inline void wall(eng::meshgen::MeshBuilder& mb, glm::vec2 a, glm::vec2 b, float lo, float hi,
                 glm::vec2 out, int mat) {
    face_toward(mb, {{a.x, lo, a.y}, {b.x, lo, b.y}, {b.x, hi, b.y}, {a.x, hi, a.y}},
                {out.x, 0.0f, out.y}, mat);
}

}  // namespace district_gen
