#pragma once
// World: the play scene of one district for one stretch of a day. It
// builds, in a fixed order, every play object of the district (the level,
// the route finder, the clock, the courier with its camera, traffic) and
// owns the render and physics worlds they live in. Every frame it does the
// glue that belongs to no single object: the interaction focus, the parked
// vehicle's towing and charging, the current vehicle's charge and lights,
// the rating watch. It turns input actions into game actions, relays short
// messages, ends the shift and starts the next day.
//
// Other play objects reach each other through its fields, so their names
// are part of the contract; the ones not built yet stay null.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world3d.h"
#include "game/courier/mount_reach.h"
#include "game/people/people_links.h"
#include "game/world/interaction.h"
#include "game/world/parked_vehicle.h"
#include "game/world/point_hooks.h"

namespace eng {
struct InputEvent;
class UiLayer;
}  // namespace eng

namespace game {

class CourierRig;
class DayNight;
class Events;
class Fx;
class Gps;
class Hud;
class Level;
class Nav;
class Orders;
class People;
class Player;
struct DeliveryResult;
struct Door;
struct Order;
class RefusalCard;
class Screens;
class Story;
class TouchControls;
class Traffic;
class VehicleModel;

class World : public eng::World3D {
  public:
    static constexpr float FOCUS_HEIGHT = 2.5f;              // metres above or below a point
    static constexpr float MOUNT_REACH = game::MOUNT_REACH;  // to mount the parked vehicle
    static constexpr float LOCK_REACH = 3.0f;                // to lock or unlock it
    static constexpr float TOAST_SECONDS = 2.5f;             // a toast's default length
    static constexpr float BATTERY_LOW = 15.0f;
    // Hints a player may trigger again and again by a key (seconds).
    static constexpr double SHORT_HINT_COOLDOWN = 2.0;

    World();
    ~World() override;

    // ---- Fields other play objects read.
    bool started = false;
    Level* level = nullptr;
    std::unique_ptr<Nav> nav;
    DayNight* daynight = nullptr;
    Orders* orders = nullptr;
    Events* events = nullptr;
    Story* story = nullptr;
    Player* player = nullptr;
    CourierRig* rig = nullptr;
    People* people = nullptr;
    Traffic* traffic = nullptr;
    Fx* fx = nullptr;
    Gps* gps = nullptr;
    // The interface layer over the 3D view (it runs through the pause): the
    // HUD, and the screen stack over it.
    eng::UiLayer* ui = nullptr;
    Hud* hud = nullptr;
    Screens* screens = nullptr;
    // The on-screen stick and buttons, a layer over the screens; only with
    // touch controls.
    TouchControls* touch = nullptr;
    // Charge of the current vehicle, 0 ... 100 (the bicycle's stays 100).
    double battery = 100.0;
    ParkedVehicle parked;
    bool charging = false;
    std::vector<Interaction> interactables;
    std::optional<Focus> focus;
    // Offers may come (the story says when the tutorial is over); rival
    // couriers take offers (copied from the events each frame).
    bool offers_allowed = true;
    bool rivals_active = false;
    // The scene's own draws (the thief's chance, the next day's snow), seeded
    // from the day so a day plays the same way again.
    eng::Rng rng;
    bool warned_rating = false;
    bool shift_ending = false;

    // The district could not be played; a card says why.
    bool refused() const { return refused_; }

    // ---- Relays and gates.
    void toast(const std::string& text, float seconds = TOAST_SECONDS);
    void banner(const std::string& title, const std::string& text);
    // Opens the generic dialog; the mentor's lines are also spoken.
    void dialog(const std::string& speaker, const std::string& text,
                std::vector<std::pair<std::string, std::function<void()>>> options);
    // No screen is open.
    bool ui_free() const { return ui_free_; }
    bool ui_phone_open() const;
    // The stack opened or closed a screen.
    void screens_changed();
    void release_mouse();
    void _capture_mouse();
    // Adds or removes the touch controls to follow Game::is_touch().
    void _sync_touch();
    // The phone app, unless the phone's battery is flat.
    void open_phone();
    // The ridden kind, else the parked kind, else "".
    std::string current_vehicle() const;

    // What the interface shows: the HUD connects to these.
    eng::Signal<std::string, float> toasted;
    eng::Signal<std::string, std::string> bannered;

    // ---- The GPS: update on the next frame, and the last route.
    void refresh_gps();
    const std::vector<glm::vec3>& gps_path() const;

    // ---- The parked vehicle, the battery and charging.
    void park_vehicle(const std::string& kind, std::unique_ptr<VehicleModel> model, glm::vec3 pos,
                      float yaw);
    void mount_parked();
    void dismount_here();
    void toggle_lock();
    void on_fall();
    void drain_battery(float metres);
    // The thief rode off with the parked model (it hangs under the thief
    // now): the empty body goes.
    void vehicle_stolen(VehicleModel* model);
    void vehicle_returned(std::unique_ptr<VehicleModel> model, const std::string& kind, bool caught,
                          glm::vec3 pos);
    void swap_vehicle(const std::string& kind);
    void on_bought(const std::string& shop_id);
    // A station has a vehicle at it: an electric one ridden within 3.4 m of
    // a charger, or parked with its collider within 3.8 m.
    bool vehicle_at_charger() const;
    void start_charging();

    // ---- Counters, doors and customers (world_points.cpp, world_counter.cpp,
    // world_door.cpp).
    PointHooks hooks;
    // Takes the food of a restaurant's order from the counter.
    void take_when_ready(std::shared_ptr<Order> order);
    // Phones the customer of the order the GPS leads to.
    void call_customer();
    // The customer steps out of the door for a few seconds after a delivery.
    void spawn_customer(std::shared_ptr<Order> order, const DeliveryResult& result);
    // The nearest lobby guard turns to the courier and talks.
    void people_guard_look();
    // The own restaurant's building shows whether it is open.
    void apply_dream();
    // The carried order a door takes, or null.
    std::shared_ptr<Order> door_order(const std::string& door_id) const;

    // ---- Scene flow.
    // Leaves for district `to`. A district that cannot be played is refused
    // with a toast before anything changes: the orders stay, nothing is saved.
    void travel_to(const std::string& to);
    // Every active order given up with `reason`.
    void cancel_active(const std::string& reason);
    // Saves, keeping the shift's hour for «Продолжить» unless the shift is
    // over, and returns to the title menu.
    void to_menu();
    void next_day();

    void ready() override;
    void process(double delta) override;

  private:
    void build();
    void connect_courier();
    void switch_off_features();
    void park_starting_vehicle(glm::vec3 start, float heading);
    void update_focus();
    std::optional<Focus> vehicle_focus();
    void tick_parked(double delta);
    void face_parked_away_from_obstacle();
    // Says why a key does nothing while the courier is busy or down.
    void busy_hint();
    void tick_towing(double delta);
    void tick_theft();
    void connect_people();
    void connect_events();
    void connect_story();
    void tick_charging(double delta);
    void tick_vehicle_state();
    void watch_rating();
    void on_hour(int hour);
    void on_shift_over();
    void play_hour_music(int hour);
    bool handle_input(const eng::InputEvent& e);
    void ring_bell();
    void park_at_garage(std::unique_ptr<VehicleModel> model, const std::string& kind,
                        glm::vec3 offset);
    std::unique_ptr<VehicleModel> unpark();
    void store_battery();
    // The interaction points.
    void build_points();
    void link_point_hooks();
    void add_exit_points();
    void add_shop_points();
    void use_counter(const std::string& rest);
    void use_door(const std::string& door_id);
    void use_exit(const std::string& to);
    // False, after telling the player, when district `to` cannot be played.
    bool district_open(const std::string& to);
    void show_notices();
    void sit_on_bench(glm::vec3 at, float yaw);
    void cook_play(const std::string& rest, const std::string& anim);

    eng::PhysicsWorld physics_;
    bool refused_ = false;
    bool ui_free_ = true;
    // Kept with ui_free_, for the courier's rig to read.
    bool phone_open_ = false;
    // The parked vehicle's body, for the camera to see past, and the
    // vehicle as the thief sees it.
    const eng::PhysicsBody* parked_body_ = nullptr;
    ParkedSight parked_sight_;
};

}  // namespace game
