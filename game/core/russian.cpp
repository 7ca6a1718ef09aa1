/*
 * Picks noun forms and shapes text for Russian sentences, working directly on UTF-8 bytes. count
 * builds on plural, and sentences passes each part through capitalized before closing it. Nothing
 * is shared between calls, and results other than plural's view are fresh strings.
 */
#include "game/core/russian.h"

#include <cstdio>

namespace game::ru {

std::string_view plural(long long n, const Noun& noun) {
    // The remainder is taken before the sign is flipped, so even the lowest long long can't
    // overflow; -21 gives 21 and takes `one`.
    const long long m = n < 0 ? -(n % 100) : n % 100;
    // The teens come first, or 111 would reach the switch with last digit 1 and take `one`.
    if (m >= 11 && m <= 14) return noun.many;
    switch (m % 10) {
        case 1:
            return noun.one;
        case 2:
        case 3:
        case 4:
            return noun.few;
        default:
            return noun.many;
    }
}

std::string count(long long n, const Noun& noun) {
    return std::to_string(n) + " " + std::string(plural(n, noun));
}

std::string decimal(double value, int places) {
    char buf[64];
    // Adding 0.0 turns negative zero into plain zero, so no "-0,0" is shown for it.
    std::snprintf(buf, sizeof buf, "%.*f", places, value + 0.0);
    std::string out = buf;
    for (char& c : out)
        if (c == '.') c = ',';
    return out;
}

std::string quoted(std::string_view text) {
    std::string inner(text);
    auto swap_all = [&inner](std::string_view from, std::string_view to) {
        // The search resumes after the inserted text, so a replacement is never scanned again.
        for (size_t at = inner.find(from); at != std::string::npos;
             at = inner.find(from, at + to.size()))
            inner.replace(at, from.size(), to);
    };
    swap_all("«", "„");
    swap_all("»", "“");
    return "«" + inner + "»";
}

std::string capitalized(std::string_view text) {
    std::string out(text);
    if (out.empty()) return out;
    auto byte = [&out](size_t i) { return static_cast<unsigned char>(out[i]); };
    if (byte(0) >= 'a' && byte(0) <= 'z') {
        out[0] = static_cast<char>(byte(0) - 'a' + 'A');
    } else if (out.size() >= 2 && byte(0) == 0xD0 && byte(1) >= 0xB0 && byte(1) <= 0xBF) {
        // The lead byte stays: а is D0 B0 and А is D0 90.
        out[1] = static_cast<char>(byte(1) - 0x20);  // а-п
    } else if (out.size() >= 2 && byte(0) == 0xD1 && byte(1) >= 0x80 && byte(1) <= 0x8F) {
        // Here the capital lies under the other lead byte, so both change: р, D1 80, becomes Р, D0
        // A0.
        out[0] = static_cast<char>(0xD0);  // р-я
        out[1] = static_cast<char>(byte(1) + 0x20);
    } else if (out.size() >= 2 && byte(0) == 0xD1 && byte(1) == 0x91) {
        out[0] = static_cast<char>(0xD0);  // ё
        out[1] = static_cast<char>(0x81);
    }
    return out;
}

std::string sentences(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) {
        if (part.empty()) continue;
        if (!out.empty()) out += ' ';
        out += capitalized(part);
        bool closed = part.ends_with('.') || part.ends_with('!') || part.ends_with('?') ||
                      part.ends_with("…");
        if (!closed) out += '.';
    }
    return out;
}

}  // namespace game::ru
