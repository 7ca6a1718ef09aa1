#pragma once
// The HUD's large banner: a sun-yellow card with a heavy title and a
// wrapped text, up for 4.5 s. A new banner replaces the one on screen and
// starts its time afresh; each one rings "notify".
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"

namespace game {

class HudBanner : public eng::PanelContainer {
  public:
    static constexpr double SHOWN = 4.5;
    static constexpr float NOTIFY_VOLUME = 0.5f;
    static constexpr float TEXT_WIDTH = 760.0f;

    HudBanner();

    void show(const std::string& title, const std::string& text);
    // The wrapped text's width (TEXT_WIDTH until set).
    void set_text_width(float w);
    // Counts the banner's time down and hides it at 0.
    void tick(double delta);

    double left() const { return left_; }
    const std::string& title() const { return title_->text(); }
    const std::string& text() const { return text_->text(); }

  private:
    eng::Label* title_ = nullptr;
    eng::Label* text_ = nullptr;
    double left_ = 0.0;
};

}  // namespace game
