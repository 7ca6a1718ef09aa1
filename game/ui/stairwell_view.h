#pragma once
// Stairwell3D: the way up to a customer shown in 3D, filling the lift or
// stairs screen: a cut-open stairwell where the courier climbs flight after
// flight and knocks at the target floor's door, which swings open; or a lift
// cabin that closes, rides with its display counting floors, rings, opens
// and lets the courier walk out. It is built from boxes, a few labels and
// the courier's own model in an off-screen world of its own, and while it
// is shown the city is not drawn at all.
//
// It knows no orders and no input: the stairs screen drives it every frame
// through `proc` (writing `progress`, `moving`, `tired`) and asks it to
// `arrive`; the lift screen starts a `ride`. It calls back when the knock or
// the ride is over. Its frame is held while the game is paused.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/control.h"
#include "game/ui/scene_boxes.h"
#include "game/ui/stair_path.h"

namespace eng {
class AnimationPlayer;
class Camera3D;
class Label3D;
class Material;
class Node3D;
class OffscreenView3D;
class OmniLight3D;
class ShaderMaterial;
}  // namespace eng

namespace game {

class Stairwell3D : public eng::Control {
  public:
    // From the knock until the door has opened and the customer shows.
    static constexpr double KNOCK_SECONDS = 1.7;
    // The door starts to swing this long after the knock.
    static constexpr double DOOR_OPENS_AFTER = 0.9;
    // The cabin's doors close (and later open) in this long.
    static constexpr double LIFT_DOORS_S = 0.6;
    // The ride's callback runs this long after the ride itself ends.
    static constexpr double RIDE_TAIL = 2.0;
    static constexpr float DOOR_OPEN_ANGLE = -1.35f;

    // `mode` "lift" or "stairs"; fewer than one floor counts as one.
    static std::unique_ptr<Stairwell3D> make(const std::string& mode, int floors, bool night);

    const std::string mode;
    const int floors;
    const bool night;

    // Written by the stairs screen: floors climbed (0 ... floors − 1), and
    // whether the courier climbs now, slowly.
    double progress = 0.0;
    bool moving = false;
    bool tired = false;
    // Called first in every frame with the delta in seconds.
    std::function<void(double)> proc;

    // Stairs: the knock; `done` runs KNOCK_SECONDS later. Ignored once
    // arriving.
    void arrive(std::function<void()> done);
    // Lift: the doors close, a ride of `seconds`, the doors open and the
    // courier walks out; `done` runs RIDE_TAIL after the ride itself ends.
    void ride(double seconds, std::function<void()> done);
    // The courier hands the food over at the door it has reached.
    void hand_over();

    // For the screens' tests and the look of the scene.
    eng::OffscreenView3D* view() const { return view_; }
    eng::Node3D* courier() const { return courier_; }
    eng::Camera3D* camera() const { return camera_; }
    const StairPath& path() const { return path_; }
    // The target floor's back-wall door (stairs), or null.
    eng::Node3D* door_hinge() const { return door_hinge_; }
    // The target floor's doormat and door number (stairs), or null.
    eng::Node3D* target_mat() const { return target_mat_; }
    eng::Label3D* target_number() const { return target_number_; }
    // The lift's floor display and door leaves (lift), or null.
    eng::Label3D* floor_display() const { return display_; }
    eng::Node3D* lift_leaf(int i) const { return leaves_[i]; }
    float cut_height() const { return cut_; }
    double shake() const { return shake_; }
    bool arriving() const { return arrive_t_ >= 0.0; }

    void process(double delta) override;

  private:
    Stairwell3D(const std::string& mode, int floors, bool night);

    void _build_view();
    void _build_stairs();
    void _build_lift();
    eng::Node3D* _door(glm::vec3 at, float yaw, glm::vec3 leaf, int number);
    void _window(glm::vec3 at);
    void _ground_floor();
    eng::Label3D* _label(eng::Node3D& parent, const std::string& text, int font_size,
                         glm::vec3 colour, glm::vec3 at, float yaw, bool shaded = true);
    // One material per look, so that equal boxes batch; each is cut.
    std::shared_ptr<eng::ShaderMaterial> _cutaway(glm::vec3 colour, float roughness = 0.85f,
                                                  float metallic = 0.0f);
    // A plain colour; `glow` is unshaded (bulbs, lit buttons, glass).
    std::shared_ptr<eng::Material> _flat(glm::vec3 colour, bool glow);

    void _place(double p, double delta);
    // Where the camera stands for the courier at `courier`.
    glm::vec3 _frame(glm::vec3 courier) const;
    // True when it has called back (the view may be gone).
    bool _arrive_step(double delta);
    void _lift_step(double delta);
    void _play(const char* anim, float rate);

    eng::OffscreenView3D* view_ = nullptr;
    eng::Node3D* courier_ = nullptr;
    eng::AnimationPlayer* anims_ = nullptr;
    eng::Camera3D* camera_ = nullptr;
    eng::OmniLight3D* lamp_ = nullptr;
    SceneBoxes boxes_;
    StairPath path_;
    std::vector<std::shared_ptr<eng::ShaderMaterial>> cut_mats_;
    std::map<std::tuple<float, float, float, float, float>, std::shared_ptr<eng::ShaderMaterial>>
        cut_looks_;

    eng::Node3D* door_hinge_ = nullptr;
    eng::Node3D* target_mat_ = nullptr;
    eng::Label3D* target_number_ = nullptr;
    float yaw_;
    float cut_ = 100.0f;
    glm::vec3 last_pos_{0.0f};
    bool placed_ = false;
    double arrive_t_ = -1.0;  // seconds since the knock, −1 before
    std::function<void()> arrived_;

    struct Ride {
        double t = 0.0, dur = 0.0;
        std::function<void()> cb;
        bool bell = false, done = false;
    };
    std::unique_ptr<Ride> ride_;
    double shake_ = 0.0;
    eng::Label3D* display_ = nullptr;
    eng::Node3D* leaves_[2] = {nullptr, nullptr};
};

}  // namespace game
