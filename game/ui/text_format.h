#pragma once
// Interface texts with placeholders are printf-style formats; this fills
// one into a std::string (any length).
#include <cstdio>
#include <string>

namespace game {

template <class... A>
std::string text_format(const char* format, A... args) {
    int n = std::snprintf(nullptr, 0, format, args...);
    if (n <= 0) return {};
    std::string out(size_t(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), format, args...);
    out.resize(size_t(n));
    return out;
}

}  // namespace game
