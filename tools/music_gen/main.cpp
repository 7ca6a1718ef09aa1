// Composes the game's music tracks, several takes each, renders them with
// fluidsynth and a General MIDI soundfont, and writes looping MP3s (and the
// WAV fallbacks) into <assets>/audio. A take whose MIDI and rendering
// settings are unchanged since the last run is not rendered again.
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/audio/command_batch.h"
#include "engine/audio/sound_file.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/md5.h"
#include "tools/music_gen/composer.h"
#include "tools/music_gen/loop_folding.h"

namespace fs = std::filesystem;

namespace {

const char* SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
// Part of every take's stamp: change it when the rendering or the folding
// changes in a way the MIDI does not show.
const char* RENDER_VERSION = "fluidsynth float 44100 gain 0.5; fold; rms 0.14 peak 0.89; mp3 0.45";
// -17 dBFS RMS, peaks under -1 dBFS.
constexpr float MUSIC_RMS = 0.14f, MUSIC_PEAK = 0.89f;
constexpr double MP3_QUALITY = 0.45;

struct Job {
    std::string name;  // file name without extension
    fs::path mp3;
    fs::path wav;  // empty: no WAV fallback for this take
    fs::path midi, render, stamp;
    std::string stamp_text;
    double loop_seconds;
};

fs::path arg(int argc, char** argv, const char* flag) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0) return argv[i + 1];
    return {};
}

bool up_to_date(const Job& job) {
    auto old = eng::read_text(job.stamp);
    return old && *old == job.stamp_text && fs::exists(job.mp3) &&
           (job.wav.empty() || fs::exists(job.wav));
}

bool finish(const Job& job) {
    auto rendered = eng::read_sound_file(job.render);
    if (!rendered) return false;
    eng::Pcm pcm = music_gen::fold_loop(*rendered, job.loop_seconds);
    music_gen::level_music(pcm, MUSIC_RMS, MUSIC_PEAK);
    bool ok = eng::write_mp3(job.mp3, pcm, MP3_QUALITY);
    if (ok && !job.wav.empty()) ok = eng::write_wav(job.wav, pcm);
    return ok && eng::write_text_atomic(job.stamp, job.stamp_text);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path assets = arg(argc, argv, "--assets");
    if (assets.empty()) {
        eng::log_error("usage: music_gen --assets DIR [--content DIR]");
        return 2;
    }
    if (!fs::exists(SOUNDFONT)) {
        eng::log_error(std::string("music_gen: the soundfont ") + SOUNDFONT +
                       " is missing (Debian package fluid-soundfont-gm)");
        return 1;
    }
    fs::path audio = assets / "audio", work = audio / ".music_work", stamps = audio / ".stamps";
    fs::create_directories(work);
    fs::create_directories(stamps);
    std::string font_id = std::to_string(fs::file_size(SOUNDFONT));

    std::vector<Job> jobs;
    std::vector<std::string> commands;
    for (const music_gen::Mood& mood : music_gen::moods()) {
        for (size_t t = 0; t < mood.takes.size(); ++t) {
            Job job;
            job.name = t == 0 ? mood.name : mood.name + "_" + std::to_string(t + 1);
            job.mp3 = audio / "music" / (job.name + ".mp3");
            // The snow track has no WAV fallback: without its MP3 the game
            // plays the day music.
            if (t == 0 && mood.name != "music_snow") job.wav = audio / (mood.name + ".wav");
            uint64_t seed = std::stoull(eng::md5_hex(job.name).substr(0, 15), nullptr, 16);
            music_gen::Song song = music_gen::compose(mood, mood.takes[t], seed);
            std::string midi = music_gen::write_midi(song.tracks);
            job.loop_seconds = song.loop_seconds;
            job.stamp_text = eng::md5_hex(midi + RENDER_VERSION + font_id) + "\n";
            job.stamp = stamps / (job.name + ".md5");
            if (up_to_date(job)) continue;
            job.midi = work / (job.name + ".mid");
            job.render = work / (job.name + ".wav");
            if (!eng::write_text_atomic(job.midi, midi)) return 1;
            commands.push_back("fluidsynth -n -i -q -r 44100 -O float -T wav -g 0.5 -F " +
                               eng::shell_quote(job.render.string()) + " " +
                               eng::shell_quote(SOUNDFONT) + " " +
                               eng::shell_quote(job.midi.string()) + " >/dev/null 2>&1");
            jobs.push_back(std::move(job));
        }
    }
    int failed =
        eng::run_commands(commands, int(std::max(1u, std::thread::hardware_concurrency())));
    for (const Job& job : jobs) {
        if (!finish(job)) {
            eng::log_error("music_gen: cannot make " + job.mp3.string());
            ++failed;
        }
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    eng::log_info("music_gen: " + std::to_string(jobs.size()) + " takes rendered, " +
                  std::to_string(failed) + " failed");
    return failed == 0 ? 0 : 1;
}
