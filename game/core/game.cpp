// Game's life cycle: start-up, the save and settings files, the window mode,
// the boot decision, travel and the district files.
#include "game/core/game.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/model/model_cache.h"
#include "game/core/input_map.h"

namespace game {

namespace fs = std::filesystem;

namespace {
// Mobile builds get their launch flags from a one-time file: one line,
// pieces separated by spaces. It is deleted once read.
std::vector<std::string> take_cmdline_file() {
    fs::path path = eng::user_dir() / "cmdline.txt";
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return {};
    std::vector<std::string> args;
    std::string line = eng::read_text(path).value_or("");
    size_t a = line.find_first_not_of(" \t\r\n"), b = line.find_last_not_of(" \t\r\n");
    line = a == std::string::npos ? "" : line.substr(a, b - a + 1);
    for (size_t start = 0; start <= line.size();) {
        size_t end = std::min(line.find(' ', start), line.size());
        if (end > start) args.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    fs::remove(path, ec);
    return args;
}

fs::path settings_path() {
    return eng::user_dir() / "settings.json";
}

// The handler that shows Game every input event first; one per process,
// however often the game is started (tests start it again and again).
int note_handler = -1;
}  // namespace

Game& Game::get() {
    static Game game;
    return game;
}

Game::Game() : state(game::new_state()) {}

void Game::startup(std::vector<std::string> args, Platform platform) {
    platform_ = std::move(platform);
    if (args.empty() && platform_.mobile) args = take_cmdline_file();
    flags = Flags::parse(args);
    check_flags();
    eng::Input& input = eng::Input::get();
    build_input_actions(input);
    input.remove_handler(note_handler);
    note_handler = input.add_handler(std::numeric_limits<int>::max(),
                                     [this](const eng::InputEvent& e) { note_input(e); });
    load_settings();
    if (!settings.quality_set)
        settings.quality = detect_quality(platform_.adapter_name, platform_.mobile);
    if (flags.has("quality")) settings.quality = std::stoi(flags.first("quality"));
    new_state();
    if (has_save()) load_game();
    apply_window_mode();
}

void Game::check_flags() {
    // A bad value is dropped here, so everything later can trust the flags.
    if (flags.has("quality")) {
        std::string v = flags.first("quality");
        int q = -1;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), q);
        if (v.empty() || ec != std::errc() || end != v.data() + v.size() || q < 0 || q > 2) {
            eng::log_warn("--quality takes 0, 1 or 2 (got \"" + v + "\"); ignored");
            flags.remove("quality");
        }
    }
    if (flags.has("district")) {
        std::string d = flags.first("district");
        if (!find_district(d)) {
            std::string known;
            for (const auto& info : DISTRICTS)
                known += std::string(known.empty() ? "" : ", ") + std::string(info.id);
            eng::log_warn("--district takes one of " + known + " (got \"" + d + "\"); ignored");
            flags.remove("district");
        }
    }
}

bool Game::has_save() const {
    return SaveFile().exists();
}

bool Game::writes_user_files() const {
    // The tour looks at the player's own game and must leave it as it was.
    return !flags.has("tour");
}

bool Game::save_game() {
    // Not a failure to tell anyone of: this run does not keep its play.
    if (!writes_user_files()) return false;
    SaveFile save;
    if (save_locked_) {
        eng::log_warn("not saved: " + save.path().string() +
                      " could not be kept aside, so nothing is written over it in this run");
        return false;
    }
    if (save.write(state)) {
        save_fail_told_ = false;
        return true;
    }
    eng::log_error("the game was not saved; the next save tries again");
    if (!save_fail_told_) {
        save_fail_told_ = true;
        tell(
            "Игра не сохранилась: нет места на диске или доступа к папке сохранений. "
            "Прогресс пока в памяти — попробуем снова при следующем сохранении.");
    }
    return false;
}

bool Game::load_game() {
    SaveFile::Damage damage = SaveFile::Damage::None;
    auto file = SaveFile().read(&damage);
    // The only copy of the player's progress may still be in that file: a
    // fresh game must not be saved over it.
    save_locked_ = damage == SaveFile::Damage::NotKept;
    if (save_locked_) {
        eng::log_warn("the save is left as it is: nothing is saved in this run");
        tell(
            "Сохранение не читается: эта смена начата заново и не сохранится, старое "
            "сохранение не тронуто.");
    }
    if (!file) return false;
    new_state();
    lay_save_over(state, *file);
    return true;
}

void Game::delete_save() {
    SaveFile save;
    if (save.exists() && writes_user_files()) save.remove();
    // Once the file is gone there is nothing left to protect.
    if (!save.exists()) save_locked_ = false;
    new_state();
}

void Game::load_settings() {
    std::error_code ec;
    if (fs::is_regular_file(settings_path(), ec)) {
        eng::Json file = load_json(settings_path());
        if (file.is_object()) settings.overlay(file);
    }
    settings.apply_music_default();
}

void Game::save_settings() {
    if (writes_user_files())
        eng::write_text_atomic(
            settings_path(),
            settings.to_json().dump(-1, ' ', false, eng::Json::error_handler_t::replace));
    apply_window_mode();
}

void Game::apply_window_mode() {
    if (platform_.web || platform_.mobile || plays_harness(flags)) return;
    if (platform_.set_fullscreen) platform_.set_fullscreen(settings.fullscreen);
}

eng::Json Game::load_json(const fs::path& path) {
    auto text = eng::read_text(path);
    if (!text) {
        eng::log_error("cannot open " + path.string());
        return eng::Json::object();
    }
    auto json = eng::parse_json(*text, path.string());
    return json ? std::move(*json) : eng::Json();
}

bool Game::is_touch() const {
    if (flags.has("touch")) return true;
    if (settings.touch == "on") return true;
    if (settings.touch == "off") return false;
    if (last_press_touch_ >= 0) return last_press_touch_ == 1;
    return platform_.mobile || platform_.web_touch_os || platform_.touchscreen;
}

void Game::note_input(const eng::InputEvent& e) {
    using Kind = eng::InputEvent::Kind;
    int touch = -1;
    if (e.kind == Kind::Touch && e.pressed) touch = 1;
    if ((e.kind == Kind::MouseButton || e.kind == Kind::Key) && e.pressed && !e.echo) touch = 0;
    if (touch < 0 || touch == last_press_touch_) return;
    bool before = is_touch();
    last_press_touch_ = touch;
    if (is_touch() != before) touch_changed.emit();
}

bool Game::take_play_request() {
    bool go = go_play || flags.has("play") || plays_harness(flags);
    if (!go) return false;
    if (!booted) {
        // The save on disk is left alone until the next save.
        if (flags.has_any({"newgame", "autotest", "trailer", "soak"})) new_state();
        if (flags.has("district")) state["district"] = flags.first("district");
    }
    booted = true;
    go_play = false;
    return true;
}

bool Game::travel(std::string_view to, double hour) {
    // Checked before anything is saved: a save naming a district that cannot
    // be built would strand the player there.
    if (!district_playable(to)) {
        eng::log_warn("travel to " + std::string(to) + " refused: the district cannot be played");
        return false;
    }
    state["arrive_from"] = district();
    state["district"] = std::string(to);
    state["hour_resume"] = hour;
    save_game();
    go_play = true;
    if (reload_main_scene)
        reload_main_scene();
    else
        eng::log_warn("travel: no main scene to reload");
    return true;
}

DistrictFiles Game::read_district(std::string_view id) const {
    auto read = [&](const char* suffix) {
        std::string ref = "assets/levels/" + std::string(id) + suffix;
        return load_json(eng::data_path(ref).value_or(fs::path(ref)));
    };
    DistrictFiles f{read("_layout.json"),
                    read("_population.json"),
                    read("_orders.json"),
                    read("_events.json"),
                    {}};
    f.data = parse_district(id, f.layout, f.population, f.orders, f.events);
    // The ground carries the streets and their collision: without it the
    // courier would fall through the city.
    const std::string& ground = f.data.layout.ground;
    if (f.data.ok() && !eng::ModelCache::load_data(ground))
        f.data.errors.push_back(std::string(id) + "_layout.json: ground model \"" + ground +
                                "\" cannot be loaded");
    // Readers of the raw files may count on dictionaries.
    for (eng::Json* raw : {&f.layout, &f.population, &f.orders, &f.events})
        if (!raw->is_object()) *raw = eng::Json::object();
    for (const auto& w : f.data.warnings)
        eng::log_warn(w);
    for (const auto& e : f.data.errors)
        eng::log_error(e);
    return f;
}

void Game::load_level_data() {
    std::string d = district();
    if (d == level_loaded) return;
    DistrictFiles f = next_district_ && next_district_->data.id == d ? std::move(*next_district_)
                                                                     : read_district(d);
    next_district_.reset();
    level = std::move(f.data);
    layout = std::move(f.layout);
    population = std::move(f.population);
    orders_data = std::move(f.orders);
    events_data = std::move(f.events);
    level_loaded = d;
}

bool Game::district_playable(std::string_view id) {
    if (!find_district(id)) return false;
    if (id == level_loaded) return level.ok();
    if (!next_district_ || next_district_->data.id != id) next_district_ = read_district(id);
    return next_district_->data.ok();
}

std::string Game::level_refusal() const {
    if (level.ok()) return "";
    // The faults themselves are in the log: file names and keys mean nothing
    // to a player.
    return "Данные района не загрузились, поэтому играть здесь пока нельзя. Сохранение не "
           "тронуто; подробности — в журнале игры.";
}

}  // namespace game
