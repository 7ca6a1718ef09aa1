// Runs the district generator on the tiny fixture district, whole and with
// one fault patched in at a time, and checks what it says.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "district_gen_run.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/gfx/image.h"

namespace {

using namespace district_gen_test;

// No catalogue is written here, so door places follow from the lots alone. The first door stands
// at x -52, while the catalogue test further down expects the same lot's door at x -50.5, where
// its model has it.
TEST_F(DistrictGen, TinyDistrictBuildsAndIsThenUpToDate) {
    // The generator is found relative to the running test binary, so a missing build shows up here
    // with the path that was tried instead of as an odd exit status later.
    ASSERT_TRUE(fs::exists(tool())) << tool();
    write(fixture());
    ToolRun r = run();
    // The status is what pclose returns, which is 0 only for a normal exit with code 0. The output
    // holds stderr as well as stdout, so a failure prints the generator's own message.
    ASSERT_EQ(r.status, 0) << r.output;
    auto layout = eng::load_json_file(levels() / "tiny_layout.json");
    auto orders = eng::load_json_file(levels() / "tiny_orders.json");
    auto population = eng::load_json_file(levels() / "tiny_population.json");
    // The loaded files are dereferenced without further checks below, so the test has to stop here
    // if one of them did not load. The events file only has to exist.
    ASSERT_TRUE(layout && orders && population && fs::exists(levels() / "tiny_events.json"));

    // A lot facing south puts its door 0.6 m out of the wall, pointing south
    // (+z), with the plate beside it on the wall.
    const eng::Json& door = (*orders)["doors"][0];
    // A lot with a single entrance gets an id made of street and number alone. The entrance number
    // is added only where there are several, as in main_7_2 below.
    EXPECT_EQ(door["id"], "main_1");
    // The front wall is at z -8 and the door point 0.6 m south of it, hence -7.4. Yaw 0 looks
    // south, and the angles run on through 90 for east, 180 for north and 270 for west.
    EXPECT_EQ(door["pos"], eng::Json::parse("[-52.0, 0.0, -7.4]"));
    EXPECT_EQ(door["yaw"], 0.0);
    EXPECT_EQ(door["label"], "ул. Главная, 1");
    // The plate hangs 1.1 m to the side of the door's x (-52 + 1.1 = -50.9), 1.9 m up and 6 cm out
    // from the wall at z -8.
    EXPECT_EQ(door["plate"], eng::Json::parse("[-50.9, 1.9, -7.94]"));
    // Two entrances give two doors; a lot facing north yaws 180.
    EXPECT_EQ((*orders)["doors"][4]["id"], "main_7_2");
    // The fixed indices also pin the order in which doors are written: the two entrances of one
    // lot sit next to each other, before the door of the lot that follows.
    EXPECT_EQ((*orders)["doors"][5]["id"], "main_2");
    EXPECT_EQ((*orders)["doors"][5]["yaw"], 180.0);
    // One cook per restaurant, at its counter.
    ASSERT_EQ((*population)["cooks"].size(), 1u);
    EXPECT_EQ((*population)["cooks"][0]["restaurant"], "pizza");
    // Road works keep the game's plan rect: x0, -z1, x1, -z0.
    // The bench's marker points at its backrest.
    for (const auto& m : (*layout)["markers"]) {
        if (m["name"] == "MARK_roadblock") {
            EXPECT_EQ(m["rect"], eng::Json::parse("[20.0, -4.0, 28.0, 4.0]"));
        }
        if (m["name"] == "INT_bench") {
            EXPECT_EQ(m["yaw"], 180.0);
        }
    }

    // The map: 6 pixels a cell, north (row h-1 of the grid) at the top.
    auto img = eng::Image::load(levels() / "tiny_map.png");
    ASSERT_TRUE(img);
    // The district is 120 m by 80 m on 2 m cells, which makes 60 by 40 cells and, at 6 pixels
    // each, 360 by 240 pixels. The map rect below has to cover the same ground, or places drawn on
    // the map would be off.
    EXPECT_EQ(img->width(), 360);
    EXPECT_EQ(img->height(), 240);
    EXPECT_EQ((*layout)["map"]["rect"], eng::Json::parse("[-60.0, -40.0, 60.0, 40.0]"));

    // The second run reuses the folder of the first, with both the descriptions and the outputs
    // still in place. Clearing root_ in between would make it a full build again.
    ToolRun again = run();
    EXPECT_EQ(again.status, 0);
    EXPECT_NE(again.output.find("tiny is up to date"), std::string::npos) << again.output;
}

// One fault for the table-driven tests: the patch is applied to the fixture, the generator is run,
// and its output is searched for the message.
struct Broken {
    // Shown as the trace when a row fails. The catalogue test also compares this text to pick out
    // one row, so a rename there has to be made in both places.
    const char* name;
    const char* patch;  // JSON patch over {plan, people, orders, events, lighting}
    // Looked up as a substring, so a row may give just the stable part of a message and leave out
    // a measured number, as the row ending in "collision under it" does.
    const char* says;
};

// Lot 1 made an office tower, with nothing a tower needs.
const char* TOWER = R"([{"op":"add","path":"/plan/lots/1/kind","value":"tower"}])";

// Array indices in a patch mean the fixture's own order, and the operations of a JSON patch apply
// in turn. That is why the row that drops lots removes 11, 10, 5 and then 4: taking a low index
// first would shift the later ones. Some distances are tight. Police at (-6, -10) with see_radius
// 6 stand about 5.8 m from the sidewalk point (-11, -7), so moving either by a little can make the
// fault vanish.
const Broken BROKEN[] = {
    {"required key", R"([{"op":"remove","path":"/orders/rules/max_offers"}])",
     "orders: rules.max_offers is missing"},
    {"lighting key", R"([{"op":"remove","path":"/lighting/rain"}])",
     "layout: lighting.rain is missing"},
    {"event id", R"([{"op":"remove","path":"/events/events/3"}])",
     "events: event «heat» is missing"},
    {"random lines", R"([{"op":"remove","path":"/orders/random_lines/no_call"}])",
     "random_lines.no_call needs at least one line"},
    {"unreachable pickup",
     R"([{"op":"replace","path":"/plan/lots/2/face","value":"n"},
         {"op":"add","path":"/plan/areas/-","value":{"name":"yard","code":"s","rect":[-18,-23,-8,-20.1]}}])",
     "restaurant «pizza» pickup at (-13.0, -21.0) cannot be reached on foot"},
    {"unreachable door",
     R"([{"op":"add","path":"/plan/areas/-","value":{"name":"island","code":"s","rect":[40,-38,50,-34]}},
         {"op":"add","path":"/orders/doors","value":[{"id":"island_1","pos":[45,-36],"yaw":0,"label":"Остров","floors":1,"number":1,"entrance":1}]}])",
     "door «island_1» at (45.0, -36.0) cannot be reached by scooter"},
    {"few doors for offers",
     R"([{"op":"remove","path":"/plan/lots/11"},{"op":"remove","path":"/plan/lots/10"},
         {"op":"remove","path":"/plan/lots/5"},{"op":"remove","path":"/plan/lots/4"}])",
     "restaurant «pizza» has 2 doors 35-190 m from its pickup"},
    {"no far door for a wrong pin",
     R"([{"op":"replace","path":"/plan/lots","value":[
          {"rect":[-58,-20,-46,-8],"face":"s","asset":"house_a","street":"main","number":1,"floors":2,"entrances":[0.4,0.6]},
          {"rect":[-18,-20,-8,-8],"face":"s","asset":"restaurant_pizza","group":"restaurant","restaurant":"pizza"},
          {"rect":[8,-20,18,-8],"face":"s","asset":"garage","group":"shop","marker":"MARK_shop_garage"},
          {"rect":[-18,8,-12,20],"face":"n","asset":"kiosk","group":"shop","marker":"MARK_shop_kiosk"},
          {"rect":[8,8,18,20],"face":"n","asset":"cafe","group":"shop","marker":"MARK_shop_cafe"}]},
         {"op":"replace","path":"/orders/regulars/0/address","value":"main_1_1"}])",
     "door «main_1_1» has no other door more than 6 m away"},
    {"missing marker", R"([{"op":"remove","path":"/plan/lots/8/marker"}])",
     "marker MARK_shop_kiosk is missing"},
    {"no benches", R"([{"op":"remove","path":"/plan/props/0/marker"}])",
     "marker INT_bench is missing"},
    {"restaurant without a lot",
     R"([{"op":"add","path":"/orders/restaurants/sushi","value":{"name":"Суши","items":[["roll","Ролл","cold",1.0]],"cook":[20,30]}}])",
     "restaurant «sushi» has no lot in plan.json"},
    {"exit without entry", R"([{"op":"remove","path":"/plan/entries/elsewhere"}])",
     "the exit to «elsewhere» has no entry back from it here"},
    {"building on the street",
     R"([{"op":"replace","path":"/plan/lots/1/rect","value":[-44,-20,-32,-2]}])",
     "lot 1 («house_a») overlaps"},
    {"two buildings in one place",
     R"([{"op":"replace","path":"/plan/lots/1/rect","value":[-50,-20,-38,-8]}])",
     "lot 1 («house_a»): its model overlaps the model of lot 0"},
    {"door inside a building",
     R"([{"op":"add","path":"/orders/doors","value":[{"id":"inner","pos":[-38,-14],"yaw":0,"label":"Двор","floors":1,"number":9,"entrance":1}]}])",
     "door «inner» at (-38.0, -14.0) is inside a building"},
    {"point off the ground",
     R"([{"op":"add","path":"/orders/doors","value":[{"id":"high","pos":[-20,2.0,6],"yaw":0,"label":"Высоко","floors":1,"number":9,"entrance":1}]}])",
     "door «high» at (-20.0, 6.0) is 2.0"},
    {"prop in a doorway",
     R"([{"op":"add","path":"/plan/props/-","value":{"asset":"crates","pos":[-52,-6.6]}}])",
     "prop «crates» at (-52.0, -6.6) stands in the way of the door, counter or kerbside stop at "
     "(-52.0, -7.4)"},
    {"prop on the road",
     R"([{"op":"add","path":"/plan/props/-","value":{"asset":"crates","pos":[0,24]}}])",
     "prop «crates» at (0.0, 24.0) stands on the carriageway"},
    {"door turned to its wall",
     R"([{"op":"add","path":"/orders/doors","value":[{"id":"back","pos":[-40,-7.4],"yaw":180,"label":"Задом","floors":1,"number":9,"entrance":1}]}])",
     "door «back» at (-40.0, -7.4) does not face out of its building onto open ground"},
    {"point the grid puts on the ground but the model does not",
     R"([{"op":"replace","path":"/plan/heights","value":{"b":-2.0,"t":-1.0,"w":-6.0}},
         {"op":"add","path":"/plan/areas/-","value":{"name":"quay","code":"b","rect":[-30,-36,-20,-26]}},
         {"op":"add","path":"/plan/areas/-","value":{"name":"stairs","code":"t","rect":[-28,-26,-22,-22]}},
         {"op":"add","path":"/orders/doors","value":[{"id":"steps","pos":[-25,-22.1],"yaw":0,"label":"Лестница","floors":1,"number":9,"entrance":1}]}])",
     "m off the ground's collision under it"},
    {"quest item", R"([{"op":"replace","path":"/orders/quests/cake/item","value":"cake"}])",
     "quest «cake» names item «cake», which restaurant «pizza» does not cook"},
    {"quest giver", R"([{"op":"replace","path":"/orders/quests/cake/giver","value":"nobody"}])",
     "quest «cake» names customer «nobody», who is not a regular"},
    {"roadblock cuts off doors",
     R"([{"op":"replace","path":"/plan/markers/1/rect","value":[20,-8,28,8]}])",
     "cannot be reached on foot from the courier's start while the road works at (24.0, 0.0) "
     "stand"},
    {"garage drop-off in a zone",
     R"([{"op":"replace","path":"/plan/zones/0/rect","value":[10,-8,20,-2]}])",
     "the garage's drop-off point (15.5, -5.3) lies in a no-parking zone"},
    {"a patrol passing the start",
     R"([{"op":"add","path":"/people/police/-","value":{"pos":[-40,-20],"yaw":0,"behaviour":"patrol","see_radius":10,"route":[[-40,-20],[-26,2]]}}])",
     "the police at (-26.0, 2.0) watch the courier's start (-24.0, 5.5)"},
    {"grove turned by a step past a full turn",
     R"([{"op":"add","path":"/plan/trees","value":[{"rect":[-60,-40,-40,-30],"spacing":4,"yaw_step":400,"assets":["shed"]}]}])",
     "a grove's yaw_step is 0 (any yaw) or 1 to 360 degrees"},
    {"no-parking zone without its sign", R"([{"op":"remove","path":"/plan/zones/0/sign"}])",
     "a no-parking zone needs sign [x, z] for its sign"},
    {"a post watching the start",
     R"([{"op":"replace","path":"/people/police/0/pos","value":[-28,6]}])",
     "the police at (-28.0, 6.0) watch the courier's start (-24.0, 5.5)"},
    {"tower without a lift", TOWER, "tower door «main_3» has no lift"},
    {"tower without a guard", TOWER, "tower door «main_3» at (-38.0, -7.4) has no lobby guard"},
    {"tower without red markings", TOWER,
     "tower door «main_3» at (-38.0, -7.4) has no no-parking zone in front of it"},
    {"police over the sidewalk the courier rides off on",
     R"([{"op":"replace","path":"/people/police/0/pos","value":[-6,6]}])",
     "the police at (-6.0, 6.0) watch the courier's start (-24.0, 5.5)"},
    {"police over the first ride",
     R"([{"op":"replace","path":"/people/police/0/pos","value":[-6,-10]},
         {"op":"replace","path":"/people/police/0/see_radius","value":6}])",
     "the police at (-6.0, -10.0) watch the sidewalk at (-11.0, -7.0) on the first ride"},
    // The tutorial's door is the nearest past 40 m from the pizzeria's
    // counter: across the road and west, beyond the start's own watch.
    {"police over the first delivery",
     R"([{"op":"replace","path":"/people/police/0/pos","value":[-47,11]},
         {"op":"replace","path":"/people/police/0/see_radius","value":6}])",
     "the police at (-47.0, 11.0) watch the sidewalk at (-47.0, 7.0) on the first delivery, "
     "to door «main_2»"},
    {"lane off the road",
     R"([{"op":"replace","path":"/plan/traffic/lanes/0/points","value":[[-58,-2],[-20,-12]]}])",
     "traffic lane 0 leaves the road"},
    {"charger far from the cafe",
     R"([{"op":"replace","path":"/plan/props/1/pos","value":[-50,6.2]}])",
     "no charger within 15 m of the couriers' cafe"},
};

// The three tower rows use the same patch but look for three different messages, so the generator
// has to report all of these faults in one run and not stop at the first.
TEST_F(DistrictGen, EachFaultFailsTheBuildWithItsMessage) {
    // A missing generator would also give a non-zero status, which the loop expects, so it is
    // ruled out before the first row.
    ASSERT_TRUE(fs::exists(tool())) << tool();
    for (const Broken& b : BROKEN) {
        SCOPED_TRACE(b.name);
        // SetUp clears the folder once per test, not once per row. Without this, files from the
        // row before would still be there for the next run and for the check that no layout was
        // written.
        fs::remove_all(root_);
        // The fixture is loaded again for each row, so one row's fault never carries over into the
        // next.
        write(fixture().patch(eng::Json::parse(b.patch)));
        ToolRun r = run();
        // The status alone proves little, since a run that could not start leaves it at -1. The
        // message check after it ties the failure to the intended fault.
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.output.find(b.says), std::string::npos) << r.output;
        // A fault has to be found before anything is written, so that the game cannot load a
        // half-valid district.
        EXPECT_FALSE(fs::exists(levels() / "tiny_layout.json")) << "a faulty district was written";
    }
}

// Takes the lamps back out of the written layout, looks up the grid cell under each one and
// expects sidewalk there, so the check follows the painted cells and not the nominal road width.
TEST_F(DistrictGen, LampPostsStandBehindThePaintedKerb) {
    // A 6 m road is painted 8 m wide on 2 m cells, so a lamp 0.7 m past
    // half the road's width would stand in the road, where riders keeping
    // to the kerb run into it.
    // A square paved over the side street's north end leaves no kerb there.
    write(
        fixture().patch(eng::Json::parse(R"([{"op":"add","path":"/plan/streets/0/lamps","value":16},
        {"op":"add","path":"/plan/areas/-","value":{"name":"square","code":"c",
         "rect":[-12,22,12,38],"after_streets":true}}])")));
    ToolRun r = run();
    ASSERT_EQ(r.status, 0) << r.output;
    auto layout = eng::load_json_file(levels() / "tiny_layout.json");
    ASSERT_TRUE(layout);
    const eng::Json& grid = (*layout)["grid"];
    // The origin is read as x, y, z, so the ground position needs elements 0 and 2. Element 1 is
    // the height.
    const float cell = grid["cell"].get<float>(), x0 = grid["origin"][0].get<float>(),
                z0 = grid["origin"][2].get<float>();
    int on_the_side_street = 0;
    for (const auto& i : (*layout)["instances"]) {
        if (i["asset"] != "lamp_post") continue;
        const float x = i["pos"][0].get<float>(), z = i["pos"][2].get<float>();
        // Columns count east from the origin and rows count north, against z, which is why the row
        // subtracts the other way round. With an origin at (-60, 40) and 2 m cells, a lamp at (-5,
        // 30) falls in column 27 (27.5 cut down) and row 5. The casts drop the fraction, which
        // suits only positions inside the grid.
        const auto col = static_cast<size_t>((x - x0) / cell);
        const auto row = static_cast<size_t>((z0 - z) / cell);
        // Each row of the grid is a string with one character per cell, and the character is the
        // ground code. It is made into a string so that a failure prints it readably.
        const std::string code(1, grid["rows"][row].get<std::string>()[col]);
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(z));
        EXPECT_EQ(code, "s");
        // The side street runs along x = 0 and its paint reaches 4 m to each side. A lamp placed
        // at half the nominal width plus 0.7 m would be at 3 + 0.7 = 3.7 m and fail the check
        // below.
        if (std::abs(x) < 8.0f) {
            ++on_the_side_street;
            EXPECT_GT(std::abs(x), 4.0f);  // past the painted carriageway
        }
    }
    // The checks above sit inside a loop and would pass with no lamps at all, so at least three
    // have to be found along the side street.
    EXPECT_GT(on_the_side_street, 2);
}

// Runs on the project's own content, so an edit to a real district that breaks a rule fails here
// too. If the built catalogue cannot be read, the run goes ahead without one.
TEST_F(DistrictGen, ProjectDistrictsPassTheirChecks) {
    ASSERT_TRUE(fs::exists(tool())) << tool();
    // With the models the build made, so every asset id, footprint, door and
    // storey count is held against its model.
    if (auto models = eng::read_text(eng::data_dir() / "models" / "catalog.json"))
        catalogue(*models);
    // Only the descriptions come from the source tree. The outputs still go to the assets folder
    // under root_, so the test does not overwrite built files and TearDown removes what it wrote.
    ToolRun r = run_on(fs::path(HOP_SOURCE_DIR) / "content");
    EXPECT_EQ(r.status, 0) << r.output;
    // These names are a fixed list. The status above covers whatever the generator finds in the
    // content folder, but a new district has its output files checked only once it is added here.
    for (const char* id : {"old_town", "city"}) {
        EXPECT_TRUE(fs::exists(levels() / (std::string(id) + "_layout.json"))) << r.output;
        EXPECT_TRUE(fs::exists(levels() / (std::string(id) + "_ground.gltf"))) << r.output;
    }
}

// The text is passed to catalogue(), which stores it under root_. Clearing root_ deletes it, so a
// loop that clears the folder has to store it again before the run.
std::string fixture_catalogue() {
    return eng::read_text(fs::path(HOP_FIXTURES_DIR) / "districts" / "catalog.json").value_or("");
}

// A lot whose model has two stairwell doors, for the tiny district's lot 5.
const char* BLOCK = R"([{"op":"replace","path":"/plan/lots/5/asset","value":"block_a"}])";

// The same district as in the first test, but with models known: places now come from points in
// each model, turned and moved with its lot.
TEST_F(DistrictGen, TheCatalogueSetsDoorsCountersAndPointsFromTheModels) {
    catalogue(fixture_catalogue());
    // Lot 5 asks for two entrances and its usual model house_a has one door, which is a fault once
    // a catalogue is present. Swapping in block_a, with two stairwells, lets the build succeed.
    write(fixture().patch(eng::Json::parse(BLOCK)));
    ToolRun r = run();
    ASSERT_EQ(r.status, 0) << r.output;
    auto layout = eng::load_json_file(levels() / "tiny_layout.json");
    auto orders = eng::load_json_file(levels() / "tiny_orders.json");
    auto population = eng::load_json_file(levels() / "tiny_population.json");
    ASSERT_TRUE(layout && orders && population);
    // The house stands with its front on the lot's street side, and its door
    // is the model's, not the middle of the lot.
    EXPECT_EQ((*layout)["instances"][0]["pos"], eng::Json::parse("[-52.0, 0.0, -12.0]"));
    EXPECT_EQ((*layout)["instances"][0]["gltf"], "assets/buildings/house_a.gltf");
    const eng::Json& doors = (*orders)["doors"];
    // The model stands at x -52 and its door is 1.5 m east of that, giving -50.5. The distance
    // from the wall stays 0.6 m, as without a catalogue.
    EXPECT_EQ(doors[0]["pos"], eng::Json::parse("[-50.5, 0.0, -7.4]"));
    // A block gets a door per stairwell.
    EXPECT_EQ(doors[3]["id"], "main_7_1");
    // The block is centred on x 52 and its stairwells are 2.5 m to either side, so the doors come
    // out at 49.5 and 54.5, numbered from the west.
    EXPECT_EQ(doors[3]["pos"], eng::Json::parse("[49.5, 0.0, -7.4]"));
    EXPECT_EQ(doors[4]["id"], "main_7_2");
    EXPECT_EQ(doors[4]["pos"], eng::Json::parse("[54.5, 0.0, -7.4]"));
    // The counter, cook and kerbside spot of the serving bay.
    const eng::Json& pizza = (*orders)["restaurants"]["pizza"];
    // The three places lie on one line through the bay at x -15: the customer side of the counter
    // at z -7.4, the parking spot 1 m further out, and the cook 1.5 m back from the counter,
    // behind the front wall.
    EXPECT_EQ(pizza["pickup"], eng::Json::parse("[-15.0, 0.0, -7.4]"));
    EXPECT_EQ(pizza["parking"], eng::Json::parse("[-15.0, 0.0, -6.4]"));
    EXPECT_EQ((*population)["cooks"][0]["pos"], eng::Json::parse("[-15.0, 0.0, -8.9]"));
    // The kiosk faces north: its marker point turns with it. The charger's
    // marker is at its plug, in front of the station.
    for (const auto& m : (*layout)["markers"]) {
        // A half turn changes the sign of both the x and z offsets of a model point, so a point in
        // front of the model ends up north of it, at a smaller z.
        if (m["name"] == "MARK_shop_kiosk") {
            EXPECT_EQ(m["pos"], eng::Json::parse("[-15.0, 0.0, 7.6]"));
        }
        if (m["name"] == "MARK_charger") {
            EXPECT_EQ(m["pos"], eng::Json::parse("[22.0, 0.0, 5.3]"));
        }
    }
}

// Corpus and building have to reach the id, the label, the plate and the large wall numbers alike,
// since several houses can share one street number.
TEST_F(DistrictGen, AnEstateHouseIsToldApartByCorpusAndBuildingOnBothWalls) {
    catalogue(fixture_catalogue());
    write(fixture()
              .patch(eng::Json::parse(BLOCK))
              .patch(eng::Json::parse(
                  R"([{"op":"add","path":"/plan/lots/5/corpus","value":4},
            {"op":"add","path":"/plan/lots/5/building","value":2},
            {"op":"add","path":"/plan/lots/5/bignum_back","value":true}])")));
    ToolRun r = run();
    ASSERT_EQ(r.status, 0) << r.output;
    auto orders = eng::load_json_file(levels() / "tiny_orders.json");
    ASSERT_TRUE(orders);
    const eng::Json& doors = (*orders)["doors"];
    // The id packs the address without spaces: number 7, k4 for the corpus, s2 for the building,
    // then the entrance. Saved or hand-written references to a door use this text, so its form
    // matters.
    EXPECT_EQ(doors[3]["id"], "main_7k4s2_1");
    EXPECT_EQ(doors[3]["label"], "ул. Главная, 7 к.4 стр.2, под. 1");
    // The plate has the same address as the label but without the street, and with the entrance on
    // a second line.
    EXPECT_EQ(doors[3]["plate_text"], "7 к.4 стр.2\nпод. 1");
    // The number stays a plain integer. Corpus and building appear only in the texts and the id.
    EXPECT_EQ(doors[3]["number"], 7);
    EXPECT_EQ(doors[4]["id"], "main_7k4s2_2");
    // The number on the street front and, turned round, on the back wall
    // of the 8 m deep block.
    const eng::Json expected = eng::Json::parse(R"([
        {"text":"7 к.4 стр.2","pos":[52.0,10.0,-7.92],"yaw":0.0,"size":2.0},
        {"text":"7 к.4 стр.2","pos":[52.0,10.0,-16.08],"yaw":180.0,"size":2.0}])");
    // The second entry is there because the patch sets bignum_back. Each number floats 8 cm off
    // its wall: -8 + 0.08 = -7.92 in front and -16 - 0.08 = -16.08 behind.
    ASSERT_EQ((*orders)["bignums"].size(), 2u);
    // The front number is expected first and the back one second. Text and yaw must match exactly,
    // while positions may differ by 0.1 mm to allow for rounding in the turned coordinates.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ((*orders)["bignums"][i]["text"], expected[i]["text"]);
        EXPECT_EQ((*orders)["bignums"][i]["yaw"], expected[i]["yaw"]);
        for (size_t k = 0; k < 3; ++k)
            EXPECT_NEAR((*orders)["bignums"][i]["pos"][k].get<double>(),
                        expected[i]["pos"][k].get<double>(), 1e-4);
    }
}

// The passing counterpart of the three tower faults: the patch supplies the lift and a no-parking
// zone before the door, and the model supplies the guard.
TEST_F(DistrictGen, ATowerGetsItsLobbyGuardFromItsModel) {
    catalogue(fixture_catalogue());
    // Lot 1 is replaced as a whole, so keys of the old house do not linger. The new zone spans x
    // -42 to -34 and starts at the front wall, z -8, and so covers the ground before the door.
    write(fixture().patch(eng::Json::parse(BLOCK)).patch(eng::Json::parse(R"([
        {"op":"replace","path":"/plan/lots/1","value":{"rect":[-44,-20,-32,-8],"face":"s",
         "asset":"tower_a","street":"main","number":3,"floors":12,"lift":true,"kind":"tower"}},
        {"op":"add","path":"/plan/zones/-","value":{"rect":[-42,-8,-34,-1],"sign":[-33,-6.5]}}])")));
    ToolRun r = run();
    ASSERT_EQ(r.status, 0) << r.output;
    auto population = eng::load_json_file(levels() / "tiny_population.json");
    auto layout = eng::load_json_file(levels() / "tiny_layout.json");
    ASSERT_TRUE(population && layout);
    // Behind the glass, where the model keeps its desk, looking at the street.
    ASSERT_EQ((*population)["guards"].size(), 1u);
    // The desk is 3 m behind the front wall (-8 - 3 = -11) and 2 m east of the lot's middle at x
    // -38.
    EXPECT_EQ((*population)["guards"][0]["pos"], eng::Json::parse("[-36.0, 0.0, -11.0]"));
    EXPECT_EQ((*population)["guards"][0]["yaw"], 0.0);
    // A sign stands by each of the two zones.
    int signs = 0;
    // The comparison adds 1 for a match and 0 otherwise. The expected two are the sign of the
    // fixture's own zone and the sign of the zone added above.
    for (const auto& i : (*layout)["instances"])
        signs += i["asset"] == "sign_no_parking";
    EXPECT_EQ(signs, 2);
}

// Faults that only a catalogue can reveal. The row with the empty patch needs no change, because
// the fixture's lot 5 already asks for more entrances than house_a has doors.
const Broken WITH_CATALOGUE[] = {
    {"unknown asset", R"([{"op":"replace","path":"/plan/lots/1/asset","value":"house_zz"}])",
     "lot 1 («house_zz»): the model catalogue has no asset «house_zz»"},
    {"unknown prop", R"([{"op":"replace","path":"/plan/props/0/asset","value":"sofa"}])",
     "the model catalogue has no asset «sofa»"},
    {"more entrances than doors", "[]", "lot 5 («house_a») asks for 2 entrances; its model has 1"},
    {"floors the model lacks",
     R"([{"op":"replace","path":"/plan/lots/1/asset","value":"house_b"}])",
     "lot 1 («house_b») gives 2 floors; its model has 3"},
    {"model wider than its lot",
     R"([{"op":"replace","path":"/plan/lots/1/asset","value":"house_wide"}])",
     "lot 1 («house_wide»): the model (13.000000 x 8.000000 m) does not fit its lot"},
};

TEST_F(DistrictGen, WithTheCatalogueEveryModelMustFitItsLot) {
    for (const Broken& b : WITH_CATALOGUE) {
        SCOPED_TRACE(b.name);
        // Clearing has to come before the catalogue is stored, because the catalogue lives under
        // the same root.
        fs::remove_all(root_);
        catalogue(fixture_catalogue());
        eng::Json bundle = fixture().patch(eng::Json::parse(b.patch));
        // The other rows get block_a on lot 5, so that its entrance fault does not mix with the
        // one they test. This row has to keep that fault, since it is the one it looks for.
        if (std::string(b.name) != "more entrances than doors")
            bundle = bundle.patch(eng::Json::parse(BLOCK));
        write(bundle);
        ToolRun r = run();
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.output.find(b.says), std::string::npos) << r.output;
    }
}

// The full set is written first and people.json is then overwritten with text that does not parse.
// The other order would put the valid file back and leave nothing to find.
TEST_F(DistrictGen, UnreadableDescriptionIsAFault) {
    write(fixture());
    ASSERT_TRUE(
        eng::write_text_atomic(root_ / "content" / "districts" / "tiny" / "people.json", "{ nope"));
    ToolRun r = run();
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("people.json is not a JSON object"), std::string::npos) << r.output;
}

// A lawn east of the side street, open to its pavement, with a gate on that
// side and a customer's bench just inside it.
const char* PARK = R"([
  {"op":"add","path":"/plan/areas/-","value":{"name":"park","code":"g","rect":[6,24,60,40]}},
  {"op":"add","path":"/plan/gates","value":[{"pos":[6,32],"yaw":270}]},
  {"op":"add","path":"/plan/props/-","value":{"asset":"bench","pos":[12,32],"yaw":270,
    "door":{"id":"park_1","label":"Сквер, скамейка","number":1}}}])";

// The extra patch is applied after the park, so it can refer to what the park added: the gates, or
// the bench, which is appended after the fixture's two props and so has index 2.
eng::Json with_park(const char* more = "[]") {
    return fixture().patch(eng::Json::parse(PARK)).patch(eng::Json::parse(more));
}

TEST_F(DistrictGen, ABenchWithADoorMeetsItsParkCustomerThere) {
    write(with_park());
    ToolRun r = run();
    ASSERT_EQ(r.status, 0) << r.output;
    auto orders = eng::load_json_file(levels() / "tiny_orders.json");
    auto layout = eng::load_json_file(levels() / "tiny_layout.json");
    ASSERT_TRUE(orders && layout);
    // In front of the seat the way the bench looks (west), turned back to it.
    const eng::Json& door = (*orders)["doors"].back();
    // A bench door comes after the doors of the lots, which is why it is read from the end of the
    // list.
    EXPECT_EQ(door["id"], "park_1");
    EXPECT_EQ(door["kind"], "park");
    // The bench at x 12 looks west and the customer's place is 1.6 m in front of it, at 12 - 1.6 =
    // 10.4. The yaw is the bench's turned by half a circle, 270 - 180 = 90.
    EXPECT_EQ(door["pos"], eng::Json::parse("[10.4, 0.0, 32.0]"));
    EXPECT_EQ(door["yaw"], 90.0);
    // There is no building behind this door, so it has no storeys to climb and no wall to hang a
    // plate on.
    EXPECT_EQ(door["floors"], 0);
    EXPECT_FALSE(door.contains("plate"));
    int gates = 0;
    for (const auto& i : (*layout)["instances"])
        gates += i["asset"] == "park_gate" && i["group"] == "landmark";
    EXPECT_EQ(gates, 1);
}

// The numbers follow from the patches. For the far bench, the stop at (49, 4.2) is 43 m and 27.8 m
// from the gate at (6, 32), which makes about 51 m. For the bench on the pavement, a door 1.6 m
// north of z -5 gives the -6.6 in the message.
const Broken PARK_FAULTS[] = {
    {"customer's bench far from the gate",
     R"([{"op":"add","path":"/plan/props/-","value":{"asset":"bench","pos":[50,36],"yaw":0,
          "door":{"id":"park_far","label":"Сквер, дальняя скамейка","number":2}}}])",
     "a moped bound for door «park_far» stops at (49.0, 4.2), 51 m from the nearest park gate"},
    {"a park without gates", R"([{"op":"remove","path":"/plan/gates"}])",
     "a car bound for door «park_1» stops at (4.1, 35.4), and the park has no gates"},
    {"customer's bench on the pavement",
     R"([{"op":"add","path":"/plan/props/-","value":{"asset":"bench","pos":[-40,-5],"yaw":180,
          "door":{"id":"park_kerb","label":"Тротуар","number":3}}}])",
     "park door «park_kerb» at (-40.0, -6.6) is not on the park's paths or lawns"},
    {"bench door without a label", R"([{"op":"remove","path":"/plan/props/2/door/label"}])",
     "the door of the bench at (12.0, 32.0) needs an id and a label"},
};

// A park door is held to two rules: it must stand on park ground, and motor vehicles, which stop
// on the road, need a gate close to where they stop.
TEST_F(DistrictGen, ParkDoorsNeedParkGroundAndMotorsStopAtAGate) {
    for (const Broken& b : PARK_FAULTS) {
        SCOPED_TRACE(b.name);
        fs::remove_all(root_);
        write(with_park(b.patch));
        ToolRun r = run();
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.output.find(b.says), std::string::npos) << r.output;
    }
}

// Both districts go into one content folder, since the fault can only be seen by comparing them.
// The plain fixture passes with an exit to «elsewhere» although no such district is described.
TEST_F(DistrictGen, ExitNeedsAnEntryOnTheFarSide) {
    // A second district that the tiny one leads to, without an entry from it.
    eng::Json tiny = fixture();
    eng::Json other = fixture();
    // The exit is pointed at the second district, and tiny gets an entry back from it. Without
    // that entry the run would report tiny's own missing entry, which is a different fault.
    tiny["plan"]["exits"][0]["to"] = "other";
    tiny["plan"]["entries"] = {{"other", {{"pos", {50, 5.5}}, {"yaw", 270}}}};
    write(tiny);
    // The second district is the unchanged fixture, whose entries do not name tiny. That gap is
    // the fault under test.
    write(other, "other");
    ToolRun r = run();
    EXPECT_NE(r.status, 0);
    EXPECT_NE(
        r.output.find("tiny: the exit to «other» arrives nowhere: other has no entry from tiny"),
        std::string::npos)
        << r.output;
}

}  // namespace
