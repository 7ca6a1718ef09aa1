// Speaks every voiced line of the story's texts with espeak-ng and writes
// <assets>/audio/voice/<speaker>/<key>.mp3, named by the key the game looks
// recordings up by. Lines already recorded with the same voice settings are
// skipped; the rest are spoken several at a time.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/audio/command_batch.h"
#include "engine/audio/sound_file.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "tools/voice_gen/voiced_lines.h"

namespace fs = std::filesystem;

namespace {

// An older man's voice: a little slower and lower than espeak's default.
const char* VOICE = "espeak-ng -v ru -s 150 -p 32";
// Stored beside the recordings; a change of voice or processing redoes all.
const std::string SETTINGS = std::string(VOICE) + "; trim -50 dB; pad 0.08 s; peak 0.89; mp3 0.5\n";
constexpr float SILENCE = 0.003f;  // about -50 dBFS
constexpr double PAD_SECONDS = 0.08;

fs::path arg(int argc, char** argv, const char* flag) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0) return argv[i + 1];
    return {};
}

// Trims the synthesiser's silence to a short pad and evens out the level.
eng::Pcm tidy(eng::Pcm pcm) {
    auto& s = pcm.samples;
    auto loud = [](float v) { return std::fabs(v) > SILENCE; };
    auto first = std::find_if(s.begin(), s.end(), loud);
    auto last = std::find_if(s.rbegin(), s.rend(), loud).base();
    std::vector<float> body(first, std::max(first, last));
    float peak = 0.0f;
    for (float v : body)
        peak = std::max(peak, std::fabs(v));
    if (peak > 0.0f)
        for (float& v : body)
            v *= 0.89f / peak;
    std::vector<float> pad(size_t(PAD_SECONDS * pcm.rate), 0.0f);
    s = pad;
    s.insert(s.end(), body.begin(), body.end());
    s.insert(s.end(), pad.begin(), pad.end());
    return pcm;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path assets = arg(argc, argv, "--assets"), content = arg(argc, argv, "--content");
    if (assets.empty() || content.empty()) {
        eng::log_error("usage: voice_gen --assets DIR --content DIR");
        return 2;
    }
    fs::path source = content / "texts" / "mentor_lines.json";
    if (!fs::exists(source)) {
        eng::log_warn("voice_gen: no " + source.string() + "; no voice lines made");
        return 0;
    }
    auto lines = voice_gen::load_voiced_lines(source);
    if (!lines) return 1;
    fs::path out_dir = assets / "audio" / "voice" / lines->speaker;
    fs::path work = out_dir / ".work";
    fs::create_directories(work);
    fs::path settings = out_dir / ".settings";
    bool same_voice = eng::read_text(settings).value_or("") == SETTINGS;

    std::vector<const voice_gen::VoicedLine*> todo;
    std::vector<std::string> commands;
    for (const auto& line : lines->lines) {
        if (same_voice && fs::exists(out_dir / (line.key + ".mp3"))) continue;
        fs::path text = work / (line.key + ".txt");
        if (!eng::write_text_atomic(text, line.say)) return 1;
        commands.push_back(std::string(VOICE) + " -w " +
                           eng::shell_quote((work / (line.key + ".wav")).string()) + " -f " +
                           eng::shell_quote(text.string()));
        todo.push_back(&line);
    }
    int failed =
        eng::run_commands(commands, int(std::max(2u, std::thread::hardware_concurrency())));
    for (const auto* line : todo) {
        auto spoken = eng::read_sound_file(work / (line->key + ".wav"));
        if (!spoken || !eng::write_mp3(out_dir / (line->key + ".mp3"), tidy(*spoken), 0.5)) {
            eng::log_error("voice_gen: no recording for \"" + line->text + "\"");
            ++failed;
        }
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    if (failed == 0) eng::write_text_atomic(settings, SETTINGS);
    eng::log_info("voice_gen: " + std::to_string(todo.size()) + " of " +
                  std::to_string(lines->lines.size()) + " lines spoken into " + out_dir.string());
    return failed == 0 ? 0 : 1;
}
