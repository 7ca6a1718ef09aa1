#pragma once
// Road works: a stretch of street closed to every route, with a row of
// striped barriers down its middle and a few cones about. While they stand
// the route finder goes around; taking them down reopens the ground and
// removes the models.
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "game/core/district_types.h"

namespace eng {
class Node3D;
}

namespace game {

class Nav;

class Roadblock {
  public:
    static constexpr int BARRIERS = 4;
    static constexpr int CONES = 3;
    // The outer barriers stand this share of the site's long side from
    // its centre; the inner ones a third of that.
    static constexpr float BARRIER_REACH = 0.4f;
    static constexpr float CONE_SPREAD = 2.0f;  // metres either way from the centre
    static constexpr const char* BARRIER_MODEL = "barrier_works";
    static constexpr const char* CONE_MODEL = "traffic_cone";

    // Closes `site` on `nav` (when there is one) and stands the models
    // under `parent`, the cones scattered by `rs`. Works already standing
    // are taken down first.
    void put_up(const GroundRect& site, eng::Node3D& parent, eng::Rng& rs, Nav* nav);
    // Reopens the ground and frees the models; nothing when none stand.
    void take_down(Nav* nav);

    bool standing() const { return rect_.has_value(); }
    const std::optional<GroundRect>& rect() const { return rect_; }
    // The barriers, then the cones (empty while none stand).
    const std::vector<eng::Node3D*>& nodes() const { return nodes_; }

  private:
    void _place(const char* model, eng::Node3D& parent, glm::vec3 pos, float yaw);

    std::optional<GroundRect> rect_;
    std::vector<eng::Node3D*> nodes_;
};

}  // namespace game
