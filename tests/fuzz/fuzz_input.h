#pragma once
// What every fuzz target shares: the bytes as text, and a quiet log (a
// target that logs each refusal spends its time writing to the terminal).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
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

// A folder of this process's own for the files a target writes.
inline std::filesystem::path scratch_dir(const std::string& name) {
    auto d = std::filesystem::temp_directory_path() /
             ("hop-fuzz-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    return d;
}

// The input as the file the loader will read.
inline void write_file(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzz
