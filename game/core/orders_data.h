#pragma once
// The orders file of a district (<district>_orders.json): the order economy,
// restaurants and menus, doors, regular customers, customer lines, quests
// and the big house numbers.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/district_types.h"
#include "game/core/field_reader.h"

namespace game {

struct FoodRule {
    double cool_per_s = 0.0;
    double melt_per_s = 0.0;
    double heat_mult = 1.0;
    double warm_per_s = 0.0;
};

struct StreakBonus {
    int every = 0;  // every n-th on-time delivery in a row
    double amount = 0.0;
};

struct OrderRules {
    int max_offers = 0;
    MinMax offer_interval_s;
    double base_pay = 0.0, pay_per_100m = 0.0;
    double night_bonus = 0.0, rain_bonus = 0.0, rush_bonus = 0.0;
    std::vector<MinMax> rush_hours;  // [from, to) hours
    double time_base_s = 0.0, time_per_100m_s = 0.0;
    MinMax rival_take_s;
    std::map<std::string, FoodRule> food;  // food kind -> rule
    MinMax tip_on_time;
    double tip_mult = 1.0;
    StreakBonus streak_bonus;
};

struct MenuItem {
    std::string id;
    std::string name;
    std::string kind;    // food kind
    double price = 1.0;  // price factor
};

struct Restaurant {
    std::string id;
    std::string name;
    glm::vec3 pickup{0.0f};
    std::vector<MenuItem> items;
    MinMax cook;  // seconds
    double price = 1.0;
    bool owned_only = false;
    glm::vec3 parking{0.0f};
};

struct Door {
    std::string id;
    glm::vec3 pos{0.0f};
    float yaw = 0.0f;
    std::string label;
    std::string kind = "house";  // "house", "tower" or "park"
    int floors = 0;
    bool lift = false;
    int number = 0, entrance = 0;
    std::string street;
    std::optional<glm::vec3> plate;
    std::string plate_text;
};

struct Regular {
    // The tip chance of a regular whose record gives none.
    static constexpr double DEFAULT_TIP = 0.4;

    std::string id;
    std::string address;  // door id
    std::string name;
    std::string model;
    std::string trait;
    double tip = DEFAULT_TIP;
    std::vector<std::string> lines;
    std::optional<int> floor;
    std::string quest;  // "" for none; one with a quest is never drawn at random
};

struct Quest {
    std::string id;
    std::string restaurant;
    std::string giver;  // regular id
    std::string item;   // menu item id
    std::string title;
    std::string text;
    double reward = 0.0;
};

// A house number painted on a wall, not a sentence.
inline constexpr size_t MAX_BIGNUM_CHARS = 24;

struct BigNumber {
    std::string text;
    glm::vec3 pos{0.0f};
    float yaw = 0.0f;
    float size = 2.0f;
};

inline constexpr std::array<const char*, 4> CUSTOMER_TRAITS = {"polite", "capricious", "no_call",
                                                               "leave_at_door"};

struct OrdersData {
    OrderRules rules;
    std::vector<Restaurant> restaurants;  // in file order
    std::vector<Door> doors;
    std::vector<Regular> regulars;
    std::map<std::string, std::vector<std::string>> random_lines;  // trait -> lines
    std::vector<Quest> quests;                                     // in file order
    std::vector<BigNumber> bignums;

    const Restaurant* restaurant(std::string_view id) const;
    const Door* door(std::string_view id) const;
    const Regular* regular(std::string_view id) const;
    const Quest* quest(std::string_view id) const;
};

OrdersData parse_orders(const Field& root);

}  // namespace game
