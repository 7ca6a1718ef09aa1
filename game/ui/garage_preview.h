#pragma once
// The garage's turntable: an off-screen view with a world of its own, two
// warm studio lights, a transparent background over the garage picture and
// a camera that frames whatever model it is given.
#include <memory>

#include "engine/render/aabb.h"
#include "engine/scene/offscreen_view3d.h"

namespace eng {
class Camera3D;
}

namespace game {

class GaragePreview : public eng::OffscreenView3D {
  public:
    static constexpr glm::ivec2 SIZE{720, 560};
    static constexpr float FOV = 30.0f;  // degrees

    explicit GaragePreview(bool low_end);

    // Puts `model` on the turntable in place of the last one, standing on
    // the turntable's centre, and moves the camera to frame it.
    void show(std::unique_ptr<eng::Node3D> model);
    // Turns the turntable to `angle` radians about the vertical.
    void turn(float angle);

    eng::Node3D* model() const { return model_; }
    eng::Node3D* holder() const { return holder_; }
    eng::Camera3D* camera() const { return camera_; }
    // The shown model's box in its own space, before it was moved.
    const eng::Aabb& bounds() const { return bounds_; }

    // The merged box of every visible mesh below `model`, in its space.
    static eng::Aabb model_bounds(const eng::Node3D& model);

  private:
    eng::Node3D* holder_ = nullptr;
    eng::Node3D* model_ = nullptr;
    eng::Camera3D* camera_ = nullptr;
    eng::Aabb bounds_;
};

}  // namespace game
