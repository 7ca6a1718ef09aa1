// Traffic in a running scene, on lanes and crossings built in code: the
// first cars, the start gate, lights and queues, the courier in the road,
// the number of cars over the day, the red-light query and the lamps.
#include "game/traffic/traffic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "engine/physics/collision_shape_3d.h"
#include "engine/render/material.h"
#include "engine/scene/mesh_instance3d.h"
#include "game/city/day_night.h"
#include "game/level/level.h"
#include "tests/game/traffic/traffic_scene.h"

namespace game::test {
namespace {

// Takes both lists by value and moves them into the layout. The third member, the tram, stays
// empty; a test that wants one assigns layout.tram afterwards.
LayoutTraffic lanes(std::vector<TrafficPath> paths, std::vector<Crossing> crossings = {}) {
    return {std::move(paths), std::move(crossings), std::nullopt};
}

TEST_F(TrafficScene, FirstCarsAreSpreadOverTheLanesFacingAlongThem) {
    // Lane 0 is 300 m long, lane 1 runs 120 m towards -Z. The expected places below fit car i
    // standing on lane i % 2 at i/3 of its length: 120 * 1/3 = 40 m for car 1, 300 * 2/3 = 200 m
    // for car 2.
    make(lanes({straight(0, 300), {{{0, 0, 20}, {0, 0, -100}}, false}}));
    ASSERT_EQ(traffic->cars().size(), 3u);  // no hour table: 3
    const struct {
        size_t lane;
        float s;
        glm::vec3 pos;
        // Yaw 0 faces +Z: a lane along +X gives half pi, one along -Z gives pi.
        float yaw;
    } want[] = {{0, 0.0f, {0, 0, 0}, glm::half_pi<float>()},
                {1, 40.0f, {0, 0, -20}, glm::pi<float>()},
                {0, 200.0f, {200, 0, 0}, glm::half_pi<float>()}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        TrafficCar& c = car(i);
        EXPECT_EQ(c.motion.lane, want[i].lane);
        EXPECT_NEAR(c.motion.s, want[i].s, 1e-3f);
        EXPECT_NEAR(glm::distance(c.global_position(), want[i].pos), 0.0f, 1e-3f);
        // remainder folds the difference into -pi..pi, so a car at -pi still matches a wanted pi,
        // which is the same heading.
        EXPECT_NEAR(std::abs(std::remainder(c.yaw() - want[i].yaw, glm::two_pi<float>())), 0.0f,
                    1e-4f);
        EXPECT_EQ(c.motion.v, 0.0f);
        // Top speed is checked as a range, 7 up to but not including 9.5. Other tests lean on
        // these limits to work out when a car can arrive somewhere.
        EXPECT_GE(c.motion.vmax, 7.0f);
        EXPECT_LT(c.motion.vmax, 9.5f);
        EXPECT_EQ(c.body().layer(), TrafficVehicle::LAYER);
        EXPECT_EQ(c.body().mask(), 0u);
        EXPECT_TRUE(c.has_model());
        // The courier's moves see the box on the traffic layer, 1.6 m high.
        auto hit =
            physics.ray(want[i].pos + glm::vec3(0, 5, 0), want[i].pos, TrafficVehicle::LAYER);
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->node, &c);
        // The box is centred at RAISE, so a ray from above meets its top half a box height higher.
        EXPECT_NEAR(hit->point.y, TrafficCar::RAISE + TrafficCar::CAR_BOX.y / 2, 0.02f);
    }
}

TEST_F(TrafficScene, ABusIsALongerSlowerBox) {
    // "bus" is the only kind on offer and the table asks for one car from hour 0, so car() has to
    // be the bus.
    make(lanes({straight(0, 300)}), {{"bus"}, {glm::vec3(0.5f)}, {{0, 1}}});
    ASSERT_EQ(traffic->cars().size(), 1u);
    TrafficCar& bus = car();
    EXPECT_TRUE(bus.bus());
    EXPECT_EQ(bus.box_size(), TrafficCar::BUS_BOX);
    auto* box = bus.find_child_of_type<eng::CollisionShape3D>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->position().y, TrafficCar::RAISE);
    EXPECT_GE(bus.motion.vmax, 5.0f);
    EXPECT_LT(bus.motion.vmax, 7.5f);

    // It stops with its nose as far short of the courier as a car's, not
    // with its middle, which would leave the courier shoved by its front.
    put_courier(bus.motion.s + 40.0f, 0.5f);
    run(20.0);
    EXPECT_NEAR(bus.motion.v, 0.0f, 0.05f);
    // motion.s is the middle of the vehicle, so half the length is added to reach the nose. The
    // lane starts at x = 0 and runs along +X, which lets s be compared with the courier's x.
    const float nose = bus.motion.s + TrafficCar::BUS_BOX.z / 2.0f;
    // A car stops with its middle 3.2 m from the courier, so its nose is half a car length nearer.
    // The bus must leave that same gap in front of its own, longer half.
    EXPECT_NEAR(courier->position().x - nose, 3.2f - TrafficCar::CAR_BOX.z / 2.0f, 0.1f);
}

TEST_F(TrafficScene, NothingMovesBeforeTheSceneHasStarted) {
    LayoutTraffic layout = lanes({straight(0, 300)}, {crossing("c", 100, 104, {20, 3, 15})});
    layout.tram = Tram{{glm::vec3(-50, 0, 30), glm::vec3(50, 0, 30)}, 60.0f};
    make(layout);
    std::vector<glm::vec3> at;
    for (TrafficCar* c : traffic->cars())
        at.push_back(c->global_position());
    // Two seconds of frames go straight to the tree while the scene has not started. The clock
    // must stay at exactly 0 and the positions must be equal bit for bit, not just close.
    for (int i = 0; i < 120; ++i)
        tree.frame(eng::SceneTree::PHYSICS_TICK);
    EXPECT_EQ(traffic->clock(), 0.0);
    for (size_t i = 0; i < at.size(); ++i)
        EXPECT_EQ(car(i).global_position(), at[i]);
    ASSERT_NE(traffic->tram(), nullptr);
    EXPECT_TRUE(traffic->tram()->away());

    run(1.0);
    EXPECT_NEAR(traffic->clock(), 1.0, 1e-9);
    EXPECT_GT(car(0).global_position().x, at[0].x);
    // The tram's first pass begins as soon as the clock runs, so after one second it is already on
    // its track.
    EXPECT_FALSE(traffic->tram()->away());

    // Leaving the scene (travel) clears the flag: everything halts again.
    started = false;
    // Taken after the flag is cleared, so any later movement would come from the halted frames
    // alone.
    const glm::vec3 halted = car(0).global_position();
    for (int i = 0; i < 60; ++i)
        tree.frame(eng::SceneTree::PHYSICS_TICK);
    EXPECT_EQ(car(0).global_position(), halted);
}

TEST_F(TrafficScene, CarsOnALoopNeverCloseUpOnEachOther) {
    // A closed rectangle of 40 by 30 m, 140 m round, with six cars. There is no lane end to thin
    // them out, so faster cars must catch up with slower ones.
    make(lanes({{{{0, 0, 0}, {40, 0, 0}, {40, 0, 30}, {0, 0, 30}}, true}}), one_sedan({{0, 6}}));
    ASSERT_EQ(traffic->cars().size(), 6u);
    const Lane& lane = traffic->lanes()[0];
    // No gap measured along the loop can exceed its length, so this is a starting value that the
    // first real gap replaces.
    float closest = lane.len();
    // Gaps are sampled on each tick of 30 s, so a moment of closing up between two longer steps
    // cannot slip by. Both orders of a pair are measured, since ahead depends on who follows whom.
    for (int i = 0; i < 30 * 60; ++i) {
        run(eng::SceneTree::PHYSICS_TICK);
        for (TrafficCar* a : traffic->cars())
            for (TrafficCar* b : traffic->cars())
                if (a != b) closest = std::min(closest, lane.ahead(a->motion.s, b->motion.s));
    }
    EXPECT_GT(closest, Traffic::GAP - 0.2f);
    // They have bunched behind the slowest and keep going.
    for (TrafficCar* c : traffic->cars())
        EXPECT_GT(c->motion.v, 5.0f);
}

TEST_F(TrafficScene, ACarWaitsAtARedCrossingAndGoesOnGreen) {
    // Green for 10 s, then yellow and a long red: the car gets there on red.
    make(lanes({straight(0, 400)}, {crossing("c", 150, 154, {10, 3, 40})}), one_sedan({{0, 1}}));
    // The cycle is 10 + 3 + 40 = 53 s, so red lasts from 13 to 53 s. Even at 9.5 m/s the 150 m
    // take almost 16 s, so the car cannot slip through before red, and at 45 s it is still held.
    run(45.0);
    EXPECT_EQ(light_name(traffic->light_state(traffic->crossings()[0])), "red");
    EXPECT_EQ(car().motion.v, 0.0f);
    // The crossing begins at 150 and s is the car's middle, so the car rests 3 to 4 m before the
    // near edge, measured from its middle.
    EXPECT_GE(car().motion.s, 146.0f);
    EXPECT_LT(car().motion.s, 147.0f);
    run(15.0);  // green from 53 s
    EXPECT_GT(car().motion.s, 160.0f);
}

TEST_F(TrafficScene, CarsStopShortOfRoadWorksAndGoOnOnceTheyOpen) {
    make(lanes({straight(0, 400)}), one_sedan({{0, 1}}));
    // The rectangle covers x 100 to 110 and z -3 to 3, right across the lane at z = 0. It is set
    // after the car exists, so a closure must work on cars already driving.
    traffic->set_closure(GroundRect::from_xz(100, -3, 110, 3));
    run(30.0);
    EXPECT_EQ(car().motion.v, 0.0f);
    EXPECT_LT(car().motion.s, 99.0f);
    EXPECT_GT(car().motion.s, 90.0f);
    traffic->set_closure(std::nullopt);
    // Five seconds from a standstill must carry the car past the far edge at 110, not merely get
    // it rolling.
    run(5.0);
    EXPECT_GT(car().motion.s, 110.0f);
}

TEST_F(TrafficScene, ACarBrakesAndHonksForTheCourierAndHitsItWhenFast) {
    make(lanes({straight(0, 400)}), one_sedan({{0, 1}}));
    put_courier(40.0f, 0.5f);
    run(20.0);
    EXPECT_NEAR(car().motion.v, 0.0f, 0.05f);
    EXPECT_NEAR(40.0f - car().motion.s, 3.2f, 0.1f);
    // The car is 7 m away after 33 m, which takes at least 3.5 s even at 9.5 m/s. A fourth honk,
    // 18 s after the first, would come at 21.5 s or later, outside the 20 s run.
    EXPECT_EQ(count_sounds("horn"), 3);  // at 7 m, then every 6 s while it waits
    EXPECT_FLOAT_EQ(sounds.front().second, Traffic::HORN_VOLUME);
    EXPECT_TRUE(knocks.empty());

    // The courier steps aside, then jumps in front of the moving car.
    put_courier(200.0f, 8.0f);
    run(6.0);
    const float fast = car().motion.v;
    // The hit needs a moving car. If it had not picked up speed again, the checks below would say
    // nothing, so the test ends here.
    ASSERT_GT(fast, 3.0f);
    // Two metres is less than the 3.2 m at which a car comes to rest before a courier, so braking
    // cannot prevent the hit.
    put_courier(car().motion.s + 2.0f, 0.0f);
    run(eng::SceneTree::PHYSICS_TICK * 3);
    // Three ticks pass with the courier in reach, yet one knock is all that may be reported.
    ASSERT_EQ(knocks.size(), 1u);
    EXPECT_EQ(knocks[0].seconds, Traffic::CAR_FALL);
    EXPECT_EQ(knocks[0].title, "Бум!");
    EXPECT_EQ(knocks[0].text, "Машина задела курьера. Переходи дорогу по зебре на зелёный!");
}

TEST_F(TrafficScene, ACourierAlreadyDownIsNotKnockedAgain) {
    make(lanes({straight(0, 400)}), one_sedan({{0, 1}}));
    put_courier(300.0f, 8.0f);
    run(6.0);
    // Set by hand before the courier is put 1 m ahead of the moving car. Without it this would be
    // a hit like the one in the test above.
    state.down = true;
    put_courier(car().motion.s + 1.0f, 0.0f);
    run(eng::SceneTree::PHYSICS_TICK * 2);
    EXPECT_TRUE(knocks.empty());
}

TEST_F(TrafficScene, TheCarCountFollowsTheHourOneCarAtATime) {
    auto* clock = tree.current_scene()->add<DayNight>();
    // The clock does not advance by itself, so the hour stays at whatever the test sets.
    clock->set_process(false);
    clock->hour = 8.5;
    // Two opposite lanes 4 m apart. At 8.5 the table must give the 2 cars of hour 8; a blend with
    // the 5 of hour 9 would give more, so the count goes in steps.
    make(lanes({straight(0, 300), straight(300, 0, -4)}), one_sedan({{8, 2}, {9, 5}, {10, 1}}),
         nullptr, clock);
    const glm::vec2 courier_at(150.0f, 10.0f);  // beside the lanes: no car brakes for it
    put_courier(courier_at.x, courier_at.y);
    ASSERT_EQ(traffic->cars().size(), 2u);

    // Ticks for `seconds`; the times at which the count changed.
    std::vector<double> changes;
    // check runs before each tick and therefore sees the result of the previous one. Count changes
    // are recorded by traffic clock and must be single cars at least 5 s apart.
    auto watch = [&](double seconds, const std::function<void(size_t before)>& check) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            const size_t before = traffic->cars().size();
            check(before);
            run(eng::SceneTree::PHYSICS_TICK);
            const size_t after = traffic->cars().size();
            if (after != before) {
                // size_t is unsigned, so the smaller count is taken from the larger; after -
                // before would wrap when a car leaves.
                EXPECT_EQ(std::max(after, before) - std::min(after, before), 1u);
                if (!changes.empty()) {
                    EXPECT_GE(traffic->clock() - changes.back(), 5.0 - 1e-6);
                }
                changes.push_back(traffic->clock());
            }
        }
    };

    clock->hour = 9.0;
    size_t seen = 2;
    watch(25.0, [&](size_t before) {
        // Only a changed count is of interest. The new car is then taken from the back of the
        // list, so this relies on cars being appended.
        if (before == seen) return;
        // A car came in on the last tick: clear of its lane's cars and the courier.
        seen = before;
        TrafficCar* added = traffic->cars().back();
        const Lane& lane = traffic->lanes()[added->motion.lane];
        for (TrafficCar* c : traffic->cars())
            if (c != added && c->motion.lane == added->motion.lane) {
                EXPECT_GE(lane.apart(c->motion.s, added->motion.s), 15.0f - 0.5f);
            }
        EXPECT_GE(glm::distance(ground(added->global_position()), courier_at), 40.0f - 0.5f);
    });
    // Two cars plus three more. With at least 5 s between changes, 25 s leaves room for all three.
    EXPECT_EQ(traffic->cars().size(), 5u);

    // Fewer wanted: never a car near the courier is taken away.
    clock->hour = 10.0;
    // Starts a new series, so the first removal is not measured against the last arrival.
    changes.clear();
    // Where each car stood before the tick. A removed car may be destroyed, so its pointer is only
    // compared with the list and its place is read from here, not through the pointer.
    std::map<TrafficCar*, glm::vec3> last;
    watch(60.0, [&](size_t) {
        for (auto& [c, p] : last)
            if (std::find(traffic->cars().begin(), traffic->cars().end(), c) ==
                traffic->cars().end()) {
                EXPECT_GT(glm::distance(ground(p), courier_at), 60.0f - 0.5f);
            }
        // Rebuilt each time, so a car that has left is checked once and its old pointer is
        // dropped.
        last.clear();
        for (TrafficCar* c : traffic->cars())
            last[c] = c->global_position();
    });
    EXPECT_EQ(traffic->cars().size(), 1u);
}

TEST_F(TrafficScene, RunningARedLightIsRidingThroughWhileTrafficHasGreen) {
    // The lane ends 200 m before the crossing, so no car comes near the courier while the cases
    // run.
    make(lanes({straight(-300, -200)}, {crossing("c", 0, 4, {20, 3, 15})}));
    put_courier(2.0f, 0.0f);
    struct Case {
        double at;  // traffic clock
        glm::vec2 pos;
        CourierState st;
        bool runs;
    };
    // Green lasts to 20 s, yellow to 23 s and red to 38 s, so 5, 21 and 30 s fall in one phase
    // each. Riding at 1.5 m/s is too slow to count, while -2.5 does: direction is ignored and the
    // threshold lies between the two.
    const Case cases[] = {
        {5.0, {2, 0}, {true, 5.0f, false}, true},
        {5.0, {2, 0}, {false, 5.0f, false}, false},  // walking never counts
        {5.0, {2, 0}, {true, 1.5f, false}, false},
        {5.0, {2, 0}, {true, -2.5f, false}, true},
        {5.0, {4, 4}, {true, 5.0f, false}, true},  // the edge is inside
        {5.0, {6, 0}, {true, 5.0f, false}, false},
        {21.0, {2, 0}, {true, 5.0f, false}, false},  // yellow for traffic
        {30.0, {2, 0}, {true, 5.0f, false}, false},  // red for traffic: the courier's green
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at << " s, " << c.st.speed << " m/s");
        // The clock can only go forward, so cases must be listed in rising order of time. Those
        // with an equal time run no ticks.
        if (traffic->clock() < c.at) run(c.at - traffic->clock());
        put_courier(c.pos.x, c.pos.y);
        state = c.st;
        EXPECT_EQ(traffic->player_runs_red(), c.runs);
    }
    traffic->set_courier(nullptr);
    EXPECT_FALSE(traffic->player_runs_red());
}

// Three lamps with materials of their own, as the level makes them.
TrafficLightRecord lamp_post(eng::Node& parent, glm::vec3 at, bool with_yellow = true) {
    TrafficLightRecord rec;
    rec.node = parent.add<eng::Node3D>("traffic_light");
    rec.node->set_position(at);
    // Each call makes a new material, so lighting one lamp leaves the others alone. Energy starts
    // at 0, which means any glow found later was set by the traffic.
    auto lamp = [&](const char* name) {
        auto* m = rec.node->add<eng::MeshInstance3D>(name);
        auto mat = std::make_shared<eng::StandardMaterial>();
        mat->emission_enabled = true;
        mat->emission_energy = 0.0f;
        m->set_material_override(mat);
        return m;
    };
    rec.red = lamp("TLAMP_red");
    rec.yellow = with_yellow ? lamp("TLAMP_yellow") : nullptr;
    rec.green = lamp("TLAMP_green");
    return rec;
}

// A missing lamp gives -1, which cannot be mistaken for a dark one at 0. The cast relies on the
// override being a StandardMaterial, as lamp_post makes it.
float glow(eng::MeshInstance3D* lamp) {
    return lamp ? static_cast<eng::StandardMaterial&>(*lamp->material_override()).emission_energy
                : -1.0f;
}

TEST_F(TrafficScene, EachTrafficLightShowsItsNearestCrossing) {
    auto* level = tree.current_scene()->add<Level>();
    // The lights at x 55 and 49 stand on either side of crossing b at 50 to 54, and the last has
    // no yellow lamp. The list is filled before make, because the matching is asked for right
    // after it.
    level->traffic_lights = {lamp_post(*level, {-1, 0, -5}), lamp_post(*level, {55, 0, 5}),
                             lamp_post(*level, {49, 0, -5}, false)};
    make(lanes({straight(-300, -200)},
               {crossing("a", 0, 4, {20, 3, 15}), crossing("b", 50, 54, {20, 3, 15}, 9.0f)}),
         one_sedan(), level);
    const auto& lights = level->traffic_lights;
    EXPECT_EQ(traffic->lamps().crossing_of(0), 0);
    EXPECT_EQ(traffic->lamps().crossing_of(1), 1);
    EXPECT_EQ(traffic->lamps().crossing_of(2), 1);
    struct Case {
        double at;
        LightState a, b;
    };
    // Crossing b runs 9 s ahead of a in the same 38 s cycle. At 12 s it is at 21, yellow; at 15 s
    // at 24, red; at 30 s at 39, which wraps to 1 and is green again.
    const Case cases[] = {{0.0, LightState::Green, LightState::Green},
                          {12.0, LightState::Green, LightState::Yellow},
                          {15.0, LightState::Green, LightState::Red},
                          {21.0, LightState::Yellow, LightState::Red},
                          {30.0, LightState::Red, LightState::Green}};
    auto lit = [](const TrafficLightRecord& r, LightState s) {
        const float want[3] = {s == LightState::Red ? 3.0f : 0.0f,
                               s == LightState::Yellow ? 3.0f : 0.0f,
                               s == LightState::Green ? 3.0f : 0.0f};
        EXPECT_EQ(glow(r.red), want[0]);
        // A light without a yellow lamp shows nothing during yellow: its red and green must both
        // be dark then.
        if (r.yellow) {
            EXPECT_EQ(glow(r.yellow), want[1]);
        }
        EXPECT_EQ(glow(r.green), want[2]);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        if (traffic->clock() < c.at) run(c.at - traffic->clock());
        lit(lights[0], c.a);
        lit(lights[1], c.b);
        lit(lights[2], c.b);
    }
}

TEST_F(TrafficScene, LightsInADistrictWithoutCrossingsStayDark) {
    auto* level = tree.current_scene()->add<Level>();
    level->traffic_lights = {lamp_post(*level, {0, 0, 0})};
    make(lanes({straight(0, 300)}), one_sedan(), level);
    // Two seconds of ticks show that updating a light with no crossing, index -1, neither fails
    // nor turns a lamp on.
    run(2.0);
    EXPECT_EQ(traffic->lamps().crossing_of(0), -1);
    for (auto* m : {level->traffic_lights[0].red, level->traffic_lights[0].yellow,
                    level->traffic_lights[0].green})
        EXPECT_EQ(glow(m), 0.0f);
}

}  // namespace
}  // namespace game::test
