#include "game/audio/sfx.h"

#include <algorithm>

#include "engine/audio/decibels.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/audio/sound_names.h"
#include "game/audio/voice_key.h"
#include "game/core/game.h"

namespace game {

namespace fs = std::filesystem;

namespace {

// At or below this a level counts as off: a loop stops, the music stops.
constexpr double OFF_LEVEL = 0.001;
// Music sits under the sounds: full music setting is half scale.
constexpr double MUSIC_SCALE = 0.5;
// The mentor speaks a little over the sounds, and stays audible when the
// sounds are turned far down.
constexpr double VOICE_SCALE = 1.1;
constexpr double VOICE_SFX_FLOOR = 0.35;
// How often music that had no file is looked for again.
constexpr double MUSIC_RECHECK_S = 1.0;

bool file_exists(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

Sfx& Sfx::get() {
    static Sfx sfx(Game::get().settings, eng::data_dir() / "audio");
    return sfx;
}

Sfx::Sfx(const Settings& settings, fs::path audio_dir, const std::string& device_name)
    : settings_(settings), dir_(std::move(audio_dir)), audio_(device_name), library_(dir_) {
    load_sounds();
    for (size_t i = 0; i < POOL_SIZE; ++i)
        pool_.push_back(audio_.make_player());
}

void Sfx::load_sounds() {
    std::error_code ec;
    if (!fs::is_directory(dir_, ec)) {
        // One line for the whole folder rather than one per sound.
        eng::log_warn("no sounds: " + dir_.string() + " is missing; the game runs silent");
        warned_.insert(ONE_SHOTS.begin(), ONE_SHOTS.end());
        warned_.insert(LOOPS.begin(), LOOPS.end());
        return;
    }
    auto load = [&](std::string_view name) -> std::shared_ptr<const eng::Sound> {
        fs::path path = dir_ / (std::string(name) + ".wav");
        if (!file_exists(path)) {
            warn_once(name, "no sound file " + path.string() + "; \"" + std::string(name) +
                                "\" will not be heard");
            return nullptr;
        }
        auto sound = audio_.load(path);  // a broken file is reported by the loader
        if (sound) sounds_.emplace(name, sound);
        return sound;
    };
    for (std::string_view name : ONE_SHOTS)
        load(name);
    for (std::string_view name : LOOPS) {
        auto sound = load(name);
        if (!sound) continue;
        eng::SoundPlayer player = audio_.make_player();
        player.set_sound(sound);
        player.set_looping(true);
        player.set_volume_db(eng::SILENT_DB);
        loops_.emplace(name, std::move(player));
    }
}

void Sfx::warn_once(std::string_view name, const std::string& message) {
    if (warned_.contains(name)) return;
    warned_.emplace(name);
    eng::log_warn(message);
}

void Sfx::play(std::string_view name, double volume, double pitch) {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) {
        warn_once(name, "no sound \"" + std::string(name) + "\"");
        return;
    }
    auto free = std::find_if(pool_.begin(), pool_.end(),
                             [](const eng::SoundPlayer& p) { return !p.is_playing(); });
    if (free == pool_.end()) return;
    free->set_sound(it->second);
    free->set_volume_db(eng::linear_to_db(float(volume * settings_.sfx)));
    free->set_pitch(float(pitch));
    free->play();
}

void Sfx::set_loop(std::string_view name, double volume, double pitch) {
    auto it = loops_.find(name);
    if (it == loops_.end()) return;
    eng::SoundPlayer& loop = it->second;
    double level = volume * settings_.sfx;
    if (level <= OFF_LEVEL) {
        if (loop.is_playing()) loop.stop();
        return;
    }
    loop.set_volume_db(eng::linear_to_db(float(level)));
    loop.set_pitch(std::clamp(float(pitch), LOOP_PITCH_MIN, LOOP_PITCH_MAX));
    if (!loop.is_playing()) loop.play();
}

void Sfx::stop_loops() {
    for (auto& [name, loop] : loops_)
        loop.stop();
}

float Sfx::music_db() const {
    return eng::linear_to_db(float(MUSIC_SCALE * settings_.music));
}

void Sfx::stop_music() {
    audio_.music().stop();
    music_file_.clear();
}

void Sfx::play_music(std::string_view name) {
    eng::MusicPlayer& music = audio_.music();
    if (settings_.music <= OFF_LEVEL) {
        music_name_ = name;
        stop_music();
        return;
    }
    if (name == music_name_ && music.is_playing()) {
        // Asked again for what plays: carry on, and let a fade finish.
        if (!music.is_fading()) music.set_volume_db(music_db());
        return;
    }
    music_name_ = name;
    auto file = library_.pick(name, takes_rng_);
    music_missing_ = !file;
    if (!file) {
        warn_once(name, "no music for \"" + std::string(name) + "\"");
        stop_music();
        return;
    }
    if (!music.change_track(*file, music_db())) {
        // A take this build cannot decode: the WAV stand-in plays instead.
        fs::path refused = *file;
        file = library_.stand_in(name);
        if (!file || *file == refused || !music.change_track(*file, music_db())) {
            music_file_.clear();  // unreadable: the stream reported it, the music stopped
            return;
        }
    }
    music_file_ = *file;
}

void Sfx::refresh_volume() {
    eng::MusicPlayer& music = audio_.music();
    if (settings_.music <= OFF_LEVEL) {
        stop_music();
        return;
    }
    music.settle(music_db());
    if (!music.is_playing() && !music_name_.empty()) {
        // The slider came up from off: start what was asked for meanwhile.
        std::string name = std::move(music_name_);
        music_name_.clear();
        play_music(name);
    }
}

void Sfx::say(std::string_view speaker, std::string_view text) {
    fs::path path = dir_ / "voice" / std::string(speaker) / (voice_key(text) + ".mp3");
    if (!file_exists(path)) return;  // most lines have no recording: not worth a log line
    eng::StreamPlayer& voice = audio_.voice();
    if (!voice.open(path, false)) return;
    double level = VOICE_SCALE * settings_.voice * std::max(VOICE_SFX_FLOOR, settings_.sfx);
    voice.set_volume_db(eng::linear_to_db(float(level)));
    voice.play();
}

void Sfx::stop_voice() {
    audio_.voice().stop();
}

void Sfx::update(double real_delta) {
    audio_.update(real_delta);
    // Music asked for before its files were there starts once they are.
    if (!music_missing_ || settings_.music <= OFF_LEVEL) return;
    music_recheck_ -= real_delta;
    if (music_recheck_ > 0.0) return;
    music_recheck_ = MUSIC_RECHECK_S;
    if (!library_.has(music_name_)) return;
    std::string name = std::move(music_name_);
    music_name_.clear();
    play_music(name);
}

}  // namespace game
