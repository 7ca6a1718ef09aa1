#pragma once
// One order from the moment it is offered in the phone until it is handed
// over or given up. The phone, the HUD, the GPS, the door and delivery
// screens, the story and the events all read it, and several write their
// part (the events plant snags in `flags`, the story marks quests), so it
// is a plain record shared by pointer: whoever holds one sees the same order
// after it has moved from the offers to the active list.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/orders_data.h"

namespace game {

enum class OrderState { Offer, ToRestaurant, Waiting, Carrying, Done, Failed };

// Who ordered: a passer-by made up for the offer (`id` ""), or a copy of a
// regular's record with the fields only regulars have.
struct Customer {
    std::string id;
    std::string name;
    std::string model;  // character model
    std::string trait;  // "polite", "capricious", "no_call", "leave_at_door"
    double tip = 0.4;   // chance 0 ... 1 of a tip
    std::vector<std::string> lines;
    std::string address;       // a regular's door id
    std::optional<int> floor;  // a regular's own floor
    std::string quest;         // the quest a regular gives, "" for none
};

// Situations that change how the order goes; unset unless someone set them.
struct OrderFlags {
    bool delay = false;            // the kitchen is late (45 s more cooking)
    std::optional<Door> pin_door;  // the GPS leads to this wrong door
    bool no_answer = false;        // the intercom is not answered...
    bool answered = false;         // ...until the customer answers
    bool intercom = false;         // the intercom is broken...
    bool intercom_fixed = false;   // ...and the customer will open
    bool broken_lift = false;
    bool no_gps = false;
    bool called = false;  // the customer was phoned
    bool guard_ok = false;
    bool waited_long = false;  // leaving the food at the door is allowed
};

struct Order {
    int id = 0;
    std::string rest;  // restaurant id
    std::string rest_name;
    MenuItem item;
    Door door;
    Customer customer;
    int floor = 0;         // 0 for park doors
    double pay = 0.0;      // a multiple of 0.5
    double limit = 0.0;    // seconds from acceptance to delivery
    double dist = 0.0;     // bicycle route from the counter to the door, m
    double elapsed = 0.0;  // seconds since acceptance
    double expires = 0.0;  // seconds the offer stays in the phone
    OrderState state = OrderState::Offer;
    double cook_left = 0.0;
    // Food, each 0 ... 100: intact, still hot (or cold), wet.
    double condition = 100.0;
    double temp = 100.0;
    double wet = 0.0;
    OrderFlags flags;
    std::string quest;  // quest id, "" for none
    std::string risk;   // "низкий", "средний" or "высокий"
    bool vip = false;
    std::string needs;  // "rack" when only the rack can carry it
    bool tutorial = false;
};

using OrderPtr = std::shared_ptr<Order>;

}  // namespace game
