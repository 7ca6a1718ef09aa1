/*
 * Wraps arguments in shell quotes and runs a list of shell commands on worker threads. The workers
 * draw indices from one shared counter, so a slow command holds up only its own thread.
 */
#include "engine/audio/command_batch.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/core/log.h"

namespace eng {

std::string shell_quote(std::string_view arg) {
    std::string out = "'";
    for (char c : arg) {
        // A single quote can't stand inside single quotes, so it's comes out as 'it'\''s'.
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

int run_commands(const std::vector<std::string>& commands, int parallel) {
    std::atomic<size_t> next{0};
    std::atomic<int> failed{0};
    std::mutex log_mutex;
    auto worker = [&] {
        for (size_t i = next++; i < commands.size(); i = next++) {
            if (std::system(commands[i].c_str()) == 0) continue;
            ++failed;
            std::lock_guard lock(log_mutex);
            log_error("command failed: " + commands[i]);
        }
    };
    // An empty list still gives clamp an upper bound of 1, never below its lower one.
    int n = std::clamp(parallel, 1, int(std::max<size_t>(1, commands.size())));
    std::vector<std::thread> threads;
    for (int i = 0; i < n; ++i)
        threads.emplace_back(worker);
    for (auto& t : threads)
        t.join();
    return failed;
}

}  // namespace eng
