#pragma once
// The launch flags the game knows, written once as the help text: the names
// that check a command line are read from that text, so a flag cannot be
// documented without being accepted or accepted without being documented.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/flags.h"

namespace game {

// What --help prints.
std::string_view flag_help();

// Every "--name" the help text mentions, without the dashes, sorted.
const std::vector<std::string>& known_flags();

// One line per flag of `flags` that the game does not know, naming the known
// flag it is nearest to when one is close.
std::vector<std::string> unknown_flag_warnings(const Flags& flags);

// The whole number above 0 a flag such as --frames or --width asks for, or
// a message saying why it cannot be used. nullopt without the flag.
struct FlagCount {
    long long value = 0;
    std::string error;  // empty when `value` holds the count
};
std::optional<FlagCount> count_flag(const Flags& flags, const std::string& name);
inline std::optional<FlagCount> frame_limit(const Flags& flags) {
    return count_flag(flags, "frames");
}

}  // namespace game
