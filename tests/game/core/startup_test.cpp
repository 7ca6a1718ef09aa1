// Start-up order, settings, quality, launch flags, touch, window mode, the
// boot decision and travel.
#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "game/core/game.h"
#include "temp_dirs.h"
#include "tests/game/support/data_mirror.h"

namespace {

namespace fs = std::filesystem;

using game::Game;
using game::Json;

// Base for the start-up tests: a private user folder, one ready Game and a record of window mode
// changes. Further Game objects made in a test share the folder, so they act as later launches on
// the same machine.
class Startup : public ::testing::Test {
  protected:
    void write(const char* name, const std::string& text) const {
        // A fatal assertion returns from this helper only; the test is marked as failed but
        // carries on.
        ASSERT_TRUE(eng::write_text_atomic(dir.user() / name, text));
    }
    game::Platform desktop(std::string adapter = "AMD Radeon RX 6600") {
        game::Platform p;
        p.adapter_name = std::move(adapter);
        // The callback holds a pointer to the fixture, so calls from every Game started with this
        // platform land in the same vector, in order. The platform must not be used after the
        // fixture is gone.
        p.set_fullscreen = [this](bool on) { fullscreen_calls.push_back(on); };
        return p;
    }

    game_test::TempUserDir dir;
    Game g;
    std::vector<bool> fullscreen_calls;
};

TEST_F(Startup, FreshMachineGetsDefaultsAndMusicOff) {
    g.startup({}, desktop());
    EXPECT_DOUBLE_EQ(g.settings.music, 0.0);
    EXPECT_DOUBLE_EQ(g.settings.sfx, 0.8);
    EXPECT_EQ(g.settings.quality, 1);
    EXPECT_TRUE(g.settings.music_default_off);
    EXPECT_EQ(g.state, game::new_state());
    // The window mode is applied exactly once at start-up, even when it is the windowed default.
    EXPECT_EQ(fullscreen_calls, std::vector<bool>{false});
    // Start-up writes nothing.
    EXPECT_FALSE(fs::exists(dir.user() / "settings.json"));
    EXPECT_FALSE(g.has_save());
}

TEST_F(Startup, MusicIsSwitchedOffOnceUntilTheMarkerIsSaved) {
    // The file lacks music_default_off, so the stored 0.7 is replaced by silence while sfx keeps
    // its 0.3. Saving writes the marker, and from then on the player's own music volume is
    // respected.
    write("settings.json", R"({"music": 0.7, "sfx": 0.3})");
    g.load_settings();
    EXPECT_DOUBLE_EQ(g.settings.music, 0.0);
    EXPECT_DOUBLE_EQ(g.settings.sfx, 0.3);
    g.settings.music = 0.6;
    g.save_settings();
    // A second Game on the same folder stands for the next launch.
    Game next;
    next.load_settings();
    EXPECT_DOUBLE_EQ(next.settings.music, 0.6);
}

TEST_F(Startup, SettingsFileIsCompactAndBadValuesAreIgnored) {
    // Wrong types fall back to the default: "loud" is no number, and shadows set to 0 is no
    // boolean, so shadows stay on. Numbers out of range are clamped instead: sfx 7 becomes 1.0 and
    // the sensitivity rises to its minimum. An unknown touch word reads as auto. Quality stays 2
    // because load_settings alone does not run the detection.
    write("settings.json", R"({"music_default_off": true, "music": "loud", "sfx": 7,
                               "mouse_sens": 0.001, "touch": "sometimes", "quality": 2,
                               "shadows": 0, "fullscreen": true})");
    g.load_settings();
    EXPECT_DOUBLE_EQ(g.settings.music, 0.0);
    EXPECT_DOUBLE_EQ(g.settings.sfx, 1.0);
    EXPECT_DOUBLE_EQ(g.settings.mouse_sens, game::Settings::MOUSE_SENS_MIN);
    EXPECT_EQ(g.settings.touch, "auto");
    EXPECT_EQ(g.settings.quality, 2);
    EXPECT_TRUE(g.settings.shadows);
    EXPECT_TRUE(g.settings.fullscreen);

    g.save_settings();
    std::string text = eng::read_text(dir.user() / "settings.json").value_or("");
    EXPECT_EQ(text.find_first_of(" \n"), std::string::npos) << text;
    Json j = Json::parse(text);
    EXPECT_EQ(j["music_default_off"], true);
    // The player has not picked a quality, so the marker must stay out of the file; with it, a
    // later start would stop detecting.
    EXPECT_FALSE(j.contains("quality_set"));

    // A file that does not parse leaves the defaults in place instead of stopping the game.
    write("settings.json", "not json at all");
    game_test::LogCapture log;
    Game other;
    other.load_settings();
    EXPECT_DOUBLE_EQ(other.settings.sfx, 0.8);
}

TEST_F(Startup, FilesNestedTooDeepAreRefusedLikeUnreadableOnes) {
    // Deep enough to have overflowed the stack of every reader of the tree,
    // and placed before keys the game would otherwise read.
    const std::string nest = game_test::nested_arrays(100000);
    const std::string save = "{\"deep\": " + nest + ", \"money\": 999}";
    write("save.json", save);
    write("settings.json", "{\"deep\": " + nest + ", \"sfx\": 0.3}");
    game_test::DataMirror data(fs::path(HOP_FIXTURES_DIR) / "districts", dir.root());
    data.write_level("old_town_layout.json", "{\"deep\": " + nest + ", \"kill_y\": -3}");
    data.use();

    game_test::LogCapture log;
    g.startup({}, desktop());
    EXPECT_EQ(g.state, game::new_state()) << "a fresh game instead of the save";
    // The refused save is kept byte for byte under another name, so a fresh game does not destroy
    // what the player had.
    EXPECT_EQ(eng::read_text(dir.user() / "save.json.bad"), save);
    EXPECT_DOUBLE_EQ(g.settings.sfx, 0.8) << "the settings file is passed over whole";
    EXPECT_TRUE(
        log.has("nested deeper than 64 levels: " + (dir.user() / "settings.json").string()));
    // What --dump-state prints after start-up.
    EXPECT_EQ(Json::parse(g.state.dump(1)), game::new_state());

    g.load_level_data();
    // A level file that cannot be read ends up in the level's error list, with the file's name,
    // and does not throw.
    EXPECT_FALSE(g.level.ok());
    EXPECT_EQ(g.level.errors.front(), "old_town_layout.json: not a JSON object");
}

TEST_F(Startup, QualityIsDetectedUntilThePlayerPicksOne) {
    struct Case {
        const char* adapter;
        bool mobile;
        int quality;
    };
    // A telling part of the name is enough: "Radeon UHD-less" drops to 0 for its UHD, while the
    // plain Radeon that desktop() reports gets 1. An empty name gets 1 as well. A mobile platform
    // gets 0 whatever the adapter, as the second RTX 3060 row shows. Browser names wrap the real
    // adapter in other text, so the match has to work in the middle of the string.
    for (Case c :
         {Case{"Mesa Intel(R) UHD Graphics 620", false, 0},
          {"INTEL HD 4000", false, 0},
          {"llvmpipe (LLVM 15.0.6, 256 bits)", false, 0},
          {"Radeon UHD-less", false, 0},
          {"NVIDIA GeForce RTX 3060", false, 1},
          {"", false, 1},
          {"NVIDIA GeForce RTX 3060", true, 0},
          // What browsers name through WebGL's debug extension.
          {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), "
           "SwiftShader driver)",
           false, 0},
          {"ANGLE (NVIDIA, NVIDIA GeForce RTX 3060 Direct3D11 vs_5_0 ps_5_0, D3D11)", false, 1},
          {"ANGLE (Intel, Intel(R) Iris(R) Xe Graphics Direct3D11 vs_5_0 ps_5_0)", false, 0},
          {"Apple GPU", false, 1},
          {"WebKit WebGL", false, 0}}) {
        EXPECT_EQ(game::detect_quality(c.adapter, c.mobile), c.quality) << c.adapter;
    }

    // Without quality_set the stored 2 counts as an earlier detection, not a choice, so the Intel
    // adapter brings it down to 0. With the marker, below, the same 2 survives on the same
    // adapter.
    write("settings.json", R"({"quality": 2})");
    g.startup({}, desktop("Intel Iris Xe"));
    EXPECT_EQ(g.settings.quality, 0);

    write("settings.json", R"({"quality": 2, "quality_set": true})");
    Game chosen;
    chosen.startup({}, desktop("Intel Iris Xe"));
    EXPECT_EQ(chosen.settings.quality, 2);
}

TEST_F(Startup, QualityFlagOverridesAndBadFlagsAreIgnored) {
    // The flag wins over detection, which would give llvmpipe 0.
    g.startup({"--quality", "2"}, desktop("llvmpipe"));
    EXPECT_EQ(g.settings.quality, 2);

    // One case for each way to be wrong: no value, not a number, above the range, below it, and
    // not a whole number. Each leaves the detected 0 in place.
    for (auto args : std::vector<std::vector<std::string>>{{"--quality"},
                                                           {"--quality", "high"},
                                                           {"--quality", "3"},
                                                           {"--quality", "-1"},
                                                           {"--quality", "1.5"}}) {
        game_test::LogCapture log;
        Game other;
        other.startup(args, desktop("llvmpipe"));
        EXPECT_EQ(other.settings.quality, 0) << args.size();
        // A rejected flag is dropped altogether, so later code that asks for it does not find a
        // bad value.
        EXPECT_FALSE(other.flag("quality"));
        EXPECT_TRUE(log.has("--quality")) << args.back();
    }
}

TEST_F(Startup, DistrictFlagMustNameADistrict) {
    // The value is missing in the first case and unknown in the second. Only the district flag is
    // dropped; --play beside it still starts the game, in the default district.
    for (auto args : std::vector<std::vector<std::string>>{{"--play", "--district"},
                                                           {"--play", "--district", "moon"}}) {
        game_test::LogCapture log;
        Game other;
        other.startup(args, desktop());
        EXPECT_FALSE(other.flag("district"));
        EXPECT_TRUE(log.has("--district"));
        EXPECT_TRUE(other.take_play_request());
        EXPECT_EQ(other.get_str({"district"}), "old_town");
    }
}

TEST_F(Startup, ExistingSaveIsLoadedAtStart) {
    // A save with just a few keys is accepted.
    write("save.json", R"({"money": 321.0, "district": "city"})");
    g.startup({}, desktop());
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 321.0);
    EXPECT_EQ(g.district(), "city");
}

TEST_F(Startup, MobileReadsItsFlagsFileOnce) {
    // The stray blanks and the line break check that the text is split on runs of whitespace, with
    // no empty arguments.
    write("cmdline.txt", "  --play  --district city --quality 2 \n");
    game::Platform mobile;
    mobile.mobile = true;
    g.startup({}, mobile);
    EXPECT_TRUE(g.flag("play"));
    EXPECT_EQ(g.flags.values("district"), std::vector<std::string>{"city"});
    EXPECT_EQ(g.settings.quality, 2);
    // The file is deleted once read, so its flags apply to one launch and the next one is normal.
    EXPECT_FALSE(fs::exists(dir.user() / "cmdline.txt"));

    // Desktop builds and runs with arguments leave the file alone.
    write("cmdline.txt", "--play");
    Game desk;
    desk.startup({}, desktop());
    EXPECT_FALSE(desk.flag("play"));
    Game with_args;
    with_args.startup({"--snow"}, mobile);
    EXPECT_FALSE(with_args.flag("play"));
    EXPECT_TRUE(fs::exists(dir.user() / "cmdline.txt"));
}

TEST_F(Startup, TouchControls) {
    struct Case {
        const char* setting;
        bool flag, mobile, web_touch_os, touchscreen, touch;
    };
    // The order of precedence: the --touch flag wins even over "off"; then "off" wins over a
    // mobile platform with a touchscreen, and "on" needs no touch hardware. With "auto", any one
    // of mobile, a touch system in the browser or a touchscreen is enough.
    for (Case c : {Case{"auto", false, false, false, false, false},
                   {"auto", true, false, false, false, true},
                   {"off", true, false, false, false, true},
                   {"on", false, false, false, false, true},
                   {"off", false, true, false, true, false},
                   {"auto", false, true, false, false, true},
                   {"auto", false, false, true, false, true},
                   {"auto", false, false, false, true, true}}) {
        Game t;
        game::Platform p;
        p.mobile = c.mobile;
        p.web_touch_os = c.web_touch_os;
        p.touchscreen = c.touchscreen;
        t.startup(c.flag ? std::vector<std::string>{"--touch"} : std::vector<std::string>{}, p);
        // Set after start-up on purpose: is_touch must follow the current setting, not one
        // remembered from launch.
        t.settings.touch = c.setting;
        EXPECT_EQ(t.is_touch(), c.touch) << c.setting << c.flag << c.mobile << c.touchscreen;
    }
}

TEST_F(Startup, WindowModeFollowsTheSettingExceptForHarnessesAndWeb) {
    write("settings.json", R"({"fullscreen": true})");
    g.startup({}, desktop());
    g.settings.fullscreen = false;
    g.save_settings();
    // The first call comes from start-up with the stored setting, the second from save_settings,
    // which applies the changed one at once.
    EXPECT_EQ(fullscreen_calls, (std::vector<bool>{true, false}));

    // Under these flags neither start-up nor saving may touch the window.
    for (const char* harness : {"--autotest", "--tour", "--trailer", "--soak"}) {
        fullscreen_calls.clear();
        Game h;
        h.startup({harness}, desktop());
        h.save_settings();
        EXPECT_TRUE(fullscreen_calls.empty()) << harness;
    }
    fullscreen_calls.clear();
    // The web platform gets a working callback, so an empty record shows that the web flag holds
    // the call back, not that there was nothing to call.
    game::Platform web = desktop();
    web.web = true;
    Game w;
    w.startup({}, web);
    EXPECT_TRUE(fullscreen_calls.empty());
}

TEST_F(Startup, PlayAndNewgameIgnoreTheSaveOnlyAtBoot) {
    write("save.json", R"({"money": 400.0, "xp": 10})");
    g.startup({"--play", "--newgame", "--district", "gastro"}, desktop());
    // Start-up still loads the save. The new game replaces it only when the play request is taken,
    // and the money goes from 400 to the starting 25.
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 400.0);
    ASSERT_TRUE(g.take_play_request());
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 25.0);
    EXPECT_EQ(g.district(), "gastro");
    EXPECT_TRUE(g.booted);
    // The save on disk is untouched until the next save.
    EXPECT_NE(eng::read_text(dir.user() / "save.json")->find("400"), std::string::npos);

    // A later reload (travel, next day) keeps the state.
    g.earn(10.0);
    // booted is set by now, so --newgame and --district no longer apply. The money stays at 25 +
    // 10 = 35 and the district is the one set here, not gastro.
    g.state["district"] = "city";
    ASSERT_TRUE(g.take_play_request());
    EXPECT_DOUBLE_EQ(g.get_num({"money"}), 35.0);
    EXPECT_EQ(g.district(), "city");
}

TEST_F(Startup, WithoutAPlayFlagTheMenuComesUnlessPlayWasAskedFor) {
    g.startup({"--newgame"}, desktop());
    EXPECT_FALSE(g.take_play_request());
    // go_play works once: taking the request clears it, so the next call leads to the menu again.
    g.go_play = true;
    EXPECT_TRUE(g.take_play_request());
    EXPECT_FALSE(g.go_play);
    EXPECT_FALSE(g.take_play_request());
    Game harness;
    // --soak implies both playing and a new game, so the 3.0 set below gives way to the starting
    // 25.
    harness.startup({"--soak"}, desktop());
    harness.state["money"] = 3.0;
    EXPECT_TRUE(harness.take_play_request());
    EXPECT_DOUBLE_EQ(harness.get_num({"money"}), 25.0);
}

TEST_F(Startup, TravelRecordsTheTripSavesAndReloadsOnlyForADistrictThatLoads) {
    // The fixture Old Town under a second name is a district that loads;
    // "berezki" has no files at all.
    game_test::DataMirror data(fs::path(HOP_FIXTURES_DIR) / "districts", dir.root());
    data.alias_district("city", "old_town");
    data.use();
    int reloads = 0;
    g.reload_main_scene = [&] {
        ++reloads;
        // go_play must be set before the reload, since the new scene asks take_play_request
        // whether to play or show the menu.
        EXPECT_TRUE(g.go_play);
    };
    g.state["district"] = "old_town";
    game::Json before = g.state;

    game_test::LogCapture log;
    // The destination is checked before anything is written, so a refusal leaves the state, the
    // save and go_play as they were.
    EXPECT_FALSE(g.travel("berezki", 15.5));
    EXPECT_EQ(reloads, 0);
    EXPECT_FALSE(g.go_play);
    EXPECT_EQ(g.state, before);
    EXPECT_FALSE(g.has_save()) << "nothing is saved for a trip that cannot happen";
    EXPECT_TRUE(log.has("travel to berezki refused"));

    EXPECT_TRUE(g.travel("city", 15.5));
    EXPECT_EQ(reloads, 1);
    // The trip records where the courier came from before the district changes, and the hour given
    // is kept for the new scene to resume at. Both must be in place before the save.
    EXPECT_EQ(g.get_str({"arrive_from"}), "old_town");
    EXPECT_EQ(g.district(), "city");
    EXPECT_DOUBLE_EQ(g.get_num({"hour_resume"}), 15.5);
    Json saved = Json::parse(*eng::read_text(dir.user() / "save.json"));
    EXPECT_EQ(saved["district"], "city");
    EXPECT_EQ(saved["hour_resume"], 15.5);
    EXPECT_TRUE(g.take_play_request());
    // What the check read is what the new scene plays, without reading again.
    data.remove_level("city_orders.json");
    g.load_level_data();
    EXPECT_TRUE(g.level.ok());
    EXPECT_EQ(g.level_loaded, "city");
}

}  // namespace
