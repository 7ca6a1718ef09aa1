/*
 * Turns a texts file into the lines to synthesise, keeping the first entry for each recording key.
 * Placeholders are stripped before the key is computed, and the stripped text is spoken when "say"
 * is empty. A bad speaker rejects the whole file; an empty line is only skipped.
 */
#include "tools/voice_gen/voiced_lines.h"

#include <regex>
#include <set>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/audio/voice_key.h"

namespace voice_gen {

std::string without_placeholders(const std::string& text) {
    // Matches integer and fixed-point forms only, so "%05.1f" is removed but "%s" stays in the
    // text.
    static const std::regex placeholder(R"(%[-+ #0]*[0-9]*(\.[0-9]+)?[dif])");
    return std::regex_replace(text, placeholder, "");
}

std::optional<VoicedLines> load_voiced_lines(const std::filesystem::path& path) {
    auto json = eng::load_json_file(path);
    if (!json || !json->is_object()) return std::nullopt;
    VoicedLines out;
    out.speaker = eng::json_str(*json, "speaker");
    // The speaker becomes one path component of the output folder, so separators and dots are
    // refused.
    if (out.speaker.empty() || out.speaker.find_first_of("/\\.") != std::string::npos) {
        eng::log_error(path.string() + ": \"speaker\" must name a folder");
        return std::nullopt;
    }
    std::set<std::string> seen;
    for (const auto& [group, entries] : json->items()) {
        // Also passes over "speaker", a string in the same object.
        if (!entries.is_array()) continue;
        for (const auto& entry : entries) {
            std::string text =
                entry.is_object() ? eng::json_str(entry, "text") : eng::as_str(entry);
            std::string say = entry.is_object() ? eng::json_str(entry, "say") : "";
            if (text.empty()) {
                eng::log_warn(path.string() + ": an empty line in \"" + group + "\" is skipped");
                continue;
            }
            std::string shown = without_placeholders(text);
            if (say.empty()) say = shown;
            if (shown != text && say == shown)
                eng::log_warn(path.string() + ": \"" + text + "\" has placeholders but no \"say\"");
            // Keyed by the shown text, so changing "say" leaves the key unchanged.
            std::string key = game::voice_key(shown);
            // Lines that differ only in punctuation share one recording.
            if (seen.insert(key).second) out.lines.push_back({key, text, say});
        }
    }
    return out;
}

}  // namespace voice_gen
