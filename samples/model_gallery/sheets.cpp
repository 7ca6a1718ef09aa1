/*
 * Defines the gallery's sheets, each a name with a function that fills an empty stage. Most of the
 * family sheets filter the catalogue by kind and lay the result out in rows, while the others
 * place chosen models at fixed spots and pose them. Nothing is loaded or placed until the caller
 * runs a sheet's function. Each function places, dresses and poses its models first and frames the
 * stage last.
 */
#include "sheets.h"

#include <algorithm>
#include <cmath>

namespace gallery {

namespace {

// One catalogue entry, with its size along x, y and z.
struct Item {
    std::string id, path, kind;
    glm::vec3 size;
};

// Keeps the order of the catalogue, not that of the wanted kinds. Every entry needs a kind, and a
// match also needs an id, a path and three sizes, as nothing here checks for them.
std::vector<Item> items(const eng::Json& catalog, const std::vector<std::string>& kinds) {
    std::vector<Item> out;
    for (const auto& e : catalog["entries"]) {
        std::string kind = e["kind"];
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) continue;
        out.push_back(
            {e["id"],
             e["gltf"],
             kind,
             {e["size"][0].get<float>(), e["size"][1].get<float>(), e["size"][2].get<float>()}});
    }
    return out;
}

// The looks the game gives: the courier with short hair (or a ponytail),
// cap and bag; rivals their bag, cap and hair; the rest nothing.
void dress_like_the_game(eng::Node3D* m, const std::string& id) {
    // Ids are compared whole, except for the rivals: rfind from position 0 finds only a match at
    // the start, so any id beginning with "rival" counts.
    if (id == "courier_m")
        Stage::dress(m, {"ACC_hair_short", "ACC_cap", "ACC_bag"});
    else if (id == "courier_f")
        Stage::dress(m, {"ACC_hair_ponytail", "ACC_cap", "ACC_bag"});
    else if (id.rfind("rival", 0) == 0)
        Stage::dress(m, {"ACC_bag", "ACC_cap", "ACC_hair_short", "ACC_hair_ponytail"});
    else
        Stage::dress(m, {});
}

// Lays items out in rows along x, each in a cell as wide as it needs.
void grid(Stage& st, const std::vector<Item>& list, int per_row, float gap,
          const std::function<void(eng::Node3D*, const Item&)>& after = {}) {
    // Here x is the left edge of the next cell, z the line of the current row, and row_depth the
    // deepest item in that row so far.
    float z = 0, x = 0, row_depth = 0;
    int col = 0;
    for (const Item& it : list) {
        // Very thin items still get half a metre. With a gap of 1.5, a 2 m wide item stands at x =
        // 1 and the next cell starts at 3.5.
        float w = std::max(it.size.x, 0.5f);
        // Cuts off the first seven characters, the length of "assets/", without comparing them.
        // Stage paths are relative to that folder, and a path shorter than the prefix would throw.
        eng::Node3D* m = st.place(it.path.substr(std::string("assets/").size()), {x + w / 2, 0, z});
        // The callback may be empty, in which case the model keeps every part it was loaded with.
        if (after) after(m, it);
        x += w + gap;
        row_depth = std::max(row_depth, it.size.z);
        // A full row moves the line back by its deepest item plus the gap: depths of 1 and 3 with
        // a gap of 1.5 give 4.5. The depth then starts again from zero, or one deep row would push
        // all later ones apart.
        if (++col == per_row) {
            col = 0;
            x = 0;
            z -= row_depth + gap;
            row_depth = 0;
        }
    }
}

// The courier in one clip at evenly spaced moments, side by side.
void strip(Stage& st, const std::string& clip, float length, int frames, float spacing,
           const std::string& vehicle = "") {
    for (int i = 0; i < frames; ++i) {
        // Along -z, so a camera at +x sees every frame side on, in order.
        glm::vec3 pos(0, 0, -i * spacing);
        // The vehicle shares the courier's position, so the riding clip alone has to put him on
        // the saddle.
        if (!vehicle.empty()) st.place("vehicles/" + vehicle + ".gltf", pos);
        eng::Node3D* c = st.place("characters/courier_m.gltf", pos);
        dress_like_the_game(c, "courier_m");
        // Divides by the number of frames, not by one less, so the end of the clip is left out.
        // Six frames of a 1 s clip fall at 0, 0.17, 0.33, 0.5, 0.67 and 0.83, and a looping clip
        // doesn't show the same pose at both ends.
        Stage::pose(c, clip, length * i / frames);
    }
}

}  // namespace

// Functions that need the catalogue capture a copy of it, so the returned sheets stay usable after
// the argument is gone. The order here is the order in which the pictures are made.
std::vector<Sheet> sheets(const eng::Json& catalog) {
    std::vector<Sheet> out;
    out.push_back({"vehicles", [catalog](Stage& st) {
                       auto list = items(catalog, {"vehicle"});
                       // Dressing with an empty list hides the optional parts, which leaves the
                       // plain vehicles.
                       grid(st, list, 6, 1.5f,
                            [](eng::Node3D* m, const Item&) { Stage::dress(m, {}); });
                       st.frame(30, -25);
                   }});
    out.push_back({"vehicles_upgraded", [catalog](Stage& st) {
                       // The player's kinds with every upgrade part showing.
                       std::vector<Item> list;
                       for (const Item& it : items(catalog, {"vehicle"}))
                           if (it.id == "bicycle" || it.id == "ebike" || it.id == "scooter" ||
                               it.id == "moped" || it.id == "ecar")
                               list.push_back(it);
                       // No callback is given, so nothing is hidden; that is what makes the
                       // upgrade parts show.
                       grid(st, list, 5, 0.8f);
                       st.frame(-50, -20);
                   }});
    out.push_back({"characters", [catalog](Stage& st) {
                       grid(st, items(catalog, {"character"}), 7, 0.5f,
                            [](eng::Node3D* m, const Item& it) {
                                dress_like_the_game(m, it.id);
                                // Everyone holds the same moment of the same clip, so the models
                                // can be compared with each other.
                                Stage::pose(m, "idle", 0.0f);
                            });
                       st.frame(10, -12);
                   }});
    out.push_back({"props", [catalog](Stage& st) {
                       // Trees and props are mixed as the catalogue lists them, not grouped by
                       // kind.
                       grid(st, items(catalog, {"prop", "tree"}), 7, 1.0f);
                       st.frame(25, -30);
                   }});
    out.push_back({"houses", [catalog](Stage& st) {
                       grid(st, items(catalog, {"house", "panel"}), 7, 3.0f);
                       st.frame(20, -20);
                   }});
    out.push_back({"places", [catalog](Stage& st) {
                       grid(st, items(catalog, {"restaurant", "shop"}), 7, 3.0f,
                            [](eng::Node3D* m, const Item& it) {
                                // The towers sheet tests for the same id but shows the closed
                                // state. Which of the two applies depends on the kind the
                                // catalogue gives this model.
                                if (it.id == "restaurant_dream") Stage::dress(m, {"ACC_open"});
                            });
                       st.frame(15, -18);
                   }});
    out.push_back({"towers", [catalog](Stage& st) {
                       grid(st, items(catalog, {"tower", "backdrop", "landmark"}), 7, 6.0f,
                            [](eng::Node3D* m, const Item& it) {
                                if (it.id == "restaurant_dream") Stage::dress(m, {"ACC_closed"});
                            });
                       st.frame(20, -15);
                   }});
    out.push_back(
        {"dream_closed", [](Stage& st) {
             // Uses a fixed path, so this sheet needs nothing from the catalogue.
             Stage::dress(st.place("buildings/restaurant_dream.gltf", {0, 0, 0}), {"ACC_closed"});
             st.frame(20, -10);
         }});
    out.push_back({"strip_walk", [](Stage& st) {
                       strip(st, "walk", 1.0f, 6, 0.8f);
                       st.frame(90, -5);
                   }});
    out.push_back({"strip_run", [](Stage& st) {
                       // Six moments spread over 0.7 s, about 0.12 s apart.
                       strip(st, "run", 0.7f, 6, 0.9f);
                       st.frame(90, -5);
                   }});
    out.push_back({"strip_ride", [](Stage& st) {
                       // The wider spacing leaves room for the bicycle that is placed with each
                       // courier.
                       strip(st, "ride_bike", 1.0f, 5, 1.8f, "bicycle");
                       st.frame(90, -8);
                   }});
    out.push_back(
        {"strip_fall", [](Stage& st) {
             for (int i = 0; i < 8; ++i) {
                 eng::Node3D* c = st.place("characters/courier_m.gltf", {0, 0, -i * 1.9f});
                 dress_like_the_game(c, "courier_m");
                 // Five poses cover the fall from 0 to 1.3 s with both ends included, hence the
                 // division by 4. The last three show getting up at 0, 0.5 and 1 s. The parts join
                 // into one sequence, so changing one count means changing its divisor too.
                 if (i < 5)
                     Stage::pose(c, "fall_tumble", 1.3f * i / 4);
                 else
                     Stage::pose(c, "get_up", (i - 5) / 2.0f);
             }
             st.frame(90, -12);
         }});
    out.push_back(
        {"riders", [](Stage& st) {
             // Each vehicle with the clip its rider holds. The names must match both the vehicle
             // files and the courier's clips.
             const std::pair<const char*, const char*> rides[] = {{"bicycle", "ride_bike"},
                                                                  {"ebike", "ride_bike"},
                                                                  {"scooter", "ride_scooter"},
                                                                  {"moped", "ride_bike_idle"},
                                                                  {"ecar", "sit"}};
             // Distance along -z. The first four steps are 2.2 each, so the car stands at -8.8.
             float x = 0;
             for (const auto& [veh, clip] : rides) {
                 // Hides the upgrade parts, so the rider is seen on the plain vehicle.
                 eng::Node3D* v = st.place(std::string("vehicles/") + veh + ".gltf", {0, 0, -x});
                 Stage::dress(v, {});
                 // In the car the courier moves to the seat offset.
                 glm::vec3 seat =
                     std::string(veh) == "ecar" ? glm::vec3(0.32f, 0, -0.22f) : glm::vec3(0);
                 eng::Node3D* c = st.place("characters/courier_m.gltf", glm::vec3(0, 0, -x) + seat);
                 dress_like_the_game(c, "courier_m");
                 Stage::pose(c, clip, 0.3f);
                 x += std::string(veh) == "ecar" ? 3.2f : 2.2f;
             }
             st.frame(90, -6);
         }});
    out.push_back(
        {"fits", [catalog](Stage& st) {
             // Staff and sitters where the catalogue says they go.
             glm::vec3 cook(0), counter(0);
             // If the pizza restaurant is not in the catalogue, both points stay at the origin and
             // the sheet is still built.
             for (const auto& e : catalog["entries"])
                 if (e["id"] == "restaurant_pizza") {
                     const auto& p = e["points"];
                     cook = {p["cook"]["pos"][0], p["cook"]["pos"][1], p["cook"]["pos"][2]};
                     counter = {p["counter"]["pos"][0], p["counter"]["pos"][1],
                                p["counter"]["pos"][2]};
                 }
             // Has to stand at the origin without a turn, because the points from the catalogue
             // are used as stage positions just as they are.
             st.place("buildings/restaurant_pizza.gltf", {0, 0, 0});
             Stage::pose(st.place("characters/cook.gltf", cook), "cook_idle", 0.5f);
             // A half turn in radians, so the courier faces the opposite way to a model placed
             // without an angle.
             eng::Node3D* c = st.place("characters/courier_m.gltf", counter, 3.14159f);
             dress_like_the_game(c, "courier_m");
             Stage::pose(c, "hand_over", 0.4f);
             st.frame(20, -14);
         }});
    out.push_back(
        {"seats", [](Stage& st) {
             st.place("props/cafe_set_turq.gltf", {0, 0, 0});
             // The offset from the table is written in by hand, unlike in the "fits" sheet, so it
             // must be changed along with the model.
             Stage::pose(st.place("characters/mentor.gltf", {-0.75f, 0, 0}), "sip_coffee", 1.8f);
             st.place("props/bench.gltf", {3.0f, 0, 0});
             // Placed at the bench's own position, so the fit depends on the sitting clip and the
             // bench model agreeing.
             eng::Node3D* sitter = st.place("characters/courier_f.gltf", {3.0f, 0, 0});
             dress_like_the_game(sitter, "courier_f");
             Stage::pose(sitter, "sit", 1.0f);
             st.frame(25, -15);
         }});
    out.push_back(
        {"gestures", [](Stage& st) {
             const char* clips[] = {"talk",       "hand_over",      "pickup_bag", "ring_intercom",
                                    "knock_door", "phone_check",    "phone_call", "happy",
                                    "angry",      "eat_snack",      "sit",        "celebrate",
                                    "laugh",      "wait_impatient", "carry_idle", "climb_stairs",
                                    "sneak",      "tired_walk"};
             // Counts the clips to find their cells, nine to a row: "sit" is number 10, which
             // gives column 1 of the second row, at x = 1.1 and z = -1.6. The 18 clips fill two
             // rows exactly.
             int i = 0;
             for (const char* clip : clips) {
                 eng::Node3D* c =
                     st.place("characters/courier_m.gltf", {(i % 9) * 1.1f, 0, -(i / 9) * 1.6f});
                 dress_like_the_game(c, "courier_m");
                 // A new list replaces the earlier one, so hair, cap and bag are named again
                 // beside the box; with the box alone they would disappear.
                 if (std::string(clip) == "carry_idle")
                     Stage::dress(c, {"ACC_hair_short", "ACC_cap", "ACC_bag", "HELD_box"});
                 // Every clip is held at 0.4 s, so a gesture that develops later shows only its
                 // beginning here.
                 Stage::pose(c, clip, 0.4f);
                 ++i;
             }
             st.frame(15, -12);
         }});
    return out;
}

}  // namespace gallery
