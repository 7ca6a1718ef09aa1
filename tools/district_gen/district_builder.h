#pragma once
// Expands one district description into the game's four district files:
// the layout (grid, models, map, water, lighting, markers, exits, traffic),
// the population, the orders and the events. Geometry is derived here
// (grid cells, doors, counters, furniture); people, menus, lines, quests
// and events pass through with their positions put on the ground.
#include <memory>
#include <string>

#include "buildings.h"
#include "description.h"
#include "engine/core/json.h"
#include "ground_model.h"
#include "model_catalogue.h"
#include "report.h"
#include "surface_painter.h"

namespace district_gen {

class DistrictBuilder {
  public:
    DistrictBuilder(const Description& d, const ModelCatalogue& models, Report& report);

    const eng::Json& layout() const { return layout_; }
    const eng::Json& population() const { return population_; }
    const eng::Json& orders() const { return orders_; }
    const eng::Json& events() const { return events_; }
    const SurfacePainter& surface() const { return *painter_; }
    const std::vector<Rect>& footprints() const { return buildings_->footprints(); }
    const GroundModel& ground_model() const { return *ground_; }
    // Where the park's gates stand.
    const std::vector<glm::vec2>& gates() const { return gates_; }
    // The no-parking zones, for the map.
    const std::vector<Rect>& zones() const { return zones_; }

    // The data-folder paths the layout names.
    static std::string map_ref(const std::string& id) { return "assets/levels/" + id + "_map.png"; }
    static std::string ground_ref(const std::string& id) {
        return "assets/levels/" + id + "_ground.gltf";
    }

  private:
    // [x, z] gets the ground height of its cell; [x, y, z] stays as given.
    eng::Json on_ground(const eng::Json& p) const;
    eng::Json rect_json(const eng::Json& r, const std::string& what);
    void build_layout(const Description& d);
    void build_population(const Description& d);
    void build_orders(const Description& d);

    Report& report_;
    eng::Json heights_;
    std::unique_ptr<SurfacePainter> painter_;
    std::unique_ptr<Buildings> buildings_;
    std::unique_ptr<GroundModel> ground_;
    std::vector<Rect> zones_;
    eng::Json layout_ = eng::Json::object();
    eng::Json population_ = eng::Json::object();
    eng::Json orders_ = eng::Json::object();
    eng::Json events_ = eng::Json::object();
    eng::Json park_doors_ = eng::Json::array();
    std::vector<glm::vec2> gates_;
};

}  // namespace district_gen
