#pragma once
// Reads one district file into typed values while keeping track of where it
// is, so every fault names the file and the key path, e.g.
// "old_town_layout.json: instances[3].gltf missing". Nothing throws: a
// required value that is missing or of the wrong type is an error (the
// district cannot be played) and reads as zero; an optional one that is of
// the wrong type is a warning and reads as its default.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "game/core/district_types.h"

namespace game {

struct DataFaults {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

class Field {
  public:
    // The root of a file; `file` is the name faults are reported under.
    Field(const eng::Json& root, std::string file, DataFaults& faults);

    Field operator[](std::string_view key) const;
    Field operator[](size_t index) const;
    // Present and not null (a null value means "none" in the files).
    bool exists() const;
    bool is_object() const { return exists() && v_->is_object(); }
    size_t size() const;  // elements of a list, 0 for anything else
    // True when present; otherwise reports the key missing.
    bool expect() const;
    // True when an object; otherwise reports it missing or mistyped.
    bool expect_object() const { return container(false, true); }
    const std::string& path() const { return path_; }

    // Required values.
    double num() const;
    int integer() const;
    bool boolean() const;
    std::string text() const;
    glm::vec3 pos() const;     // [x, y, z]
    glm::vec3 colour() const;  // "#rrggbb", 0..1 per channel
    MinMax min_max() const;    // [min, max]
    GroundRect rect() const;   // [[x, y, z], [x, y, z]]
    // A model or image path, accepted only inside the game's data folder.
    std::string data_ref() const;
    std::vector<std::string> texts() const;
    std::vector<double> nums() const;
    // A yaw or angle in degrees, returned in radians.
    float angle() const;
    // {pos, yaw}: the position required, the yaw 0 when missing.
    Spot spot() const;

    // Optional values.
    double num_or(double def) const;
    int integer_or(int def) const;
    bool boolean_or(bool def) const;
    std::string text_or(std::string_view def) const;
    MinMax min_max_or(MinMax def) const;
    float angle_or(float def_degrees) const;
    std::vector<std::string> texts_or(std::vector<std::string> def) const;

    // Limits on what the game can afford: a value beyond the limit is held
    // to it, with a warning, so a doctored file cannot stall a build.
    int held_within(int value, int lo, int hi) const;
    // At most `max_chars` characters, cut on a character boundary.
    std::string text_at_most(std::string value, size_t max_chars) const;

    // Each element of a list. A missing list is an error when required.
    void each(const std::function<void(const Field&)>& fn, bool required) const;
    // Each key of an object, in file order.
    void each_key(const std::function<void(const std::string&, const Field&)>& fn,
                  bool required) const;

    void error(std::string_view what) const;
    void warning(std::string_view what) const;

  private:
    Field(const eng::Json* v, std::string file, std::string path, DataFaults* faults);
    template <class T, class Conv>
    T required(Conv conv, std::string_view kind) const;
    template <class T, class Conv>
    T optional(Conv conv, std::string_view kind, T def) const;
    std::string where() const;
    // Whether this is a list (or object) to walk; reports it when it is not.
    bool container(bool list, bool is_required) const;

    const eng::Json* v_;
    std::string file_;
    std::string path_;
    DataFaults* faults_;
};

}  // namespace game
