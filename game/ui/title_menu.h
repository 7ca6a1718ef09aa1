#pragma once
// TitleMenu: the first screen. The city picture under a dark shading,
// floating specks, the logo drawn in code, and a column of big buttons that
// slide in: continue the saved game, start a new one (asking first when a
// save exists), the settings, and quit; Game's notices for the player show
// as toasts in the top right corner. It emits `started` when play is to
// begin; the main scene answers by starting play.
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/control.h"
#include "engine/ui/panel_container.h"
#include "game/ui/menu_button.h"
#include "game/ui/menu_overlay.h"
#include "game/ui/motes.h"
#include "game/ui/title_backdrop.h"
#include "game/ui/title_logo.h"

namespace game {

class ToastList;

class TitleMenu : public eng::Control {
  public:
    static constexpr float BTN_W = MenuButton::WIDTH;
    static constexpr glm::vec2 LOGO_AT{64.0f, 30.0f};
    static constexpr float BUTTONS_X = 80.0f, BUTTONS_Y = 432.0f, BUTTON_GAP = 16.0f;
    // How far a button starts to the left of its place, and the logo above.
    static constexpr float SLIDE_IN = 120.0f, DROP_IN = 420.0f;
    // The hover tick is heard once the entry animation is this far along.
    static constexpr float HOVER_SOUND_AFTER = 0.9f;
    static constexpr eng::Color NEW_GAME_QUIET = eng::rgb_hex(0xfbf3e2);
    static constexpr eng::Color SETTINGS_FACE = eng::rgb_hex(0xfbf3e2);
    static constexpr eng::Color EXIT_FACE = eng::rgb_hex(0xe8dcc4);
    static constexpr float NOTICE_SECONDS = 8.0f;
    // Upright: the space beside the logo, between it and the buttons, and
    // how far up the free height the two stand (0 top, 0.5 centred).
    static constexpr float UPRIGHT_SIDE = 24.0f, UPRIGHT_LOGO_GAP = 64.0f, UPRIGHT_RISE = 0.35f;

    TitleMenu();

    eng::Signal<> started;

    const std::vector<MenuButton*>& buttons() const { return buttons_; }
    bool has_save() const { return has_save_; }
    // The open question or settings card, if any.
    MenuOverlay* modal() const { return modal_; }
    // Game's notices shown over the menu, if there were any.
    const ToastList* notices() const { return notices_; }
    float intro() const { return intro_; }
    double time() const { return t_; }
    // Large windows move the content in and down.
    static glm::vec2 content_offset(glm::vec2 window);
    // Where the logo (its rectangle, before its scale about the pivot) and
    // the first button go in the layer now.
    struct Placement {
        glm::vec2 logo{0.0f};
        float logo_scale = 1.0f;
        glm::vec2 buttons{0.0f};
    };
    Placement placement() const;

    void ready() override;
    void process(double delta) override;
    void window_resized(glm::vec2 layer_size) override;

  private:
    void build_buttons();
    MenuButton* add_button(const std::string& title, const std::string& subtitle,
                           const std::string& icon, eng::Color face, std::function<void()> action);
    void link_focus();
    void start_entry();
    void lay_out();
    void new_game();
    void open_settings();
    MenuOverlay* open_modal();
    void close_modal();
    void focus_first();

    TitleBackdrop* bg_ = nullptr;
    Motes* motes_ = nullptr;
    TitleLogo* logo_ = nullptr;
    eng::PanelContainer* pill_ = nullptr;
    std::vector<MenuButton*> buttons_;
    MenuOverlay* modal_ = nullptr;
    ToastList* notices_ = nullptr;
    glm::vec2 window_{0.0f};  // the layer's size, which the layout follows
    float intro_ = 0.0f;
    bool has_save_ = false;
    double t_ = 0.0;
};

}  // namespace game
