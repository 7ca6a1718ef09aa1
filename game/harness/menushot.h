#pragma once
// The menushot (--menushot DIR): the title menu without a save and with
// one, the settings, the new game's confirmation and the loading card,
// each at three landscape window sizes (portrait with --vertical), as
// PNGs in DIR; then it exits. It plays in a user folder of its own, so the
// save it writes to show the menu with one is not the player's.
#include <array>
#include <string>

#include "game/harness/harness.h"
#include "game/harness/script.h"

namespace game {

class Menushot : public Harness {
  public:
    static constexpr int SETTLE_FRAMES = 60;  // the menu's buttons slide in
    static constexpr std::array<std::array<int, 2>, 3> SIZES{
        {{1280, 720}, {1920, 1080}, {2560, 1440}}};

    Menushot(HarnessHost host, std::filesystem::path out);

  protected:
    void tick(double delta) override;

  private:
    void plan_size(int width, int height);
    // Rebuilds the main scene on the title menu.
    void to_menu(const std::string& name);
    // Waits a few frames for the screen to settle, then shoots it.
    void settle_and_shoot(const std::string& name);
    Script script_;
    bool planned_ = false;
};

}  // namespace game
