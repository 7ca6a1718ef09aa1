#pragma once
// The tour (--tour [spots]): stands the courier at each spot, lets the
// scene settle 30 frames and captures it at 10:00, 19:30, 22:00, in rain
// and in snow (tour_<spot>_<look>.png), then exits. Spots are marker names
// or "x,z,yaw" (yaw in degrees); by default the district's markers,
// counters, exits and a sample of doors. It plays the player's own save,
// which the game leaves unwritten under this flag.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "game/harness/harness.h"
#include "game/harness/script.h"

namespace game {

struct TourSpot {
    std::string name;
    glm::vec3 pos{0.0f};
    float yaw = 0.0f;  // radians
};

class Tour : public Harness {
  public:
    static constexpr int SETTLE_FRAMES = 30;
    static constexpr size_t DOOR_SAMPLE = 4;

    Tour(HarnessHost host, std::filesystem::path out);

    // The spots the flag's values name (unknown names are logged and
    // skipped), or the default ones when it has none.
    static std::vector<TourSpot> spots(const std::vector<std::string>& values);

  protected:
    void tick(double delta) override;

  private:
    void plan(const std::vector<TourSpot>& spots);
    Script script_;
    bool planned_ = false;
};

}  // namespace game
