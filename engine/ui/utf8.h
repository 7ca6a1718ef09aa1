#pragma once
// UTF-8 decoding for text layout. Malformed bytes decode as U+FFFD so a bad
// string still draws (with the replacement glyph) instead of stopping.
#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {

// Decodes the code point starting at text[i] and advances i past it.
char32_t utf8_next(std::string_view text, size_t& i);
std::vector<char32_t> utf8_decode(std::string_view text);

}  // namespace eng
