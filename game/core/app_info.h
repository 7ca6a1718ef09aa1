#pragma once
#include <string_view>

// Names the program is known by on disk and in the window.
namespace game {

// Folder name under the user data directory for save and settings.
inline constexpr const char* USER_DIR_NAME = "hop-courier";
inline constexpr const char* WINDOW_TITLE = "Пламбик Ровель";
// Stored in every new game state and shown on the title menu.
inline constexpr const char* VERSION = "0.4.7";

// Points the engine at the game's folders; called first thing in main. A
// harness that starts from a fresh state (`harness` "autotest", "soak",
// "trailer" or "menushot") gets a user folder of its own, harness/<name>/
// inside the game's, so its saves never overwrite the player's.
void init_folders(std::string_view harness = "");

}  // namespace game
