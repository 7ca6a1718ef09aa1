// The courier's one vehicle in the world: parked as an obstacle or ridden,
// its battery and charging, towing from no-parking zones, the thief's
// take, and swaps from the garage.
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/physics_body_3d.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/mesh_instance3d.h"
#include "game/audio/sfx.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/core/tables.h"
#include "game/courier/player.h"
#include "game/level/level.h"
#include "game/models/chars.h"
#include "game/models/vehicle_model.h"
#include "game/models/vehicles.h"
#include "game/orders/orders.h"
#include "game/people/people.h"
#include "game/story/story.h"
#include "game/ui/key_names.h"
#include "game/ui/text_format.h"
#include "game/world/world.h"

namespace game {

namespace {

constexpr float STARTING_SIDE = 1.4f;  // metres beside the courier's start
// Longer than STARTING_SIDE by 0.6 metres, which leaves room for the part of the vehicle beyond
// its centre.
constexpr float SIDE_PROBE = 2.0f;
constexpr float PROBE_HEIGHT = 0.6f;
constexpr float RIDDEN_CHARGER_REACH = 3.4f;
// Wider than the ridden reach, so a courier who gets off 3.3 metres from the charger leaves the
// vehicle still within range.
constexpr float PARKED_CHARGER_REACH = 3.8f;
// The toast in start_charging spells this rate out, as the banners do with TOW_FINE and
// IMPOUND_FEE. Change the texts together with the numbers.
constexpr double CHARGE_RATE = 9.0;  // percent per second
constexpr double TOW_SECONDS = 25.0;
constexpr float TOW_WATCH = 6.0f;  // the courier this near keeps the tow truck off
constexpr double TOW_FINE = 15.0;
constexpr double IMPOUND_FEE = 25.0;
constexpr double FALL_FOOD_DAMAGE = 18.0;
constexpr double THEFT_GRACE = 30.0;  // seconds after parking
constexpr float THEFT_AWAY = 14.0f;   // the courier at least this far away
// Per frame: an unattended vehicle goes within seconds once the rest holds.
constexpr double THEFT_CHANCE = 0.0025;
constexpr float SNOW_DRAIN = 1.25f;
constexpr float NARROW = 1.0f;  // vehicles narrower than this get the small shadow
// A wall this near ahead of a vehicle parked by a fall turns it round.
constexpr float OBSTACLE_AHEAD = 2.0f;
// Offsets from the garage marker, added without rotation. Their height hardly matters, since
// park_vehicle puts the body on the ground when there is a level.
const glm::vec3 RETURNED_AT{2.5f, 0.0f, 1.5f};
const glm::vec3 CAR_SWAP_AT{3.4f, 0.0f, 1.5f};
const glm::vec3 SWAP_AT{2.2f, 0.0f, 0.5f};

float ground_distance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

// Takes ownership of the model and builds a new one when given null. Nothing may be parked at the
// call: the record is overwritten without removing an older body, so callers unpark first or come
// from riding.
void World::park_vehicle(const std::string& kind, std::unique_ptr<VehicleModel> model,
                         glm::vec3 pos, float yaw) {
    if (!model) model = Vehicles::make(kind);
    const VehKind& veh = Game::get().veh(kind);
    auto* body = add<eng::StaticBody3D>("ParkedVehicle", Level::WORLD_LAYER, Level::WORLD_LAYER);
    auto* box = body->add<eng::CollisionShape3D>("Box", eng::Shape::box(veh.box));
    // Lifted by half its height, the box stands on the body's origin: a box 1 metre tall has its
    // centre at 0.5.
    box->set_position({0.0f, veh.box.y * 0.5f, 0.0f});
    // From here the body owns the model, and parked.node merely points to it.
    auto* node = static_cast<VehicleModel*>(body->add_child(std::move(model)));
    const bool narrow = veh.box.x < NARROW;
    Chars::blob(*body, narrow ? 0.45f : 1.1f, narrow ? 2.0f : 1.6f);
    pos.y = level ? level->ground_height(pos) : pos.y;
    body->set_position(pos);
    body->set_yaw(yaw);
    Vehicles::apply_upgrades(*node);
    // Fields not named here return to their defaults, so the lock, the tow time and the time since
    // parking do not carry over from an earlier stop.
    parked = {.kind = kind, .node = node, .body = body};
    // This pointer and parked_sight_ mirror the parked record. Wherever the record is cleared, in
    // unpark and vehicle_stolen, both must be cleared with it, or they would point at a body about
    // to be freed.
    parked_body_ = &body->body();
    parked_sight_ = {node, kind, body->global_position(), false};
}

// Takes the parked model out of its body and removes the body.
std::unique_ptr<VehicleModel> World::unpark() {
    // Null means nothing was parked. Otherwise the model must leave the body before the body is
    // queued for removal, because the body's children go with it.
    if (parked.empty()) return nullptr;
    std::unique_ptr<VehicleModel> model(
        static_cast<VehicleModel*>(parked.body->remove_child(parked.node).release()));
    // Out of the way now; the node itself goes at the end of the frame.
    physics_.remove(parked.body->body());
    parked.body->queue_free();
    parked = {};
    parked_body_ = nullptr;
    parked_sight_ = {};
    return model;
}

void World::park_starting_vehicle(glm::vec3 start, float heading) {
    Game& g = Game::get();
    std::string kind = g.get_str({"vehicle"}, "bicycle");
    // A saved kind that is unknown or not usable falls back to the bicycle. The result is written
    // back, so the state and the parked model agree.
    if (!find_veh(kind) || !g.can_use(kind)) kind = "bicycle";
    g.state["vehicle"] = kind;
    battery = g.charge_of(kind);
    // A unit vector at right angles to the heading: heading 0 faces +Z and gives (1, 0, 0). If the
    // raised ray hits something on that side, the vehicle goes to the other.
    glm::vec3 side(std::cos(heading), 0.0f, -std::sin(heading));
    glm::vec3 probe = start + glm::vec3(0.0f, PROBE_HEIGHT, 0.0f);
    if (physics_.ray(probe, probe + side * SIDE_PROBE, Level::WORLD_LAYER)) side = -side;
    park_vehicle(kind, Vehicles::make(kind), start + side * STARTING_SIDE, heading);
}

// Checks reach and busy state itself, since it can be called without the focus that vehicle_focus
// offers. The refusals give hints and leave the vehicle as it was.
void World::mount_parked() {
    if (parked.empty() || player->riding()) return;
    if (player->busy > 0.0f) {
        busy_hint();
        return;
    }
    glm::vec3 at = parked.body->global_position();
    if (ground_distance(at, player->global_position()) > MOUNT_REACH) {
        // A key held or a harness asking every frame says it once a while.
        player->hint("mount_far", "Транспорт далеко. Подойди ближе.", SHORT_HINT_COOLDOWN);
        return;
    }
    if (parked.locked) Sfx::get().play("lock");
    // Position, yaw and kind are read before unpark, which clears the record and with it the lock.
    // The courier is then moved to the vehicle's place and turned its way, so mounting causes no
    // jump of the vehicle.
    float yaw = parked.body->rotation_euler().y;
    std::string kind = parked.kind;
    std::unique_ptr<VehicleModel> model = unpark();
    player->set_global_position({at.x, player->global_position().y, at.z});
    player->heading = yaw;
    player->mount(kind, std::move(model));
    Game::get().state["vehicle"] = kind;
    // Getting on ends charging; it has to be started again at the charger.
    charging = false;
}

void World::dismount_here() {
    if (!player->riding()) return;
    // Kind, seat and heading are taken while still riding, since dismount changes the courier's
    // state.
    std::string kind = player->vehicle_kind;
    // Where the courier sat: getting off steps aside onto free ground.
    glm::vec3 seat = player->global_position();
    float heading = player->heading;
    std::unique_ptr<VehicleModel> model = player->dismount();
    park_vehicle(kind, std::move(model), seat, heading);
    Sfx::get().set_loop("motor_loop", 0.0);
    Sfx::get().set_loop("pedal_loop", 0.0);
}

void World::toggle_lock() {
    // Out of reach or with nothing parked the key does nothing, without a message.
    if (parked.empty() ||
        ground_distance(parked.body->global_position(), player->global_position()) > LOCK_REACH)
        return;
    if (Game::get().upgrade_level("lock") <= 0) {
        toast("Замка нет. Купи в мастерской (40 монет).", 2.0f);
        return;
    }
    // The copy in parked_sight_ follows at the next tick_parked, not here.
    parked.locked = !parked.locked;
    Sfx::get().play("lock");
    toast(parked.locked ? "Транспорт пристёгнут 🔒" : "Замок снят", 1.4f);
}

void World::on_fall() {
    if (player->riding()) {
        // Parking comes first because the turn works on the parked body. The food suffers from a
        // fall on foot as well.
        dismount_here();
        face_parked_away_from_obstacle();
    }
    orders->damage_food(FALL_FOOD_DAMAGE, "crash");
}

// A fall against a wall leaves the vehicle nose to the wall; turned round,
// getting back on rides away from it instead of into it again.
void World::face_parked_away_from_obstacle() {
    if (parked.empty()) return;
    const float yaw = parked.body->rotation_euler().y;
    const glm::vec3 ahead(std::sin(yaw), 0.0f, std::cos(yaw));
    const glm::vec3 from = parked.body->global_position() + glm::vec3(0.0f, PROBE_HEIGHT, 0.0f);
    // The ray starts inside the vehicle's own box, so that body is excluded; otherwise the vehicle
    // could be taken for the wall.
    eng::QueryFilter filter(Level::WORLD_LAYER, {&parked.body->body()});
    if (!physics_.ray(from, from + ahead * OBSTACLE_AHEAD, filter)) return;
    parked.body->set_yaw(yaw + glm::pi<float>());
}

void World::busy_hint() {
    if (player->fallen > 0.0f)
        player->hint("busy_fallen", "Сначала встань — курьер ещё на земле.", SHORT_HINT_COOLDOWN);
    else
        player->hint("busy", "Секунду — курьер занят.", SHORT_HINT_COOLDOWN);
}

void World::drain_battery(float metres) {
    Game& g = Game::get();
    std::string kind = current_vehicle();
    const VehKind& veh = g.veh(kind);
    // The battery is kept in percent, so upgrades slow the loss instead of raising the maximum.
    // Level 1 gives 1.4: ten metres at a drain of 0.1 in snow cost 10 × 0.125 / 1.4, about 0.9
    // percent.
    double capacity = 1.0 + 0.4 * g.upgrade_level("battery");
    double rate = veh.drain * (daynight && daynight->snow > 0.3f ? SNOW_DRAIN : 1.0);
    battery = std::max(0.0, battery - metres * rate / capacity);
    if (battery < BATTERY_LOW)
        player->hint("battery",
                     text_format("Батарея садится (%s)! Зарядная станция — у кафе курьеров.",
                                 std::string(veh.title).c_str()));
    if (battery <= 0.0)
        player->hint("battery0",
                     kind == "ebike"
                         ? "Электровелосипед разряжен — крути педали сам."
                         : text_format("Транспорт разряжен. Толкай до зарядки или используй "
                                       "павербанк (%s).",
                                       key_name("use_item").c_str()),
                     12.0);
}

// True when an electric vehicle, ridden or parked, is near one of the chargers. The distance
// includes height, unlike ground_distance, so a charger on another level counts as farther away.
bool World::vehicle_at_charger() const {
    Game& g = Game::get();
    for (const Marker* m : g.level.layout.markers_named("MARK_charger")) {
        if (player->riding() && g.is_electric(player->vehicle_kind) &&
            glm::distance(player->global_position(), m->pos) < RIDDEN_CHARGER_REACH)
            return true;
        if (!parked.empty() && g.is_electric(parked.kind) &&
            glm::distance(parked.body->global_position(), m->pos) < PARKED_CHARGER_REACH)
            return true;
    }
    return false;
}

void World::start_charging() {
    // Sets the flag alone; the charge itself grows in tick_charging.
    charging = true;
    Sfx::get().play("ui");
    toast("Зарядка... стой рядом со станцией (+9%/с).", 2.0f);
}

void World::tick_charging(double delta) {
    if (!charging) return;
    // Checked again at each tick, so moving the vehicle out of range ends the charging without a
    // message.
    if (!vehicle_at_charger()) {
        charging = false;
        return;
    }
    // The cap lets the test below see exactly 100. From 80 percent it takes 20 / 9, about 2.2
    // seconds.
    battery = std::min(100.0, battery + CHARGE_RATE * delta);
    if (battery >= 100.0) {
        charging = false;
        toast("Заряжено на 100%!", 1.5f);
    }
}

// Needs a parked vehicle, since tick_theft reads its body without checking.
void World::tick_parked(double delta) {
    parked.since += delta;
    parked_sight_.locked = parked.locked;
    tick_theft();
    // Asked again because a theft in the line above may have cleared the record through
    // vehicle_stolen.
    if (!parked.empty()) tick_towing(delta);
}

void World::tick_theft() {
    Game& g = Game::get();
    // A lock rules theft out, and so do the first chapter and a thief already present. Beyond that
    // the vehicle must have stood for 30 seconds with the courier more than 14 metres away.
    if (!people || parked.locked || g.get_int({"chapter"}, 1) < 2 || people->thief) return;
    if (parked.since < THEFT_GRACE) return;
    if (ground_distance(parked.body->global_position(), player->global_position()) <= THEFT_AWAY)
        return;
    if (rng.randf() < THEFT_CHANCE) people->steal(parked.node, parked.kind);
}

void World::tick_towing(double delta) {
    Game& g = Game::get();
    const auto& zones = g.level.layout.district.zones;
    if (zones.empty()) return;
    glm::vec3 at = parked.body->global_position();
    bool inside = false;
    for (const GroundRect& z : zones)
        inside = inside || (at.x > z.min.x && at.x < z.max.x && at.z > z.min.y && at.z < z.max.y);
    if (!inside) {
        // Leaving the zone clears the time, while a courier within TOW_WATCH merely pauses it: 20
        // seconds collected before a visit leave little more than 5 afterwards.
        parked.tow = 0.0;
        return;
    }
    player->hint("no_parking",
                 "Красная разметка у башни — парковка запрещена! Эвакуатор не дремлет.", 30.0);
    if (ground_distance(at, player->global_position()) < TOW_WATCH) return;
    parked.tow += delta;
    if (parked.tow <= TOW_SECONDS) return;
    // Copied before unpark, which empties the record that parked.kind belongs to.
    std::string kind = parked.kind;
    park_at_garage(unpark(), kind, RETURNED_AT);
    g.fine(TOW_FINE);
    banner("Эвакуатор!",
           "Транспорт стоял на красной разметке у входа в башню. Штраф 15 монет, забирай у "
           "мастерской.");
    Sfx::get().play("whistle", 0.5);
}

void World::park_at_garage(std::unique_ptr<VehicleModel> model, const std::string& kind,
                           glm::vec3 offset) {
    glm::vec3 garage = Game::get().level.layout.marker_pos("MARK_shop_garage");
    park_vehicle(kind, std::move(model), garage + offset, 0.0f);
}

void World::vehicle_stolen(VehicleModel* model) {
    // The model is compared, not taken over; a call about some other model changes nothing. Unlike
    // unpark, this does not detach the model from the body.
    if (parked.empty() || parked.node != model) return;
    physics_.remove(parked.body->body());
    parked.body->queue_free();
    parked = {};
    parked_body_ = nullptr;
    parked_sight_ = {};
    banner("Угон!", "Вор уезжает на твоём транспорте! Догони его, пока не скрылся!");
    Sfx::get().play("whistle", 0.6);
}

void World::vehicle_returned(std::unique_ptr<VehicleModel> model, const std::string& kind,
                             bool caught, glm::vec3 pos) {
    // The courier took another vehicle from the garage during the chase:
    // that one stays the courier's vehicle in the street, and this one is
    // back in the garage with the rest.
    const bool replaced = player->riding() || !parked.empty();
    if (caught) {
        // When another vehicle has taken its place, the returned model is not parked and is
        // destroyed with the parameter at the end of the call.
        if (!replaced) park_vehicle(kind, std::move(model), pos, 0.0f);
        banner("Пойман!",
               replaced ? std::string("Вор бросил транспорт и убежал. Его отвезли в мастерскую.")
                        : text_format("Вор бросил транспорт и убежал. Купи замок, чтобы такого не "
                                      "было (%s — пристегнуть).",
                                      key_name("lock").c_str()));
        return;
    }
    if (!replaced) park_at_garage(std::move(model), kind, RETURNED_AT);
    // Charged whenever the thief got away, even if the courier has another vehicle by now. A
    // caught thief costs nothing.
    Game::get().spend(IMPOUND_FEE);
    banner("Транспорт нашёлся", "Полиция вернула его в мастерскую. Штрафстоянка −25 монет.");
}

// The battery value belongs to the current vehicle, so this must run before that vehicle changes.
void World::store_battery() {
    Game& g = Game::get();
    std::string kind = current_vehicle();
    if (!kind.empty() && g.is_electric(kind)) g.set_charge(kind, battery);
}

void World::swap_vehicle(const std::string& kind) {
    Game& g = Game::get();
    if (kind == current_vehicle()) {
        toast("Ты и так на нём.", 1.2f);
        return;
    }
    // Saved while current_vehicle still names the old one; after the dismount or unpark below, the
    // charge could no longer be matched to its kind.
    store_battery();
    if (player->riding())
        player->dismount();
    else
        unpark();
    charging = false;
    park_at_garage(Vehicles::make(kind), kind, kind == "ecar" ? CAR_SWAP_AT : SWAP_AT);
    g.state["vehicle"] = kind;
    // Loaded after the old charge was stored, so the two vehicles do not mix their charges.
    battery = g.charge_of(kind);
    toast(text_format("Механик выкатил %s к мастерской. Садись: %s.",
                      std::string(g.veh(kind).title).c_str(), key_name("mount").c_str()),
          2.5f);
}

void World::on_bought(const std::string& shop_id) {
    Game& g = Game::get();
    const ShopItem* item = find_shop(shop_id);
    if (item && item->kind == ShopKind::Vehicle) {
        // The shop id doubles as the vehicle kind here, so a bought vehicle starts with a full
        // charge under its own key.
        g.set_charge(shop_id, 100.0);
        toast(text_format("%s теперь твой! Возьми его во вкладке «Транспорт».",
                          std::string(item->name).c_str()),
              3.0f);
    }
    // Runs after each purchase, whatever its kind, and updates the model in use, ridden or parked.
    // Models made later get their upgrades in park_vehicle.
    if (player->riding() && player->vehicle_model)
        Vehicles::apply_upgrades(*player->vehicle_model);
    else if (!parked.empty())
        Vehicles::apply_upgrades(*parked.node);
    if (item && item->kind == ShopKind::Helmet) player->apply_look();
    if (story) story->on_buy(shop_id);
}

}  // namespace game
