#include "buildings.h"

#include <cmath>

namespace district_gen {

namespace {

// How far in front of the wall the courier stands at a door, and where the
// plate hangs beside it.
constexpr float DOOR_OUT = 0.6f;
constexpr float PLATE_SIDE = 1.1f;
constexpr float PLATE_HEIGHT = 2.4f;
constexpr float PLATE_OUT = 0.06f;

}  // namespace

Buildings::Buildings(const eng::Json& plan, const ModelCatalogue& models, SurfacePainter& painter,
                     Report& report)
    : plan_(plan), models_(models), painter_(painter), report_(report) {
    if (const eng::Json* s = eng::json_arr(plan, "streets"))
        for (const auto& st : *s)
            streets_[eng::json_str(st, "id")] = &st;
    const eng::Json* lots = eng::json_arr(plan, "lots");
    if (!lots) {
        report_.fault("plan.json: lots are missing");
        return;
    }
    for (size_t k = 0; k < lots->size(); ++k)
        place((*lots)[k], k);
}

bool Buildings::frontage_of(const Rect& r, const std::string& face, Frontage& f) {
    if (face == "s") {
        f = {{r.x0, r.z1}, {1, 0}, {0, 1}, r.width(), 0.0f};
    } else if (face == "n") {
        f = {{r.x0, r.z0}, {1, 0}, {0, -1}, r.width(), 180.0f};
    } else if (face == "e") {
        f = {{r.x1, r.z0}, {0, 1}, {1, 0}, r.depth(), 90.0f};
    } else if (face == "w") {
        f = {{r.x0, r.z0}, {0, 1}, {-1, 0}, r.depth(), 270.0f};
    } else {
        return false;
    }
    return true;
}

float Buildings::height_at(glm::vec2 p) const {
    return static_cast<float>(eng::json_num(plan_.value("heights", eng::Json::object()),
                                            std::string(1, painter_.code_at(p)), 0.0));
}

void Buildings::place(const eng::Json& lot, size_t index) {
    const std::string asset = eng::json_str(lot, "asset");
    const std::string group = eng::json_str(lot, "group", "house");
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
    auto model = models_.find(asset, group);
    if (!model) {
        report_.fault("plan.json: " + what + ": the model catalogue has no asset «" + asset + "»");
        return;
    }
    // The model's footprint turned to the lot: width runs along the frontage.
    Rect foot = *rect;
    if (model->footprint.x > 0.0f) {
        glm::vec2 size = f.along.x != 0.0f ? model->footprint
                                           : glm::vec2(model->footprint.y, model->footprint.x);
        if (size.x > rect->width() + 0.05f || size.y > rect->depth() + 0.05f)
            report_.fault("plan.json: " + what + ": the model (" + std::to_string(size.x) + " x " +
                          std::to_string(size.y) + " m) does not fit its lot");
        glm::vec2 c = rect->center();
        foot = Rect::of(c.x - size.x / 2, c.y - size.y / 2, c.x + size.x / 2, c.y + size.y / 2);
    }
    painter_.paint_lot(*rect, 'h', "plan.json: " + what);
    footprints_.push_back(foot);
    glm::vec2 c = rect->center();
    instances_.push_back({{"gltf", model->path},
                          {"pos", pos_json(ground(c))},
                          {"yaw", f.yaw},
                          {"group", group},
                          {"asset", asset}});

    // Entrances as fractions along the frontage, from its smaller x or z end;
    // without them, the model's own door or the middle.
    std::vector<float> at;
    if (const eng::Json* e = eng::json_arr(lot, "entrances")) {
        for (const auto& v : *e)
            at.push_back(static_cast<float>(eng::as_num(v, 0.5)));
    } else if (lot.contains("street") || lot.contains("restaurant") || lot.contains("marker")) {
        float mid = 0.5f;
        if (model->door && f.length > 0.0f) {
            // The model's door x runs along its front; the frontage may run the
            // other way round when the lot faces north or west.
            float sign = (face == "s" || face == "w") ? 1.0f : -1.0f;
            mid = std::clamp(0.5f + sign * model->door->x / f.length, 0.05f, 0.95f);
        }
        at.push_back(mid);
    }
    auto door_point = [&](float t, float out) {
        glm::vec2 p = f.start + f.along * (t * f.length) + f.out * out;
        return ground(p, height_at(p));
    };

    if (lot.contains("restaurant")) {
        const std::string id = eng::json_str(lot, "restaurant");
        Counter k;
        float t = at.empty() ? 0.5f : at[0];
        k.pickup = door_point(t, DOOR_OUT + 0.4f);
        k.parking = door_point(t, DOOR_OUT + 3.2f);
        glm::vec2 cook = f.start + f.along * (t * f.length - 1.4f) + f.out * 0.9f;
        k.cook = ground(cook, height_at(cook));
        k.yaw = f.yaw;
        if (counters_.count(id)) report_.fault("plan.json: restaurant «" + id + "» has two lots");
        counters_[id] = k;
        return;
    }
    if (lot.contains("marker")) {
        markers_.push_back(
            {{"name", eng::json_str(lot, "marker")},
             {"pos", pos_json(door_point(at.empty() ? 0.5f : at[0], DOOR_OUT + 0.6f))}});
        return;
    }
    if (!lot.contains("street")) return;

    const std::string street = eng::json_str(lot, "street");
    auto st = streets_.find(street);
    if (st == streets_.end()) {
        report_.fault("plan.json: " + what + " names street «" + street +
                      "», which the plan lacks");
        return;
    }
    const long long number = eng::json_int(lot, "number", -1);
    const long long floors = eng::json_int(lot, "floors", 0);
    if (number <= 0 || floors <= 0) {
        report_.fault("plan.json: " + what + " needs a house number and floors above 0");
        return;
    }
    const std::string address =
        eng::json_str(*st->second, "short", eng::json_str(*st->second, "name"));
    for (size_t e = 0; e < at.size(); ++e) {
        const bool many = at.size() > 1;
        std::string id = street + "_" + std::to_string(number);
        std::string label = address + ", " + std::to_string(number);
        if (many) {
            id += "_" + std::to_string(e + 1);
            label += ", под. " + std::to_string(e + 1);
        }
        glm::vec2 plate = f.start + f.along * (at[e] * f.length + PLATE_SIDE) + f.out * PLATE_OUT;
        eng::Json door = {{"id", id},
                          {"pos", pos_json(door_point(at[e], DOOR_OUT))},
                          {"yaw", f.yaw},
                          {"label", label},
                          {"kind", eng::json_str(lot, "kind", "house")},
                          {"floors", floors},
                          {"lift", eng::json_bool(lot, "lift")},
                          {"number", number},
                          {"entrance", static_cast<long long>(e + 1)},
                          {"street", eng::json_str(*st->second, "name")},
                          {"plate", pos_json(ground(plate, height_at(plate) + PLATE_HEIGHT))}};
        if (lot.contains("plate_text")) door["plate_text"] = lot["plate_text"];
        doors_.push_back(std::move(door));
    }
    if (eng::json_bool(lot, "bignum")) {
        glm::vec2 p = f.start + f.along * (0.5f * f.length) + f.out * 0.08f;
        bignums_.push_back({{"text", std::to_string(number)},
                            {"pos", pos_json(ground(p, std::min(3.0f * floors - 1.2f, 10.0f)))},
                            {"yaw", f.yaw},
                            {"size", 2.0}});
    }
}

}  // namespace district_gen
