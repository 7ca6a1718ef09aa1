/*
 * Puts itself in front of the current log sink, counts matching lines and passes every line on.
 */
#include "game/harness/log_watch.h"

namespace game {

LogWatch::LogWatch(std::vector<std::string> prefixes) : prefixes_(std::move(prefixes)) {
    old_ = eng::set_log_sink([this](eng::LogLevel level, std::string_view line) {
        // There is no break, so a line counts for each prefix it begins with.
        for (const std::string& p : prefixes_)
            if (line.starts_with(p)) {
                ++counts_[p];
                last_[p] = std::string(line);
            }
        if (old_)
            old_(level, line);
        else
            eng::print_log_line(level, line);
    });
}

LogWatch::~LogWatch() {
    // The installed sink points to this object, so it must be replaced before the members go.
    eng::set_log_sink(std::move(old_));
}

int LogWatch::count(const std::string& prefix) const {
    auto it = counts_.find(prefix);
    return it == counts_.end() ? 0 : it->second;
}

std::string LogWatch::last(const std::string& prefix) const {
    auto it = last_.find(prefix);
    return it == last_.end() ? std::string() : it->second;
}

}  // namespace game
