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

// The frame count --frames asks for, or a message saying why it cannot be
// used. nullopt without the flag.
struct FrameLimit {
    long long frames = 0;
    std::string error;  // empty when `frames` holds the count
};
std::optional<FrameLimit> frame_limit(const Flags& flags);

}  // namespace game
