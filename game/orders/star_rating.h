#pragma once
// The customer's stars for a delivery: lateness, the food and the courier's
// reply, from five down (or a little up), always 1 ... 5.
#include <string>

namespace game {

struct StarTerms {
    double over = 0.0;  // time past the limit as a share of the limit; 0 on time
    bool late = false;
    double condition = 100.0, temp = 100.0, wet = 0.0;
    std::string kind;   // food kind
    std::string reply;  // "polite", "funny", "curt" or "door"
    std::string trait;  // the customer's
    bool called = false;
    // A capricious customer found fault this time (the caller draws it).
    bool fault_found = false;
};

int delivery_stars(const StarTerms& t);

}  // namespace game
