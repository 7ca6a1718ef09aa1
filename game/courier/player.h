#pragma once
// Player: the courier. One kinematic character body, driven every physics
// tick, that walks or rides one of the courier's vehicles through the
// district. The ground, the weather, the courier's condition and the
// battery change how it moves; it crashes into walls, falls, and is pulled
// out of the river onto the last safe ground. It gets on and off vehicles,
// is kept out of houses and freed when wedged, tires, gets hungry and runs
// its phone down, and gives the one-line hints.
//
// World creates it under the name "Player", calls setup and connects the
// notifications below to the parts that act on them (the toast line, the
// parked vehicle, the battery, the food in the bag, the sounds). Nothing
// moves until World has started.
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/physics/character_body_3d.h"
#include "game/courier/autopilot.h"
#include "game/courier/courier_mode.h"
#include "game/courier/ground_grip.h"
#include "game/courier/hint_cooldowns.h"
#include "game/courier/shrunk_probe.h"
#include "game/courier/stuck_watch.h"
#include "game/level/node_ref.h"

namespace game {

class DayNight;
class Level;
class VehicleModel;

// What World lends the courier in setup. The flags and the battery are
// World's own fields, read through pointers because they change while the
// courier runs; a missing one reads as noted.
struct PlayerLinks {
    Level* level = nullptr;              // none: the surface stays as it was
    const DayNight* daynight = nullptr;  // none: dry weather, no snow
    const bool* started = nullptr;       // none: never started, nothing moves
    const bool* ui_free = nullptr;       // none: no screen is open
    const double* battery = nullptr;     // 0 ... 100; none: full
    const bool* flat = nullptr;          // a flat tyre is active; none: no
};

class Player : public eng::CharacterBody3D {
  public:
    static constexpr eng::LayerBits LAYER = 2;
    // The world, traffic and props.
    static constexpr eng::LayerBits MASK = 1 | 4 | 8;
    static constexpr float FALL_SECONDS = 2.5f;
    // Getting on takes this long, without movement input.
    static constexpr float MOUNT_SECONDS = 0.5f;

    Player();
    ~Player() override;

    // Configures the body, places it 0.2 m above `start` facing `yaw_deg`
    // degrees, and builds the courier's model and shadow. The start is the
    // first safe ground and the first position outside buildings.
    void setup(const PlayerLinks& links, glm::vec3 start, float yaw_deg);

    // (Re)builds the courier's model for the saved look, under the visual
    // node; apply_look re-dresses it in place.
    void build_model();
    void apply_look();

    bool riding() const { return mode != Mode::FOOT; }
    // How far the courier's body reaches out along its way past a rider's
    // capsule: the e-car's bonnet; 0 on foot and on two wheels.
    float body_reach() const;
    // How far ahead (behind, reversing) of its centre a ridden vehicle
    // looks for ground it may not enter: its nose.
    float ban_look() const { return mode == Mode::CAR ? 1.9f : 1.1f; }
    // Top speed now, before the ground's share.
    float max_speed() const;
    // The ground and weather under the courier now.
    GroundGrip surface_mult() const;
    // Knocks the courier down (a helmet halves the time); ignored while a
    // fall lasts.
    void fall(float seconds = FALL_SECONDS);

    // Gets on a vehicle of `kind` where the courier stands (World puts it
    // on the parked vehicle's spot and heading first): the model with its
    // upgrade parts, the seat, the mount animation and MOUNT_SECONDS busy.
    void mount(const std::string& kind, std::unique_ptr<VehicleModel> model);
    // Gets off onto a free spot beside the vehicle, clear of its footprint,
    // and hands the model back for World to park where the courier sat.
    std::unique_ptr<VehicleModel> dismount();
    // A free standing point near `from`: the preferred directions first,
    // clear of a vehicle footprint (width, length) turned by `yaw`; `from`
    // itself when there is none.
    glm::vec3 free_spot(glm::vec3 from, const std::vector<glm::vec3>& preferred = {},
                        float yaw = 0.0f, glm::vec2 footprint = glm::vec2(0.0f),
                        float reach = INFINITY) const;
    // A one-line tip shown as a toast, at most once per `cooldown` per id.
    void hint(const std::string& id, const std::string& text,
              double cooldown = HintCooldowns::DEFAULT_COOLDOWN);

    // The core of getting on and off: the model under the visual node, the
    // mode and the collision shape of the kind; back on foot with the foot
    // shape, handing the model back.
    void take_vehicle(const std::string& kind, std::unique_ptr<VehicleModel> model);
    std::unique_ptr<VehicleModel> drop_vehicle();

    // The node that carries the courier's and the vehicle's models and rolls
    // with the lean.
    eng::Node3D* visual() const { return visual_; }
    // The courier's own model under it (an empty node when it cannot load).
    eng::Node3D* model() const { return model_; }

    void physics_process(double delta) override;

    // ---- Notifications (World connects them).
    eng::Signal<std::string, float> toast;  // text, seconds
    // The courier fell: World parks a ridden vehicle on the spot and
    // damages the food.
    eng::Signal<> fell;
    eng::Signal<float> battery_used;               // metres ridden on the battery
    eng::Signal<float, std::string> food_damaged;  // amount, cause
    eng::Signal<float> food_shaken;                // amount
    eng::Signal<std::string, float> sound;         // one-shot name, volume
    // A hint passed its cooldown and shows now (the toast carries it).
    eng::Signal<std::string, std::string> hint_due;  // hint id, text
    // Stopped at the edge of ground the vehicle may not enter (the code
    // ahead), on each tick that it stops it.
    eng::Signal<char> ban_stop;
    // The stuck rescue wants the rider off: World dismounts and parks the
    // vehicle (its dismount_here).
    eng::Signal<> dismount_wanted;

    // ---- Movement state (other parts read and set some of these).
    Mode mode = Mode::FOOT;
    // Radians about the vertical; forward is (sin, 0, cos). The body's yaw.
    float heading = 0.0f;
    // On foot the horizontal speed; riding, signed along the heading.
    float speed = 0.0f;
    float steer = 0.0f;  // -1 ... 1
    float lean = 0.0f;   // the visual roll, radians
    // Seconds without movement input (mounting, falling, handing over...).
    float busy = 0.0f;
    float fallen = 0.0f;  // seconds left of a fall
    bool carrying = false;
    // Points to ride through in order, and the throttle to ride them at.
    std::vector<glm::vec3> autopilot;
    float autopilot_throttle = 1.0f;
    std::string vehicle_kind;
    VehicleModel* vehicle_model = nullptr;
    char surface = 'c';
    float crash_cd = 0.0f;  // shared by crashes and hard braking
    float shake = 0.0f;     // camera shake; the camera lets it fade
    glm::vec3 last_safe{0.0f};
    glm::vec3 last_out{0.0f};
    float kill_y = -8.0f;
    // The camera pivot's yaw: walking input is relative to where the camera
    // looks. The camera rig keeps it up to date; it starts behind the
    // courier.
    float view_yaw = 0.0f;
    // Condition meters 0 ... 100 (hunger 100 = starving). Doubles: a
    // shift adds up tens of thousands of tiny steps.
    double stamina = 100.0;
    double hunger = 10.0;
    double phone = 100.0;
    // Riding on the sidewalk fast enough for the police to mind.
    bool on_sidewalk = false;
    // Per-id cooldowns of the hints, shared by everyone who gives them.
    HintCooldowns hints;

  private:
    struct Drive {
        float x = 0.0f, y = 0.0f;
    };
    Drive _read_input() const;
    void _steer_autopilot(Drive& in, float delta);
    void _foot(float delta, Drive in);
    void _ride(float delta, Drive in);
    // How fast the throttle gains speed (and easing off it sheds it), m/s².
    float _accel() const;
    void _ride_throttle(float delta, Drive in, float vmax, float accel);
    void _brake(float delta);
    void _check_ban();
    void _ride_turn(float delta, Drive in);
    void _ride_costs(float delta, Drive in, const GroundGrip& ground);
    void _hard_brake_check();
    void _gravity_and_move(float delta);
    void _crash(float impact);
    void _water_rescue(glm::vec3 surface_at);
    void _set_shapes();
    void _guard_inside(float delta, bool wants_move);
    void _rescue_stuck();
    void _stats(float delta);
    bool _inside_at(glm::vec3 p) const;
    bool _overlapping();

    bool _started() const;
    bool _ui_free() const;
    float _battery() const;
    bool _electric() const;
    bool _sprint() const;
    glm::vec3 _forward() const;

    PlayerLinks links_;
    NodeRef<Level> level_;
    NodeRef<const DayNight> daynight_;
    eng::Node3D* visual_ = nullptr;
    eng::Node3D* model_ = nullptr;
    eng::Node3D* shadow_ = nullptr;
    // The last move was stopped by a wall (the speed follows the real
    // motion, pedalling costs nothing, the rider may turn on the spot).
    bool pressed_on_wall_ = false;
    // Stopped this tick at the edge of ground the vehicle may not enter.
    bool held_by_ban_ = false;
    float shadow_y_ = 0.0f;
    eng::BodyShape* foot_shape_ = nullptr;
    eng::BodyShape* ride_shape_ = nullptr;
    eng::BodyShape* car_shape_ = nullptr;
    float guard_cd_ = StuckWatch::EVERY;
    StuckWatch stuck_;
    Autopilot pilot_;
    ShrunkProbe probe_;
};

}  // namespace game
