/*
 * Sends each log line to the installed sink, or to stderr when the sink is empty; the three log
 * functions differ only in the level they pass to emit.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace eng {

namespace {
LogSink& sink() {
    static LogSink s;
    return s;
}

void emit(LogLevel level, std::string_view msg) {
    if (sink())
        sink()(level, msg);
    else
        print_log_line(level, msg);
}
}  // namespace

void print_log_line(LogLevel level, std::string_view msg) {
    // Indexed by LogLevel, so the order must match the enum's Info, Warn, Error.
    static const char* const prefix[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", prefix[static_cast<int>(level)], static_cast<int>(msg.size()),
                 msg.data());
}

void log_info(std::string_view msg) {
    emit(LogLevel::Info, msg);
}
void log_warn(std::string_view msg) {
    emit(LogLevel::Warn, msg);
}
void log_error(std::string_view msg) {
    emit(LogLevel::Error, msg);
}

LogSink set_log_sink(LogSink s) {
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

}  // namespace eng
