#pragma once
// Sfx: the game's one sound service, alive for the whole run and reached
// through Sfx::get(). It plays short sounds from a fixed pool of players,
// keeps the looping ambience and vehicle sounds that callers re-level every
// frame, plays one music track at a time with a cross-fade, and plays the
// mentor's recorded lines. Every level follows the "sfx" and "music"
// settings. It is not a scene node: scenes and pausing never stop it, and
// main's loop calls update() every frame (see SfxTicker).
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_engine.h"
#include "engine/core/random.h"
#include "game/audio/music_library.h"

namespace game {

struct Settings;

class Sfx {
  public:
    // More one-shots at once than this are dropped rather than cutting off
    // one already heard.
    static constexpr size_t POOL_SIZE = 10;
    static constexpr float LOOP_PITCH_MIN = 0.3f;
    static constexpr float LOOP_PITCH_MAX = 3.0f;

    // The run's service, made on first use (main makes it right after the
    // game's start-up) from the game's settings and its data folder.
    static Sfx& get();

    // Opens the audio device (a silent machine gives a silent service that
    // still accepts every call) and loads every one-shot and loop found in
    // audio_dir. Volumes are read from `settings` at each call.
    Sfx(const Settings& settings, std::filesystem::path audio_dir,
        const std::string& device_name = {});

    // A one-shot at volume x "sfx"; unknown, missing or surplus sounds are
    // not heard.
    void play(std::string_view name, double volume = 1.0, double pitch = 1.0);
    // Sets a loop's level to volume x "sfx"; a level that low stops it, any
    // other starts it from the beginning unless it already plays.
    void set_loop(std::string_view name, double volume, double pitch = 1.0);
    void stop_loops();

    // Switches to the track with a fade. The current track asked for again
    // carries on (only its level is brought up to date), so callers may ask
    // every hour and on every scene. With the music setting off the name is
    // remembered and nothing plays.
    void play_music(std::string_view name);
    // Brings the music in line with the "music" setting after it changed;
    // raising it from off starts the remembered track.
    void refresh_volume();

    // Plays the recording of a line, found by voice_key(text) in the
    // speaker's folder; a line without one is silent and leaves the line
    // playing alone.
    void say(std::string_view speaker, std::string_view text);
    void stop_voice();

    // Once a frame with the real frame time, paused or not.
    void update(double real_delta);

    bool has_device() const { return audio_.has_device(); }
    // The track asked for last (remembered while the music is off), and the
    // take chosen for it (empty once the music has been stopped).
    const std::string& music_name() const { return music_name_; }
    const std::filesystem::path& music_file() const { return music_file_; }
    // Read-only views of the two streamed players, for level meters and
    // checks.
    const eng::MusicPlayer& music() { return audio_.music(); }
    const eng::StreamPlayer& voice() { return audio_.voice(); }

  private:
    void load_sounds();
    float music_db() const;
    void stop_music();
    void warn_once(std::string_view name, const std::string& message);

    const Settings& settings_;
    std::filesystem::path dir_;
    eng::AudioEngine audio_;
    MusicLibrary library_;
    // Which take of a tune plays hangs on when the last one ended, which is
    // the audio device's real time: a stream of its own keeps that out of
    // the game's stream, so a run with a fixed seed repeats.
    eng::Rng takes_rng_{std::random_device{}()};
    std::map<std::string, std::shared_ptr<const eng::Sound>, std::less<>> sounds_;
    std::vector<eng::SoundPlayer> pool_;
    std::map<std::string, eng::SoundPlayer, std::less<>> loops_;
    std::string music_name_;
    std::filesystem::path music_file_;
    // The track asked for last had no file; looked for again now and then.
    bool music_missing_ = false;
    double music_recheck_ = 0.0;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace game
