#pragma once
// Game: the one service that lives for the whole run. It holds the saved
// state, the settings and the launch flags, offers the economy operations,
// saves and loads, and keeps the data of the district being played. Scenes
// come and go around it; it is not a node, so pausing the scene tree never
// stops it. Reach it through Game::get().
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/signal.h"
#include "game/core/district_data.h"
#include "game/core/flags.h"
#include "game/core/save_file.h"
#include "game/core/settings.h"
#include "game/core/state.h"
#include "game/core/tables.h"

namespace eng {
struct InputEvent;
}

namespace game {

// What Game needs to know about the machine, filled in by main from the app
// once it is running (tests pass their own).
struct Platform {
    std::string adapter_name;  // graphics adapter, "" without GL
    bool web = false;
    bool mobile = false;
    bool web_touch_os = false;  // a web build running on Android or iOS
    bool touchscreen = false;
    std::function<void(bool)> set_fullscreen;  // nothing happens when unset
};

class Game {
  public:
    static Game& get();

    Game();

    // Start-up, once per run, before the main scene is built: flags (on a
    // mobile build without arguments, from cmdline.txt), input actions,
    // settings, graphics quality, the state (with the save laid over it) and
    // the window mode.
    void startup(std::vector<std::string> args, Platform platform = {});
    const Platform& platform() const { return platform_; }

    // ---- The saved state and typed reads of it (defaults on missing or
    // mistyped values; reals convert to integers).
    eng::Json state;
    double get_num(KeyPath path, double def = 0.0) const { return num_at(state, path, def); }
    long long get_int(KeyPath path, long long def = 0) const { return int_at(state, path, def); }
    bool get_bool(KeyPath path, bool def = false) const { return bool_at(state, path, def); }
    std::string get_str(KeyPath path, std::string_view def = "") const {
        return str_at(state, path, def);
    }
    // A nested object or list of the state, created if missing or mistyped.
    // The reference lasts until the next key is added to the state.
    eng::Json& dict(std::string_view key) { return dict_at(state, key); }
    eng::Json& list(std::string_view key) { return list_at(state, key); }

    Settings settings;
    Flags flags;

    // ---- Lookups (no side effects).
    std::string district() const;
    std::string district_title(std::string_view id = "") const;
    bool unlocked(std::string_view district_id) const;
    std::string quest_state(std::string_view quest) const;
    const VehKind& veh(std::string_view kind) const;
    bool is_electric(std::string_view kind) const;
    bool owns_electric() const;
    bool can_use(std::string_view kind) const;
    double charge_of(std::string_view kind) const;
    int upgrade_level(std::string_view id) const;
    bool has_gear(std::string_view id) const;
    int item_count(std::string_view id) const;
    int rank() const;
    std::string rank_title(int rank = -1) const;
    double rank_progress() const;
    double tip_rank_mult() const;
    std::string money_text(double amount = -1.0) const;

    // ---- Changes. Only buy() saves.
    void new_state();
    void set_charge(std::string_view kind, double percent);
    void add_item(std::string_view id, int count = 1);
    bool use_item(std::string_view id);
    void earn(double amount);
    void spend(double amount);
    // A fine: spent like any cost and counted in the `fines` statistic.
    void fine(double amount);
    void add_rating(double stars);
    // The new rank index when the rank went up, else -1.
    int add_xp(long long amount);
    bool can_buy(std::string_view id) const;
    bool buy(std::string_view id);
    std::string buy_block_reason(std::string_view id) const;

    // ---- Save and settings files. Under the tour nothing is written: it
    // reads the player's real save.
    bool writes_user_files() const;
    bool has_save() const;
    // False when the state was not written: the write failed (logged; the
    // player is told once, until a save works again), or the save on disk
    // could not be read nor copied aside, so nothing is written over it in
    // this run. The state stays in memory for the next save to try again.
    bool save_game();
    bool load_game();
    void delete_save();
    void load_settings();
    void save_settings();
    void apply_window_mode();
    // A JSON file: {} (and "cannot open <path>" in the log) when it cannot be
    // opened, null when it is not JSON.
    static eng::Json load_json(const std::filesystem::path& path);
    bool flag(std::string_view name) const { return flags.has(name); }
    bool is_touch() const;
    // Every input event, before anything handles it. With the setting at
    // "auto" the latest press decides: a touch switches the touch controls
    // on (a touch laptop, a desktop browser on a tablet), a mouse button or
    // a key switches them off again. Emits touch_changed when is_touch()
    // changes.
    void note_input(const eng::InputEvent& e);
    eng::Signal<> touch_changed;

    // ---- What the player must be told that comes from no play object (a
    // save that failed, a district that would not load); the play scene
    // shows each as a toast, in order, once it runs.
    void tell(std::string text) { notices_.push_back(std::move(text)); }
    std::vector<std::string> take_notices() { return std::exchange(notices_, {}); }

    // ---- Scene flow.
    // The next build of the main scene goes straight to play.
    bool go_play = false;
    // The main scene has gone to play once in this run.
    bool booted = false;
    // Called by each build of the main scene: true when it goes straight to
    // play. On the first such build it applies the launch flags that reset
    // the state or choose the district.
    bool take_play_request();
    // Rebuilds the main scene; set by the main scene, called by travel.
    std::function<void()> reload_main_scene;
    // Moves play to another district, continuing the clock at `hour`. False,
    // with nothing changed or saved, when that district cannot be played.
    bool travel(std::string_view to, double hour);

    // ---- The loaded district: the four files as read (other parts read the
    // raw JSON too) and their typed form with any faults found.
    eng::Json layout = eng::Json::object();
    eng::Json population = eng::Json::object();
    eng::Json orders_data = eng::Json::object();
    eng::Json events_data = eng::Json::object();
    std::string level_loaded;
    DistrictData level;
    // Reads the current district's files unless that district is loaded.
    void load_level_data();
    // Whether district `id` can be played (its files read, parsed and its
    // ground model loaded). What was read is kept for the trip, so the
    // district's next load does not read it again.
    bool district_playable(std::string_view id);
    // What to tell the player when the loaded district cannot be played
    // ("" when it can).
    std::string level_refusal() const;

  private:
    void check_flags();
    DistrictFiles read_district(std::string_view id) const;

    Platform platform_;
    // What the latest press was, in "auto": 1 touch, 0 mouse or key, -1 none yet.
    int last_press_touch_ = -1;
    std::vector<std::string> notices_;
    // The save on disk could be neither read nor kept aside.
    bool save_locked_ = false;
    // The player has been told that saving fails.
    bool save_fail_told_ = false;
    // A district read ahead by district_playable.
    std::optional<DistrictFiles> next_district_;
};

}  // namespace game
