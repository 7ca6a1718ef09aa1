// The places in a district where the courier can do something: counters,
// doors, the mentor, the exits, the own restaurant, chargers, shops and
// benches. They are listed once per scene, in this order, so that of two
// points at equal distance the earlier one (a counter before the dream
// restaurant at the same spot) takes the focus.
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>

#include "engine/core/scene_tree.h"
#include "engine/core/tween.h"
#include "engine/scene/node3d.h"
#include "engine/scene/node_search.h"
#include "game/core/game.h"
#include "game/core/phrases.h"
#include "game/core/tables.h"
#include "game/courier/courier_rig.h"
#include "game/courier/player.h"
#include "game/level/level.h"
#include "game/level/node_ref.h"
#include "game/models/chars.h"
#include "game/orders/orders.h"
#include "game/people/people.h"
#include "game/story/story.h"
#include "game/ui/screens.h"
#include "game/ui/text_format.h"
#include "game/world/world.h"

namespace game {

namespace {

constexpr float COUNTER_R = 2.4f;
constexpr float DOOR_R = 2.2f;
constexpr float MENTOR_R = 2.8f;
// Added to half the longer side of an exit's rectangle, so a 12 by 4 metre exit is usable within 6
// + 2 = 8 metres of its centre.
constexpr float EXIT_MARGIN = 2.0f;
constexpr float DREAM_R = 2.6f;
constexpr float CHARGER_R = 2.6f;
constexpr float GARAGE_R = 2.8f;
constexpr float SHOP_R = 2.6f;
constexpr float BENCH_R = 1.8f;
constexpr float BENCH_SECONDS = 4.0f;
// Starting value of the nearest-guard search. The comparison there is inclusive, so a guard
// exactly 12 metres away still reacts.
constexpr float GUARD_REACH = 12.0f;
constexpr double GUARD_TALK_SECONDS = 3.0;
constexpr float CLOSED_EXIT_TOAST = 2.5f;
constexpr float REST_TOAST = 2.0f;

// The chapter that opens the road to a district.
int opening_chapter(const std::string& district) {
    // Used for the wording of the prompt alone; whether the road is open is decided by unlocked().
    // An id other than "city" gets chapter 4, unknown ids included.
    return district == "city" ? 3 : 4;
}

// Shows the nodes of `root` named `name` (a model's copies may carry a
// ".001"-style suffix) exactly when `shown`.
void show_named(const eng::Node& root, std::string_view name, bool shown) {
    // The dot check keeps longer names out: "ACC_open" matches "ACC_open.001" but not
    // "ACC_opening". The size test comes before own[name.size()], so the index stays inside the
    // name.
    for (eng::Node* n : eng::find_nodes(root, [name](const eng::Node& x) {
             std::string_view own = x.name();
             return own == name ||
                    (own.starts_with(name) && own.size() > name.size() && own[name.size()] == '.');
         }))
        if (auto* n3 = dynamic_cast<eng::Node3D*>(n)) n3->set_visible(shown);
}

}  // namespace

// Registers places, not current possibilities. update_focus calls the labels again on each run and
// skips a point whose label is empty, so orders, charge or unlocked roads can change without a
// rebuild. People and story must exist before this runs, because link_point_hooks ties in just
// what it finds.
void World::build_points() {
    link_point_hooks();
    interactables.clear();
    const Game& g = Game::get();
    for (const Restaurant& rest : orders->data.restaurants) {
        interactables.push_back({rest.pickup, COUNTER_R, "counter",
                                 [this, id = rest.id, name = rest.name] {
                                     // No waiting order gives an empty label, which update_focus
                                     // skips before it records the distance. The dream point at
                                     // the same spot can then take the focus although it is listed
                                     // later.
                                     return orders->for_restaurant(id).empty()
                                                ? std::string()
                                                : "Забрать заказ: " + name;
                                 },
                                 [this, id = rest.id] { use_counter(id); }});
    }
    for (const Door& door : orders->data.doors) {
        interactables.push_back({door.pos, DOOR_R, "door",
                                 [this, id = door.id, label = door.label] {
                                     return door_order(id) ? "Доставить: " + label : std::string();
                                 },
                                 [this, id = door.id] { use_door(id); }});
    }
    // A district without a mentor gets no point. With a mentor but no talk hook the label stays
    // empty, so the prompt does not offer a talk that cannot start.
    if (const std::optional<Spot>& mentor = g.level.population.mentor) {
        interactables.push_back(
            {mentor->pos, MENTOR_R, "mentor",
             [this] { return hooks.talk_mentor ? "Поговорить с Михалычем" : std::string(); },
             [this] {
                 if (hooks.talk_mentor) hooks.talk_mentor();
             }});
    }
    add_exit_points();
    if (const Restaurant* dream = orders->data.restaurant("dream")) {
        interactables.push_back(
            {dream->pickup, DREAM_R, "dream",
             [this] { return hooks.dream_label ? hooks.dream_label() : std::string(); },
             [this] {
                 if (hooks.dream_action) hooks.dream_action();
             }});
    }
    for (const Marker* m : g.level.layout.markers_named("MARK_charger")) {
        interactables.push_back(
            {m->pos, CHARGER_R, "charger",
             [this] {
                 // The kind is tested for empty before it is used as a key, since the courier may
                 // have no vehicle at hand. vehicle_at_charger then looks at the vehicle's own
                 // distance, so standing at the charger without it shows nothing.
                 std::string kind = current_vehicle();
                 if (kind.empty() || !Game::get().is_electric(kind) || !vehicle_at_charger())
                     return std::string();
                 return text_format("Зарядить %s (%d%%)",
                                    std::string(Game::get().veh(kind).title).c_str(),
                                    static_cast<int>(battery));
             },
             [this] { start_charging(); }});
    }
    add_shop_points();
    for (const Marker* m : g.level.layout.markers_named("INT_bench")) {
        interactables.push_back(
            {m->pos, BENCH_R, "bench",
             [this] { return player->riding() ? std::string() : "Посидеть на скамейке (отдых)"; },
             [this, at = m->pos, yaw = m->yaw] { sit_on_bench(at, yaw); }});
    }
}

// Ties the points to people, story and screens through callbacks. Without people or story the
// matching hooks are left as they were, which is why their users test them before calling.
void World::link_point_hooks() {
    if (people) {
        hooks.cook_of = [this](const std::string& rest) { return people->cook_for(rest); };
        hooks.lobby_guards = [this] {
            std::vector<eng::Node3D*> nodes;
            // Gathered anew at each call, so the caller sees the guards of that moment. A guard's
            // node may be null; people_guard_look skips those.
            for (const People::Guard& g : people->guards)
                nodes.push_back(g.node);
            return nodes;
        };
    }
    // The screen stack comes after the points; it is reached at the moment of use.
    hooks.shops["kiosk"] = [this] { screens->open_kiosk(); };
    hooks.shops["cafe"] = [this] { screens->open_cafe(); };
    hooks.shops["garage"] = [this] { screens->open_garage(); };
    if (story) {
        hooks.talk_mentor = [this] { story->talk_mentor(); };
        hooks.dream_label = [this] { return story->dream_label(); };
        hooks.dream_action = [this] { story->dream_action(); };
    }
}

void World::add_exit_points() {
    for (const Exit& exit : Game::get().level.layout.district.exits) {
        glm::vec2 size = exit.rect.max - exit.rect.min;
        // Taking absolute values first makes the radius independent of which corner of the
        // rectangle is stored as min.
        float r = std::max(std::abs(size.x), std::abs(size.y)) * 0.5f + EXIT_MARGIN;
        interactables.push_back(
            {exit.rect.center(), r, "exit",
             [to = exit.to, label = exit.label] {
                 // This label is not empty even for a closed road, so the exit still takes the
                 // focus and tells when it opens. The lock is read at each call, so the prompt
                 // changes as soon as the district unlocks.
                 const Game& g = Game::get();
                 const DistrictInfo* info = find_district(to);
                 if (!g.unlocked(to))
                     return text_format("%s: закрыто, ремонт (откроется в главе %d)", label.c_str(),
                                        opening_chapter(to));
                 // The temporary string behind c_str() lives until the end of the whole return
                 // expression, so it is still valid while the text is formatted. A district
                 // without an entry shows its raw id.
                 return text_format("%s: ехать в %s", label.c_str(),
                                    info ? std::string(info->short_title).c_str() : to.c_str());
             },
             [this, to = exit.to] { use_exit(to); }});
    }
}

void World::add_shop_points() {
    struct ShopPoint {
        const char* id;
        const char* marker;
        float r;
        const char* prompt;
    };
    // The id serves both as the point's kind and as the key into hooks.shops, so it must match a
    // key set in link_point_hooks; otherwise the prompt stays empty.
    static constexpr ShopPoint SHOPS[] = {
        {"garage", "MARK_shop_garage", GARAGE_R, "Мастерская: транспорт, улучшения, внешность"},
        {"kiosk", "MARK_shop_kiosk", SHOP_R, "Ларёк: перекус, энергетик, павербанк"},
        {"cafe", "MARK_shop_cafe", SHOP_R, "Кафе курьеров: кофе, зарядка телефона"},
    };
    for (const ShopPoint& shop : SHOPS) {
        interactables.push_back(
            {Game::get().level.layout.marker_pos(shop.marker), shop.r, shop.id,
             [this, id = std::string(shop.id), prompt = shop.prompt] {
                 return hooks.shops.count(id) ? std::string(prompt) : std::string();
             },
             [this, id = std::string(shop.id)] {
                 if (auto it = hooks.shops.find(id); it != hooks.shops.end() && it->second)
                     it->second();
             }});
    }
}

void World::use_exit(const std::string& to) {
    const Game& g = Game::get();
    if (!g.unlocked(to)) {
        toast("Дорога закрыта на ремонт. Михалыч позвонит, когда откроют.", CLOSED_EXIT_TOAST);
        return;
    }
    // Asked before the question, so the player is never warned about orders
    // being cancelled for a trip that cannot happen.
    if (!district_open(to)) return;
    const DistrictInfo* info = find_district(to);
    std::string title = info ? std::string(info->title) : to;
    std::string text =
        phrase::travel_question(static_cast<long long>(orders->active.size()), title);
    // The id is copied into the button's action because the dialog is answered after this call has
    // returned, when the reference may be gone. Staying has no action.
    dialog("Навигатор", text, {{"Поехать", [this, to] { travel_to(to); }}, {"Остаться", nullptr}});
}

// Seats the courier at the marker but at the courier's own height, turned half round from the
// marker's yaw. The velocity is cleared so that earlier movement does not carry the courier off
// the bench.
void World::sit_on_bench(glm::vec3 at, float yaw) {
    glm::vec3 me = player->global_position();
    player->set_global_position({at.x, me.y, at.z});
    player->character().set_velocity(glm::vec3(0.0f));
    player->heading = yaw + glm::pi<float>();
    player->set_yaw(player->heading);
    rig->animator().play("sit", true);
    // While this is above zero mount_parked refuses with a hint, so the rest cannot be cut short
    // by getting on the vehicle.
    player->busy = BENCH_SECONDS;
    if (eng::SceneTree* t = tree()) {
        NodeRef<Player> who(player);
        double from = player->stamina;
        // Stamina runs from its present value to 100 over the same four seconds: from 40 it gains
        // 15 a second. The tween writes absolute values, so stamina spent meanwhile is
        // overwritten. The reference is looked up at each step in case the player has gone.
        t->create_tween(player)->tween_method(
            [who](double s) {
                if (Player* p = who.get()) p->stamina = s;
            },
            from, 100.0, BENCH_SECONDS);
    }
    toast("Курьер отдыхает...", REST_TOAST);
}

void World::people_guard_look() {
    if (!hooks.lobby_guards) return;
    glm::vec3 me = player->global_position();
    eng::Node3D* nearest = nullptr;
    float best = GUARD_REACH;
    for (eng::Node3D* guard : hooks.lobby_guards()) {
        if (!guard) continue;
        glm::vec3 at = guard->global_position();
        float d = glm::length(glm::vec2(at.x - me.x, at.z - me.z));
        // Shrinking the limit to the last hit leaves the nearest guard at the end; at equal
        // distances the later one wins.
        if (d <= best) {
            best = d;
            nearest = guard;
        }
    }
    if (!nearest) return;
    glm::vec3 at = nearest->global_position();
    // Yaw 0 looks along +Z, hence x before z: a courier straight to the guard's +X side gives
    // atan2(1, 0), a quarter turn.
    nearest->set_yaw(std::atan2(me.x - at.x, me.z - at.z));
    Chars::play(*nearest, "talk");
    if (eng::SceneTree* t = tree()) {
        // The guard may be gone when the timer fires, so the callback holds a checked reference
        // instead of the bare pointer.
        NodeRef<eng::Node3D> ref(nearest);
        t->create_timer(
            GUARD_TALK_SECONDS,
            [ref] {
                if (eng::Node3D* g = ref.get()) Chars::play(*g, "idle");
            },
            this);
    }
}

void World::apply_dream() {
    const bool open = Game::get().get_str({"dream"}) == "open";
    const std::vector<Instance>& placed = Game::get().level.layout.instances;
    // The layout's list and the level's built nodes run parallel by index. The loop stops at the
    // shorter one and skips entries that have no node.
    for (size_t i = 0; i < placed.size() && i < level->instances.size(); ++i) {
        if (placed[i].asset != "restaurant_dream" || !level->instances[i]) continue;
        show_named(*level->instances[i], "ACC_closed", !open);
        show_named(*level->instances[i], "ACC_open", open);
    }
    // The cook follows the same state as the two sets of nodes. Without the hook from
    // link_point_hooks the cook's visibility is left alone.
    if (hooks.cook_of)
        if (eng::Node3D* cook = hooks.cook_of("dream")) cook->set_visible(open);
}

}  // namespace game
