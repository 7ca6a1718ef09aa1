#pragma once
// Events: the small troubles the city throws at the courier during a
// shift. Every so often (more often in later chapters) one is drawn by its
// weight for the chapter among those that make sense at that moment: a
// downpour, road works that close a street, a punctured tyre, a battery
// that suddenly runs low, or a hidden snag that waits for the next
// accepted order (a late kitchen, a wrong map pin, a silent customer, a
// broken intercom or lift). The draws come from a stream seeded by the day,
// so a day replayed the same way brings the same troubles. It also says
// whether the rival couriers are about.
//
// World creates it on every build of the play scene, after the orders, and
// connects the notifications below and the orders' accept hook. Nothing
// here outlives the scene: a rebuild ends rain and road works silently,
// forgets the snags and mends the tyre.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/scene/node3d.h"
#include "game/core/district_data.h"
#include "game/events/event_rules.h"
#include "game/events/event_timer.h"
#include "game/events/roadblock.h"
#include "game/level/node_ref.h"
#include "game/orders/order.h"

namespace game {

class DayNight;
class Nav;
class Player;

// What World lends the events in setup; a missing link reads as noted.
struct EventsLinks {
    Nav* nav = nullptr;              // none: road works close no route
    DayNight* daynight = nullptr;    // none: 08:00, dry, and no rain can fall
    const Player* player = nullptr;  // none: the courier is on foot
    const bool* started = nullptr;   // none: never started, nothing is drawn
    double* battery = nullptr;       // World's battery; none: nothing to run low
};

class Events : public eng::Node3D {
  public:
    static constexpr int LAST_CHAPTER_INDEX = 4;
    // A battery scare leaves at most this much.
    static constexpr double BATTERY_SCARE = 14.0;
    static constexpr int TUTORIAL_DONE = 5;
    static constexpr int RIVALS_FROM_CHAPTER = 2;
    static constexpr const char* ROADBLOCK_MARKER = "MARK_roadblock";

    Events();

    // Takes the district's event list, its road-works sites and doors,
    // seeds the stream with 77 + the day and sets the first countdown.
    // Call once, in the tree.
    void setup(const DistrictData& district, const EventsLinks& links);

    // The rival couriers are on the streets: from chapter 2 on.
    bool rivals_active() const;
    // The tutorial is over: events are drawn and snags planted.
    bool events_allowed() const;
    // The chapter (from the state) minus 1, within 0 ... 4.
    int chapter_index() const;

    // Applies one event now, whether or not it could have been drawn.
    void fire(const std::string& id);
    // An order was accepted: every waiting snag lands on it.
    void on_accept(const OrderPtr& order);
    // Mends a punctured tyre; false when it was not punctured.
    bool fix_flat();

    // Road works in place: the closed ground and its models.
    const std::optional<GroundRect>& roadblock_rect() const { return roadblock_.rect(); }
    const std::vector<eng::Node3D*>& roadblock_nodes() const { return roadblock_.nodes(); }

    void process(double delta) override;

    // ---- Notifications (World connects them).
    eng::Signal<std::string, float> toast;         // text, seconds
    eng::Signal<std::string, std::string> banner;  // title, text
    eng::Signal<std::string, float, float> sound;  // name, volume, pitch
    // The routes changed: the GPS should look again.
    eng::Signal<> refresh_gps;

    // ---- State (the courier's speed and the HUD read `flat`).
    std::vector<EventDef> list;
    EventTimer timer;
    std::set<std::string> pending;            // snags waiting for an order
    std::map<std::string, double> active_ev;  // timed events: seconds left
    bool flat = false;
    eng::Rng rs;

  private:
    void _draw();
    bool _eligible(const EventDef& def, const EventScene& scene) const;
    EventScene _scene() const;
    void _announce(const std::string& id);
    double _duration(const std::string& id, EventKind kind) const;
    void _count_down(double delta);
    void _end(const std::string& id);
    void _start_roadblock();
    const EventDef* _def(const std::string& id) const;
    bool _started() const;

    EventsLinks links_;
    NodeRef<const Player> player_;
    NodeRef<DayNight> daynight_;
    MinMax interval_;
    std::vector<GroundRect> sites_;
    std::vector<Door> doors_;
    Roadblock roadblock_;
};

}  // namespace game
