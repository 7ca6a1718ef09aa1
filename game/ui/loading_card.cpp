/*
 * Builds the whole card in its constructor: a backdrop filling the parent, then the bag and the
 * caption, both placed relative to the centre and kept for the accessors.
 */
#include "game/ui/loading_card.h"

#include "game/ui/text_format.h"
#include "game/ui/ui_kit.h"

namespace game {

LoadingCard::LoadingCard(const std::string& district_title) : eng::Control("LoadingCard") {
    fill_parent();
    add<eng::ColorRect>(UiKit::TURQ)->fill_parent();

    bag_ = add<TitleBag>();
    bag_->set_custom_minimum_size(BAG_SIZE);
    // The offsets count from the middle: -60 lifts the bag and the caption's +80 lowers it, 140 px
    // apart.
    bag_->place(eng::LayoutPreset::Center, {0.0f, -60.0f});

    caption_ =
        UiKit::title(this, text_format("Едем: %s…", district_title.c_str()), 56, UiKit::CREAM);
    UiKit::set_weight(caption_, 800);
    caption_->set_outline(14.0f, UiKit::INK);
    caption_->set_shadow(eng::with_alpha(UiKit::DEEP, 0.9f), {0.0f, 6.0f});
    // A narrow window wraps a long district name instead of cutting it.
    caption_->set_wrap(true);
    caption_->set_custom_minimum_size({CAPTION_W, 0.0f});
    caption_->place(eng::LayoutPreset::Center, {0.0f, 80.0f});
}

}  // namespace game
