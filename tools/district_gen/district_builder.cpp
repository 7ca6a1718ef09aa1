/*
 * Expands a description into the layout, population, orders and events documents, all within the
 * constructor. The surface painter comes first, because the buildings, the ground model and the
 * street furniture are made from it and later positions take their heights from it. Buildings then
 * supply doors, counters, cooks and guards, which the build steps merge with the authored records.
 * Faults go to the shared Report and the work continues, so one run can list many of them.
 */
#include "district_builder.h"

#include <cmath>

#include "street_dressing.h"

namespace district_gen {

DistrictBuilder::DistrictBuilder(const Description& d, const ModelCatalogue& models, Report& report)
    : report_(report), heights_(d.plan.value("heights", eng::Json::object())) {
    painter_ = std::make_unique<SurfacePainter>(d.plan, report);
    // A crossing with an unreadable rect is passed over quietly here; build_layout reports it when
    // it writes the same crossing.
    if (const eng::Json* cs = eng::json_arr(d.plan, "crossings"))
        for (const auto& c : *cs)
            if (auto r = read_rect(c.value("rect", eng::Json()))) painter_->paint_zebra(*r);
    buildings_ = std::make_unique<Buildings>(d.plan, models, *painter_, report);
    ground_ = std::make_unique<GroundModel>(d.plan, *painter_);
    // Has to run before the furniture is added: it assigns the instances and markers whole, so
    // anything appended earlier would be lost.
    build_layout(d);
    // The furniture keeps clear of every point where the courier stops.
    std::vector<glm::vec2> stops = buildings_->doorways();
    // Both counter points count as stops, since the courier parks at one and picks up at the
    // other.
    for (const auto& [id, k] : buildings_->counters()) {
        stops.push_back(flat(k.pickup));
        stops.push_back(flat(k.parking));
    }
    for (const auto& m : buildings_->markers())
        stops.push_back({m["pos"][0], m["pos"][2]});
    StreetDressing dressing(d.plan, models, *painter_, stops, buildings_->footprints(), report);
    for (const auto& i : dressing.instances())
        layout_["instances"].push_back(i);
    for (const auto& m : dressing.markers())
        layout_["markers"].push_back(m);
    // Kept as members because the dressing lives only as long as this constructor; build_orders
    // below reads park_doors_, so it must be filled by then.
    park_doors_ = dressing.park_doors();
    gates_ = dressing.gates();
    build_population(d);
    build_orders(d);
    events_ = d.events;
}

// A three-element array passes through untouched, so an author can set a height by hand. [10, -20]
// on a cell 0.15 high becomes [10, 0.15, -20]. Anything else comes back as it was, with no fault
// reported.
eng::Json DistrictBuilder::on_ground(const eng::Json& p) const {
    if (p.is_array() && p.size() == 3) return p;
    auto xz = read_xz(p);
    if (!xz) return p;
    return pos_json(ground(*xz, painter_->height_at(*xz)));
}

// Gives two opposite corners at height 0, smaller x and z first whatever the authored order: [8,
// 5, 2, 1] becomes [[2, 0, 1], [8, 0, 5]]. An unreadable rect is a fault and yields two zero
// corners, so the output keeps its shape.
eng::Json DistrictBuilder::rect_json(const eng::Json& r, const std::string& what) {
    auto rect = read_rect(r);
    if (!rect) {
        report_.fault("plan.json: " + what + " needs rect [x0, z0, x1, z1]");
        return eng::Json::array({pos_json({0, 0, 0}), pos_json({0, 0, 0})});
    }
    return eng::Json::array({pos_json({rect->x0, 0, rect->z0}), pos_json({rect->x1, 0, rect->z1})});
}

// Needs painter_ and buildings_ to be ready, and also fills zones_ along the way.
void DistrictBuilder::build_layout(const Description& d) {
    const eng::Json& plan = d.plan;
    eng::Json& L = layout_;
    L["grid"] = painter_->grid_json();
    L["heights"] = heights_;
    L["ground"] = ground_ref(d.id);
    L["instances"] = buildings_->instances();
    glm::vec2 o = painter_->origin();
    // The grid's origin holds its largest z, and rows run from there towards -z. With origin (-50,
    // 40) and 100 by 80 cells of 1 m, x1 is 50, z0 is -40 and the map rect is [-50, -40, 50, 40].
    float x1 = o.x + painter_->w() * painter_->cell(), z0 = o.y - painter_->h() * painter_->cell();
    // The picture's top edge is the smallest z: north up.
    L["map"] = {{"image", map_ref(d.id)}, {"rect", {o.x, z0, x1, o.y}}};
    if (const eng::Json* w = eng::json_obj(plan, "water"))
        L["water"] = {{"rect", rect_json(w->value("rect", eng::Json()), "water")},
                      {"y", eng::json_num(*w, "y", -1.0)}};
    L["kill_y"] = eng::json_num(plan, "kill_y", -8.0);
    L["lighting"] = d.lighting;

    // A copy, so the plan's own markers can follow the shop markers without changing what
    // Buildings holds.
    eng::Json markers = buildings_->markers();
    if (const eng::Json* ms = eng::json_arr(plan, "markers")) {
        for (const auto& m : *ms) {
            std::string name = eng::json_str(m, "name");
            if (name == "MARK_roadblock") {
                // The game reads this rect as plan numbers whose second and
                // fourth are -z: [x0, -z1, x1, -z0].
                auto r = read_rect(m.value("rect", eng::Json()));
                if (!r) {
                    report_.fault("plan.json: MARK_roadblock needs rect [x0, z0, x1, z1]");
                    continue;
                }
                // Negating z swaps which end is smaller, hence the crossed z0 and z1: [10, -30,
                // 14, -26] is written as [10, 26, 14, 30], still smaller value first. The marker
                // itself stands at the centre, at height 0.
                markers.push_back({{"name", name},
                                   {"pos", pos_json(ground(r->center()))},
                                   {"rect", {r->x0, -r->z1, r->x1, -r->z0}}});
                continue;
            }
            eng::Json out = {{"name", name}, {"pos", on_ground(m.value("pos", eng::Json()))}};
            // Written only when authored, so a marker without a yaw stays distinct from one with
            // yaw 0.
            if (m.contains("yaw")) out["yaw"] = m["yaw"];
            markers.push_back(std::move(out));
        }
    }
    L["markers"] = std::move(markers);

    eng::Json district = {{"entries", eng::Json::object()},
                          {"exits", eng::Json::array()},
                          {"zones", eng::Json::array()}};
    if (const eng::Json* es = eng::json_obj(plan, "entries"))
        for (const auto& [from, e] : es->items())
            district["entries"][from] = {{"pos", on_ground(e.value("pos", eng::Json()))},
                                         {"yaw", eng::json_num(e, "yaw")}};
    if (const eng::Json* xs = eng::json_arr(plan, "exits"))
        for (const auto& x : *xs)
            district["exits"].push_back({{"to", eng::json_str(x, "to")},
                                         {"rect", rect_json(x.value("rect", eng::Json()), "exit")},
                                         {"label", eng::json_str(x, "label")}});
    if (const eng::Json* zs = eng::json_arr(plan, "zones"))
        for (const auto& z : *zs) {
            district["zones"].push_back(
                {{"rect", rect_json(z.value("rect", eng::Json()), "zone")}});
            // zones_ takes readable rects only, while the layout gets an entry for each zone, so
            // the two lists can differ in length and must not be matched by index.
            if (auto r = read_rect(z.value("rect", eng::Json()))) zones_.push_back(*r);
        }
    L["district"] = std::move(district);

    eng::Json traffic = {{"paths", eng::Json::array()}, {"crossings", eng::Json::array()}};
    const eng::Json* t = eng::json_obj(plan, "traffic");
    if (t) {
        if (const eng::Json* lanes = eng::json_arr(*t, "lanes"))
            for (const auto& lane : *lanes) {
                eng::Json pts = eng::Json::array();
                // read_line drops points that are not two numbers, so a bad point shortens the
                // path without a fault. Path points lie at height 0, not at the painted height.
                for (glm::vec2 p : read_line(lane.value("points", eng::Json())))
                    pts.push_back(pos_json(ground(p)));
                traffic["paths"].push_back(
                    {{"points", pts}, {"loop", eng::json_bool(lane, "loop")}});
            }
    }
    if (const eng::Json* cs = eng::json_arr(plan, "crossings"))
        for (const auto& c : *cs)
            traffic["crossings"].push_back(
                {{"id", eng::json_str(c, "id")},
                 {"rect", rect_json(c.value("rect", eng::Json()), "crossing")},
                 {"cycle", c.value("cycle", eng::Json::array({20, 3, 15}))},
                 {"offset", eng::json_num(c, "offset")}});
    // The key is there even without a tram, holding null.
    traffic["tram"] = nullptr;
    if (t && t->contains("tram") && (*t)["tram"].is_object()) {
        const eng::Json& tram = (*t)["tram"];
        eng::Json pts = eng::Json::array();
        for (glm::vec2 p : read_line(tram.value("points", eng::Json())))
            pts.push_back(pos_json(ground(p)));
        traffic["tram"] = {{"points", pts}, {"period", eng::json_num(tram, "period", 90.0)}};
    }
    L["traffic"] = std::move(traffic);
}

void DistrictBuilder::build_population(const Description& d) {
    const eng::Json& P = d.people;
    eng::Json& out = population_;
    // Works on a copy of the record: pos and each route point get their ground height, and the
    // other fields pass through unchanged.
    auto placed = [&](const eng::Json& rec) {
        eng::Json r = rec;
        if (r.contains("pos")) r["pos"] = on_ground(r["pos"]);
        if (r.contains("route") && r["route"].is_array())
            for (auto& p : r["route"])
                p = on_ground(p);
        return r;
    };
    // A missing or non-array key gives an empty array, so the output key is an array either way.
    auto list = [&](const char* key) {
        eng::Json l = eng::Json::array();
        if (const eng::Json* src = eng::json_arr(P, key))
            for (const auto& rec : *src)
                l.push_back(placed(rec));
        return l;
    };
    out["player"] = placed(P.value("player", eng::Json::object()));
    out["npcs"] = list("npcs");
    // Cooks are derived from the counters, not authored. The counters are a map keyed by
    // restaurant id, so the cooks come out in id order and the output does not depend on the order
    // of lots.
    eng::Json cooks = eng::Json::array();
    for (const auto& [id, k] : buildings_->counters())
        cooks.push_back({{"pos", pos_json(k.cook)}, {"yaw", k.yaw}, {"restaurant", id}});
    out["cooks"] = std::move(cooks);
    // Tower guards come first with the positions Buildings gave them; only the authored ones go
    // through placed.
    out["guards"] = buildings_->guards();
    for (const auto& g : list("guards"))
        out["guards"].push_back(g);
    if (P.contains("mentor")) out["mentor"] = placed(P["mentor"]);
    out["police"] = list("police");
    out["rivals"] = list("rivals");
    out["traffic"] = P.value("traffic", eng::Json::object());
    out["fx"] = list("fx");
}

// Joins each authored restaurant with the counter of its lot by id. Menu data comes from the
// orders, pickup and parking from the counter, and an id found on one side only is a fault.
void DistrictBuilder::build_orders(const Description& d) {
    const eng::Json& O = d.orders;
    eng::Json& out = orders_;
    out["rules"] = O.value("rules", eng::Json::object());
    eng::Json restaurants = eng::Json::object();
    const auto& counters = buildings_->counters();
    if (const eng::Json* rs = eng::json_obj(O, "restaurants")) {
        for (const auto& [id, r] : rs->items()) {
            auto k = counters.find(id);
            if (k == counters.end()) {
                report_.fault("orders.json: restaurant «" + id + "» has no lot in plan.json");
                // Left out altogether, because without a counter there is no pickup or parking
                // point to write.
                continue;
            }
            eng::Json rec = {{"name", eng::json_str(r, "name")},
                             {"pickup", pos_json(k->second.pickup)},
                             {"items", r.value("items", eng::Json::array())},
                             {"cook", r.value("cook", eng::Json::array({30, 60}))},
                             {"price", eng::json_num(r, "price", 1.0)}};
            if (eng::json_bool(r, "owned_only")) rec["owned_only"] = true;
            rec["parking"] = pos_json(k->second.parking);
            restaurants[id] = std::move(rec);
        }
    }
    // The same check in the other direction: a lot whose restaurant has no record is reported but
    // adds nothing to the orders.
    for (const auto& [id, k] : counters)
        if (!restaurants.contains(id) &&
            !(eng::json_obj(O, "restaurants") && O["restaurants"].contains(id)))
            report_.fault("plan.json: the lot of restaurant «" + id +
                          "» has no record in orders.json");
    out["restaurants"] = std::move(restaurants);
    // Building doors first, then park doors, then authored ones. Only the authored doors still
    // need their positions put on the ground.
    eng::Json doors = buildings_->doors();
    for (const auto& door : park_doors_)
        doors.push_back(door);
    if (const eng::Json* extra = eng::json_arr(O, "doors"))
        for (auto door : *extra) {
            door["pos"] = on_ground(door.value("pos", eng::Json()));
            // A null plate is kept as null; only a real position is given a height.
            if (door.contains("plate") && !door["plate"].is_null())
                door["plate"] = on_ground(door["plate"]);
            doors.push_back(std::move(door));
        }
    out["doors"] = std::move(doors);
    out["regulars"] = O.value("regulars", eng::Json::array());
    out["random_lines"] = O.value("random_lines", eng::Json::object());
    out["quests"] = O.value("quests", eng::Json::object());
    eng::Json bignums = buildings_->bignums();
    // Authored big numbers are appended exactly as written, so unlike doors they get no ground
    // height here.
    if (const eng::Json* extra = eng::json_arr(O, "bignums"))
        for (const auto& b : *extra)
            bignums.push_back(b);
    out["bignums"] = std::move(bignums);
}

}  // namespace district_gen
