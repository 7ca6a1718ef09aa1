#pragma once
// The thief: it sneaks on foot to a vehicle left unattended, rides off on
// it, and either is caught by the courier (and drops it) or gets away.
// While it sneaks the vehicle still belongs to the play scene; once it
// rides, the vehicle's model hangs under the thief until it is handed back.
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AnimationPlayer;
class Node3D;
}  // namespace eng

namespace game {

class StreetGround;
class VehicleModel;

enum class ThiefPhase { Sneak, Escape };

class Thief {
  public:
    static constexpr float SNEAK_SPEED = 2.2f;
    static constexpr float ESCAPE_SPEED = 6.5f;
    static constexpr float REACH = 0.5f;
    // Off to a point this far away in a random direction.
    static constexpr float ESCAPE_LEG = 90.0f;

    // The thief's character at `start` under `parent`, sneaking along `path`
    // towards `veh`.
    Thief(eng::Node3D& parent, glm::vec3 start, VehicleModel* veh, std::string kind,
          std::vector<glm::vec3> path);

    // The clip for riding off on `kind`.
    static std::string_view ride_anim(std::string_view kind);

    // One frame along the route at the phase's pace; true once it is done.
    bool follow(float delta, const StreetGround& ground);
    // Takes the vehicle's model out of wherever it hangs and onto the thief,
    // and rides off along `route`.
    void ride_off(std::vector<glm::vec3> route);
    // The vehicle's model, taken off the thief (escape only).
    std::unique_ptr<VehicleModel> drop_vehicle();
    // Frees the thief's node.
    void vanish();

    eng::Node3D* node = nullptr;  // the group of the character (and the vehicle)
    VehicleModel* veh = nullptr;
    std::string kind;
    ThiefPhase phase = ThiefPhase::Sneak;
    std::vector<glm::vec3> path;
    size_t i = 0;
    float time = 0.0f;  // seconds in this phase
    float heading = 0.0f;

  private:
    eng::AnimationPlayer* anim_ = nullptr;
};

}  // namespace game
