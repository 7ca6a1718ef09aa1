#pragma once
// Names the program is known by on disk and in the window.
namespace game {

// Folder name under the user data directory for save and settings.
inline constexpr const char* USER_DIR_NAME = "hop-courier";
inline constexpr const char* WINDOW_TITLE = "Пламбик Ровель";
// Stored in every new game state and shown on the title menu.
inline constexpr const char* VERSION = "0.4.7";

// Points the engine at the game's folders; called first thing in main.
void init_folders();

}  // namespace game
