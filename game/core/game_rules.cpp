// Game's lookups and economy operations: the rules every part of the game
// asks about money, rating, experience and what the courier owns.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/core/coins.h"
#include "game/core/game.h"
#include "game/core/russian.h"

namespace game {

// The saved id is checked against the district table, and a missing or unknown one reads as the
// first district. The saved value itself is left as it was.
std::string Game::district() const {
    std::string d = get_str({"district"});
    return find_district(d) ? d : std::string(DISTRICTS[0].id);
}

// An empty id means the current district. An id the table does not know gets the first district's
// title, not an empty string.
std::string Game::district_title(std::string_view id) const {
    const DistrictInfo* info = find_district(id.empty() ? district() : std::string(id));
    return std::string(info ? info->title : DISTRICTS[0].title);
}

// The first district needs no entry under `unlocked`, so even an empty state has one district
// open.
bool Game::unlocked(std::string_view district_id) const {
    return district_id == DISTRICTS[0].id || get_bool({"unlocked", district_id});
}

std::string Game::quest_state(std::string_view quest) const {
    return get_str({"quests", quest}, "locked");
}

// An unknown kind gives the first table entry, never a null, so is_electric() then answers for
// that entry.
const VehKind& Game::veh(std::string_view kind) const {
    const VehKind* v = find_veh(kind);
    return v ? *v : VEH[0];
}

bool Game::is_electric(std::string_view kind) const {
    return veh(kind).drain > 0.0;
}

// Looks at ownership only: a scooter rented for the day passes can_use() but does not count here,
// so renting does not open the electric upgrades.
bool Game::owns_electric() const {
    return std::any_of(VEH.begin(), VEH.end(), [&](const VehKind& v) {
        return v.drain > 0.0 && get_bool({"owned", v.kind});
    });
}

bool Game::can_use(std::string_view kind) const {
    return get_bool({"owned", kind}) || (kind == "scooter" && get_bool({"rented_today"}));
}

// A kind with no stored charge reads as full.
double Game::charge_of(std::string_view kind) const {
    return get_num({"charge", kind}, 100.0);
}

// The clamp runs on the long long before the cast, so a huge saved number cannot wrap in the int.
// A negative level reads as 0.
int Game::upgrade_level(std::string_view id) const {
    return static_cast<int>(std::clamp<long long>(get_int({"upgrades", id}), 0, 1000));
}

bool Game::has_gear(std::string_view id) const {
    return get_bool({"gear", id});
}

int Game::item_count(std::string_view id) const {
    return static_cast<int>(std::clamp<long long>(get_int({"items", id}), -1000000, 1000000));
}

// The last entry whose threshold is reached wins, which makes the result the highest rank only
// while RANKS is sorted by rising xp. Experience below every threshold gives rank 0.
int Game::rank() const {
    long long xp = get_int({"xp"});
    int r = 0;
    for (size_t i = 0; i < RANKS.size(); ++i)
        if (xp >= RANKS[i].xp) r = static_cast<int>(i);
    return r;
}

// A negative argument means the current rank, and one past the end gives the last title.
std::string Game::rank_title(int r) const {
    if (r < 0) r = rank();
    return std::string(RANKS[static_cast<size_t>(std::min<int>(r, RANKS.size() - 1))].title);
}

// Share of the way from this rank's threshold to the next one's. With thresholds of 100 and 300,
// 150 xp gives (150 - 100) / 200 = 0.25. The last rank has no next threshold to read and returns
// 1.
double Game::rank_progress() const {
    size_t r = static_cast<size_t>(rank());
    if (r + 1 >= RANKS.size()) return 1.0;
    double a = static_cast<double>(RANKS[r].xp), b = static_cast<double>(RANKS[r + 1].xp);
    return std::clamp((static_cast<double>(get_int({"xp"})) - a) / (b - a), 0.0, 1.0);
}

double Game::tip_rank_mult() const {
    return RANKS[static_cast<size_t>(rank())].tip_mult;
}

// A negative amount stands for the current balance, so this cannot print a negative sum.
std::string Game::money_text(double amount) const {
    if (amount < 0.0) amount = get_num({"money"});
    return std::to_string(coins(amount));
}

void Game::new_state() {
    state = game::new_state();
}

void Game::set_charge(std::string_view kind, double percent) {
    dict("charge")[std::string(kind)] = std::clamp(percent, 0.0, 100.0);
}

// A negative count takes items away, and the total may drop below zero; use_item() treats that as
// having none.
void Game::add_item(std::string_view id, int count) {
    int have = item_count(id);
    dict("items")[std::string(id)] = have + count;
}

bool Game::use_item(std::string_view id) {
    int have = item_count(id);
    if (have <= 0) return false;
    dict("items")[std::string(id)] = have - 1;
    return true;
}

void Game::earn(double amount) {
    state["money"] = get_num({"money"}) + amount;
    double earned = get_num({"stats", "earned"});
    dict("stats")["earned"] = earned + amount;
}

// The balance stops at zero, but the statistic takes the full amount: a cost of 80 with 50 in hand
// leaves 0 and adds 80 to `spent`.
void Game::spend(double amount) {
    state["money"] = std::max(0.0, get_num({"money"}) - amount);
    double spent = get_num({"stats", "spent"});
    dict("stats")["spent"] = spent + amount;
}

void Game::fine(double amount) {
    spend(amount);
    dict("stats")["fines"] = get_num({"stats", "fines"}) + amount;
}

void Game::add_rating(double stars) {
    // A running mean while few votes are in (the starting rating counts as
    // five), then a moving average in which each new rating weighs 1/20.
    long long votes = get_int({"votes"}, 5);
    // With 5 votes at 4.0, five stars give (4.0 * 5 + 5) / 6, about 4.17. From 19 votes on, one
    // star on 4.0 gives (4.0 * 19 + 1) / 20 = 3.85.
    double n = static_cast<double>(std::clamp<long long>(votes, 0, 19));
    double rating = get_num({"rating"}, 4.0);
    state["rating"] = std::clamp((rating * n + stars) / (n + 1.0), 1.0, 5.0);
    // The stored count keeps growing past 19; only the weight above is capped.
    state["votes"] = std::max(0LL, votes) + 1;
}

// Rank is derived from xp and not stored, so it is compared before and after the change. A gain
// that crosses several thresholds returns just the final rank, and a loss returns -1.
int Game::add_xp(long long amount) {
    int before = rank();
    state["xp"] = std::clamp(get_int({"xp"}) + amount, -STATE_INT_LIMIT, STATE_INT_LIMIT);
    int after = rank();
    return after > before ? after : -1;
}

namespace {
bool needs_electric(std::string_view id) {
    return id == "battery" || id == "motor";
}
}  // namespace

// The price is tested first, then the limits of the item's kind. Gear and helmets can be bought
// once, upgrades up to the item's max, and consumables as long as the money lasts.
bool Game::can_buy(std::string_view id) const {
    const ShopItem* item = find_shop(id);
    if (!item || get_num({"money"}) < item->price) return false;
    switch (item->kind) {
        case ShopKind::Vehicle:
            return !get_bool({"owned", id}) && rank() >= veh_rank(id);
        case ShopKind::Upgrade:
            if (needs_electric(id) && !owns_electric()) return false;
            return upgrade_level(id) < item->max;
        case ShopKind::Gear:
        case ShopKind::Helmet:
            return !has_gear(id);
        case ShopKind::Consumable:
            return true;
    }
    return false;
}

// The can_buy() check also guarantees that find_shop() is not null below. Payment and goods both
// change before the single save, so one write holds both. The result is true even when that save
// fails, as the purchase stands in memory.
bool Game::buy(std::string_view id) {
    if (!can_buy(id)) return false;
    const ShopItem& item = *find_shop(id);
    spend(item.price);
    std::string key(id);
    switch (item.kind) {
        case ShopKind::Vehicle:
            dict("owned")[key] = true;
            break;
        case ShopKind::Upgrade: {
            int level = upgrade_level(id);
            dict("upgrades")[key] = level + 1;
            break;
        }
        case ShopKind::Gear:
            dict("gear")[key] = true;
            break;
        case ShopKind::Helmet:
            dict("gear")[key] = true;
            state["helmet"] = key;  // a bought helmet is worn at once
            break;
        case ShopKind::Consumable:
            add_item(id);
            break;
    }
    save_game();
    return true;
}

// Explains only a rank that is too low or a missing electric vehicle. An empty string does not
// mean can_buy() is true: the price, ownership and the upgrade limit are not covered.
std::string Game::buy_block_reason(std::string_view id) const {
    const ShopItem* item = find_shop(id);
    if (!item) return "";
    if (item->kind == ShopKind::Vehicle && rank() < veh_rank(id))
        return "Нужно звание " + ru::quoted(rank_title(veh_rank(id))) + ".";
    if (needs_electric(id) && !owns_electric()) return "Нужен электротранспорт.";
    return "";
}

}  // namespace game
