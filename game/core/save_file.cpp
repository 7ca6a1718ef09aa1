/*
 * Reads, writes and removes the save file, reporting trouble through return values and the log.
 * read checks that the text is a usable game and passes anything else to keep_bad_copy. A caller
 * should look at the damage before calling write, since NotKept means the file in place may be the
 * last copy.
 */
#include "game/core/save_file.h"

#include <system_error>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace game {

namespace fs = std::filesystem;

SaveFile::SaveFile() : path_(eng::user_dir() / "save.json") {}

fs::path SaveFile::bad_path() const {
    fs::path p = path_;
    // Appended to the whole name, so save.json becomes save.json.bad and not save.bad.
    p += ".bad";
    return p;
}

bool SaveFile::exists() const {
    std::error_code ec;
    // The error_code form doesn't throw; a failed query counts as no save, as does a folder at
    // that path.
    return fs::is_regular_file(path_, ec);
}

std::optional<eng::Json> SaveFile::read(Damage* damage) const {
    Damage found = Damage::None;
    std::optional<eng::Json> state;
    if (exists()) {
        std::string error;
        if (auto text = eng::read_text(path_, &error)) {
            // Parsed here rather than through the logging parser: the one line
            // below says what happens to the file.
            std::string why;
            state = eng::try_parse_json(*text, &why);
            // An empty object parses well but holds no game, so it is treated like broken text.
            if (state && (!state->is_object() || state->empty())) {
                state.reset();
                why = "not a saved game";
            }
            if (!state) found = keep_bad_copy(*text, why);
        } else {
            eng::log_error("cannot read " + path_.string() + ": " + error);
            found = Damage::NotKept;
        }
    }
    // Set on every path, so a missing file gives None along with no state; the two results
    // together tell it from a damaged one.
    if (damage) *damage = found;
    return state;
}

bool SaveFile::write(const eng::Json& state) const {
    // Replacing bad UTF-8 instead of throwing: a save is worth more than one
    // mangled text in it.
    return eng::write_text_atomic(path_,
                                  state.dump(1, ' ', false, eng::Json::error_handler_t::replace));
}

void SaveFile::remove() const {
    std::error_code ec;
    // A file that is already gone sets no error, so removing twice stays quiet.
    fs::remove(path_, ec);
    if (ec) eng::log_warn("cannot remove " + path_.string() + ": " + ec.message());
}

SaveFile::Damage SaveFile::keep_bad_copy(const std::string& text, const std::string& why) const {
    // The bad copy has one fixed name, so a later damaged save replaces the earlier copy.
    if (eng::write_text_atomic(bad_path(), text)) {
        eng::log_warn(path_.string() + ": " + why + "; kept as " + bad_path().string() +
                      ", starting a fresh game");
        return Damage::KeptAside;
    }
    eng::log_error(path_.string() + ": " + why + "; no copy of it could be kept");
    return Damage::NotKept;
}

}  // namespace game
