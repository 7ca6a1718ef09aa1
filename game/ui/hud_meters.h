#pragma once
// The courier's meters in the HUD: battery (only on an electric vehicle),
// strength, fullness and the phone, each a name and a bar, and the speed
// line under them.
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/progress_bar.h"
#include "game/ui/hud_style.h"

namespace game {

class HudMeters : public eng::PanelContainer {
  public:
    struct Values {
        std::optional<double> battery;  // percent; none off an electric vehicle
        double stamina = 100.0, hunger = 0.0, phone = 100.0;
        std::string speed_line;
    };

    HudMeters();

    void show(const Values& v);
    // Narrower names and bars, for a HUD that shares a narrow window.
    void set_narrow(bool narrow);

    bool battery_shown() const;
    const eng::ProgressBar* battery_bar() const { return battery_; }
    const eng::Label* speed_label() const { return speed_; }

  private:
    std::vector<hud_style::BarRow> rows_;
    eng::Control* battery_row_ = nullptr;
    eng::ProgressBar* battery_ = nullptr;
    eng::ProgressBar* stamina_ = nullptr;
    eng::ProgressBar* fullness_ = nullptr;
    eng::ProgressBar* phone_ = nullptr;
    eng::Label* speed_ = nullptr;
};

}  // namespace game
