#pragma once
// Turns the plan's building lots into placed models, doors with their
// plates and big numbers, restaurant counters and shop markers. A lot is a
// rectangle with the side that faces its street; the model stands with its
// front on that side, centred along it, so its doors open onto the
// sidewalk. Doors, counters and cooks go where the model's catalogue entry
// puts them; every door's yaw points out of the building towards the street.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "geom.h"
#include "model_catalogue.h"
#include "report.h"
#include "surface_painter.h"

namespace district_gen {

class Buildings {
  public:
    // Where a restaurant's courier meets its cook.
    struct Counter {
        glm::vec3 pickup{0.0f};
        glm::vec3 parking{0.0f};
        glm::vec3 cook{0.0f};
        float yaw = 0.0f;
    };

    Buildings(const eng::Json& plan, const ModelCatalogue& models, SurfacePainter& painter,
              Report& report);

    const eng::Json& instances() const { return instances_; }
    const eng::Json& doors() const { return doors_; }
    const eng::Json& bignums() const { return bignums_; }
    // Shop markers ("MARK_shop_garage", ...) at their doors.
    const eng::Json& markers() const { return markers_; }
    const std::map<std::string, Counter>& counters() const { return counters_; }
    // Lobby guards of the towers, where their models keep them ({pos, yaw}).
    const eng::Json& guards() const { return guards_; }
    // Every door of every placed building on the ground, restaurants' and
    // shops' included, for keeping doorways free.
    const std::vector<glm::vec2>& doorways() const { return doorways_; }
    // Ground rectangles taken by models, for the overlap checks.
    const std::vector<Rect>& footprints() const { return footprints_; }

  private:
    // The side of a lot that faces the street.
    struct Frontage {
        glm::vec2 start{0.0f};  // the end with the smaller x or z
        glm::vec2 along{0.0f};
        glm::vec2 out{0.0f};
        float length = 0.0f;
        float depth = 0.0f;  // of the lot, away from the street
        float yaw = 0.0f;    // degrees; the model's front (+z) turns to `out`
    };
    // A placed model: its origin on the ground and its yaw.
    struct Placement {
        glm::vec2 origin{0.0f};
        float yaw = 0.0f;
        glm::vec2 to_world(glm::vec2 model_xz) const;
    };
    // A spot on the ground, facing `yaw`.
    struct Spot {
        glm::vec2 pos{0.0f};
        float yaw = 0.0f;
    };
    static bool frontage_of(const Rect& r, const std::string& face, Frontage& f);
    void place(const eng::Json& lot, size_t index);
    std::vector<Spot> door_spots(const eng::Json& lot, const ModelCatalogue::Model& model,
                                 const Frontage& f, const Placement& at, const std::string& what);
    void add_counter(const eng::Json& lot, const ModelCatalogue::Model& model, const Frontage& f,
                     const Placement& at, const std::vector<Spot>& doors);
    void add_house_doors(const eng::Json& lot, const ModelCatalogue::Model& model,
                         const Frontage& f, const std::vector<Spot>& doors,
                         const std::string& what);
    glm::vec3 on_ground(glm::vec2 p) const;

    const eng::Json& plan_;
    const ModelCatalogue& models_;
    SurfacePainter& painter_;
    Report& report_;
    std::map<std::string, const eng::Json*> streets_;
    eng::Json instances_ = eng::Json::array();
    eng::Json doors_ = eng::Json::array();
    eng::Json bignums_ = eng::Json::array();
    eng::Json markers_ = eng::Json::array();
    eng::Json guards_ = eng::Json::array();
    std::map<std::string, Counter> counters_;
    std::vector<Rect> footprints_;
    std::vector<size_t> footprint_lots_;  // the lot of each footprint
    std::vector<glm::vec2> doorways_;
};

}  // namespace district_gen
