/*
 * Reads a district's population file into a Population of plain values, one section at a time.
 * People, traffic and effects land in separate lists in the order they are read, and each parse
 * helper returns or fills one record. Cooks name their restaurant by id, which is stored without
 * being checked against the orders data.
 */
#include "game/core/population_data.h"

namespace game {

namespace {
Npc parse_npc(const Field& f) {
    Npc n;
    n.pos = f["pos"].pos();
    n.yaw = f["yaw"].angle_or(0.0f);
    n.model = f["model"].text();
    // Passing the record's own value as the fallback keeps the default in the struct: "idle" here,
    // and hours 0 to 24 for the schedule.
    n.anim = f["anim"].text_or(n.anim);
    n.schedule = f["schedule"].min_max_or(n.schedule);
    n.behaviour = f["behaviour"].text_or("");
    n.radius = static_cast<float>(f["radius"].num_or(0.0));
    return n;
}

Officer parse_officer(const Field& f) {
    Officer o;
    o.pos = f["pos"].pos();
    o.yaw = f["yaw"].angle_or(0.0f);
    o.anim = f["anim"].text_or(o.anim);
    o.behaviour = f["behaviour"].text_or("");
    o.schedule = f["schedule"].min_max_or(o.schedule);
    // Points are appended in file order, which is the order the route holds them in; without any
    // the route is empty.
    f["route"].each([&](const Field& p) { o.route.push_back(p.pos()); }, false);
    o.see_radius = static_cast<float>(f["see_radius"].num());
    return o;
}

void parse_traffic(const Field& f, PopulationTraffic& t) {
    t.models = f["models"].texts();
    f["paints"].each([&](const Field& p) { t.paints.push_back(p.colour()); }, true);
    f["count_by_hour"].each(
        [&](const Field& e) {
            // Each entry is a pair of hour and car count, and the count is held to
            // 0..MAX_TRAFFIC_CARS. Entries are neither sorted nor merged here.
            t.count_by_hour.push_back(
                {e[0].num(), e[1].held_within(e[1].integer(), 0, MAX_TRAFFIC_CARS)});
        },
        true);
}
}  // namespace

Population parse_population(const Field& root) {
    Population p;
    if (root["player"].expect()) p.player = root["player"].spot();
    root["npcs"].each([&](const Field& f) { p.npcs.push_back(parse_npc(f)); }, true);
    root["cooks"].each(
        [&](const Field& f) {
            p.cooks.push_back({f["pos"].pos(), f["yaw"].angle_or(0.0f), f["restaurant"].text()});
        },
        true);
    root["guards"].each([&](const Field& f) { p.guards.push_back(f.spot()); }, false);
    // Stays unset when the district has no mentor, so users must test it before reading the spot.
    if (root["mentor"].exists()) p.mentor = root["mentor"].spot();
    root["police"].each([&](const Field& f) { p.police.push_back(parse_officer(f)); }, true);
    root["rivals"].each(
        [&](const Field& f) {
            // Filled by position: the order has to match Rival's members, where jacket and pos are
            // both vectors and could be swapped unnoticed.
            p.rivals.push_back({f["model"].text(), f["jacket"].colour(), f["pos"].pos(),
                                static_cast<float>(f["speed"].num())});
        },
        true);
    if (root["traffic"].expect()) parse_traffic(root["traffic"], p.traffic);
    root["fx"].each(
        [&](const Field& f) {
            // The fallbacks 1.0 and 5 repeat FxSpot's defaults and must change with them.
            p.fx.push_back({f["kind"].text(), f["pos"].pos(),
                            static_cast<float>(f["scale"].num_or(1.0)), f["count"].integer_or(5)});
        },
        false);
    return p;
}

}  // namespace game
