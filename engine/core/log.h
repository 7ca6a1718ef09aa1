#pragma once
// Plain line log to stderr. Tests may redirect it to capture what was said.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warn, Error };

void log_info(std::string_view msg);
void log_warn(std::string_view msg);
void log_error(std::string_view msg);

// Replaces where log lines go (nullptr restores stderr). Returns the old sink.
using LogSink = std::function<void(LogLevel, std::string_view)>;
LogSink set_log_sink(LogSink sink);
// What happens to a line when no sink is set: stderr, with its level.
void print_log_line(LogLevel level, std::string_view msg);

}  // namespace eng
