/*
 * Plays the title menu through a fixed script and takes a picture at each stop, once per window
 * size. The first tick queues the whole plan, later ones run it a step a frame, and the program
 * ends with 0 when the queue is empty. Each stop starts from a rebuilt menu, so the key presses
 * can count on where the focus begins.
 */
#include "game/harness/menushot.h"

#include <cmath>

#include "engine/core/log.h"
#include "game/core/flag_help.h"
#include "game/core/game.h"

namespace game {

Menushot::Menushot(HarnessHost host, std::filesystem::path out)
    : Harness("Menushot", std::move(host), std::move(out)) {}

void Menushot::tick(double delta) {
    if (!planned_) {
        planned_ = true;
        if (!can_shoot()) return;
        const Flags& flags = Game::get().flags;
        auto width = count_flag(flags, "width"), height = count_flag(flags, "height");
        // One size is used only when both numbers are given and valid; otherwise the whole list is
        // shot.
        if (width && height && width->error.empty() && height->error.empty()) {
            plan_size(int(width->value), int(height->value));
        } else {
            const bool vertical = Game::get().flag("vertical");
            // With --vertical the sides are swapped: 1280 by 720 becomes 720 by 1280.
            for (const auto& s : SIZES)
                plan_size(vertical ? s[1] : s[0], vertical ? s[0] : s[1]);
        }
    }
    script_.run(delta);
    if (script_.done()) finish(0);
}

void Menushot::to_menu(const std::string& name) {
    script_.now(name, [] {
        Game& g = Game::get();
        g.go_play = false;
        if (g.reload_main_scene) g.reload_main_scene();
    });
}

void Menushot::settle_and_shoot(const std::string& name) {
    // The count is shared because it must last from one call of the step to the next. The picture
    // is taken on the 60th call, about a second at 60 frames a second and well inside the 5 second
    // limit.
    auto frames = std::make_shared<int>(0);
    script_.then(name, 5.0, [this, name, frames](double) {
        if (++*frames < SETTLE_FRAMES) return false;
        shoot(name);
        return true;
    });
}

void Menushot::plan_size(int width, int height) {
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    script_.now("window " + size, [this, width, height] {
        if (host_.resize) host_.resize(width, height);
    });
    // Needed for each size, since the pass before it left a save behind.
    script_.now("no save", [] { Game::get().delete_save(); });
    to_menu("the menu without a save");
    settle_and_shoot("menu_nosave_" + size);
    // The menu's buttons top down: continue (with a save), new game,
    // settings; the keyboard's down and Enter press them.
    script_.now("a save", [] { Game::get().save_game(); });
    to_menu("the menu with a save");
    settle_and_shoot("menu_save_" + size);
    // One press a step, because a second tap in the same frame would not be a new press. From
    // continue, two downs reach the settings.
    script_.now("open the settings", [this] { tap("ui_down"); });
    script_.now("open the settings 2", [this] { tap("ui_down"); });
    script_.now("open the settings 3", [this] { tap("ui_accept"); });
    settle_and_shoot("settings_" + size);
    to_menu("back from the settings");
    script_.wait(0.2);
    script_.now("ask for a new game", [this] { tap("ui_down"); });
    script_.now("ask for a new game 2", [this] { tap("ui_accept"); });
    settle_and_shoot("newgame_confirm_" + size);
    to_menu("back from the confirmation");
    script_.wait(0.2);
    // Continue: the loading card stands two frames before the play scene.
    script_.now("continue", [this] { tap("ui_accept"); });
    // Shot on the frame after the press with no settling, or the card would be gone.
    script_.now("the loading card", [this, size] { shoot("loading_" + size); });
    script_.wait(0.5);
}

}  // namespace game
