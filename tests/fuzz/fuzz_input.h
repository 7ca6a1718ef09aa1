#pragma once
// What every fuzz target shares: the bytes as text, and a quiet log (a
// target that logs each refusal spends its time writing to the terminal).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"

namespace fuzz {

inline std::string_view text_of(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void quiet_log() {
    static const bool once = [] {
        eng::set_log_sink([](eng::LogLevel, std::string_view) {});
        return true;
    }();
    (void)once;
}

}  // namespace fuzz
