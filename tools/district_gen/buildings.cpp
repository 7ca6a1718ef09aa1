/*
 * Turns the lots of the district plan into placed models, doors, restaurant counters, markers,
 * guards and painted house numbers. The constructor indexes the streets and then places the lots
 * in plan order. For each lot `place` works out the frontage, fits the model to it and finds the
 * door spots, which then feed either a counter, a marker or the house doors. Heights come from the
 * surface painter, which also records the ground each lot takes. Mistakes in the plan go to the
 * report and the work continues, so one run can list many of them.
 */
#include "buildings.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace district_gen {

namespace {

// How far in front of the wall the courier stands at a door (without a
// catalogue), and where the plate hangs beside it.
constexpr float DOOR_OUT = 0.6f;
// Distance along the wall from the door to the plate.
constexpr float PLATE_SIDE = 1.1f;
// A tower's lobby door is a double one, and its plate names the building.
constexpr float TOWER_PLATE_SIDE = 2.2f;
// At eye height, under the canopies some doors have over them.
constexpr float PLATE_HEIGHT = 1.9f;
constexpr float PLATE_OUT = 0.06f;

}  // namespace

// Takes a point given relative to the middle of the model, turns it with the model and moves it to
// where the model stands.
glm::vec2 Buildings::Placement::to_world(glm::vec2 p) const {
    return origin + turn(p, yaw);
}

Buildings::Buildings(const eng::Json& plan, const ModelCatalogue& models, SurfacePainter& painter,
                     Report& report)
    : plan_(plan), models_(models), painter_(painter), report_(report) {
    // The streets come first because house doors look theirs up while the lots are placed. The map
    // holds pointers into the plan, so the plan must stay unchanged meanwhile.
    if (const eng::Json* s = eng::json_arr(plan, "streets"))
        for (const auto& st : *s)
            streets_[eng::json_str(st, "id")] = &st;
    const eng::Json* lots = eng::json_arr(plan, "lots");
    if (!lots) {
        report_.fault("plan.json: lots are missing");
        return;
    }
    // The index is the lot's place in the plan, counted from 0, and is how fault messages name it.
    for (size_t k = 0; k < lots->size(); ++k)
        place((*lots)[k], k);
}

// Describes the side of the lot that faces the street. For x 0 to 20, z 0 to 12 and face "e" it
// starts at (20, 0), runs along +z, looks out to +x, and is 12 m long and 20 m deep with yaw 90.
// The start is the end with the smaller x or z on every face, so distances along it always grow
// with the coordinate. An unknown face returns false and leaves `f` alone.
bool Buildings::frontage_of(const Rect& r, const std::string& face, Frontage& f) {
    if (face == "s") {
        f = {{r.x0, r.z1}, {1, 0}, {0, 1}, r.width(), r.depth(), 0.0f};
    } else if (face == "n") {
        f = {{r.x0, r.z0}, {1, 0}, {0, -1}, r.width(), r.depth(), 180.0f};
    } else if (face == "e") {
        f = {{r.x1, r.z0}, {0, 1}, {1, 0}, r.depth(), r.width(), 90.0f};
    } else if (face == "w") {
        f = {{r.x0, r.z0}, {0, 1}, {-1, 0}, r.depth(), r.width(), 270.0f};
    } else {
        return false;
    }
    return true;
}

glm::vec3 Buildings::on_ground(glm::vec2 p) const {
    return ground(p, painter_.height_at(p));
}

// The checks that return come before anything is painted or stored, so a lot refused by them
// leaves no trace. A model too big for its lot, or overlapping another, is reported but still
// placed.
void Buildings::place(const eng::Json& lot, size_t index) {
    const std::string asset = eng::json_str(lot, "asset");
    const std::string what = "lot " + std::to_string(index) + " («" + asset + "»)";
    auto rect = read_rect(lot.value("rect", eng::Json()));
    if (!rect || asset.empty()) {
        report_.fault("plan.json: " + what + " needs rect [x0, z0, x1, z1] and asset");
        return;
    }
    Frontage f;
    std::string face = eng::json_str(lot, "face", "s");
    if (!frontage_of(*rect, face, f)) {
        report_.fault("plan.json: " + what + " has face \"" + face + "\"; use n, s, e or w");
        return;
    }
    auto model = models_.find(asset, eng::json_str(lot, "group", "house"));
    if (!model) {
        report_.fault("plan.json: " + what + ": the model catalogue has no asset «" + asset + "»");
        return;
    }
    // The plan's group wins, then the model's own, then "house".
    const std::string group =
        eng::json_str(lot, "group", model->group.empty() ? "house" : model->group);

    // The model's front stands on the frontage, centred along it; its width
    // runs along the frontage. Without a known size the lot is the model.
    Placement at{rect->center(), f.yaw};
    Rect foot = *rect;
    // A width of zero means the catalogue does not know the size.
    if (model->footprint.x > 0.0f) {
        const glm::vec2 size = model->footprint;
        // Five centimetres of slack, so rounded sizes in the plan raise no fault.
        if (size.x > f.length + 0.05f || size.y > f.depth + 0.05f)
            report_.fault("plan.json: " + what + ": the model (" + std::to_string(size.x) + " x " +
                          std::to_string(size.y) + " m) does not fit its lot");
        // The origin is the middle of the model, half its depth behind the frontage. A 16 x 10 m
        // model on a lot of x 0 to 20, z 0 to 12 facing south has its origin at (10, 7) and covers
        // x 2 to 18, z 2 to 12; the spare 2 m lie behind it.
        at.origin = f.start + f.along * (f.length / 2) - f.out * (size.y / 2);
        // Facing east or west, the model's width runs along z, so the two sides change places.
        const glm::vec2 half = (f.along.x != 0.0f ? size : glm::vec2(size.y, size.x)) * 0.5f;
        foot = Rect::of(at.origin.x - half.x, at.origin.y - half.y, at.origin.x + half.x,
                        at.origin.y + half.y);
    }
    painter_.paint_lot(*rect, 'h', "plan.json: " + what);
    // Two models in one place would show each other's walls through their own.
    for (size_t k = 0; k < footprints_.size(); ++k) {
        // Models overlap when they share more than 5 cm on both axes, so houses built wall to wall
        // pass. Each model is compared with the earlier ones, and the later lot of a pair reports
        // it.
        const Rect& o = footprints_[k];
        if (std::min(o.x1, foot.x1) - std::max(o.x0, foot.x0) > 0.05f &&
            std::min(o.z1, foot.z1) - std::max(o.z0, foot.z0) > 0.05f)
            report_.fault("plan.json: " + what + ": its model overlaps the model of lot " +
                          std::to_string(footprint_lots_[k]));
    }
    footprints_.push_back(foot);
    footprint_lots_.push_back(index);
    instances_.push_back({{"gltf", model->path},
                          {"pos", pos_json(on_ground(at.origin))},
                          {"yaw", f.yaw},
                          {"group", group},
                          {"asset", asset}});

    const bool serves =
        lot.contains("street") || lot.contains("restaurant") || lot.contains("marker");
    // A lot that serves nothing is scenery. If its model has doors they still join `doorways_`,
    // but no address is made for them.
    if (!serves && model->doors.empty()) return;
    const std::vector<Spot> doors = door_spots(lot, *model, f, at, what);
    for (const Spot& d : doors)
        doorways_.push_back(d.pos);
    // The list is empty when the entrances do not match the model or the plan gives an empty
    // array. The code below uses `doors[0]` and relies on this return.
    if (!serves || doors.empty()) return;
    // One role per lot: a restaurant goes before a marker, and a marker before a street.
    if (lot.contains("restaurant")) {
        add_counter(lot, *model, f, at, doors);
    } else if (lot.contains("marker")) {
        const ModelCatalogue::Point* m = model->point("marker");
        glm::vec2 p = m ? at.to_world(m->pos) : doors[0].pos + f.out * 0.6f;
        markers_.push_back(
            {{"name", eng::json_str(lot, "marker")}, {"pos", pos_json(on_ground(p))}});
    } else {
        add_house_doors(lot, *model, f, doors, what);
        if (const ModelCatalogue::Point* g = model->point("guard"))
            guards_.push_back({{"pos", pos_json(on_ground(at.to_world(g->pos)))},
                               {"yaw", wrap_deg(f.yaw + g->yaw)}});
    }
}

// Finds where one stands at each door and which way it faces. Doors known to the catalogue decide
// the places, and the plan's entrances then serve as a check on their number; without them the
// entrances set the places, or a single door in the middle.
std::vector<Buildings::Spot> Buildings::door_spots(const eng::Json& lot,
                                                   const ModelCatalogue::Model& model,
                                                   const Frontage& f, const Placement& at,
                                                   const std::string& what) {
    const eng::Json* fractions = eng::json_arr(lot, "entrances");
    std::vector<Spot> out;
    if (!model.doors.empty()) {
        // A door must be one the model has, or the courier knocks on a wall.
        if (fractions && fractions->size() != model.doors.size()) {
            report_.fault("plan.json: " + what + " asks for " + std::to_string(fractions->size()) +
                          " entrances; its model has " + std::to_string(model.doors.size()) +
                          " door(s)");
            return out;
        }
        for (const ModelCatalogue::Point& d : model.doors)
            out.push_back({at.to_world(d.pos), wrap_deg(f.yaw + d.yaw)});
        return out;
    }
    // Entrances as fractions along the frontage, from its smaller x or z end.
    std::vector<float> ts;
    if (fractions)
        for (const auto& v : *fractions)
            ts.push_back(static_cast<float>(eng::as_num(v, 0.5)));
    else
        ts.push_back(0.5f);
    // An entrance of 0.25 on a 20 m frontage lies 5 m from its start and 0.6 m in front of the
    // wall.
    for (float t : ts)
        out.push_back({f.start + f.along * (t * f.length) + f.out * DOOR_OUT, f.yaw});
    return out;
}

void Buildings::add_counter(const eng::Json& lot, const ModelCatalogue::Model& model,
                            const Frontage& f, const Placement& at,
                            const std::vector<Spot>& doors) {
    const std::string id = eng::json_str(lot, "restaurant");
    Counter k;
    const ModelCatalogue::Point *counter = model.point("counter"), *cook = model.point("cook"),
                                *parking = model.point("parking");
    // The three points are used together or not at all, so a counter never mixes the model's
    // places with the guessed ones below.
    if (counter && cook && parking) {
        // The serving bay of the model: the courier at its counter, the cook
        // behind it, rivals pulling up at the kerb in front.
        k.pickup = on_ground(at.to_world(counter->pos));
        k.cook = on_ground(at.to_world(cook->pos));
        k.parking = on_ground(at.to_world(parking->pos));
        k.yaw = wrap_deg(f.yaw + cook->yaw);
    } else {
        const glm::vec2 door = doors[0].pos;
        // The offsets start from the door spot, not the wall. With a spot 0.6 m out, the pickup is
        // 1 m and the parking 3.8 m from the wall, and the cook stands 1.4 m to the side.
        k.pickup = on_ground(door + f.out * 0.4f);
        k.parking = on_ground(door + f.out * 3.2f);
        k.cook = on_ground(door - f.along * 1.4f + f.out * 0.3f);
        k.yaw = f.yaw;
    }
    // A second lot for the same restaurant is reported and takes the place of the first.
    if (counters_.count(id)) report_.fault("plan.json: restaurant «" + id + "» has two lots");
    counters_[id] = k;
}

// Makes one door record per entrance of a house. The street, floors and number are checked first,
// so a lot with a fault in them adds no doors and no painted number.
void Buildings::add_house_doors(const eng::Json& lot, const ModelCatalogue::Model& model,
                                const Frontage& f, const std::vector<Spot>& doors,
                                const std::string& what) {
    const std::string street = eng::json_str(lot, "street");
    auto st = streets_.find(street);
    if (st == streets_.end()) {
        report_.fault("plan.json: " + what + " names street «" + street +
                      "», which the plan lacks");
        return;
    }
    const long long number = eng::json_int(lot, "number", -1);
    long long floors = eng::json_int(lot, "floors", model.floors);
    if (model.floors > 0 && floors != model.floors) {
        // The stairwell screen counts the floors the house shows.
        report_.fault("plan.json: " + what + " gives " + std::to_string(floors) +
                      " floors; its model has " + std::to_string(model.floors));
        return;
    }
    // A missing number reads as -1 and is caught here, as are floors given neither by the plan nor
    // by the model.
    if (number <= 0 || floors <= 0) {
        report_.fault("plan.json: " + what + " needs a house number and floors above 0");
        return;
    }
    const std::string address =
        eng::json_str(*st->second, "short", eng::json_str(*st->second, "name"));
    // Estates number a whole block of houses once and tell them apart by
    // корпус and строение: "7 к.4", "3 к.3 стр.2".
    std::string house = std::to_string(number), key = house;
    // `house` is the text people read and `key` the compact form used in ids: number 7 with corpus
    // 4 gives "7 к.4" and "7k4". The two stay equal for a plain number, which the plate text below
    // depends on.
    if (const long long corpus = eng::json_int(lot, "corpus", 0); corpus > 0) {
        house += " к." + std::to_string(corpus);
        key += "k" + std::to_string(corpus);
    }
    if (const long long building = eng::json_int(lot, "building", 0); building > 0) {
        house += " стр." + std::to_string(building);
        key += "s" + std::to_string(building);
    }
    // The model's front ends, as distances along the frontage.
    const float front0 = model.footprint.x > 0.0f ? (f.length - model.footprint.x) / 2 : 0.0f;
    // A 16 m model on a 20 m frontage spans 2 to 18 m; with no known size the whole frontage
    // counts as wall.
    const float front1 = f.length - front0;
    for (size_t e = 0; e < doors.size(); ++e) {
        // A sole door gets neither the suffix in its id nor the entrance in its label; several are
        // numbered from 1.
        const bool many = doors.size() > 1;
        std::string id = street + "_" + key;
        std::string label = address + ", " + house;
        if (many) {
            id += "_" + std::to_string(e + 1);
            label += ", под. " + std::to_string(e + 1);
        }
        // The plate hangs on the wall beside the door, on the side that
        // still has wall.
        const float s = glm::dot(doors[e].pos - f.start, f.along);
        const float off = eng::json_str(lot, "kind") == "tower" ? TOWER_PLATE_SIDE : PLATE_SIDE;
        // The plate goes to the far side of the door unless it would come within 0.3 m of the
        // wall's end and the near side has room. On a wall from 2 to 18 m with a door at 17 m,
        // 18.1 is past 17.7, so the plate moves to 15.9. With no room on either side it stays on
        // the far one.
        const float side = s + off > front1 - 0.3f && s - off > front0 + 0.3f ? -off : off;
        const glm::vec2 plate = f.start + f.along * (s + side) + f.out * PLATE_OUT;
        eng::Json door = {{"id", id},
                          {"pos", pos_json(on_ground(doors[e].pos))},
                          {"yaw", doors[e].yaw},
                          {"label", label},
                          {"kind", eng::json_str(lot, "kind", "house")},
                          {"floors", floors},
                          {"lift", eng::json_bool(lot, "lift")},
                          {"number", number},
                          {"entrance", static_cast<long long>(e + 1)},
                          {"street", eng::json_str(*st->second, "name")},
                          {"plate", pos_json(on_ground(plate) + glm::vec3(0, PLATE_HEIGHT, 0))}};
        // The plan's own text comes first. Otherwise a text is written for houses with a corpus or
        // building part, and a plain number leaves the field out.
        if (lot.contains("plate_text"))
            door["plate_text"] = lot["plate_text"];
        else if (key != house)
            door["plate_text"] = house + "\nпод. " + std::to_string(e + 1);
        doors_.push_back(std::move(door));
    }
    // Three metres a floor, less 1.2 m: two floors give 4.8 m and three give 7.8 m, while from
    // four floors up the number stays at 10 m.
    const float number_y = std::min(3.0f * static_cast<float>(floors) - 1.2f, 10.0f);
    const glm::vec2 middle = f.start + f.along * (0.5f * f.length);
    auto paint_number = [&](glm::vec2 p, float yaw) {
        bignums_.push_back(
            {{"text", house}, {"pos", pos_json(ground(p, number_y))}, {"yaw", yaw}, {"size", 2.0}});
    };
    // Set 8 cm in front of the wall, so the digits do not lie in the same plane as it.
    if (eng::json_bool(lot, "bignum")) paint_number(middle + f.out * 0.08f, f.yaw);
    // Blocks that turn their doors to the yard show the number to the
    // street as well, on the back wall.
    if (eng::json_bool(lot, "bignum_back") && model.footprint.y > 0.0f)
        paint_number(middle - f.out * (model.footprint.y + 0.08f), wrap_deg(f.yaw + 180.0f));
}

}  // namespace district_gen
