#pragma once
// Pigeon: one bird of a flock. It pecks about its home spot, turning now
// and then; when the courier comes close it flies off away and upward,
// and after a while comes straight back home, hanging in the air while the
// courier is still near.
#include <glm/vec3.hpp>
#include <memory>
#include <optional>

#include "engine/core/random.h"
#include "engine/scene/node3d.h"

namespace eng {
class Mesh;
}

namespace game {

// The body and head meshes, made once and shared by every pigeon.
struct PigeonMeshes {
    std::shared_ptr<eng::Mesh> body, head;
    static PigeonMeshes make();
};

class Pigeon : public eng::Node3D {
  public:
    enum class State { Peck, Fly, Return };

    static constexpr float SCARE_DISTANCE = 3.5f;  // m, courier to bird
    static constexpr float FLEE_SPEED = 4.0f;      // m/s, away from the courier
    static constexpr float CLIMB_SPEED = 3.5f;     // m/s, upward
    static constexpr float FLIGHT_SECONDS = 4.0f;
    static constexpr float RETURN_SPEED = 4.0f;                 // m/s
    static constexpr float HOME_REACH = 0.3f;                   // m: closer than this is home
    static constexpr float PECK_EVERY = 0.6f;                   // s
    static constexpr float PECK_DOWN = 0.15f;                   // s of each peck with the head down
    static constexpr float PECK_DIP = 0.08f;                    // m
    static constexpr float PAUSE_MIN = 1.0f, PAUSE_MAX = 3.0f;  // s between turns
    static constexpr float TURN_MAX = 1.5f;                     // rad, either way
    static constexpr float HEAD_Y = 0.24f;

    // Standing at `home` (in its parent's space), facing `yaw`, with `timer`
    // seconds to its first turn.
    Pigeon(const PigeonMeshes& meshes, glm::vec3 home, float yaw, float timer);

    // One frame. `courier` is where the courier stands, in the parent's
    // space; without one nothing scares the bird.
    void step(float delta, std::optional<glm::vec3> courier, eng::Rng& rng);

    State state() const { return state_; }
    glm::vec3 home() const { return home_; }
    float timer() const { return timer_; }
    glm::vec3 velocity() const { return vel_; }
    float yaw() const { return yaw_; }
    bool head_down() const;

  private:
    void peck(float delta, std::optional<glm::vec3> courier, eng::Rng& rng);
    void fly(float delta);
    void go_home(float delta, std::optional<glm::vec3> courier);
    void face(float yaw);
    bool courier_near(std::optional<glm::vec3> courier) const;

    eng::Node3D* head_ = nullptr;
    glm::vec3 home_;
    State state_ = State::Peck;
    float timer_;
    glm::vec3 vel_{0.0f};
    float yaw_ = 0.0f;
};

}  // namespace game
