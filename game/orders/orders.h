#pragma once
// Orders: the phone app's order offers and the orders the courier has taken.
// Offers arrive at random intervals, drawn from a stream seeded by the day so
// that a day offers the same orders each time it is entered; they lapse
// unless accepted. An accepted order's clock and its kitchen run from the
// moment of acceptance; once picked up, the food in the bag cools, melts,
// gets wet and is knocked about; at the door the order is settled into
// stars, fee, tip and streak bonus, money, rating and experience.
//
// World creates it on every build of the play scene, calls setup and
// connects the notifications below (the HUD and phone to `changed`, its
// toast line, the sounds, the GPS, the story and the events). With a dead
// phone everything here stands still: no offers come or lapse and no order
// ages.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "game/core/orders_data.h"
#include "game/level/node_ref.h"
#include "game/orders/delivery_result.h"
#include "game/orders/guide_target.h"
#include "game/orders/order.h"

namespace game {

class DayNight;
class Nav;
class Player;

// What World lends Orders in setup. The flags are World's own fields (it
// copies them from the story and the events), read through pointers because
// they change while the scene runs; a missing one reads as noted.
struct OrdersLinks {
    const OrdersData* data = nullptr;      // none: the loaded district's orders file
    Nav* nav = nullptr;                    // none: every route is 0 m long
    const DayNight* daynight = nullptr;    // none: 08:00, dry, the clock running
    Player* player = nullptr;              // none: a charged phone, no hints
    const bool* started = nullptr;         // none: never started, nothing happens
    const bool* offers_allowed = nullptr;  // the tutorial is over; none: yes
    const bool* rivals_active = nullptr;   // rival couriers take offers; none: no
};

// Another part told of an order's progress; World connects the story's and
// the events' handlers to their own set.
struct OrderHooks {
    eng::Signal<OrderPtr> on_accept;
    eng::Signal<OrderPtr> on_pickup;
    eng::Signal<OrderPtr, DeliveryResult> on_deliver;
};

class Orders : public eng::Node {
  public:
    // Seconds before the first offer of a scene may come.
    static constexpr double FIRST_OFFER = 3.0;

    Orders();

    // Copies the orders file and seeds the stream with 1234 + the day.
    void setup(const OrdersLinks& links);

    const OrderRules& rules() const { return data.rules; }
    // Orders the bag holds at once: 2 with the rack, else 1.
    int capacity() const;

    // A new offer, not added anywhere: the caller appends it to `offers` and
    // emits `changed`. An empty restaurant, door or regular id is drawn; an
    // id the file lacks, or no door in reach, gives no offer.
    std::optional<Order> make_offer(const std::string& rest = "", const std::string& door = "",
                                    const std::string& regular = "");
    // Takes an offer into the bag's plan; false (with a toast saying why)
    // when the bag is full or the order needs the rack, and for an order
    // that is no longer offered.
    bool accept(OrderPtr order);
    void decline(const OrderPtr& order);
    // Gives up an active order: a 3-star rating, the streak broken, a line
    // in the day log. Orders that are not active are left alone.
    void cancel(OrderPtr order, const std::string& reason = "Отменён");
    // The food is in the bag, fresh, whatever happened while it waited.
    void pickup(OrderPtr order);
    // Hands the order over with the courier's reply ("polite", "funny",
    // "curt" or "door") and settles it; nothing for an order that is not
    // being carried, so a delivery is never paid twice.
    std::optional<DeliveryResult> deliver(OrderPtr order, const std::string& reply);

    // Active orders of the restaurant still to be picked up, in acceptance order.
    std::vector<OrderPtr> for_restaurant(const std::string& rest) const;
    std::vector<OrderPtr> carried() const;
    const Door* door_by_id(const std::string& id) const { return data.door(id); }
    // Seconds left of the limit; negative when late.
    static double time_left(const Order& order) { return order.limit - order.elapsed; }
    // The restaurant or door of the active order with the least time left.
    std::optional<GuideTarget> gps_target() const;

    // Knocks to everything carried: "crash", "brake", "water" or "".
    void damage_food(double amount, const std::string& reason = "");
    // Riding fast over shaking ground; only fragile food minds it.
    void shake_food(double amount);

    void process(double delta) override;

    // ---- Notifications (World connects them).
    // Offers, active orders, an order's state or its food changed.
    eng::Signal<> changed;
    eng::Signal<std::string, float> toast;  // text, seconds
    eng::Signal<std::string, float> sound;  // one-shot name, volume
    // The GPS should find its target again now.
    eng::Signal<> refresh_gps;
    // The courier's rank went up with a delivery (the new rank), 2 s after it.
    eng::Signal<int> on_rank_up;
    OrderHooks story, events;

    // ---- State (the phone, HUD and summary read it; the story appends
    // offers it makes itself).
    OrdersData data;
    std::vector<OrderPtr> offers;  // oldest first
    std::vector<OrderPtr> active;  // in acceptance order
    double next_offer = FIRST_OFFER;
    int next_id = 1;
    int streak = 0;  // on-time deliveries in a row in this scene
    std::vector<DeliveryResult> day_log;
    eng::Rng rs;

  private:
    void _tick_offers(double delta);
    void _expire_offers(double delta);
    void _age_active(double delta);
    void _food_drift(Order& order, double delta);
    Customer _random_customer();
    const Door* _pick_door(const Restaurant& rest);
    double _route_length(glm::vec3 from, glm::vec3 to) const;
    void _make_vip(Order& o);
    double _draw_tip(const Order& o, int stars);
    double _streak_bonus(bool late);
    void _update_carrying();
    void _hint(const std::string& id, const std::string& text, double cooldown);

    bool _started() const;
    bool _phone_alive() const;
    bool _flag(const bool* flag, bool def) const { return flag ? *flag : def; }

    OrdersLinks links_;
    NodeRef<const DayNight> daynight_;
    NodeRef<Player> player_;
};

}  // namespace game
