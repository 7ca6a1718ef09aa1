#pragma once
// Runs external programs for the content tools (the MIDI synthesiser, the
// speech synthesiser), several at a time, and says which failed. Not for the
// game itself: it never starts other programs.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Quotes one argument for /bin/sh.
std::string shell_quote(std::string_view arg);

// Runs each shell command, at most `parallel` at once; returns how many
// failed (each is logged with its command).
int run_commands(const std::vector<std::string>& commands, int parallel);

}  // namespace eng
