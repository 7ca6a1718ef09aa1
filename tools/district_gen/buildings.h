#pragma once
// Turns the plan's building lots into placed models, doors with their
// plates and big numbers, restaurant counters and shop markers. A lot is a
// rectangle with the side that faces its street; the model stands in the
// middle of it turned to that side, and every door sits on that side's
// frontage, its yaw pointing out of the building towards the street.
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
    // Ground rectangles taken by models, for the overlap checks.
    const std::vector<Rect>& footprints() const { return footprints_; }

  private:
    // The side of a lot that faces the street.
    struct Frontage {
        glm::vec2 start{0.0f};  // the end with the smaller x or z
        glm::vec2 along{0.0f};
        glm::vec2 out{0.0f};
        float length = 0.0f;
        float yaw = 0.0f;  // degrees; the model's front (+z) turns to `out`
    };
    static bool frontage_of(const Rect& r, const std::string& face, Frontage& f);
    void place(const eng::Json& lot, size_t index);
    float height_at(glm::vec2 p) const;

    const eng::Json& plan_;
    const ModelCatalogue& models_;
    SurfacePainter& painter_;
    Report& report_;
    std::map<std::string, const eng::Json*> streets_;
    eng::Json instances_ = eng::Json::array();
    eng::Json doors_ = eng::Json::array();
    eng::Json bignums_ = eng::Json::array();
    eng::Json markers_ = eng::Json::array();
    std::map<std::string, Counter> counters_;
    std::vector<Rect> footprints_;
};

}  // namespace district_gen
