/*
 * Reads a generator's options in one pass and stops at the first argument it does not know.
 */
#include "engine/core/tool_args.h"

#include <cstring>
#include <string>

#include "engine/core/log.h"

namespace eng {

std::optional<ToolArgs> parse_tool_args(int argc, char** argv, std::string_view tool) {
    ToolArgs out;
    const std::string name(tool);
    for (int i = 1; i < argc; ++i) {
        // An option given last, without its value, fails the i + 1 test and ends up in the
        // unknown-argument branch. A repeated --assets keeps the last folder.
        if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc)
            out.assets = argv[++i];
        else if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc)
            ++i;  // read by other generators; these draw from code and models
        else if (std::strcmp(argv[i], "--force") == 0)
            out.force = true;
        else {
            log_error(name + ": unknown argument " + argv[i]);
            return std::nullopt;
        }
    }
    if (out.assets.empty()) {
        log_error("usage: " + name + " --assets DIR [--content DIR] [--force]");
        return std::nullopt;
    }
    return out;
}

}  // namespace eng
