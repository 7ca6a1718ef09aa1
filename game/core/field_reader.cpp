/*
 * Reads JSON values into typed ones and notes each fault with its file and key path. A Field is a
 * pointer to a value plus that path; looking up a child that is not there gives a Field with no
 * value, so lookups can be chained and the getter at the end decides. Plain getters go through
 * required and log errors, the _or getters go through optional and log at most a warning. Both
 * rest on the converters below, which return false for a value of the wrong shape.
 */
#include "game/core/field_reader.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/files.h"

namespace game {

using eng::Json;

namespace {
bool to_num(const Json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}

bool to_int(const Json& j, int& out) {
    double d = 0.0;
    // 3.0 passes as 3, while 3.5 fails. The range test has to come before the cast, since casting
    // a double that does not fit an int is undefined.
    if (!to_num(j, d) || d != std::floor(d) || std::fabs(d) > INT_MAX) return false;
    out = static_cast<int>(d);
    return true;
}

bool to_bool(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

bool to_text(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

bool to_pos(const Json& j, glm::vec3& out) {
    if (!j.is_array() || j.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        // A failure here can leave out partly filled: [1, 2, "x"] has already written x and y.
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

bool to_colour(const Json& j, glm::vec3& out) {
    if (!j.is_string()) return false;
    const std::string& s = j.get_ref<const std::string&>();
    if (s.size() != 7 || s[0] != '#') return false;
    unsigned value = 0;
    auto [end, ec] = std::from_chars(s.data() + 1, s.data() + 7, value, 16);
    // from_chars stops at the first character that is not a hex digit, so "#12g456" parses 12 and
    // is caught by the end check. "#ff8000" gives about (1, 0.502, 0).
    if (ec != std::errc() || end != s.data() + 7) return false;
    out = {static_cast<float>((value >> 16) & 0xff) / 255.0f,
           static_cast<float>((value >> 8) & 0xff) / 255.0f,
           static_cast<float>(value & 0xff) / 255.0f};
    return true;
}

bool to_min_max(const Json& j, MinMax& out) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    out = {j[0].get<double>(), j[1].get<double>()};
    return true;
}

bool to_rect(const Json& j, GroundRect& out) {
    glm::vec3 a, b;
    if (!j.is_array() || j.size() != 2 || !to_pos(j[0], a) || !to_pos(j[1], b)) return false;
    out = GroundRect::from_corners(a, b);
    return true;
}

template <class T, class Conv>
bool to_list(const Json& j, std::vector<T>& out, Conv conv) {
    // An empty list converts well and gives an empty vector; a caller that needs entries must
    // check. One bad element fails the whole list.
    if (!j.is_array()) return false;
    out.clear();
    for (const Json& e : j) {
        T v{};
        if (!conv(e, v)) return false;
        out.push_back(std::move(v));
    }
    return true;
}
}  // namespace

// Keeps the addresses of root and faults, not copies, so both must outlive this Field and the ones
// looked up from it.
Field::Field(const Json& root, std::string file, DataFaults& faults)
    : Field(&root, std::move(file), "", &faults) {}

Field::Field(const Json* v, std::string file, std::string path, DataFaults* faults)
    : v_(v), file_(std::move(file)), path_(std::move(path)), faults_(faults) {}

Field Field::operator[](std::string_view key) const {
    // Stays null when the key is absent or this is not an object. The path grows all the same, so
    // a later "missing" names the full place, such as events[2].title.
    const Json* child = nullptr;
    if (v_ && v_->is_object()) {
        auto it = v_->find(key);
        if (it != v_->end()) child = &*it;
    }
    std::string p = path_.empty() ? std::string(key) : path_ + "." + std::string(key);
    return Field(child, file_, std::move(p), faults_);
}

Field Field::operator[](size_t index) const {
    // An index past the end gives a Field with no value, like an absent key.
    const Json* child = v_ && v_->is_array() && index < v_->size() ? &(*v_)[index] : nullptr;
    return Field(child, file_, path_ + "[" + std::to_string(index) + "]", faults_);
}

bool Field::exists() const {
    // A JSON null counts as absent, so a required field reports it as missing and an optional one
    // takes its default without a warning.
    return v_ && !v_->is_null();
}

size_t Field::size() const {
    return v_ && v_->is_array() ? v_->size() : 0;
}

std::string Field::where() const {
    return file_ + ": " + (path_.empty() ? std::string("the file") : path_);
}

void Field::error(std::string_view what) const {
    faults_->errors.push_back(where() + " " + std::string(what));
}

void Field::warning(std::string_view what) const {
    faults_->warnings.push_back(where() + " " + std::string(what));
}

int Field::held_within(int value, int lo, int hi) const {
    // Expects lo <= hi. With 0 to 10, a value of 12 comes back as 10 with a warning and 10 itself
    // passes silently.
    if (value >= lo && value <= hi) return value;
    const int held = value < lo ? lo : hi;
    warning(std::to_string(value) + " held to " + std::to_string(held));
    return held;
}

std::string Field::text_at_most(std::string value, size_t max_chars) const {
    size_t chars = 0;
    for (size_t i = 0; i < value.size(); ++i) {
        // A UTF-8 character starts at every byte that is not a continuation.
        if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) continue;
        // Compares before counting, so the cut falls at the first byte of the character after the
        // limit. With a limit of 3 and two-byte letters, the fourth starts at byte 6 and six bytes
        // stay, with no letter split.
        if (chars++ == max_chars) {
            warning("longer than " + std::to_string(max_chars) + " characters; cut");
            value.resize(i);
            break;
        }
    }
    return value;
}

// Returns a value even after an error, so reading goes on and one pass can collect many faults.
// Callers must judge by the fault list: 0 or an empty text may be real data or the mark of a
// failure.
template <class T, class Conv>
T Field::required(Conv conv, std::string_view kind) const {
    T out{};
    if (!exists())
        error("missing");
    else if (!conv(*v_, out))
        error("is not " + std::string(kind));
    return out;
}

// Converts into a fresh value and returns def on failure, so a half-converted value never gets
// out. Absence is silent; a value of the wrong kind is worth a warning.
template <class T, class Conv>
T Field::optional(Conv conv, std::string_view kind, T def) const {
    if (!exists()) return def;
    T out{};
    if (conv(*v_, out)) return out;
    warning("is not " + std::string(kind) + "; using the default");
    return def;
}

// Each of these completes the message "is not ...".
constexpr std::string_view NUMBER = "a number", WHOLE = "a whole number", YES_NO = "yes/no",
                           TEXT = "a text", POSITION = "a position [x, y, z]",
                           COLOUR = "a colour \"#rrggbb\"", PAIR = "a pair [min, max]",
                           RECT = "a rectangle [[x, y, z], [x, y, z]]", TEXTS = "a list of texts",
                           NUMBERS = "a list of numbers";

double Field::num() const {
    return required<double>(to_num, NUMBER);
}
int Field::integer() const {
    return required<int>(to_int, WHOLE);
}
bool Field::boolean() const {
    return required<bool>(to_bool, YES_NO);
}
std::string Field::text() const {
    return required<std::string>(to_text, TEXT);
}
glm::vec3 Field::pos() const {
    return required<glm::vec3>(to_pos, POSITION);
}
glm::vec3 Field::colour() const {
    return required<glm::vec3>(to_colour, COLOUR);
}
MinMax Field::min_max() const {
    return required<MinMax>(to_min_max, PAIR);
}
GroundRect Field::rect() const {
    return required<GroundRect>(to_rect, RECT);
}
namespace {
bool to_texts(const Json& j, std::vector<std::string>& out) {
    return to_list(j, out, to_text);
}
}  // namespace

std::vector<std::string> Field::texts() const {
    return required<std::vector<std::string>>(to_texts, TEXTS);
}
std::vector<double> Field::nums() const {
    return required<std::vector<double>>(
        [](const Json& j, std::vector<double>& out) { return to_list(j, out, to_num); }, NUMBERS);
}
float Field::angle() const {
    return glm::radians(static_cast<float>(num()));
}

Spot Field::spot() const {
    // Only the position is required; without a yaw the spot faces 0. A missing spot is reported as
    // its missing pos.
    return {(*this)["pos"].pos(), (*this)["yaw"].angle_or(0.0f)};
}

std::string Field::data_ref() const {
    std::string ref = text();
    // An empty text skips this test and is handled below. A path the engine does not accept is
    // logged and dropped, so callers see an empty reference after any fault.
    if (!ref.empty() && !eng::data_path(ref)) {
        error("is outside the game data (\"" + ref + "\")");
        return "";
    }
    // text has already reported a missing value or one that is not a text; this adds the remaining
    // case, a text that is there but empty.
    if (exists() && v_->is_string() && ref.empty()) error("is empty");
    return ref;
}

double Field::num_or(double def) const {
    return optional<double>(to_num, NUMBER, def);
}
int Field::integer_or(int def) const {
    return optional<int>(to_int, WHOLE, def);
}
bool Field::boolean_or(bool def) const {
    return optional<bool>(to_bool, YES_NO, def);
}
std::string Field::text_or(std::string_view def) const {
    return optional<std::string>(to_text, TEXT, std::string(def));
}
MinMax Field::min_max_or(MinMax def) const {
    return optional<MinMax>(to_min_max, PAIR, def);
}
std::vector<std::string> Field::texts_or(std::vector<std::string> def) const {
    return optional<std::vector<std::string>>(to_texts, TEXTS, std::move(def));
}
float Field::angle_or(float def_degrees) const {
    // The default is in degrees like the file, the result in radians: angle_or(90) with no value
    // gives about 1.571.
    return glm::radians(static_cast<float>(num_or(def_degrees)));
}

bool Field::expect() const {
    if (!exists()) error("missing");
    return exists();
}

// True when there is a list or object to walk. A required one logs an error if absent or of the
// wrong type; an optional one may be absent silently, and the wrong type is a warning.
bool Field::container(bool list, bool is_required) const {
    if (!exists()) {
        if (is_required) error("missing");
        return false;
    }
    if (list ? v_->is_array() : v_->is_object()) return true;
    std::string what = list ? "is not a list" : "is not an object";
    is_required ? error(what) : warning(what + "; ignored");
    return false;
}

void Field::each(const std::function<void(const Field&)>& fn, bool is_required) const {
    if (!container(true, is_required)) return;
    // Goes through the index operator so that each element carries its own path. Null elements are
    // passed too, as Fields that do not exist.
    for (size_t i = 0; i < v_->size(); ++i)
        fn((*this)[i]);
}

void Field::each_key(const std::function<void(const std::string&, const Field&)>& fn,
                     bool is_required) const {
    if (!container(false, is_required)) return;
    // The value is looked up again by key, which builds the Field with its path.
    for (const auto& [key, value] : v_->items())
        fn(key, (*this)[key]);
}

}  // namespace game
