#pragma once
// The two folders the game touches: the read-only data folder (assets) and
// the user data folder (save and settings).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

namespace fs = std::filesystem;

// The game data folder, holding what content files call "assets/...".
// Resolved once by locate_data_dir from this process's environment and path.
const fs::path& data_dir();
void set_data_dir(fs::path dir);

// Where the data folder is looked for; empty members are skipped.
struct DataDirHints {
    std::string env_dir{};   // $HOP_DATA_DIR: the developer's or player's override
    fs::path exe{};          // the running program
    std::string xdg_dirs{};  // $XDG_DATA_DIRS ("" means the standard /usr/local/share:/usr/share)
    fs::path built_in{};     // the build's own assets folder
};
// The first that exists of: env_dir (taken as given, so a wrong override
// shows up as missing files instead of silently using other data); beside the
// program as an install lays it out (<exe>/../../share/hop-courier) or as the
// build tree does (<exe>/../../assets); <dir>/hop-courier for each XDG data
// folder; built_in. Falls back to built_in when none exists.
fs::path locate_data_dir(const DataDirHints& hints);

// Maps a data-file reference ("assets/levels/x.json", or "levels/x.json") to
// a path inside the data folder. Absolute paths and any ".." component are
// refused, so content files cannot point outside the game's data.
std::optional<fs::path> data_path(std::string_view ref);

// A web page fetches the game's data in packages, some of them after its
// first frame. True once the package of that name has landed in the data
// folder; always true off the web and on pages that load everything first.
bool data_package_ready(std::string_view name);

// The user data folder: $XDG_DATA_HOME/<app> or ~/.local/share/<app>,
// created on first use.
const fs::path& user_dir();
void set_user_dir_name(std::string_view app_name);

// The whole file, or nothing when it cannot be opened or a read fails
// midway (the system's reason in `why` when given): a file that cannot be
// read is never mistaken for an empty one.
std::optional<std::string> read_text(const fs::path& path, std::string* why = nullptr);
// Writes to a temporary file beside the target, flushes it to disk and
// renames it over the target, so a crash or a full disk never leaves a
// truncated file; on failure the old file is untouched, the log says why
// and false is returned.
bool write_text_atomic(const fs::path& path, std::string_view text);

}  // namespace eng
