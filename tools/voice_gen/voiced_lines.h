#pragma once
// The lines a character speaks, read from a texts file: a "speaker" folder
// name and any number of arrays of lines. An entry is either the displayed
// text itself or {"text": ..., "say": ...}, where "say" is what the speech
// synthesiser should read instead (for numbers filled in at run time, or a
// pronunciation fix).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace voice_gen {

struct VoicedLine {
    std::string key;   // the recording's name
    std::string text;  // what is shown
    std::string say;   // what is spoken
};

struct VoicedLines {
    std::string speaker;
    std::vector<VoicedLine> lines;  // one per key, in file order
};

// nullopt (with a log line) when the file is missing or malformed.
std::optional<VoicedLines> load_voiced_lines(const std::filesystem::path& path);

// printf-style placeholders ("%d", "%.1f") removed: the game fills in
// numbers, which the key ignores, so a template keys like its filled text.
std::string without_placeholders(const std::string& text);

}  // namespace voice_gen
