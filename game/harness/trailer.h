#pragma once
// The trailer (--trailer): a fresh game past the tutorial, in chapter 5,
// filmed by a scripted camera with the interface hidden: an orbit round
// the courier, a tracking shot of a ride, a crane up over the street and a
// time-lapse from noon to night. Every frame (a fixed 1/30 s) is written
// as trailer_NNNNN.png; then it exits. Run it offscreen.
#include <glm/vec3.hpp>
#include <string>

#include "game/harness/harness.h"

namespace eng {
class Camera3D;
}

namespace game {

class Trailer : public Harness {
  public:
    static constexpr double FRAME = 1.0 / 30.0;
    // Seconds of each shot, in order.
    static constexpr double ORBIT = 4.0, TRACK = 4.0, CRANE = 3.0, TIMELAPSE = 4.0;
    static constexpr double TIMELAPSE_FROM = 12.0, TIMELAPSE_TO = 21.5;  // hours

    Trailer(HarnessHost host, std::filesystem::path out);

  protected:
    void tick(double delta) override;

  private:
    // Where the camera stands and looks at `t` seconds into the film.
    void place_camera(World& w, double t);
    void start(World& w);

    eng::Camera3D* camera_ = nullptr;
    double t_ = 0.0;
    int frame_ = 0;
    int preroll_ = 0;
    bool rolling_ = false;
    glm::vec3 wide_{0.0f};  // the time-lapse's standpoint
};

}  // namespace game
