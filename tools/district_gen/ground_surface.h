#pragma once
// The drawn ground: for every column of GroundCells its top, patterned by
// what it is (slabs with kerb edging on sidewalks, setts on cobbles, bars
// on zebras, lawn tones), the walls where it stands above its neighbour
// (kerbs, the embankment, bridge sides and undersides) and the stair
// flights step by step. The ground is cut into square tiles so the
// renderer can leave out what the camera does not see.
//
// A plain surface draws the same shapes without the patterns (one tone per
// kind of ground, no slabs, setts or kerbstones on top), merged into long
// rectangles: what a cheap renderer draws beyond the nearest tiles.
#include <glm/vec2.hpp>
#include <map>
#include <utility>

#include "engine/meshgen/mesh_builder.h"
#include "ground_cells.h"
#include "ground_palette.h"

namespace district_gen {

class GroundSurface {
  public:
    // Cells along a tile's side.
    static constexpr int TILE = 32;

    GroundSurface(const GroundCells& cells, const GroundPalette& pal, bool plain = false);

    // The tile holding a ground point (for markings drawn over the top).
    eng::meshgen::MeshBuilder& tile_at(glm::vec2 p);
    // Tiles by (column, row) of tiles.
    std::map<std::pair<int, int>, eng::meshgen::MeshBuilder>& tiles() { return tiles_; }

  private:
    eng::meshgen::MeshBuilder& tile_of(int i, int j);
    // The material of a top drawn in one piece, or -1 for a patterned one.
    int plain_material(int i, int j) const;
    void row_tops(int j);
    void patterned_top(int i, int j);
    void slabs(int i, int j, const int (&tones)[2], bool kerbs);
    void setts(int i, int j);
    void zebra(int i, int j);
    void walls(int i, int j);
    void flight(const GroundCells::Stairs& s);

    const GroundCells& g_;
    const GroundPalette& pal_;
    const bool plain_;
    std::map<std::pair<int, int>, eng::meshgen::MeshBuilder> tiles_;
};

}  // namespace district_gen
