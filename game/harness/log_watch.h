#pragma once
// Counts the log lines that begin with given words (the courier's rescue,
// say) while passing every line on as before; the old sink comes back when
// it goes.
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace game {

class LogWatch {
  public:
    explicit LogWatch(std::vector<std::string> prefixes);
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    int count(const std::string& prefix) const;
    // The last line of each prefix seen, "" for none.
    std::string last(const std::string& prefix) const;

  private:
    std::vector<std::string> prefixes_;
    std::map<std::string, int> counts_;
    std::map<std::string, std::string> last_;
    eng::LogSink old_;
};

}  // namespace game
