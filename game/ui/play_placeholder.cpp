/*
 * Loads the level data when the node is ready, asks Game whether that level is refused, and builds
 * one centred card from the answer, with a button back to the menu.
 */
#include "game/ui/play_placeholder.h"

#include "game/core/game.h"
#include "game/core/main_scene.h"
#include "game/ui/text_format.h"
#include "game/ui/ui_kit.h"

namespace game {

PlayPlaceholder::PlayPlaceholder() : eng::Node("World") {}

void PlayPlaceholder::ready() {
    Game& g = Game::get();
    g.load_level_data();
    // Asked only after the load, as the answer depends on it. An empty string means the level can
    // be played; other text is kept for the card's body, and the flag it sets also picks the
    // heading's colour.
    std::string refusal = g.level_refusal();
    refused_ = !refusal.empty();

    eng::UiLayer* layer = UiKit::layer(this, 10, "PlayLayer");
    auto* root = layer->add<eng::Control>();
    root->fill_parent();
    root->set_mouse_filter(eng::MouseFilter::Ignore);
    UiKit::dim(root, 0.25f);
    eng::PanelContainer* panel = UiKit::panel(UiKit::center(root), {820, 0});
    eng::VBoxContainer* col = UiKit::vbox(panel, 16);
    UiKit::set_weight(
        UiKit::title(col, g.district_title(), 44, refused_ ? UiKit::CORAL : UiKit::TURQ_D), 800);
    std::string text =
        refused_ ? refusal
                 : text_format("Район загружен: %zu ресторанов, %zu дверей.",
                               g.level.orders.restaurants.size(), g.level.orders.doors.size());
    UiKit::label(col, text, 24, UiKit::INK, true, eng::HAlign::Center)
        ->set_custom_minimum_size({760, 0});
    eng::CenterContainer* centre = col->add<eng::CenterContainer>();
    UiKit::button(centre, "В меню", [] { MainScene::back_to_menu(); })->grab_focus();
}

}  // namespace game
