#include "game/core/save_file.h"

#include <system_error>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace game {

namespace fs = std::filesystem;

SaveFile::SaveFile() : path_(eng::user_dir() / "save.json") {}

fs::path SaveFile::bad_path() const {
    fs::path p = path_;
    p += ".bad";
    return p;
}

bool SaveFile::exists() const {
    std::error_code ec;
    return fs::is_regular_file(path_, ec);
}

std::optional<eng::Json> SaveFile::read() const {
    if (!exists()) return std::nullopt;
    auto text = eng::read_text(path_);
    if (!text) {
        eng::log_error("cannot open " + path_.string());
        return std::nullopt;
    }
    // Parsed here rather than through the logging parser: the one line below
    // says what happens to the file.
    auto json = eng::Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        keep_bad_copy("not valid JSON");
        return std::nullopt;
    }
    if (!json.is_object() || json.empty()) {
        keep_bad_copy("not a saved game");
        return std::nullopt;
    }
    return json;
}

bool SaveFile::write(const eng::Json& state) const {
    // Replacing bad UTF-8 instead of throwing: a save is worth more than one
    // mangled text in it.
    return eng::write_text_atomic(path_,
                                  state.dump(1, ' ', false, eng::Json::error_handler_t::replace));
}

void SaveFile::remove() const {
    std::error_code ec;
    fs::remove(path_, ec);
    if (ec) eng::log_warn("cannot remove " + path_.string() + ": " + ec.message());
}

void SaveFile::keep_bad_copy(const char* why) const {
    auto text = eng::read_text(path_);
    if (text && eng::write_text_atomic(bad_path(), *text))
        eng::log_warn(path_.string() + ": " + why + "; kept as " + bad_path().string() +
                      ", starting a fresh game");
    else
        eng::log_warn(path_.string() + ": " + why + "; starting a fresh game");
}

}  // namespace game
