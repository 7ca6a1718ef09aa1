/*
 * Runs the people of a district: setup builds them from the data, and process moves them each
 * frame once the game has started. Pedestrians get characters only near the courier, while staff,
 * police and rivals keep theirs and are at most hidden. Police, rivals, the thief and the mentor
 * all react to the courier's position, which may be absent. A theft runs from steal through the
 * sneak and the ride to _end_chase, and reports to the rest of the game by signals. All random
 * choices here share rng_, so the order of updates affects them.
 */
#include "game/people/people.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/log.h"
#include "engine/model/model_cache.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/courier/smoothing.h"
#include "game/models/chars.h"
#include "game/models/vehicle_model.h"
#include "game/traffic/traffic.h"
#include "game/ui/text_format.h"

namespace game {

namespace {

constexpr const char* CAFE_TABLE = "assets/props/cafe_set_turq.gltf";
// Without a thief's marker it comes from this far off in x and in z.
constexpr float THIEF_OFFSET = 6.0f;
constexpr float BELL_VOLUME = 0.5f;
constexpr float BELL_PITCH = 1.3f;

// The node belongs to parent once added; the returned pointer is only for access.
eng::Node3D* place_char(eng::Node3D& parent, std::string_view model, std::string_view anim,
                        const Spot& at) {
    auto* node = static_cast<eng::Node3D*>(parent.add_child(Chars::make(model, anim)));
    node->set_position(at.pos);
    node->set_yaw(at.yaw);
    return node;
}

}  // namespace

// Seeded with one number from the global generator, after which draws here do not disturb that
// one.
People::People() : eng::Node3D("People"), rng_(eng::global_rng().next_u32()) {}

People::~People() = default;

// Must run before processing, which it switches on at its end. It appends to the lists without
// clearing them, so it is meant to run once per People.
void People::setup(const DistrictData& district, const PeopleLinks& links) {
    links_ = links;
    player_ = NodeRef<const Player>(links.player);
    traffic_ = NodeRef<const Traffic>(links.traffic);
    daynight_ = NodeRef<const DayNight>(links.daynight);
    ground_ = StreetGround(links.level);
    const Population& population = district.population;
    // Each pedestrian draws its first idle time from rng_, so the order of entries matters to the
    // draws after it.
    pedestrians.reserve(population.npcs.size());
    for (const Npc& npc : population.npcs)
        pedestrians.emplace_back(npc, rng_);
    _make_staff(population);
    if (population.mentor) _make_mentor(*population.mentor);
    police.reserve(population.police.size());
    for (const Officer& o : population.police)
        police.emplace_back(o, *this);
    rivals.reserve(population.rivals.size());
    for (const Rival& r : population.rivals)
        rivals.emplace_back(r, *this, rng_);
    for (const Restaurant& r : district.orders.restaurants)
        goals_.parkings.push_back(r.parking);
    for (const Door& d : district.orders.doors)
        goals_.doors.push_back(d.pos);
    for (const Marker* m : district.layout.markers_named("MARK_thief"))
        thief_marks_.push_back(m->pos);
    set_process(true);
}

void People::_make_staff(const Population& population) {
    for (const Cook& c : population.cooks)
        cooks[c.restaurant] = place_char(*this, "cook", "cook_idle", {c.pos, c.yaw});
    for (const Spot& g : population.guards)
        guards.push_back({g, place_char(*this, "guard", "idle", g)});
}

void People::_make_mentor(const Spot& spot) {
    mentor = place_char(*this, "mentor", "sip_coffee", spot);
    // The table is scenery: its collision shapes never become bodies.
    std::shared_ptr<const eng::ModelAsset> table = eng::ModelCache::load_data(CAFE_TABLE);
    // The mentor is already in place by now; without the model only the table is left out.
    if (!table) return;
    cafe_table = static_cast<eng::Node3D*>(add_child(table->instantiate()));
    // The spot's own sideways direction: yaw 0 gives +x, and a quarter turn gives -z, so the table
    // stays on the same side of the mentor whichever way he faces.
    const glm::vec3 side(std::cos(spot.yaw), 0.0f, -std::sin(spot.yaw));
    cafe_table->set_position(spot.pos + side * TABLE_SIDE);
    cafe_table->set_yaw(spot.yaw);
}

void People::set_traffic(const Traffic* traffic) {
    traffic_ = NodeRef<const Traffic>(traffic);
}

eng::Node3D* People::cook_for(const std::string& restaurant) const {
    auto it = cooks.find(restaurant);
    return it == cooks.end() ? nullptr : it->second;
}

// Without a started flag to read, the answer is false and process does nothing.
bool People::_started() const {
    return links_.started && *links_.started;
}

// Without a clock it is forever the starting hour, so schedules and duty hours still work.
double People::_hour() const {
    const DayNight* clock = daynight_.get();
    return clock ? clock->hour : DayNight::START_H;
}

std::optional<glm::vec3> People::_courier() const {
    const Player* p = player_.get();
    if (!p) return std::nullopt;
    return p->global_position();
}

// Strolling runs every frame, while the check of who should be out runs only every PASS_EVERY
// seconds. That pass comes first, so a pedestrian it spawns strolls in the same frame.
void People::process(double delta_s) {
    if (!_started()) return;
    const float delta = static_cast<float>(delta_s);
    tick_ -= delta;
    if (tick_ <= 0.0f) {
        tick_ = PASS_EVERY;
        _pedestrian_pass();
    }
    const std::optional<glm::vec3> courier = _courier();
    for (Pedestrian& p : pedestrians)
        if (p.node && p.wanders()) p.wander(delta, ground_, courier, rng_);
    _police(delta);
    _rivals(delta);
    _thief(delta);
    _mentor(delta);
}

// Spawns and despawns by schedule, distance and rain. Distance is taken from home, not from where
// a wanderer has strolled to, so its walk cannot make it vanish.
void People::_pedestrian_pass() {
    const std::optional<glm::vec3> courier = _courier();
    const double hour = _hour();
    const DayNight* clock = daynight_.get();
    const bool heavy_rain = clock && clock->rain > Pedestrian::HEAVY_RAIN;
    for (Pedestrian& p : pedestrians) {
        const bool on = p.in_schedule(hour);
        // With no courier the distance is infinite: nobody new appears and those who are out are
        // removed.
        const float dist = courier ? ground_dist(p.home, *courier) : INFINITY;
        // Between SPAWN_R and DESPAWN_R nothing changes, which stops flicker at the edge. Heavy
        // rain blocks only new sitters and photographers; one already out stays until its hours
        // end or the courier is far away.
        const bool wanted = on && dist < SPAWN_R && !(heavy_rain && p.fair_weather());
        if (wanted && !p.node)
            p.spawn(*this);
        else if (!wanted && p.node && (!on || dist > DESPAWN_R))
            p.despawn();
    }
}

// Builds the snapshot that offence_of judges. With no player it keeps the defaults, which break no
// rule; a missing traffic or clock likewise counts as no red light and no darkness.
Conduct People::_conduct() const {
    Conduct c;
    const Player* p = player_.get();
    if (!p) return c;
    c.on_sidewalk = p->on_sidewalk;
    const Traffic* traffic = traffic_.get();
    c.runs_red = traffic && traffic->player_runs_red();
    const DayNight* clock = daynight_.get();
    c.dark = clock && clock->is_dark();
    c.mode = p->mode;
    c.headlight = Game::get().upgrade_level("headlight") > 0;
    c.speed = p->speed;
    return c;
}

void People::_police(float delta) {
    // One cooldown for the whole force: after a fine, no officer fines again until it has run out.
    fine_cd = std::max(0.0f, fine_cd - delta);
    const double hour = _hour();
    const std::optional<glm::vec3> courier = _courier();
    for (PoliceOfficer& o : police) {
        const bool shown = o.on_duty(hour);
        o.node->set_visible(shown);
        if (!shown) continue;
        // Patrols keep walking during the cooldown. A standing officer is left alone until it
        // ends, so stand does not cut short what whistle_at began.
        if (o.patrols())
            o.walk(delta, ground_);
        else if (fine_cd <= 0.0f)
            o.stand();
        // Tested inside the loop, so when one officer fines, the others later in the list skip the
        // courier in that same frame.
        if (fine_cd > 0.0f || !courier) continue;
        if (ground_dist(o.node->position(), *courier) > o.data.see_radius) continue;
        const std::optional<Offence> offence = offence_of(_conduct());
        // Leaves the cooldown untouched, so an officer who sees nothing wrong looks again next
        // frame.
        if (!offence) continue;
        fine_cd = FINE_COOLDOWN;
        Game::get().fine(offence->amount);
        sound.emit("whistle", 1.0f, 1.0f);
        o.whistle_at(*courier);
        fined.emit(*offence);
        banner.emit(
            text_format("Штраф −%d", offence->amount),
            text_format("Полиция: %s. Соблюдай правила рядом с постом!", offence->reason.c_str()));
    }
}

// Shows or hides the riders only when the state flips. While inactive they do not ride, so they
// resume from where they stopped.
void People::_rivals(float delta) {
    const bool active = links_.rivals_active && links_.rivals_active();
    if (active != rivals_shown_) {
        rivals_shown_ = active;
        for (RivalRider& r : rivals)
            r.node->set_visible(active);
    }
    if (!active) return;
    const std::optional<glm::vec3> courier = _courier();
    for (RivalRider& r : rivals)
        r.ride(delta, ground_, links_.nav, goals_, courier, rng_);
}

// True only for the vehicle now parked, unlocked and not an "ecar", with the courier on foot at
// least STEAL_GAP away. _thief asks again on each frame of the sneak, so coming back or locking it
// calls the theft off.
bool People::can_steal(const VehicleModel* model) const {
    const ParkedSight* parked = links_.parked;
    const Player* p = player_.get();
    if (!model || !parked || parked->model != model || !p) return false;
    if (p->riding() || parked->locked || parked->kind == "ecar") return false;
    return ground_dist(parked->pos, p->global_position()) >= STEAL_GAP;
}

// The marker nearest to the vehicle, in a straight line. On a tie the first one stays.
glm::vec3 People::_thief_start(glm::vec3 vehicle) const {
    const glm::vec3* best = nullptr;
    float best_d = INFINITY;
    for (const glm::vec3& m : thief_marks_) {
        const float d = glm::distance(m, vehicle);
        if (d < best_d) {
            best_d = d;
            best = &m;
        }
    }
    return best ? *best : vehicle + glm::vec3(THIEF_OFFSET, 0.0f, THIEF_OFFSET);
}

std::vector<glm::vec3> People::_route(glm::vec3 from, glm::vec3 to, NavMode mode) const {
    std::vector<glm::vec3> route;
    if (links_.nav) route = links_.nav->path(from, to, mode);
    // Never returns an empty route: without navigation or a path, the walker heads straight for
    // the goal.
    if (route.empty()) route.push_back(to);
    return route;
}

void People::steal(VehicleModel* model, const std::string& kind) {
    // One thief at a time. can_steal also proves that links_.parked is not null, which the next
    // line relies on.
    if (thief || !can_steal(model)) return;
    const glm::vec3 at = links_.parked->pos;
    const glm::vec3 start = ground_.on_ground(_thief_start(at));
    thief.emplace(*this, start, model, kind, _route(start, at, NavMode::Foot));
}

// Two phases: sneaking to the vehicle on foot, then riding away on it until caught, out of time or
// at the end of the route.
void People::_thief(float delta) {
    if (!thief) return;
    Thief& t = *thief;
    t.time += delta;
    if (t.phase == ThiefPhase::Sneak) {
        if (!can_steal(t.veh)) {
            // vanish comes before reset, as it needs the thief object that reset destroys.
            t.vanish();
            thief.reset();
            return;
        }
        if (!t.follow(delta, ground_)) return;
        const glm::vec3 at = t.node->position();
        // Moved while the thief was on its way (towed, swapped): after it.
        if (ground_dist(at, links_.parked->pos) > Thief::REACH * 2.0f) {
            // The pointer was checked by can_steal this frame. The index restarts with the new
            // path, since the old one counted points of the previous route.
            t.path = _route(at, links_.parked->pos, NavMode::Foot);
            t.i = 0;
            return;
        }
        // The escape goes in a random direction: an angle of 0 aims ESCAPE_LEG metres along +x.
        // The goal need not be reachable, as _route falls back to a straight line.
        const float a = static_cast<float>(rng_.randf_range(0.0, 2.0 * glm::pi<double>()));
        const glm::vec3 away = at + glm::vec3(std::cos(a), 0.0f, std::sin(a)) * Thief::ESCAPE_LEG;
        t.ride_off(_route(at, away, NavMode::Bicycle));
        vehicle_stolen.emit(t.veh);
        sound.emit("bell", BELL_VOLUME, BELL_PITCH);
        return;
    }
    const bool done = t.follow(delta, ground_);
    const std::optional<glm::vec3> courier = _courier();
    // The catch is tested first, so reaching the thief on the very frame the time or route ends
    // still counts as caught.
    if (courier && ground_dist(t.node->position(), *courier) <= CATCH_R)
        _end_chase(true);
    else if (t.time > ESCAPE_SECONDS || done)
        _end_chase(false);
}

// Needs a thief to exist. What the report needs is read from it before vanish and reset, and the
// signal goes out last, so a handler already finds no thief and may start a new theft.
void People::_end_chase(bool caught) {
    Thief& t = *thief;
    VehicleReturn back{t.drop_vehicle(), t.kind, caught, t.node->position()};
    t.vanish();
    thief.reset();
    vehicle_returned.emit(back);
}

void People::_mentor(float delta) {
    const std::optional<glm::vec3> courier = _courier();
    // The mentor is optional in the data, so the pointer may be null here.
    if (!mentor || !courier) return;
    const glm::vec3 at = mentor->position();
    // Out of range the mentor keeps the last yaw rather than turning back to the starting one.
    if (ground_dist(at, *courier) > MENTOR_WATCH) return;
    const float yaw = mentor->rotation_euler().y;
    mentor->set_yaw(ease_angle(yaw, heading_to(at, *courier), MENTOR_TURN, delta));
}

}  // namespace game
