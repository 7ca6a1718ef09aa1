#pragma once
// The furniture of the streets: the props the plan lists one by one
// (benches, chargers, the fountain...), and the ones laid out by rule: lamp
// posts along streets, traffic lights at crossings, trees over lawns and
// parapets along the embankment, the park's gates and a no-parking sign by
// every zone. Lamps and trees keep clear of doors, crossings and buildings so
// nothing stands in a doorway or on the road. A bench may be a park
// customer's meeting place: its door stands in front of the seat.
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "engine/core/json.h"
#include "geom.h"
#include "model_catalogue.h"
#include "report.h"
#include "surface_painter.h"

namespace district_gen {

class StreetDressing {
  public:
    // keep_clear: points (doors, counters, shop markers) that furniture must
    // not crowd; footprints: ground taken by buildings.
    StreetDressing(const eng::Json& plan, const ModelCatalogue& models,
                   const SurfacePainter& painter, const std::vector<glm::vec2>& keep_clear,
                   const std::vector<Rect>& footprints, Report& report);

    const eng::Json& instances() const { return instances_; }
    // Markers that belong to listed props ("INT_bench", "MARK_charger").
    const eng::Json& markers() const { return markers_; }
    // Doors of kind "park" at the benches that name one.
    const eng::Json& park_doors() const { return park_doors_; }
    // Where the park's gates stand: motor vehicles' routes into the park
    // should end there.
    const std::vector<glm::vec2>& gates() const { return gates_; }

  private:
    // Places a model; nothing (and a fault) when the catalogue lacks it.
    std::optional<ModelCatalogue::Model> add(const std::string& asset, const std::string& group,
                                             glm::vec2 p, float yaw);
    bool clear_at(glm::vec2 p, float radius) const;
    // p, or moved along `out` until it stands behind the kerb of the
    // carriageway it is on; nothing when no kerb is near.
    std::optional<glm::vec2> off_road(glm::vec2 p, glm::vec2 out) const;
    void add_off_road(const std::string& asset, glm::vec2 p, glm::vec2 out, float yaw);
    // A fault when a prop crowds a door, counter or kerbside stop.
    void check_stops(const std::string& asset, glm::vec2 at, const ModelCatalogue::Model& model);
    void listed_props(const eng::Json& plan);
    // A no-parking sign at every zone, where the plan puts it.
    void zone_signs(const eng::Json& plan);
    void lamps(const eng::Json& plan);
    void traffic_lights(const eng::Json& plan);
    void trees(const eng::Json& plan, uint64_t seed);
    void parapets(const eng::Json& plan);
    void gates(const eng::Json& plan);
    void park_door(const eng::Json& door, const ModelCatalogue::Model& bench, glm::vec2 at,
                   float yaw);

    const ModelCatalogue& models_;
    const SurfacePainter& painter_;
    std::vector<glm::vec2> keep_clear_;
    std::vector<Rect> footprints_;
    std::vector<Rect> crossings_;
    std::vector<glm::vec2> placed_;
    Report& report_;
    eng::Json instances_ = eng::Json::array();
    eng::Json markers_ = eng::Json::array();
    eng::Json park_doors_ = eng::Json::array();
    std::vector<glm::vec2> gates_;
    std::vector<glm::vec2> park_stops_;
};

}  // namespace district_gen
