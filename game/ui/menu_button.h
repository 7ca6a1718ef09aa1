#pragma once
// A big button of the title menu: a round icon, a title with an optional
// subtitle under it, and a chevron, on a face with a thick ink border and a
// hard shadow. It grows a little and pushes its chevron right while it has
// the focus, and sinks in while held. The menu slides it in (`entry`).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/ui/menu_icon.h"

namespace game {

class MenuButton : public eng::Button {
  public:
    static constexpr float WIDTH = 480.0f;
    static constexpr float HEIGHT_WITH_SUBTITLE = 104.0f;
    static constexpr float HEIGHT = 86.0f;
    static constexpr float FOCUS_SCALE = 1.05f;
    static constexpr float HELD_SCALE = 0.97f;
    static constexpr float CHEVRON_NUDGE = 8.0f;

    // Whether a subtitle fits on one line; one that does not wraps onto a
    // second and the button grows to hold it.
    static bool subtitle_fits(const std::string& text);

    // `action` runs after the click sound.
    MenuButton(const std::string& title, const std::string& subtitle, const std::string& icon,
               eng::Color face, std::function<void()> action);

    eng::Color face_color() const { return face_; }
    const std::string& title() const { return title_->text(); }
    const std::string& subtitle() const { return subtitle_ ? subtitle_->text() : empty_; }
    const MenuIcon* icon() const { return icon_; }
    const MenuIcon* chevron() const { return chevron_; }

    // Entry progress, 0 (out at the left) to 1 (in place); set by the menu.
    float entry = 0.0f;

  protected:
    void focus_changed(bool focused) override;

  private:
    void style(eng::Color face);
    // Scales to `to` and moves the chevron to `nudge` over `seconds`, with
    // an overshooting ease-out or a plain one.
    void animate(float to, float nudge, double seconds, bool overshoot);

    eng::Color face_;
    eng::Label* title_ = nullptr;
    eng::Label* subtitle_ = nullptr;
    MenuIcon* icon_ = nullptr;
    MenuIcon* chevron_ = nullptr;
    std::shared_ptr<eng::Tween> tween_;
    static inline const std::string empty_;
};

}  // namespace game
