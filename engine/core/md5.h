#pragma once
#include <string>
#include <string_view>

namespace eng {
// Lower-case hex MD5 digest of the bytes of a UTF-8 text.
std::string md5_hex(std::string_view text);
}  // namespace eng
