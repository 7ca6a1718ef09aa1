/*
 * Assembles the dimmed backdrop, centred panel and column, then pops the panel in once the overlay
 * is ready.
 */
#include "game/ui/menu_overlay.h"

#include "engine/core/scene_tree.h"
#include "game/ui/ui_kit.h"

namespace game {

MenuOverlay::MenuOverlay() : eng::Control("Overlay") {
    fill_parent();
    set_mouse_filter(eng::MouseFilter::Ignore);
    set_focus_scope(true);
    UiKit::dim(this, DIM_ALPHA);
    eng::CenterContainer* centre = UiKit::center(this);
    panel_ = UiKit::panel(centre, {PANEL_W, 0});
    column_ = UiKit::vbox(panel_, 16);
    // The column's contents can resize the panel, so the pivot follows to keep the scaling
    // centred.
    panel_->resized.connect(*panel_, [p = panel_] { p->set_pivot(p->size() * 0.5f); });
}

void MenuOverlay::ready() {
    // Set before the tween starts, so the panel does not show at full size first.
    panel_->set_scale(glm::vec2(0.85f));
    tree()->create_tween(this)->tween_method(
        [p = panel_](double s) { p->set_scale(glm::vec2(float(s))); }, 0.85, 1.0, 0.25,
        eng::Trans::Back, eng::EaseDir::Out);
}

void MenuOverlay::close() {
    set_visible(false);
    queue_free();
}

}  // namespace game
