// A restaurant's counter: the food is handed over at once when it is ready,
// otherwise the courier waits at the kitchen window.
#include "engine/core/scene_tree.h"
#include "engine/scene/node3d.h"
#include "game/courier/courier_rig.h"
#include "game/courier/player.h"
#include "game/level/node_ref.h"
#include "game/models/chars.h"
#include "game/orders/orders.h"
#include "game/ui/screens.h"
#include "game/world/world.h"

namespace game {

namespace {

// Cooking this close to done counts as done.
constexpr double READY_SLACK = 0.5;
constexpr float PICKUP_BUSY = 0.9f;
constexpr double COOK_BACK_TO_IDLE = 1.2;

}  // namespace

void World::use_counter(const std::string& rest) {
    if (player->riding()) dismount_here();
    std::vector<OrderPtr> waiting = orders->for_restaurant(rest);
    if (waiting.empty()) return;
    OrderPtr order = waiting.front();
    cook_play(rest, "talk");
    if (order->cook_left > READY_SLACK) {
        order->state = OrderState::Waiting;
        orders->changed.emit();
        screens->open_wait(order);
        return;
    }
    take_when_ready(order);
}

void World::take_when_ready(std::shared_ptr<Order> order) {
    // Given up (or taken) while the courier waited: nothing to hand over.
    if (!order || (order->state != OrderState::ToRestaurant && order->state != OrderState::Waiting))
        return;
    rig->animator().play("pickup_bag", true);
    player->busy = PICKUP_BUSY;
    cook_play(order->rest, "hand_over");
    if (hooks.cook_of && tree())
        if (eng::Node3D* cook = hooks.cook_of(order->rest)) {
            NodeRef<eng::Node3D> ref(cook);
            tree()->create_timer(
                COOK_BACK_TO_IDLE,
                [ref] {
                    if (eng::Node3D* c = ref.get()) Chars::play(*c, "cook_idle");
                },
                this);
        }
    orders->pickup(order);
}

void World::cook_play(const std::string& rest, const std::string& anim) {
    if (!hooks.cook_of) return;
    if (eng::Node3D* cook = hooks.cook_of(rest)) Chars::play(*cook, anim);
}

}  // namespace game
