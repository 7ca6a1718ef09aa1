#pragma once
// The one save slot on disk. Writes go to a temporary file renamed over the
// old one, so a crash or a full disk never leaves half a save; a save that
// exists but cannot be used is copied aside as save.json.bad before anything
// can overwrite it, so a damaged game can still be recovered by hand.
#include <filesystem>
#include <optional>

#include "engine/core/json.h"

namespace game {

class SaveFile {
  public:
    // What reading found wrong with a save that exists.
    enum class Damage {
        None,
        // Not a saved game (not JSON, nested too deep, not an object, empty):
        // its bytes are kept as the bad copy.
        KeptAside,
        // It could not be read, or its bad copy could not be written: writing
        // over it would lose the only copy.
        NotKept,
    };

    // The save in the user data folder.
    SaveFile();
    explicit SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path bad_path() const;

    bool exists() const;
    // The saved state: a non-empty JSON object, or nothing (after keeping a
    // copy of an unusable file as the bad one when it can be read).
    std::optional<eng::Json> read(Damage* damage = nullptr) const;
    // Pretty-printed, one space per level. False (and the old file kept)
    // when it cannot be written.
    bool write(const eng::Json& state) const;
    void remove() const;

  private:
    Damage keep_bad_copy(const std::string& text, const std::string& why) const;
    std::filesystem::path path_;
};

}  // namespace game
