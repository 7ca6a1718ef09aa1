#pragma once
// Paints the district's surface grid from the plan: base ground, water,
// areas (squares, parks, embankments, stairs), streets (sidewalk bands,
// then carriageways), paths, zebra crossings and finally the building lots.
// A cell takes a shape's code when its centre lies inside the shape; later
// shapes paint over earlier ones in that order.
#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "geom.h"
#include "report.h"

namespace district_gen {

class SurfacePainter {
  public:
    SurfacePainter(const eng::Json& plan, Report& report);

    int w() const { return w_; }
    int h() const { return h_; }
    float cell() const { return cell_; }
    glm::vec2 origin() const { return origin_; }
    char base() const { return base_; }
    const std::vector<std::string>& rows() const { return rows_; }
    char at(int i, int j) const { return rows_[j][i]; }
    glm::vec2 cell_center(int i, int j) const {
        return {origin_.x + (i + 0.5f) * cell_, origin_.y - (j + 0.5f) * cell_};
    }
    // The code of the cell holding p; "#" off the grid.
    char code_at(glm::vec2 p) const;
    // Whether the cell holding p is a street's carriageway (zebras
    // included), not painted over since by a square, a park or a path.
    bool carriageway_at(glm::vec2 p) const;
    // The plan's ground height of a code (0 for a code it does not list),
    // and of the cell holding p.
    float height_of(char code) const { return heights_[static_cast<unsigned char>(code)]; }
    float height_at(glm::vec2 p) const { return height_of(code_at(p)); }
    // The layout's "grid" object.
    eng::Json grid_json() const;

    // Building lots go last; a lot cell that already holds anything but the
    // base ground is a building standing on a street, a square or water.
    void paint_lot(const Rect& r, char code, const std::string& what);
    // Zebra cells over the carriageway inside r.
    void paint_zebra(const Rect& r);

  private:
    std::optional<glm::ivec2> cell_of(glm::vec2 p) const;
    template <class Inside>
    void paint_where(float x0, float z0, float x1, float z1, char code, Inside inside,
                     bool road = false);
    void paint_rect(const Rect& r, char code);
    void paint_band(const std::vector<glm::vec2>& line, float half_width, char code,
                    bool road = false);
    void paint_areas(const eng::Json& plan, bool after_streets);

    Report& report_;
    int w_ = 0, h_ = 0;
    float cell_ = 2.0f;
    glm::vec2 origin_{0.0f};
    char base_ = 'x';
    std::vector<std::string> rows_;
    std::vector<std::vector<bool>> road_;  // where a carriageway is painted
    std::array<float, 256> heights_{};
};

}  // namespace district_gen
