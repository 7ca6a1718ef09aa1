/*
 * Turns UTF-8 bytes into code points, the caller's index carrying the position; every call moves
 * it at least one byte, so the decode loop ends even on broken text.
 */
#include "engine/ui/utf8.h"

namespace eng {

// Needs i < text.size(), since the lead byte is read unchecked.
char32_t utf8_next(std::string_view text, size_t& i) {
    constexpr char32_t BAD = 0xFFFD;
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b0 = byte(i);
    int extra = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return BAD;
    }
    // The lead byte promises more than is left, so the whole tail becomes one U+FFFD.
    if (i + static_cast<size_t>(extra) >= text.size()) {
        i = text.size();
        return BAD;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + static_cast<size_t>(k));
        if ((b & 0xC0) != 0x80) {
            // Stays on the offending byte so that it is decoded afresh by the next call.
            i += static_cast<size_t>(k);
            return BAD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

std::vector<char32_t> utf8_decode(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();)
        out.push_back(utf8_next(text, i));
    return out;
}

}  // namespace eng
