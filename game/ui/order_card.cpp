/*
 * Builds an order's card completely in the constructor from a snapshot, with no later updates. The
 * title row joins the item's name to words for its state, and the state then chooses what follows:
 * bars for food in the bag, or a line about the kitchen.
 */
#include "game/ui/order_card.h"

#include <algorithm>

#include "game/ui/hud_style.h"
#include "game/ui/text_format.h"
#include "game/ui/ui_kit.h"

namespace game {

namespace {
constexpr float CARD_ROW_LABEL_W = 110.0f;
constexpr float CARD_BAR_W = 170.0f;
constexpr float CARD_BAR_H = 14.0f;
constexpr float CARD_ROW_TEXT = 18.0f;
// What a card's row holds besides its bar: the padding, the name, the gap.
constexpr float CARD_ROW_REST = 160.0f;

// The bar gives way on a slim card so that the row's name and padding still fit: a width of 330
// leaves the full 170, while 300 leaves 140.
void card_bar(eng::Node* col, const char* name, double value, eng::Color color, float card_w) {
    hud_style::bar_row(col, name, value, color, CARD_ROW_LABEL_W,
                       std::min(CARD_BAR_W, card_w - CARD_ROW_REST), CARD_BAR_H, CARD_ROW_TEXT);
}
}  // namespace

OrderCard::OrderCard(const HudOrder& o, float width) : eng::PanelContainer("OrderCard") {
    set_mouse_filter(eng::MouseFilter::Ignore);
    add_style_override("panel", hud_style::card());
    set_custom_minimum_size({width, 0.0f});
    eng::VBoxContainer* col = UiKit::vbox(this, 6);
    col->set_mouse_filter(eng::MouseFilter::Ignore);
    eng::Label* title =
        UiKit::label(col, text_format("%s · %s", o.name.c_str(), state_words(o.state).c_str()), 20,
                     UiKit::INK, true);
    title->set_custom_minimum_size({width - 24.0f, 0.0f});
    UiKit::set_weight(title, 600);

    // Being carried is tested before the cooking time, so a bag order shows its bars whatever
    // cook_left holds. A condition of exactly 60 already takes the warning colour.
    if (o.state == "carrying") {
        card_bar(col, "Целость", o.condition / 100.0,
                 o.condition > GOOD_CONDITION ? UiKit::MINT : UiKit::CORAL, width);
        if (o.kind == "hot" || o.kind == "drink_hot")
            card_bar(col, "Горячее", o.temp / 100.0, hud_style::HOT, width);
        else if (o.kind == "frozen" || o.kind == "cold")
            card_bar(col, "Холод", o.temp / 100.0, hud_style::COLD, width);
        // Strictly above the threshold: a wetness of 10 adds no line, 11 does.
        if (o.wet > WET_SHOWN)
            UiKit::label(col, text_format("Промокло: %d%%", int(o.wet)), 18, hud_style::WET);
    } else if (o.cook_left > COOKED) {
        UiKit::label(col, text_format("Кухня: ещё %d с", int(o.cook_left)), 18);
    } else {
        UiKit::label(col, "Готово, забирай!", 18, UiKit::TURQ_D);
    }
}

std::string OrderCard::state_words(const std::string& state) {
    if (state == "to_restaurant") return "едем в ресторан";
    if (state == "waiting") return "готовится";
    if (state == "carrying") return "в сумке";
    return state;
}

}  // namespace game
