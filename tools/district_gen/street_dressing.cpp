#include "street_dressing.h"

#include <cmath>
#include <cstdio>

#include "engine/core/random.h"

namespace district_gen {

namespace {

constexpr float PI = 3.14159265f;
// Free ground a listed prop leaves around a door or counter, past its own size.
constexpr float STOP_CLEARANCE = 1.2f;
// How far behind the kerb a post laid out by rule stands.
constexpr float KERB_SETBACK = 0.5f;
// A lamp stands 0.7 m past the road or KERB_SETBACK past the painted kerb,
// so its kerb lies within this of it.
constexpr float LAMP_KERB_REACH = 1.0f;
// A park customer waits on the bench; the courier stops this far in front
// of the seat, so the customer steps up to meet them.
constexpr float PARK_DOOR_OUT = 1.6f;

// The catalogue point of a prop where the courier uses it, by marker name.
const char* use_point(const std::string& marker) {
    if (marker == "MARK_charger") return "charger";
    if (marker == "INT_bench") return "seat";
    return nullptr;
}

// Yaw that turns a model's +x axis along d (parapets and barriers run along x).
float yaw_along(glm::vec2 d) {
    return wrap_deg(std::atan2(-d.y, d.x) * 180.0f / PI);
}

}  // namespace

StreetDressing::StreetDressing(const eng::Json& plan, const ModelCatalogue& models,
                               const SurfacePainter& painter,
                               const std::vector<glm::vec2>& keep_clear,
                               const std::vector<Rect>& footprints, Report& report)
    : models_(models),
      painter_(painter),
      keep_clear_(keep_clear),
      footprints_(footprints),
      report_(report) {
    if (const eng::Json* cs = eng::json_arr(plan, "crossings"))
        for (const auto& c : *cs)
            if (auto r = read_rect(c.value("rect", eng::Json()))) crossings_.push_back(*r);
    listed_props(plan);
    zone_signs(plan);
    traffic_lights(plan);
    lamps(plan);
    trees(plan, std::hash<std::string>{}(eng::json_str(plan, "id")) & 0xffffffu);
    parapets(plan);
    gates(plan);
}

std::optional<ModelCatalogue::Model> StreetDressing::add(const std::string& asset,
                                                         const std::string& group, glm::vec2 p,
                                                         float yaw) {
    auto model = models_.find(asset, group.empty() ? "prop" : group);
    if (!model) {
        report_.fault("plan.json: the model catalogue has no asset «" + asset + "»");
        return model;
    }
    // Without a group of its own a prop takes the one its model is made for.
    std::string g = !group.empty() ? group : !model->group.empty() ? model->group : "prop";
    instances_.push_back({{"gltf", model->path},
                          {"pos", pos_json(ground(p, painter_.height_at(p)))},
                          {"yaw", round2(wrap_deg(yaw))},
                          {"group", g},
                          {"asset", asset}});
    placed_.push_back(p);
    return model;
}

bool StreetDressing::clear_at(glm::vec2 p, float radius) const {
    auto near = [&](glm::vec2 q, float r) { return std::hypot(p.x - q.x, p.y - q.y) < r; };
    for (const auto* stops : {&keep_clear_, &park_stops_})
        for (glm::vec2 q : *stops)
            if (near(q, radius + 1.5f)) return false;
    for (glm::vec2 q : placed_)
        if (near(q, radius + 0.8f)) return false;
    for (const Rect& r : crossings_)
        if (Rect::of(r.x0 - 1.5f, r.z0 - 1.5f, r.x1 + 1.5f, r.z1 + 1.5f).contains(p)) return false;
    for (const Rect& r : footprints_)
        if (Rect::of(r.x0 - radius, r.z0 - radius, r.x1 + radius, r.z1 + radius).contains(p))
            return false;
    return true;
}

void StreetDressing::check_stops(const std::string& asset, glm::vec2 at,
                                 const ModelCatalogue::Model& model) {
    // A prop keeps a doorway and a counter free: the customer steps out
    // there and the courier stands there.
    const float radius = std::max(model.footprint.x, model.footprint.y) / 2;
    for (glm::vec2 q : keep_clear_)
        if (std::hypot(at.x - q.x, at.y - q.y) < radius + STOP_CLEARANCE) {
            char buf[256];
            std::snprintf(buf, sizeof buf,
                          "plan.json: prop «%s» at (%.1f, %.1f) stands in the way of the door, "
                          "counter or kerbside stop at (%.1f, %.1f)",
                          asset.c_str(), at.x, at.y, q.x, q.y);
            report_.fault(buf);
        }
}

void StreetDressing::zone_signs(const eng::Json& plan) {
    const eng::Json* zones = eng::json_arr(plan, "zones");
    if (!zones) return;
    for (const auto& z : *zones) {
        // The paint alone is easy to miss from the saddle; a sign stands by it.
        auto at = read_xz(z.value("sign", eng::Json()));
        if (!at) {
            report_.fault("plan.json: a no-parking zone needs sign [x, z] for its sign");
            continue;
        }
        if (auto model = add("sign_no_parking", "prop", *at,
                             static_cast<float>(eng::json_num(z, "sign_yaw"))))
            check_stops("sign_no_parking", *at, *model);
    }
}

void StreetDressing::listed_props(const eng::Json& plan) {
    const eng::Json* props = eng::json_arr(plan, "props");
    if (!props) return;
    for (const auto& p : *props) {
        auto at = read_xz(p.value("pos", eng::Json()));
        std::string asset = eng::json_str(p, "asset");
        if (!at || asset.empty()) {
            report_.fault("plan.json: a prop needs asset and pos [x, z]");
            continue;
        }
        float yaw = static_cast<float>(eng::json_num(p, "yaw"));
        auto model = add(asset, eng::json_str(p, "group"), *at, yaw);
        if (!model) continue;
        check_stops(asset, *at, *model);
        if (painter_.carriageway_at(*at)) {
            char buf[160];
            std::snprintf(buf, sizeof buf,
                          "plan.json: prop «%s» at (%.1f, %.1f) stands on the carriageway",
                          asset.c_str(), at->x, at->y);
            report_.fault(buf);
        }
        if (p.contains("marker")) {
            // The marker goes where the model is used (a charger's plug, a
            // bench's seat); a bench's marker yaw points at its backrest: the
            // courier sits turned by yaw + 180, looking where the bench looks.
            const std::string name = eng::json_str(p, "marker");
            const char* point = use_point(name);
            const ModelCatalogue::Point* use = point ? model->point(point) : nullptr;
            glm::vec2 q = use ? *at + turn(use->pos, yaw) : *at;
            eng::Json m = {{"name", name}, {"pos", pos_json(ground(q, painter_.height_at(q)))}};
            if (name == "INT_bench") m["yaw"] = round2(wrap_deg(yaw + 180.0f));
            markers_.push_back(std::move(m));
        }
        if (p.contains("door")) park_door(p["door"], *model, *at, yaw);
    }
}

void StreetDressing::park_door(const eng::Json& door, const ModelCatalogue::Model& bench,
                               glm::vec2 at, float yaw) {
    const std::string id = eng::json_str(door, "id"), label = eng::json_str(door, "label");
    if (id.empty() || label.empty()) {
        char buf[128];
        std::snprintf(buf, sizeof buf,
                      "plan.json: the door of the bench at (%.1f, %.1f) needs an id and a label",
                      at.x, at.y);
        report_.fault(buf);
        return;
    }
    // Out from the seat the way the sitter looks; the door turns back to
    // the bench, so the customer steps out of it towards the courier.
    const ModelCatalogue::Point* seat = bench.point("seat");
    const float h = yaw * PI / 180.0f;
    glm::vec2 p = at + (seat ? turn(seat->pos, yaw) : glm::vec2(0.0f)) +
                  glm::vec2(std::sin(h), std::cos(h)) * PARK_DOOR_OUT;
    // Lamps and trees keep out of the way, as at any door.
    park_stops_.push_back(p);
    park_doors_.push_back({{"id", id},
                           {"pos", pos_json(ground(p, painter_.height_at(p)))},
                           {"yaw", round2(wrap_deg(yaw + 180.0f))},
                           {"label", label},
                           {"kind", "park"},
                           {"floors", 0},
                           {"lift", false},
                           {"number", eng::json_int(door, "number", 0)},
                           {"entrance", 0},
                           {"street", eng::json_str(door, "street", label)}});
}

void StreetDressing::traffic_lights(const eng::Json& plan) {
    const eng::Json* cs = eng::json_arr(plan, "crossings");
    if (!cs) return;
    for (const auto& c : *cs) {
        auto r = read_rect(c.value("rect", eng::Json()));
        if (!r || !eng::json_bool(c, "lights", true)) continue;
        glm::vec2 m = r->center();
        // The walkers cross along the long side; a light stands at each end.
        if (r->depth() >= r->width()) {
            add_off_road("traffic_light", {r->x1 + 0.6f, r->z0 - 0.8f}, {0.0f, -1.0f}, 90.0f);
            add_off_road("traffic_light", {r->x0 - 0.6f, r->z1 + 0.8f}, {0.0f, 1.0f}, 270.0f);
        } else {
            add_off_road("traffic_light", {r->x0 - 0.8f, m.y - r->depth() / 2 - 0.6f},
                         {-1.0f, 0.0f}, 180.0f);
            add_off_road("traffic_light", {r->x1 + 0.8f, m.y + r->depth() / 2 + 0.6f}, {1.0f, 0.0f},
                         0.0f);
        }
    }
}

std::optional<glm::vec2> StreetDressing::off_road(glm::vec2 p, glm::vec2 out) const {
    // A carriageway is painted by whole cells, so it may reach past the
    // street's road width: the post goes out past the painted kerb.
    if (!painter_.carriageway_at(p)) return p;
    const float reach = 2.0f * painter_.cell();
    for (float moved = 0.0f; moved < reach; moved += 0.1f) {
        const glm::vec2 q = p + out * moved;
        if (!painter_.carriageway_at(q)) return q + out * KERB_SETBACK;
    }
    return std::nullopt;
}

void StreetDressing::add_off_road(const std::string& asset, glm::vec2 p, glm::vec2 out, float yaw) {
    if (auto q = off_road(p, out)) add(asset, "prop", *q, yaw);
}

void StreetDressing::lamps(const eng::Json& plan) {
    const eng::Json* streets = eng::json_arr(plan, "streets");
    if (!streets) return;
    for (const auto& s : *streets) {
        float spacing = static_cast<float>(eng::json_num(s, "lamps", 0.0));
        auto line = read_line(s.value("line", eng::Json()));
        if (spacing <= 0.0f || line.size() < 2) continue;
        float off = static_cast<float>(eng::json_num(s, "road", 6.0) / 2.0 + 0.7);
        int side = 1;
        for (size_t k = 1; k < line.size(); ++k) {
            glm::vec2 a = line[k - 1], b = line[k], d = b - a;
            float len = std::hypot(d.x, d.y);
            if (len < 1e-3f) continue;
            d /= len;
            glm::vec2 n{-d.y, d.x};
            for (float t = spacing * 0.5f; t < len; t += spacing, side = -side) {
                const glm::vec2 out = n * static_cast<float>(side);
                auto p = off_road(a + d * t + out * off, out);
                // Where a square is paved over the street there is no kerb
                // to stand behind: a post there would stand in the open
                // ground that riders cross.
                if (!p || !painter_.carriageway_at(*p - out * LAMP_KERB_REACH)) continue;
                char code = painter_.code_at(*p);
                if ((code == 's' || code == 'c' || code == 'p') && clear_at(*p, 0.6f))
                    add("lamp_post", "prop", *p, yaw_along(d));
            }
        }
    }
}

void StreetDressing::trees(const eng::Json& plan, uint64_t seed) {
    const eng::Json* groves = eng::json_arr(plan, "trees");
    if (!groves) return;
    eng::Rng rng(seed);
    for (const auto& g : *groves) {
        auto r = read_rect(g.value("rect", eng::Json()));
        float spacing = static_cast<float>(eng::json_num(g, "spacing", 8.0));
        const std::string on_code = eng::json_str(g, "on", "g");
        const char on = on_code.size() == 1 ? on_code[0] : 'g';
        // Trees face anywhere; sheds and fences square up to the lots.
        const double yaw_step = eng::json_num(g, "yaw_step", 0.0);
        std::vector<std::string> kinds;
        if (const eng::Json* a = eng::json_arr(g, "assets"))
            for (const auto& v : *a)
                kinds.push_back(eng::as_str(v));
        if (!r || kinds.empty() || spacing < 2.0f) {
            report_.fault("plan.json: a tree grove needs rect, assets and spacing of 2 m or more");
            continue;
        }
        if (yaw_step < 0.0 || yaw_step > 360.0 || (yaw_step > 0.0 && yaw_step < 1.0)) {
            report_.fault("plan.json: a grove's yaw_step is 0 (any yaw) or 1 to 360 degrees");
            continue;
        }
        for (float z = r->z0 + spacing / 2; z < r->z1; z += spacing)
            for (float x = r->x0 + spacing / 2; x < r->x1; x += spacing) {
                glm::vec2 p{x + static_cast<float>(rng.randf_range(-0.3, 0.3)) * spacing,
                            z + static_cast<float>(rng.randf_range(-0.3, 0.3)) * spacing};
                const std::string& kind = kinds[rng.index(kinds.size())];
                float yaw = static_cast<float>(
                    yaw_step > 0.0 ? yaw_step * rng.index(static_cast<size_t>(360.0 / yaw_step))
                                   : rng.randf_range(0.0, 360.0));
                // On the grove's own ground only (lawn unless it says), with that
                // ground all round, so no trunk stands on a path or a street.
                bool lawn = true;
                for (float dz = -1.5f; dz <= 1.5f; dz += 1.5f)
                    for (float dx = -1.5f; dx <= 1.5f; dx += 1.5f)
                        lawn = lawn && painter_.code_at({p.x + dx, p.y + dz}) == on;
                if (lawn && clear_at(p, 1.0f)) add(kind, "prop", p, yaw);
            }
    }
}

void StreetDressing::parapets(const eng::Json& plan) {
    const eng::Json* runs = eng::json_arr(plan, "parapets");
    if (!runs) return;
    for (const auto& run : *runs) {
        auto line = read_line(run.value("line", eng::Json()));
        float spacing = static_cast<float>(eng::json_num(run, "spacing", 3.0));
        if (line.size() < 2 || spacing < 0.5f) {
            report_.fault("plan.json: a parapet run needs a line and spacing of 0.5 m or more");
            continue;
        }
        for (size_t k = 1; k < line.size(); ++k) {
            glm::vec2 a = line[k - 1], b = line[k], d = b - a;
            float len = std::hypot(d.x, d.y);
            int n = std::max(1, static_cast<int>(std::round(len / spacing)));
            for (int s = 0; s < n; ++s)
                add("parapet", "prop", a + d * ((s + 0.5f) / n), yaw_along(d));
        }
    }
}

void StreetDressing::gates(const eng::Json& plan) {
    const eng::Json* gs = eng::json_arr(plan, "gates");
    if (!gs) return;
    for (const auto& g : *gs) {
        auto at = read_xz(g.value("pos", eng::Json()));
        if (!at) {
            report_.fault("plan.json: a park gate needs pos [x, z]");
            continue;
        }
        if (add(eng::json_str(g, "asset", "park_gate"), eng::json_str(g, "group", "landmark"), *at,
                static_cast<float>(eng::json_num(g, "yaw"))))
            gates_.push_back(*at);
    }
}

}  // namespace district_gen
