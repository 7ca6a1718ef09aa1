#pragma once
// The saved game state is one ordered JSON object (it is the save file
// itself, and other parts of the game add keys of their own). These helpers
// build a fresh one and read it without trusting it: a missing key or a
// value of the wrong type gives the caller's default, and a whole number that
// came back from the file as a real still reads as an integer.
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace game {

using eng::Json;

// A chain of object keys from the root, e.g. {"stats", "delivered"}.
using KeyPath = std::initializer_list<std::string_view>;

// Integers read from the state are held within this bound, so arithmetic on
// a doctored save cannot overflow.
inline constexpr long long STATE_INT_LIMIT = 1'000'000'000'000'000LL;

// The state of a game that has just begun.
Json new_state();

// nullptr when a key on the way is missing or a step is not an object.
const Json* find_at(const Json& root, KeyPath path);
double num_at(const Json& root, KeyPath path, double def = 0.0);
long long int_at(const Json& root, KeyPath path, long long def = 0);
bool bool_at(const Json& root, KeyPath path, bool def = false);
std::string str_at(const Json& root, KeyPath path, std::string_view def = "");

// The object (or list) under `key`, created in place of a missing value or
// one of another type, so writers never trip over an old or damaged save.
Json& dict_at(Json& root, std::string_view key);
Json& list_at(Json& root, std::string_view key);

// Brings a state loaded from a save written before experience existed up to
// date: experience from deliveries and finished quests, and the keepsakes of
// the finished quests. `state` is the loaded state laid over a fresh one.
void migrate_without_xp(Json& state);

// Lays a saved game over a fresh state: shallow on purpose, so a nested
// dictionary in the file replaces the fresh one whole and keys the file
// lacks keep their fresh values; an old save is brought up to date.
void lay_save_over(Json& fresh, const Json& file);

}  // namespace game
