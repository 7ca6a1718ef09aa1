#pragma once
// The GPS (under World, which stands at the origin, so the ribbon's
// points are world points): a glowing ribbon on the ground along the route to the current
// target and a pin with a light beam over it. Routes are searched at most
// every 0.7 s, or on the next frame when asked (an order accepted, picked
// up, delivered, a road closed); the ribbon is rebuilt only then, and the
// HUD's minimap and the phone's map reuse the stored route.
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node3d.h"
#include "game/orders/guide_target.h"

namespace eng {
class Material;
class Mesh;
class MeshInstance3D;
}  // namespace eng

namespace game {

class Nav;
class Player;

class Gps : public eng::Node3D {
  public:
    static constexpr double EVERY = 0.7;
    static constexpr float RIBBON_HALF_WIDTH = 0.32f;
    static constexpr float RIBBON_LIFT = 0.12f;

    Gps();
    ~Gps() override;

    // Whoever can name a target, asked in order until one does: the most
    // urgent order, the mentor in the tutorial, the story's next place.
    using Source = std::function<std::optional<GuideTarget>()>;
    std::vector<Source> sources;

    void setup(Nav& nav, Player& player);
    // The next tick updates at once.
    void refresh() { next_update_ = 0.0; }
    // Counts down to the next update and bobs the pin; World calls it once
    // a frame while the play scene runs.
    void tick(double delta);

    const std::optional<GuideTarget>& target() const { return target_; }
    const std::vector<glm::vec3>& path() const { return path_; }
    eng::MeshInstance3D* line() const { return line_; }
    eng::Node3D* pin() const { return pin_; }

  private:
    void update();
    void build_ribbon();

    Nav* nav_ = nullptr;
    Player* player_ = nullptr;
    std::optional<GuideTarget> target_;
    std::vector<glm::vec3> path_;
    std::shared_ptr<eng::Mesh> ribbon_;
    std::shared_ptr<eng::Material> ribbon_material_;
    eng::MeshInstance3D* line_ = nullptr;
    eng::Node3D* pin_ = nullptr;
    eng::Node3D* cone_ = nullptr;
    double next_update_ = 0.0;
    double clock_ = 0.0;
};

}  // namespace game
