/*
 * Audits a generated district by walking its layout, population and orders JSON against a level
 * grid and route finder built from the same layout. Constructing a SelfCheck is the whole job: the
 * constructor gathers the start and the delivery points, then runs the checks in a row. They share
 * targets_, grid_ and nav_, and none stops the others, so one run lists faults of several kinds.
 * Most checks return quietly when their JSON section is absent. The road works check is the one
 * that changes shared state: it blocks nav_ for a while and must open it again before later checks
 * ask for routes.
 */
#include "self_check.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "game/core/field_reader.h"
#include "game/core/orders_data.h"
#include "game/story/tutorial.h"
#include "ground_probe.h"

namespace district_gen {

namespace {

// Anything but an array of three or more entries becomes the origin, so a point with no position
// isn't skipped: the checks test it as if it stood at (0, 0, 0).
glm::vec3 vec_of(const eng::Json& p) {
    if (!p.is_array() || p.size() < 3) return glm::vec3(0.0f);
    return {eng::as_num(p[0]), eng::as_num(p[1]), eng::as_num(p[2])};
}

// Height is left out on purpose of every distance here: ranges and reaches are measured on the
// ground plane, and ground_contact() looks at y on its own.
float flat_distance(const glm::vec3& a, const glm::vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Expects two corner points of three numbers each and drops their y. Any other shape gives a
// rectangle of no size at the origin.
Rect rect_of_pair(const eng::Json& r) {
    glm::vec3 a = vec_of(r.is_array() && r.size() == 2 ? r[0] : eng::Json()),
              b = vec_of(r.is_array() && r.size() == 2 ? r[1] : eng::Json());
    return Rect::of(a.x, a.z, b.x, b.z);
}

// Prints x and z to one decimal and leaves out y, so a fault can be looked up on the plan: (12.34,
// 0, -5) reads "(12.3, -5.0)".
std::string where(const glm::vec3& p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", p.x, p.z);
    return buf;
}

// Sidewalk cells within `slack` of a route: a rider following the GPS line
// cuts its corners over the kerb.
std::vector<glm::vec3> sidewalk_near(const std::vector<glm::vec3>& route, float slack,
                                     const game::LevelGrid& grid) {
    // Shared by all samples of the route. Neighbouring samples cover mostly the same cells, and
    // this keeps each cell in the result once.
    std::set<std::pair<int, int>> seen;
    std::vector<glm::vec3> out;
    // Half-metre steps to look in each direction, rounded up so the rim isn't lost: a slack of 1.2
    // m gives 2.4, so 3 steps and a 7 by 7 square of samples around the point.
    const int reach = static_cast<int>(std::ceil(slack / 0.5f));
    auto visit = [&](const glm::vec3& p) {
        for (int dj = -reach; dj <= reach; ++dj)
            for (int di = -reach; di <= reach; ++di) {
                const glm::vec3 q = p + glm::vec3(di * 0.5f, 0.0f, dj * 0.5f);
                const glm::ivec2 c = grid.cell_of(q);
                // The distance test trims the square to a circle. The insert comes last because it
                // has a side effect: only sidewalk cells within the slack get marked as seen.
                if (flat_distance(p, q) > slack || grid.code_at_cell(c) != 's' ||
                    !seen.insert({c.x, c.y}).second)
                    continue;
                out.push_back(grid.cell_center(c));
            }
    };
    // The loop below needs two points to make a segment. A route of one point, as police() passes
    // for the start, is handled here; an empty route gives no cells.
    if (route.size() == 1) visit(route[0]);
    for (size_t i = 1; i < route.size(); ++i) {
        const float len = flat_distance(route[i - 1], route[i]);
        // Samples every half metre from the segment's start. Two equal points give len 0, so the
        // loop runs once with t = 0, and the len test keeps 0 / 0 out of the position.
        for (float t = 0.0f; t <= len; t += 0.5f)
            visit(route[i - 1] + (route[i] - route[i - 1]) * (len > 0 ? t / len : 0.0f));
    }
    return out;
}

}  // namespace

// nav_ is built from grid_, and members are initialised in the order the header declares them, so
// grid_ must stay declared before nav_. The start and targets_ have to be filled before the first
// check runs, since reachability() reads both.
SelfCheck::SelfCheck(const eng::Json& layout, const eng::Json& population, const eng::Json& orders,
                     const std::vector<Rect>& footprints, const std::vector<glm::vec2>& gates,
                     const eng::meshgen::Model& ground, Report& report)
    : layout_(layout),
      population_(population),
      orders_(orders),
      report_(report),
      grid_(layout),
      nav_(grid_) {
    // A missing player or position leaves the start at the origin, and the routes below are then
    // measured from there.
    start_ = vec_of(population.value("player", eng::Json::object()).value("pos", eng::Json()));
    if (const eng::Json* rs = eng::json_obj(orders, "restaurants"))
        for (const auto& [id, r] : rs->items())
            targets_.push_back(
                {"restaurant «" + id + "» pickup", vec_of(r.value("pickup", eng::Json())), false});
    // Pickups above are stored with door = false and these with door = true; the fourth field
    // marks park doors. reachability() picks its travel modes by the two flags, and park_gates()
    // looks at park doors alone.
    if (const eng::Json* ds = eng::json_arr(orders, "doors"))
        for (const auto& d : *ds)
            targets_.push_back({"door «" + eng::json_str(d, "id") + "»",
                                vec_of(d.value("pos", eng::Json())), true,
                                eng::json_str(d, "kind") == "park"});

    // Run here with no suffix for the open district. roadblocks() runs it again for each site,
    // with words that say which road works stood at the time.
    reachability("");
    offers();
    markers();
    charger_by_cafe();
    cooks();
    obstructions(footprints);
    ground_contact(ground);
    quests();
    roadblocks();
    garage_dropoff();
    lanes();
    park_gates(gates);
    towers();
    police();
}

// Asks the route finder for a way from the start to each target, once per travel mode, and reports
// each failing mode by itself. `when` is put at the end of the message.
void SelfCheck::reachability(const std::string& when) {
    using game::NavMode;
    for (const Target& t : targets_) {
        // Park customers are met by bicycle too: orders are priced by its route.
        std::vector<NavMode> modes =
            t.door && !t.park
                ? std::vector<NavMode>{NavMode::Foot, NavMode::Scooter}
                : std::vector<NavMode>{NavMode::Foot, NavMode::Bicycle, NavMode::Scooter};
        for (NavMode m : modes)
            if (!nav_.reaches(start_, t.pos, m))
                report_.fault(t.what + " at " + where(t.pos) + " cannot be reached " +
                              (m == NavMode::Foot ? "on foot"
                                                  : "by " + std::string(game::Nav::mode_name(m))) +
                              " from the courier's start" + when);
    }
}

// Uses straight ground distance, not routes, to see whether each counter has enough doors in the
// offer band and whether each door has another one far enough off to serve as a wrong pin.
void SelfCheck::offers() {
    const eng::Json* ds = eng::json_arr(orders_, "doors");
    const eng::Json* rs = eng::json_obj(orders_, "restaurants");
    if (!ds || !rs) return;
    std::vector<std::pair<std::string, glm::vec3>> doors;
    for (const auto& d : *ds)
        doors.push_back({eng::json_str(d, "id"), vec_of(d.value("pos", eng::Json()))});
    for (const auto& [id, r] : rs->items()) {
        glm::vec3 pickup = vec_of(r.value("pickup", eng::Json()));
        int in_band = 0;
        for (const auto& [did, p] : doors) {
            float dist = flat_distance(pickup, p);
            // Both bounds are exclusive: a door at 120 m counts, one at exactly 35 m or 190 m does
            // not. With OFFER_DOORS at 5, a counter with four such doors is reported.
            if (dist > OFFER_MIN_M && dist < OFFER_MAX_M) ++in_band;
        }
        // The 35-190 m in the text is written out by hand, so it has to be changed together with
        // OFFER_MIN_M and OFFER_MAX_M. The same goes for the 6 m in the next message and
        // WRONG_PIN_M.
        if (in_band < OFFER_DOORS)
            report_.fault("restaurant «" + id + "» has " + std::to_string(in_band) +
                          " doors 35-190 m from its pickup; offers need " +
                          std::to_string(OFFER_DOORS));
    }
    for (const auto& [id, p] : doors) {
        // Doors are told apart by id, so a second entry with the same id doesn't count as the
        // other door. In a district with a single door, that door is reported.
        bool far = false;
        for (const auto& [other, q] : doors)
            far = far || (other != id && flat_distance(p, q) > WRONG_PIN_M);
        if (!far) report_.fault("door «" + id + "» has no other door more than 6 m away");
    }
    // The first use of an id goes in silently and each later one is reported, so an id used three
    // times gives two lines.
    std::set<std::string> seen;
    for (const auto& [id, p] : doors)
        if (!seen.insert(id).second) report_.fault("door id «" + id + "» is used twice");
}

// Returns the points of all markers with exactly this name, in layout order. An empty result means
// the marker is absent; callers that need a single shop take the first.
std::vector<glm::vec3> SelfCheck::marker_points(const std::string& name) const {
    std::vector<glm::vec3> out;
    if (const eng::Json* ms = eng::json_arr(layout_, "markers"))
        for (const auto& m : *ms)
            if (eng::json_str(m, "name") == name)
                out.push_back(vec_of(m.value("pos", eng::Json())));
    return out;
}

void SelfCheck::markers() {
    // Presence only. The later checks pass over an absent marker because its list is empty, so
    // this is where it gets its fault.
    for (const char* name : {"MARK_shop_garage", "MARK_shop_kiosk", "MARK_shop_cafe",
                             "MARK_charger", "INT_bench", "MARK_thief", "MARK_roadblock"})
        if (marker_points(name).empty())
            report_.fault(std::string("marker ") + name + " is missing");
    for (const char* name :
         {"MARK_shop_garage", "MARK_shop_kiosk", "MARK_shop_cafe", "MARK_charger"})
        for (const glm::vec3& p : marker_points(name))
            if (!nav_.reaches(start_, p, game::NavMode::Foot))
                report_.fault(std::string(name) + " at " + where(p) +
                              " cannot be reached on foot from the courier's start");
    // Ground codes the courier may start on. The view made from this array ends before its
    // terminating zero, so a zero code would not match either.
    const char safe[] = "csapzbg";
    char under = grid_.surface_at(start_);
    if (std::string_view(safe).find(under) == std::string_view::npos)
        report_.fault("the courier's start " + where(start_) + " is not on safe ground (\"" +
                      std::string(1, under) + "\")");
}

// The battery hint sends the courier to the charger at the couriers' cafe.
void SelfCheck::charger_by_cafe() {
    const std::vector<glm::vec3> cafe = marker_points("MARK_shop_cafe");
    if (cafe.empty()) return;  // reported with the markers
    // One charger near enough settles it, and exactly 15 m still passes. Distances run to the
    // first cafe marker. A layout with no charger at all falls through to the fault below as well.
    for (const glm::vec3& c : marker_points("MARK_charger"))
        if (flat_distance(c, cafe.front()) <= CHARGER_BY_CAFE_M) return;
    report_.fault("no charger within " + std::to_string(static_cast<int>(CHARGER_BY_CAFE_M)) +
                  " m of the couriers' cafe " + where(cafe.front()));
}

// Counts cooks by the restaurant they name, then compares each restaurant with exactly one.
void SelfCheck::cooks() {
    std::map<std::string, int> count;
    if (const eng::Json* cs = eng::json_arr(population_, "cooks"))
        for (const auto& c : *cs)
            ++count[eng::json_str(c, "restaurant")];
    // Looking up count[id] adds a zero for a restaurant that no cook names, so it is reported as
    // having 0 cooks.
    if (const eng::Json* rs = eng::json_obj(orders_, "restaurants"))
        for (const auto& [id, r] : rs->items())
            if (count[id] != 1)
                report_.fault("restaurant «" + id + "» has " + std::to_string(count[id]) +
                              " cooks; it needs exactly one");
}

// Three separate tests: targets inside a building, doors facing the wrong way, and footprints
// lying over walkable cells.
void SelfCheck::obstructions(const std::vector<Rect>& footprints) {
    // A point stands in a building when it lies inside a footprint by more
    // than a few centimetres (doors sit just outside the wall).
    auto inside = [&](const glm::vec3& p) {
        for (const Rect& r : footprints)
            if (Rect::of(r.x0 + 0.05f, r.z0 + 0.05f, r.x1 - 0.05f, r.z1 - 0.05f).contains(flat(p)))
                return true;
        return false;
    };
    for (const Target& t : targets_)
        if (inside(t.pos)) report_.fault(t.what + " at " + where(t.pos) + " is inside a building");
    // A door's yaw points out of its building: the building is right behind
    // it and open ground ahead, where the customer steps out.
    // A park door stands on the park's ground in front of its bench instead.
    if (const eng::Json* ds = eng::json_arr(orders_, "doors"))
        for (const auto& d : *ds) {
            // A park door has no wall behind it, so the facing test below would fail it. It is
            // held to the ground codes 'p' and 'g' instead and then skipped.
            if (eng::json_str(d, "kind") == "park") {
                const glm::vec3 p = vec_of(d.value("pos", eng::Json()));
                if (std::string_view("pg").find(grid_.surface_at(p)) == std::string_view::npos)
                    report_.fault("park door «" + eng::json_str(d, "id") + "» at " + where(p) +
                                  " is not on the park's paths or lawns");
                continue;
            }
            // Yaw is in degrees and turns +z towards +x: yaw 0 gives out = (0, 0, 1) and yaw 90
            // gives (1, 0, 0). For yaw 90 the code looks 1.5 m towards +x for open ground and 1.2
            // m towards -x for the building.
            const float h = glm::radians(static_cast<float>(eng::json_num(d, "yaw")));
            const glm::vec3 p = vec_of(d.value("pos", eng::Json())),
                            out(std::sin(h), 0, std::cos(h));
            // A negative weight means the mode can't use that ground; zero or more counts as open.
            // The other checks read Nav::weight the same way.
            const bool ahead =
                game::Nav::weight(game::NavMode::Foot, grid_.surface_at(p + out * 1.5f)) >= 0.0f;
            // 'h' is the code the grid must hold behind the door, so a door turned by 180 degrees
            // fails on this side too.
            const bool behind = grid_.surface_at(p - out * 1.2f) == 'h';
            if (!ahead || !behind)
                report_.fault("door «" + eng::json_str(d, "id") + "» at " + where(p) +
                              " does not face out of its building onto open ground");
        }
    // A footprint over walkable ground means a model stands on the street.
    const std::string walkable = "aszcpgtbq";
    // Goes over the whole grid for each footprint and tests cell centres. The rectangle is drawn
    // in by 0.3 m a side, so a cell that the wall barely overlaps isn't taken for a building on
    // the street.
    for (const Rect& r : footprints) {
        for (int j = 0; j < grid_.gh(); ++j)
            for (int i = 0; i < grid_.gw(); ++i) {
                glm::vec3 c = grid_.cell_center({i, j});
                if (Rect::of(r.x0 + 0.3f, r.z0 + 0.3f, r.x1 - 0.3f, r.z1 - 0.3f)
                        .contains(flat(c)) &&
                    walkable.find(grid_.code_at_cell({i, j})) != std::string::npos) {
                    report_.fault("a building at " + where(ground(r.center())) +
                                  " stands on walkable ground at " + where(c));
                    // Pushes both counters to their limits so both loops end: one fault per
                    // building, at the first cell found, instead of a line for each covered cell.
                    i = grid_.gw();
                    j = grid_.gh();
                }
            }
    }
}

// Compares each point's height with three sources: the grid, the drawn model and the model's
// collision. They are tested apart because a point can agree with one and float over another.
void SelfCheck::ground_contact(const eng::meshgen::Model& ground) {
    // A copy, so the markers and the mentor added below stay out of targets_. roadblocks() and
    // park_gates() still walk that list later and expect just counters and doors.
    std::vector<Target> points = targets_;
    for (const char* name :
         {"MARK_shop_garage", "MARK_shop_kiosk", "MARK_shop_cafe", "MARK_charger", "INT_bench"})
        for (const glm::vec3& p : marker_points(name))
            points.push_back({name, p, false});
    if (population_.contains("mentor"))
        points.push_back(
            {"the mentor", vec_of(population_["mentor"].value("pos", eng::Json())), false});
    // The grid's heights, and what the model draws and the courier stands on.
    const GroundProbe drawn(ground, false), solid(ground, true);
    for (const Target& t : points) {
        float g = grid_.ground_height(t.pos);
        // The difference may be up to 0.5 m either way. The message keeps the sign: 0.8 means the
        // point floats above the ground, -0.8 that it is sunk into it.
        if (std::fabs(t.pos.y - g) > GROUND_TOLERANCE_M)
            report_.fault(t.what + " at " + where(t.pos) + " is " + std::to_string(t.pos.y - g) +
                          " m off the ground under it");
        for (const GroundProbe* probe : {&drawn, &solid}) {
            const char* which = probe == &drawn ? "drawn ground" : "ground's collision";
            // No surface found is a fault of its own, since there is then no height to compare
            // with.
            auto y = probe->nearest_surface(t.pos);
            if (!y)
                report_.fault(t.what + " at " + where(t.pos) + " has no " + which + " under it");
            else if (std::fabs(t.pos.y - *y) > GROUND_TOLERANCE_M)
                report_.fault(t.what + " at " + where(t.pos) + " is " +
                              std::to_string(t.pos.y - *y) + " m off the " + which + " under it");
        }
        char c = grid_.surface_at(t.pos);
        if (game::Nav::weight(game::NavMode::Foot, c) < 0.0f)
            report_.fault(t.what + " at " + where(t.pos) + " stands on ground \"" +
                          std::string(1, c) + "\" that nobody can walk on");
    }
}

// Follows the names in the orders from one table to the next: regular to door, quest to
// restaurant, to that restaurant's item, and to the regular who gives it.
void SelfCheck::quests() {
    std::map<std::string, const eng::Json*> regulars;
    std::set<std::string> doors;
    if (const eng::Json* ds = eng::json_arr(orders_, "doors"))
        for (const auto& d : *ds)
            doors.insert(eng::json_str(d, "id"));
    if (const eng::Json* rs = eng::json_arr(orders_, "regulars"))
        for (const auto& r : *rs) {
            // Keeps pointers into orders_, which stays unchanged while the check runs. If two
            // regulars share an id, the later one takes the place.
            regulars[eng::json_str(r, "id")] = &r;
            if (!doors.count(eng::json_str(r, "address")))
                report_.fault("regular «" + eng::json_str(r, "id") + "» lives at door «" +
                              eng::json_str(r, "address") + "», which does not exist");
        }
    const eng::Json* qs = eng::json_obj(orders_, "quests");
    if (!qs) return;
    const eng::Json* rests = eng::json_obj(orders_, "restaurants");
    for (const auto& [id, q] : qs->items()) {
        // A missing key doesn't end the quest's checks, so one quest can give several lines.
        for (const char* key : {"restaurant", "giver", "item", "title", "text", "reward"})
            if (!q.contains(key)) report_.fault("quest «" + id + "» lacks " + key);
        std::string rest = eng::json_str(q, "restaurant"), giver = eng::json_str(q, "giver");
        if (!rests || !rests->contains(rest)) {
            report_.fault("quest «" + id + "» names restaurant «" + rest +
                          "», which does not exist");
        } else {
            bool has = false;
            // A restaurant's item is an array whose first entry is the id that quests name.
            // Entries of any other shape are passed over.
            for (const auto& it : (*rests)[rest].value("items", eng::Json::array()))
                has = has || (it.is_array() && !it.empty() &&
                              eng::as_str(it[0]) == eng::json_str(q, "item"));
            if (!has)
                report_.fault("quest «" + id + "» names item «" + eng::json_str(q, "item") +
                              "», which restaurant «" + rest + "» does not cook");
        }
        auto g = regulars.find(giver);
        if (g == regulars.end())
            report_.fault("quest «" + id + "» names customer «" + giver +
                          "», who is not a regular");
        else if (!g->second->contains("quest"))
            report_.fault("regular «" + giver + "» gives quest «" + id +
                          "» but has no quest key, so random offers would draw them");
    }
}

// Tries each road works site alone: closes its rectangle, checks all targets for a way through,
// and opens it again. Sites are not tested in combination.
void SelfCheck::roadblocks() {
    const eng::Json* ms = eng::json_arr(layout_, "markers");
    if (!ms) return;
    for (const auto& m : *ms) {
        if (eng::json_str(m, "name") != "MARK_roadblock") continue;
        const eng::Json& r = m.value("rect", eng::Json());
        if (!r.is_array() || r.size() != 4) {
            report_.fault("MARK_roadblock needs rect [x0, m0, x1, m1]");
            continue;
        }
        // The marker's numbers are plan numbers: the site spans z from -m1 to -m0.
        glm::vec2 a{eng::as_num(r[0]), -eng::as_num(r[3])},
            b{eng::as_num(r[2]), -eng::as_num(r[1])};
        nav_.set_block(a, b, true);
        reachability(" while the road works at " + where(ground((a + b) * 0.5f)) + " stand");
        // Must follow the check. A site left closed would stay in nav_ for the next site and for
        // the routes that park_gates() and police() ask for.
        nav_.set_block(a, b, false);
    }
}

// Tests the places beside the garage where vehicles are put down: each must be outside the
// no-parking zones and on ground a courier can walk on.
void SelfCheck::garage_dropoff() {
    auto garage = marker_points("MARK_shop_garage");
    if (garage.empty()) return;
    std::vector<Rect> zones;
    if (const eng::Json* district = eng::json_obj(layout_, "district"))
        if (const eng::Json* zs = eng::json_arr(*district, "zones"))
            for (const auto& z : *zs)
                zones.push_back(rect_of_pair(z.value("rect", eng::Json())));
    // Where towed, returned and swapped vehicles are put down: the car a
    // little further out than the two-wheelers.
    for (glm::vec3 off :
         {glm::vec3(2.5f, 0, 1.5f), glm::vec3(3.4f, 0, 1.5f), glm::vec3(2.2f, 0, 0.5f)}) {
        // Offsets are added along the world axes from the first garage marker, without any yaw. A
        // garage at (10, 0, 20) puts the car at (13.4, 0, 21.5).
        glm::vec3 p = garage[0] + off;
        for (const Rect& z : zones)
            if (z.strictly_contains(flat(p)))
                report_.fault("the garage's drop-off point " + where(p) +
                              " lies in a no-parking zone");
        if (game::Nav::weight(game::NavMode::Foot, grid_.surface_at(p)) < 0.0f)
            report_.fault("the garage's drop-off point " + where(p) + " is not on open ground");
    }
}

// Walks each traffic path in steps of a metre and reports where it first leaves the codes 'a' and
// 'z'.
void SelfCheck::lanes() {
    const eng::Json* traffic = eng::json_obj(layout_, "traffic");
    const eng::Json* paths = traffic ? eng::json_arr(*traffic, "paths") : nullptr;
    if (!paths) return;
    for (size_t k = 0; k < paths->size(); ++k) {
        std::vector<glm::vec3> pts;
        for (const auto& p : (*paths)[k].value("points", eng::Json::array()))
            pts.push_back(vec_of(p));
        // A loop drives from its last point back to its first. Repeating the first point makes
        // that closing stretch a segment like the rest, so it is sampled too.
        if (eng::json_bool((*paths)[k], "loop") && !pts.empty()) pts.push_back(pts.front());
        for (size_t i = 1; i < pts.size(); ++i) {
            float len = flat_distance(pts[i - 1], pts[i]);
            for (float t = 0.0f; t <= len; t += 1.0f) {
                glm::vec3 p = pts[i - 1] + (pts[i] - pts[i - 1]) * (len > 0 ? t / len : 0.0f);
                char c = grid_.surface_at(p);
                if (c != 'a' && c != 'z') {
                    report_.fault("traffic lane " + std::to_string(k) + " leaves the road at " +
                                  where(p) + " (ground \"" + std::string(1, c) + "\")");
                    // The break leaves just the sampling loop; setting i to the end stops the
                    // segment loop as well, so a lane gives one fault however far it strays.
                    i = pts.size();
                    break;
                }
            }
        }
    }
}

// A moped or car rides its route until the ground ahead is closed to it; for
// a park door that must be at one of the gates, where it parks.
void SelfCheck::park_gates(const std::vector<glm::vec2>& gates) {
    using game::NavMode;
    for (const Target& t : targets_) {
        if (!t.park) continue;
        for (NavMode m : {NavMode::Moped, NavMode::Ecar}) {
            const std::string by = "a " + std::string(m == NavMode::Moped ? "moped" : "car");
            std::vector<glm::vec3> route = nav_.path(start_, t.pos, m);
            std::optional<glm::vec3> stop;
            for (size_t i = 1; i < route.size() && !stop; ++i) {
                const float len = flat_distance(route[i - 1], route[i]);
                // Samples every quarter metre for the first ground closed to this vehicle. Because
                // s must be below len, a segment of no length is skipped and s / len never divides
                // by zero.
                for (float s = 0.0f; s < len && !stop; s += 0.25f) {
                    glm::vec3 p = route[i - 1] + (route[i] - route[i - 1]) * (s / len);
                    if (game::Nav::weight(m, grid_.surface_at(p)) < 0.0f) stop = p;
                }
            }
            // A park door stands on park ground (checked above), so every
            // route to it stops at the latest at the door itself.
            if (!stop && !route.empty()) stop = route.back();
            // Still unset here means the route came back empty, so there is no stopping place to
            // measure.
            if (!stop) continue;
            // With no gates this stays at 1e9, which is over GATE_REACH_M, so the fault is raised.
            // The message then names the lack of gates and doesn't print the number.
            float nearest = 1e9f;
            // Gates are flat points: their y holds the world's z.
            for (glm::vec2 g : gates)
                nearest = std::min(nearest, std::hypot(stop->x - g.x, stop->z - g.y));
            if (nearest > GATE_REACH_M)
                report_.fault(by + " bound for " + t.what + " stops at " + where(*stop) +
                              (gates.empty() ? ", and the park has no gates"
                                             : ", " + std::to_string(static_cast<int>(nearest)) +
                                                   " m from the nearest park gate"));
        }
    }
}

// Goes through the doors of kind "tower" and asks for three things, each with its own fault: a
// lift, a guard nearby and a no-parking zone in front.
void SelfCheck::towers() {
    const eng::Json* ds = eng::json_arr(orders_, "doors");
    if (!ds) return;
    std::vector<Rect> zones;
    if (const eng::Json* district = eng::json_obj(layout_, "district"))
        if (const eng::Json* zs = eng::json_arr(*district, "zones"))
            for (const auto& z : *zs)
                zones.push_back(rect_of_pair(z.value("rect", eng::Json())));
    std::vector<glm::vec3> guards;
    if (const eng::Json* gs = eng::json_arr(population_, "guards"))
        for (const auto& g : *gs)
            guards.push_back(vec_of(g.value("pos", eng::Json())));
    for (const auto& d : *ds) {
        if (eng::json_str(d, "kind") != "tower") continue;
        const std::string what = "tower door «" + eng::json_str(d, "id") + "»";
        const glm::vec3 p = vec_of(d.value("pos", eng::Json()));
        // The door screen asks about the lift before it speaks of the tower.
        if (!eng::json_bool(d, "lift"))
            report_.fault(what +
                          " has no lift; the door screen would send the courier up the stairs");
        bool guarded = false;
        // Any one guard within reach will do, and exactly 12 m counts. The 12 m in the message is
        // written by hand and goes with GUARD_REACH_M.
        for (const glm::vec3& g : guards)
            guarded = guarded || flat_distance(g, p) <= GUARD_REACH_M;
        if (!guarded) report_.fault(what + " at " + where(p) + " has no lobby guard within 12 m");
        // Where a courier would leave the vehicle: a step out of the door.
        const float h = glm::radians(static_cast<float>(eng::json_num(d, "yaw")));
        // Same yaw rule as in obstructions(). A door at (20, 30) with yaw 180 puts the step at
        // (20, 28.5), and one zone has to contain that point.
        const glm::vec2 step = flat(p) + glm::vec2(std::sin(h), std::cos(h)) * 1.5f;
        bool marked = false;
        for (const Rect& z : zones)
            marked = marked || z.strictly_contains(step);
        if (!marked)
            report_.fault(what + " at " + where(p) + " has no no-parking zone in front of it");
    }
}

// A fresh day starts with the courier on the pavement beside the vehicle;
// a beginner rides off along it, follows the GPS line to the pizzeria and
// then to the tutorial's door, cutting corners over the kerb. An officer in
// sight of any of that would fine the first push-off.
void SelfCheck::police() {
    // Collects the sidewalk cells of the first rides, then looks at them from each point of every
    // officer's beat.
    const eng::Json* officers = eng::json_arr(population_, "police");
    if (!officers) return;
    const std::vector<glm::vec3> at_start = sidewalk_near({start_}, START_RIDE_M, grid_);
    struct Leg {
        std::string what;
        std::vector<glm::vec3> cells;
    };
    std::vector<Leg> legs;
    game::DataFaults faults;
    // Reads the orders through the game's own parser, so tutorial_door() chooses from the same
    // kind of data the game gives it.
    const game::OrdersData data = game::parse_orders(game::Field(orders_, "orders", faults));
    // Without a restaurant "pizza" there are no legs, and the officers are tested against the
    // start alone. The second leg also needs a tutorial door.
    if (const game::Restaurant* pizza = data.restaurant("pizza")) {
        auto ride = [&](glm::vec3 from, glm::vec3 to) {
            // The bicycle route gives the line, and sidewalk_near() widens it by ROUTE_SLACK_M and
            // keeps the pavement cells.
            return sidewalk_near(nav_.path(from, to, game::NavMode::Bicycle), ROUTE_SLACK_M, grid_);
        };
        legs.push_back({"the first ride to the pizzeria", ride(start_, pizza->pickup)});
        if (const game::Door* door = game::tutorial_door(data))
            legs.push_back(
                {"the first delivery, to door «" + door->id + "»", ride(pizza->pickup, door->pos)});
    }
    for (const auto& p : *officers) {
        // An officer without see_radius gets 14 m. Sight is a plain circle: walls and facing play
        // no part in it.
        const float sees = static_cast<float>(eng::json_num(p, "see_radius", 14.0));
        // The post comes first and the route's points after it, and each is tested as a place
        // where the officer stands.
        std::vector<glm::vec3> beat = {vec_of(p.value("pos", eng::Json()))};
        for (const auto& q : p.value("route", eng::Json::array()))
            beat.push_back(vec_of(q));
        auto watches = [&](const glm::vec3& at) -> bool {
            auto seen = [&](const std::vector<glm::vec3>& cells) -> const glm::vec3* {
                // Returns a pointer into the leg's own list, which outlives the call, so the fault
                // can name the cell. Null means nothing is in sight; a cell at exactly the radius
                // isn't seen.
                for (const glm::vec3& c : cells)
                    if (flat_distance(at, c) < sees) return &c;
                return nullptr;
            };
            // Tested before the legs, so a beat point that sees both the start and a ride is
            // reported for the start.
            if (flat_distance(at, start_) < sees || seen(at_start)) {
                report_.fault("the police at " + where(at) + " watch the courier's start " +
                              where(start_));
                return true;
            }
            for (const Leg& leg : legs)
                if (const glm::vec3* c = seen(leg.cells)) {
                    report_.fault("the police at " + where(at) + " watch the sidewalk at " +
                                  where(*c) + " on " + leg.what);
                    return true;
                }
            return false;
        };
        // watches() has already written the fault when it returns true. Stopping there gives at
        // most one line per officer, for the first point of the beat that sees too much.
        for (const glm::vec3& at : beat)
            if (watches(at)) break;
    }
}

}  // namespace district_gen
