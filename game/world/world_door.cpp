// A customer's door: which carried order it takes, the wrong pin's
// refusal, the phone call to the customer, and the customer who steps out
// after the hand-over.
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/scene/node3d.h"
#include "game/audio/sfx.h"
#include "game/courier/player.h"
#include "game/models/chars.h"
#include "game/orders/orders.h"
#include "game/ui/screens.h"
#include "game/ui/text_format.h"
#include "game/world/world.h"

namespace game {

namespace {

constexpr float NOBODY_TO_CALL_TOAST = 1.6f;
constexpr float NO_ANSWER_TOAST = 2.5f;
constexpr double ANSWER_CHANCE = 0.5;
constexpr double CUSTOMER_SECONDS = 4.0;
constexpr float CUSTOMER_AHEAD = 1.0f;  // metres in front of the door
constexpr int HAPPY_STARS = 4;

// The one line a customer says on the phone.
std::string call_answer(const Order& order) {
    // The order of these checks decides when several apply: a customer with a broken intercom and
    // the trait "no_call" gives the intercom line.
    if (order.flags.intercom)
        return "Ой, домофон у нас сломан! Сейчас спущусь и открою дверь подъезда.";
    if (order.customer.trait == "no_call")
        return "Я же просил(а) не звонить... Ладно, жду, поднимайтесь.";
    if (order.customer.trait == "leave_at_door")
        return "Оставьте, пожалуйста, у двери — я потом заберу.";
    return "Да-да, я дома! Звоните в домофон, открою.";
}

}  // namespace

// Walks the active orders in list order and returns the first match, so if two carried orders
// share a door the earlier one is served first.
std::shared_ptr<Order> World::door_order(const std::string& door_id) const {
    for (const OrderPtr& o : orders->active) {
        if (o->state != OrderState::Carrying) continue;
        // While the wrong pin is set, an order matches at two doors: the pinned one and the real
        // one. use_door tells them apart.
        const std::optional<Door>& pin = o->flags.pin_door;
        if (o->door.id == door_id || (pin && pin->id == door_id)) return o;
    }
    return nullptr;
}

void World::use_door(const std::string& door_id) {
    // Comes before the order lookup, so the courier gets off even at a door that takes nothing.
    if (player->riding()) dismount_here();
    OrderPtr order = door_order(door_id);
    if (!order) return;
    // The refusal leaves the order and its pin as they are; the pin stays until call_customer
    // clears it, so ringing here again gives the same answer.
    if (order->flags.pin_door && order->flags.pin_door->id == door_id) {
        Sfx::get().play("intercom");
        dialog("Домофон",
               "— Алло? Мы ничего не заказывали! Кажется, у вас в приложении неверная метка.",
               {{Game::get().is_touch() ? "Позвонить клиенту" : "Позвонить клиенту (C)",
                 [this] { call_customer(); }},
                {"Ой, извините", nullptr}});
        return;
    }
    if (order->door.kind == "park") {
        screens->_customer(order);
        return;
    }
    screens->open_door(order, order->door);
}

void World::call_customer() {
    // The call goes to the order the GPS leads to, which is looked up afresh and not passed on
    // from the door just tried.
    std::optional<GuideTarget> target = orders->gps_target();
    if (!target || target->kind == "restaurant" || !target->order) {
        toast("Звонить пока некому — сначала забери заказ.", NOBODY_TO_CALL_TOAST);
        return;
    }
    OrderPtr order = target->order;
    // Set before the outcome is known, so an unanswered call counts too.
    order->flags.called = true;
    Sfx::get().play("ring");
    const std::string speaker = order->customer.name.empty() ? "Клиент" : order->customer.name;
    // Clearing the pin leaves door_order only the real door to match. This branch returns early,
    // so a silent customer or a broken intercom on the same order takes a second call.
    if (order->flags.pin_door) {
        order->flags.pin_door.reset();
        dialog(speaker,
               text_format("Ой, метка в приложении съехала! Я в доме %d, подъезд %d. Жду!",
                           order->door.number, order->door.entrance),
               {{"Еду!", [this] { refresh_gps(); }}});
        return;
    }
    // Once answered is set, later calls skip the draw and go straight through.
    if (order->flags.no_answer && !order->flags.answered) {
        if (eng::global_rng().randf() < ANSWER_CHANCE) {
            toast("Гудки... клиент не отвечает. Попробуй ещё раз или подожди у двери.",
                  NO_ANSWER_TOAST);
            return;
        }
        order->flags.answered = true;
    }
    // Reached only when the customer picks up. The intercom flag itself stays set, so call_answer
    // repeats the same line on another call.
    if (order->flags.intercom) order->flags.intercom_fixed = true;
    dialog(speaker, call_answer(*order), {{"Понял", nullptr}});
}

void World::spawn_customer(std::shared_ptr<Order> order, const DeliveryResult& result) {
    if (!order) return;
    const std::string model = order->customer.model.empty() ? "office" : order->customer.model;
    // Four stars or more give the happy figure, three the angry one.
    auto figure = Chars::make(model, result.stars >= HAPPY_STARS ? "happy" : "angry");
    figure->set_name("Customer");
    // The yaw becomes a direction on the ground: yaw 0 puts the figure 1 m along +z from the door,
    // at the door's height.
    const float yaw = order->door.yaw;
    figure->set_position(order->door.pos +
                         glm::vec3(std::sin(yaw), 0.0f, std::cos(yaw)) * CUSTOMER_AHEAD);
    figure->set_yaw(yaw + glm::pi<float>());
    // add_child takes ownership; the raw pointer is kept for the timer that removes the figure.
    eng::Node3D* placed = static_cast<eng::Node3D*>(add_child(std::move(figure)));
    if (eng::SceneTree* t = tree())
        t->create_timer(
            CUSTOMER_SECONDS, [placed] { placed->queue_free(); }, placed);
}

}  // namespace game
