#pragma once
// The command line the content generators that draw pictures share:
//   TOOL --assets DIR [--content DIR] [--force]
#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

struct ToolArgs {
    std::filesystem::path assets;  // the build's assets folder, written into
    bool force = false;            // redo the work even when it is up to date
};

// nullopt, with a log line naming `tool`, for an unknown argument or no
// --assets; the program then exits with status 2.
std::optional<ToolArgs> parse_tool_args(int argc, char** argv, std::string_view tool);

}  // namespace eng
