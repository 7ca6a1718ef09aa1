#include "game/audio/voice_key.h"

#include "engine/core/md5.h"

namespace game {

namespace {

// Next code point of UTF-8 text; malformed bytes come back as U+FFFD, which
// is not a kept letter, so broken text still yields a key.
char32_t next_code_point(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i++);
    if (b < 0x80) return b;
    int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

// Lower case as Unicode defines it, for every character whose lower case is
// one of the kept letters; nothing else can survive the filter, so nothing
// else needs mapping.
char32_t to_lower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= U'А' && c <= U'Я') return c + 0x20;
    if (c == U'Ё') return U'ё';
    if (c == U'\u212A') return U'k';  // KELVIN SIGN
    if (c == U'\u0130') return U'i';  // İ: i plus a combining dot, which is dropped
    return c;
}

bool kept(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'а' && c <= U'я') || c == U'ё';
}

void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else {
        // Every kept letter lies below U+0800.
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string voice_key(std::string_view text) {
    std::string letters;
    for (size_t i = 0; i < text.size();) {
        char32_t c = to_lower(next_code_point(text, i));
        if (kept(c)) append_utf8(letters, c);
    }
    return eng::md5_hex(letters).substr(0, 12);
}

}  // namespace game
