#pragma once
// Turns a triangle soup into solids. A building's collider is exported as
// one triangle mesh made of many separate closed boxes; a character sweeps
// far more cheaply and reliably against convex hulls than against loose
// triangles, and a hull has an inside (the "am I in a building" test). So
// the soup is cut into its connected pieces, every closed convex piece
// becomes a hull, and whatever is left stays a triangle mesh.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/physics/shape.h"

namespace game {

// Union-find over point numbers, with path halving and no rank rule: the
// root of the first joined set is hung under the root of the second.
class UnionFind {
  public:
    explicit UnionFind(size_t n);
    int root(int i);
    void join(int a, int b);

  private:
    std::vector<int> parent_;
};

// Vertices welded on a 1 mm grid: each distinct rounded point numbered in
// order of first appearance, and every input vertex's point number.
struct WeldedSoup {
    std::vector<glm::vec3> points;
    std::vector<int> vertex_point;
};
WeldedSoup weld_vertices(const std::vector<glm::vec3>& vertices);

// Whether one connected piece is a closed convex solid: not flat (every
// side of its box at least 2 cm), every edge shared by exactly two
// triangles, and no triangle's plane with points of the piece more than
// 1 cm on both sides. `tris` hold point numbers into `points`; `piece` lists
// the piece's point numbers.
bool closed_convex(const std::vector<glm::vec3>& points, const std::vector<int>& piece,
                   const std::vector<int>& tris);

// The pieces replacing a triangle-mesh shape: a hull for every piece that
// has exactly eight welded points or is closed and convex (in order of the
// piece's lowest point number), then one triangle mesh of all other pieces
// (with the shape's back-face setting). Empty when no piece became a hull:
// the shape is then best left as it is.
std::vector<eng::ShapePtr> split_convex_pieces(const eng::Shape& mesh);

}  // namespace game
