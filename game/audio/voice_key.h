#pragma once
// The name of a line's recording. The game looks recordings up by it and the
// voice tool writes them under it, so both must call this one function.
#include <string>
#include <string_view>

namespace game {

// Lower-cases the text (Cyrillic capitals and Ё included), keeps only the
// letters a-z, а-я and ё, and returns the first 12 hex digits of the MD5 of
// what is left. Punctuation, spaces and digits never change a key, so a line
// with a number filled in still finds its recording.
std::string voice_key(std::string_view text);

}  // namespace game
