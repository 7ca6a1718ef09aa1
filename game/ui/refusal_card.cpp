#include "game/ui/refusal_card.h"

#include "game/core/game.h"
#include "game/core/main_scene.h"
#include "game/ui/ui_kit.h"

namespace game {

RefusalCard::RefusalCard(std::string reason)
    : eng::Node("RefusalCard"), reason_(std::move(reason)) {}

void RefusalCard::ready() {
    eng::UiLayer* layer = UiKit::layer(this, 10, "RefusalLayer");
    auto* root = layer->add<eng::Control>();
    root->fill_parent();
    root->set_mouse_filter(eng::MouseFilter::Ignore);
    UiKit::dim(root, 0.25f);
    eng::PanelContainer* panel = UiKit::panel(UiKit::center(root), {820, 0});
    eng::VBoxContainer* col = UiKit::vbox(panel, 16);
    UiKit::set_weight(UiKit::title(col, Game::get().district_title(), 44, UiKit::CORAL), 800);
    UiKit::label(col, reason_, 24, UiKit::INK, true, eng::HAlign::Center)
        ->set_custom_minimum_size({760, 0});
    eng::CenterContainer* centre = col->add<eng::CenterContainer>();
    // Nothing was played here, and the state may have been pointed away from
    // a district that would not load: the save on disk is left as it was.
    UiKit::button(centre, "В меню", [] { MainScene::back_to_menu(false); })->grab_focus();
}

}  // namespace game
