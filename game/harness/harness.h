#pragma once
// The base of every developer harness: a node under the tree's root, so it
// outlives the reloads of the main scene (a new day, travel, the menu) and
// keeps running through the pause, that finds the play scene being played
// and presses the player's actions through the engine's injected input.
#include <filesystem>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "game/harness/harness_host.h"

namespace game {

class World;

class Harness : public eng::Node {
  public:
    Harness(std::string name, HarnessHost host, std::filesystem::path out);
    ~Harness() override;

    // The play scene now, if one is built and playable.
    World* world() const;
    // True the first time it is asked about each play scene: a reload may
    // build the next World where the last one stood, so the address alone
    // does not tell one scene from the next.
    bool first_sight(const World& w);
    const std::filesystem::path& out_dir() const { return out_; }

    // ---- Input, as the player's keys and buttons give it.
    // A press this frame and its release on the next one.
    void tap(std::string_view action);
    // Held until released.
    void hold(std::string_view action, float strength = 1.0f);
    void release(std::string_view action);
    void release_all();

    void process(double delta) final;

  protected:
    // The harness's own frame, after the taps of the last frame came up.
    virtual void tick(double delta) = 0;
    // Ends the program with `code` after this frame.
    void finish(int code);
    void shoot(const std::string& name);
    // For the harnesses that only take pictures: false (and the program
    // ends with 1) when nothing is drawn.
    bool can_shoot();

    HarnessHost host_;

  private:
    std::filesystem::path out_;
    std::vector<std::string> tapped_, held_;
    std::weak_ptr<void> seen_;  // the life of the scene first_sight saw last
};

// Distance on the ground plane.
inline float flat_distance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

// The scene's play scene: the running scene itself when it is one (tests
// build it bare), else the one the main scene holds.
World* playing_world(const eng::Node* scene);

}  // namespace game
