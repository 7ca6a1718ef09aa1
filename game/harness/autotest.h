#pragma once
// The autotest (--autotest): plays a fresh game in the real play scene of
// every district whose files exist, pressing the player's actions through
// the engine's injected input and riding the courier's autopilot on the
// route finder's routes, and checks the game's rules as a player meets them.
// It writes each finding to report.json (and milestone screenshots when
// it draws), then ends the program: 0 when every check passed, 1 when one
// failed, 2 when the plan did not finish in time. It writes the state only
// to skip what would take game days (a bought vehicle, the clock near the
// shift's end, a low rating). --only4 runs only the vehicle trips, --only5
// only the order checks, --only7 only the city-life checks, --only10 only
// the travel between districts; --dbgtrip logs every trip.
#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "game/harness/check_log.h"
#include "game/harness/harness.h"
#include "game/harness/log_watch.h"
#include "game/harness/script.h"

namespace game {

struct Exit;
struct Order;

class Autotest : public Harness {
  public:
    // Game seconds the whole plan may take before the run counts as hung.
    static constexpr double BUDGET = 4.0 * 3600.0;
    static constexpr uint64_t SEED = 1234;

    Autotest(HarnessHost host, std::filesystem::path out);
    ~Autotest() override;

    const CheckLog& checks() const { return checks_; }
    // The districts the data folder holds, old_town first.
    static std::vector<std::string> present_districts();

  protected:
    void tick(double delta) override;

  private:
    // ---- Moves a player makes (autotest_moves.cpp); each queues steps.
    // Walks on foot along a route to within `reach` of `goal`, or until
    // `enough` says so.
    void walk_to(const std::string& name, std::function<glm::vec3()> goal, float reach,
                 std::function<bool()> enough = {});
    // Walks off until the parked vehicle is `metres` away.
    void walk_away(const std::string& name, float metres);
    // Rides the autopilot there (or, for a goal on ground the vehicle may
    // not enter, to the edge of that ground); a judged ride fails `name`
    // on a rescue, a ban stop or being held. After a rescue or a fall it
    // gets back on and rides on, unjudged, at most `remounts` times.
    static constexpr int REMOUNTS = 3;
    void ride_to(const std::string& name, std::function<glm::vec3()> goal, float reach,
                 bool judge = false, int remounts = REMOUNTS);
    // Gets on the parked vehicle (walking to it first, again when it moved).
    void mount(int tries = 3);
    void get_off();
    // Taps interact once the focus is of `kind`.
    void use_focus(const std::string& name, const std::string& kind);
    // Moves the interface's focus onto the button saying `text` (the pad's
    // and keyboard's way) and presses it.
    void press_button(const std::string& name, const std::string& text);
    // Holds an action for `seconds`.
    // The text of the button the interface's focus is on ("" for none).
    std::string focused_button() const;
    void hold_for(const std::string& action, double seconds);
    // Waits until `ready` or the time runs out (then `name` fails).
    void wait_for(const std::string& name, double timeout, std::function<bool()> ready);
    void shot(const std::string& name);
    // Starts a scene in `district` with `kind` parked at the start.
    void use_vehicle(const std::string& kind, const std::string& district);
    // One ride out of `from` through `exit`, and what arrives.
    void plan_one_trip(const std::string& from, const Exit& exit);
    // The order being worked on from the counter to the door, as a player
    // takes it there.
    void deliver_current(const std::string& what);
    void pick_up_current(const std::string& what);
    // `at_door` runs on arriving at the door, before it is used.
    void hand_over_current(const std::string& what, std::function<void()> at_door = {});

    // ---- The plan, in groups (autotest_*.cpp).
    void plan_start();
    void plan_tutorial();
    void plan_orders();
    void plan_trips(const std::string& district);
    void plan_vehicle();
    void plan_charging();
    void plan_charge_at(glm::vec3 charger);
    void plan_towing(glm::vec3 zone);
    void plan_theft();
    void plan_city();
    void plan_phone();
    void plan_day();
    void plan_travel();
    void plan_story();
    // Every frame: the figures that must always hold.
    void invariants(World& w);
    void end(const std::string& outcome, int code);
    // Where the courier is and what is open, for a step that timed out.
    std::string situation() const;

    // The accepted order the plan is working on.
    std::shared_ptr<Order> order_;
    Script script_;
    CheckLog checks_;
    LogWatch log_{{"unstuck"}};
    double clock_ = 0.0;
    int hours_8_ = 0;  // 08:00 announced in the first scene
    // Stops at ground the vehicle may not enter: ticks of stopping less
    // than BAN_APART apart are one stop.
    static constexpr double BAN_APART = 0.5;
    int ban_stops_ = 0;
    double last_ban_ = -1.0e9;
    bool ended_ = false;
};

}  // namespace game
