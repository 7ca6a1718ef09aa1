#pragma once
// People: the district's inhabitants. Pedestrians come out near the courier
// on their daily schedule and stroll about; cooks stand at their stoves,
// guards at the towers and the mentor at the couriers' cafe; police fine
// traffic offences within sight of their post or patrol; rival couriers
// ride between restaurants and doors while the competing service is on the
// streets; and the thief sneaks up to an unattended vehicle and rides off
// with it. Everything runs every frame, and only once the play scene has
// started.
//
// The play scene makes one per build, after the courier and before
// traffic, calls setup in the tree and connects the notifications below
// (the vehicle's theft and return, banners, sounds). It calls steal from
// its theft check and cook_for at the counters.
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/scene/node3d.h"
#include "game/core/district_data.h"
#include "game/level/nav.h"
#include "game/level/node_ref.h"
#include "game/people/offence.h"
#include "game/people/pedestrian.h"
#include "game/people/people_links.h"
#include "game/people/police_officer.h"
#include "game/people/rival_rider.h"
#include "game/people/street_ground.h"
#include "game/people/thief.h"

namespace game {

// A stolen vehicle comes back: the model (the handler takes it), its kind,
// whether the courier caught the thief, and where the thief was.
struct VehicleReturn {
    std::unique_ptr<VehicleModel> model;
    std::string kind;
    bool caught = false;
    glm::vec3 pos{0.0f};
};

class People : public eng::Node3D {
  public:
    static constexpr float SPAWN_R = 50.0f;
    // Farther than this an unwanted pedestrian goes; the gap to SPAWN_R
    // keeps one at the edge from flickering in and out.
    static constexpr float DESPAWN_R = 62.0f;
    static constexpr float PASS_EVERY = 0.5f;  // seconds between spawn passes
    static constexpr float FINE_COOLDOWN = 25.0f;
    static constexpr float STEAL_GAP = 10.0f;  // the courier at least this far
    static constexpr float CATCH_R = 1.8f;
    static constexpr float ESCAPE_SECONDS = 25.0f;
    static constexpr float MENTOR_WATCH = 6.0f;
    static constexpr float MENTOR_TURN = 3.0f;
    // The mentor's table stands this far to his right.
    static constexpr float TABLE_SIDE = 0.75f;

    People();
    ~People() override;

    // Creates the cooks, guards, the mentor with his table, the police and
    // the rivals from the district's population file, and remembers the
    // pedestrians, the restaurants' parkings, the doors and the thief's
    // markers. Call once, in the tree.
    void setup(const DistrictData& district, const PeopleLinks& links);

    // Traffic comes after People in the scene's build order: it answers the
    // red-light question from then on.
    void set_traffic(const Traffic* traffic);

    // Starts a thief towards `model` unless it can be stolen now (see
    // can_steal) or a thief is out already.
    void steal(VehicleModel* model, const std::string& kind);
    // The model is the one parked, the courier is on foot at least
    // STEAL_GAP away, and the vehicle is neither locked nor the car.
    bool can_steal(const VehicleModel* model) const;
    // The cook of that restaurant, or null.
    eng::Node3D* cook_for(const std::string& restaurant) const;

    void process(double delta) override;

    // ---- Notifications.
    // The thief rode off: the model now hangs under the thief (People took
    // it out of the parked body); the scene removes the empty body and
    // forgets the parked vehicle.
    eng::Signal<VehicleModel*> vehicle_stolen;
    // The chase is over: the handler takes the model out of the record and
    // parks it (caught: where the thief was).
    eng::Signal<VehicleReturn&> vehicle_returned;
    // An officer fined the courier (the money is taken already).
    eng::Signal<const Offence&> fined;
    eng::Signal<std::string, std::string> banner;  // title, text
    eng::Signal<std::string, float, float> sound;  // name, volume, pitch

    // ---- What the scene and the tests read.
    std::vector<Pedestrian> pedestrians;
    std::map<std::string, eng::Node3D*> cooks;
    struct Guard {
        Spot data;
        eng::Node3D* node = nullptr;
    };
    std::vector<Guard> guards;
    eng::Node3D* mentor = nullptr;
    eng::Node3D* cafe_table = nullptr;
    std::vector<PoliceOfficer> police;
    std::vector<RivalRider> rivals;
    std::optional<Thief> thief;
    float fine_cd = 0.0f;  // seconds until any officer may fine again

    // The draws of idling, goals and routes (seed it before setup for a
    // repeatable street).
    eng::Rng& rng() { return rng_; }

  private:
    void _make_staff(const Population& population);
    void _make_mentor(const Spot& spot);
    void _pedestrian_pass();
    void _police(float delta);
    void _rivals(float delta);
    void _thief(float delta);
    void _end_chase(bool caught);
    void _mentor(float delta);
    Conduct _conduct() const;
    glm::vec3 _thief_start(glm::vec3 vehicle) const;
    std::vector<glm::vec3> _route(glm::vec3 from, glm::vec3 to, NavMode mode) const;

    bool _started() const;
    double _hour() const;
    std::optional<glm::vec3> _courier() const;

    PeopleLinks links_;
    NodeRef<const Player> player_;
    NodeRef<const Traffic> traffic_;
    NodeRef<const DayNight> daynight_;
    StreetGround ground_;
    RivalGoals goals_;
    std::vector<glm::vec3> thief_marks_;
    bool rivals_shown_ = false;
    float tick_ = 0.0f;  // countdown to the next spawn pass
    eng::Rng rng_;
};

}  // namespace game
