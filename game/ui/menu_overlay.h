#pragma once
// A modal card over the title menu (the new-game question, the settings):
// the window dimmed, and a centred cream panel that pops in, holding a
// column the caller fills. Focus stays inside while it is open.
#include "engine/ui/box_container.h"
#include "engine/ui/control.h"
#include "engine/ui/panel_container.h"

namespace game {

class MenuOverlay : public eng::Control {
  public:
    static constexpr float PANEL_W = 640.0f;
    static constexpr float DIM_ALPHA = 0.55f;

    MenuOverlay();

    eng::VBoxContainer* column() const { return column_; }
    eng::PanelContainer* panel() const { return panel_; }
    // Hides it at once and frees it at the end of the frame.
    void close();

    void ready() override;

  private:
    eng::PanelContainer* panel_ = nullptr;
    eng::VBoxContainer* column_ = nullptr;
};

}  // namespace game
