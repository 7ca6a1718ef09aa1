#pragma once
// What a handed-over (or given-up) order came to: shown on the result
// screen, kept in the day log for the summary, and passed to the story and
// the events.
#include <string>

namespace game {

struct DeliveryResult {
    std::string name;  // the item's shown name
    double pay = 0.0;  // fee after the lateness cut
    double tip = 0.0;  // a multiple of 0.5
    double bonus = 0.0;
    int stars = 0;  // 1 ... 5; 0 for a cancellation
    bool late = false;
    double total = 0.0;    // pay + tip + bonus, added to the wallet
    std::string customer;  // the customer's name
    std::string note;      // a cancellation's reason, else ""
    std::string quest;     // the order's quest id or ""
    long long xp = 0;
};

}  // namespace game
