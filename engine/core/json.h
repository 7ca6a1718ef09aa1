#pragma once
// Ordered JSON (insertion order matters for saves and district data) and
// readers that never throw: a missing key or a value of the wrong type
// gives the caller's default.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/files.h"

namespace eng {

using Json = nlohmann::ordered_json;

// Deepest nesting of arrays and objects a file may have. The game's own files
// nest a handful of levels; copying, comparing or writing a value recurses
// once per level, so a file nested thousands deep would overflow the stack.
inline constexpr int MAX_JSON_DEPTH = 64;

// Parses text without a word in the log; nullopt when it is not JSON or nests
// deeper than MAX_JSON_DEPTH, with the reason in `why` when given.
std::optional<Json> try_parse_json(std::string_view text, std::string* why = nullptr);
// Parses text; nullopt (and a log line naming `what`) when it is not JSON or
// nests too deep.
std::optional<Json> parse_json(std::string_view text, std::string_view what = "json");
// Reads and parses a file. A file that cannot be opened logs
// "cannot open <path>" and gives nullopt, as does text that is not JSON.
std::optional<Json> load_json_file(const fs::path& path);

// Typed reads of j[key]. Numbers stored as reals convert to integers by
// truncation toward zero, so a whole number read back as 3.0 gives 3.
double json_num(const Json& j, std::string_view key, double def = 0.0);
long long json_int(const Json& j, std::string_view key, long long def = 0);
bool json_bool(const Json& j, std::string_view key, bool def = false);
std::string json_str(const Json& j, std::string_view key, std::string_view def = "");
// j[key] when it exists and is of the given kind, else nullptr.
const Json* json_obj(const Json& j, std::string_view key);
const Json* json_arr(const Json& j, std::string_view key);

// The same conversions on a value itself.
double as_num(const Json& v, double def = 0.0);
long long as_int(const Json& v, long long def = 0);
bool as_bool(const Json& v, bool def = false);
std::string as_str(const Json& v, std::string_view def = "");

}  // namespace eng
