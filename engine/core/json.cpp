/*
 * Turns text or a file into a Json tree, and reads typed values out of one without throwing.
 * load_json_file feeds parse_json, which wraps the silent try_parse_json and logs its reason. The
 * keyed readers look a member up through find and hand it to the matching conversion or kind
 * check, so a missing key and a value of the wrong type end the same way.
 */
#include "engine/core/json.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace eng {

std::optional<Json> try_parse_json(std::string_view text, std::string* why) {
    // The parser itself keeps its nesting on the heap; the callback stops
    // anything past the limit from being built, and once it trips every
    // later value is dropped too, so a deep file costs one pass and no tree.
    bool too_deep = false;
    // Depth is 0 at the outermost bracket, so with a limit of 64 the 65th nested opening trips the
    // flag.
    Json::parser_callback_t limit = [&too_deep](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start ||
             event == Json::parse_event_t::array_start) &&
            depth >= MAX_JSON_DEPTH)
            too_deep = true;
        return !too_deep;
    };
    Json j = Json::parse(text.begin(), text.end(), limit, /*allow_exceptions=*/false);
    // Tested before is_discarded, since a tripped limit also discards values and could otherwise
    // be reported as bad syntax.
    if (too_deep) {
        if (why) *why = "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " levels";
        return std::nullopt;
    }
    if (j.is_discarded()) {
        if (why) *why = "not valid JSON";
        return std::nullopt;
    }
    // Text that is just null succeeds too, giving a filled optional that holds a JSON null.
    return j;
}

std::optional<Json> parse_json(std::string_view text, std::string_view what) {
    std::string why;
    auto j = try_parse_json(text, &why);
    if (!j) log_warn(why + ": " + std::string(what));
    return j;
}

std::optional<Json> load_json_file(const fs::path& path) {
    auto text = read_text(path);
    if (!text) {
        log_error("cannot open " + path.string());
        return std::nullopt;
    }
    return parse_json(*text, path.string());
}

namespace {
// The pointer aims into j, so it lasts only while j is alive and unchanged.
const Json* find(const Json& j, std::string_view key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}
}  // namespace

double as_num(const Json& v, double def) {
    if (v.is_number()) return v.get<double>();
    return def;
}

long long as_int(const Json& v, long long def) {
    if (v.is_number_integer()) return v.get<long long>();
    if (v.is_number_float()) {
        double d = v.get<double>();
        // Casting a double beyond the 64-bit range is undefined; 9.0e18 stays just under 2^63,
        // about 9.22e18. So -2.7 gives -2, while 1e19 gives the default.
        if (!std::isfinite(d) || std::fabs(d) > 9.0e18) return def;
        return static_cast<long long>(d);
    }
    return def;
}

bool as_bool(const Json& v, bool def) {
    return v.is_boolean() ? v.get<bool>() : def;
}

std::string as_str(const Json& v, std::string_view def) {
    return v.is_string() ? v.get<std::string>() : std::string(def);
}

double json_num(const Json& j, std::string_view key, double def) {
    const Json* v = find(j, key);
    return v ? as_num(*v, def) : def;
}
long long json_int(const Json& j, std::string_view key, long long def) {
    const Json* v = find(j, key);
    return v ? as_int(*v, def) : def;
}
bool json_bool(const Json& j, std::string_view key, bool def) {
    const Json* v = find(j, key);
    return v ? as_bool(*v, def) : def;
}
std::string json_str(const Json& j, std::string_view key, std::string_view def) {
    const Json* v = find(j, key);
    return v ? as_str(*v, def) : std::string(def);
}
const Json* json_obj(const Json& j, std::string_view key) {
    const Json* v = find(j, key);
    return v && v->is_object() ? v : nullptr;
}
const Json* json_arr(const Json& j, std::string_view key) {
    const Json* v = find(j, key);
    return v && v->is_array() ? v : nullptr;
}

}  // namespace eng
