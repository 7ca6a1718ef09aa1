// The garage's tiles: what each tab holds, how the items split between the
// two grids, and each tile's face, picture, level pips and state pill.
#include <algorithm>

#include "engine/ui/canvas_texture.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/texture_rect.h"
#include "game/core/coins.h"
#include "game/core/game.h"
#include "game/models/courier_look.h"
#include "game/ui/garage_screen.h"
#include "game/ui/icon.h"
#include "game/ui/ui_kit.h"
#include "game/world/world.h"

namespace game {

namespace {

constexpr float TILE_GAP = 12.0f;
// Upright three tiles share the width: a little closer, and the names at
// the size a narrow window can still read.
constexpr float NARROW_TILE_GAP = 8.0f;
constexpr float NARROW_NAME = 18.0f;
constexpr eng::Color PILL = UiKit::CREAM;

template <size_t N>
std::vector<std::string> as_ids(const std::array<std::string_view, N>& list) {
    // The braces choose the vector's iterator-range constructor, which builds an owned string from
    // each view.
    return {list.begin(), list.end()};
}

// The prefix keeps a bag apart from a jacket of the same colour, whose id is the bare colour.
// _tile() cuts these three letters off again to get the colour.
std::string bag_id(std::string_view colour) {
    return "bag" + std::string(colour);
}

// The pill at the foot of a tile: a state text, or a price with a coin.
void tile_pill(eng::Node* parent, const std::string& text, bool price) {
    auto* pill = parent->add<eng::PanelContainer>("Pill");
    pill->set_theme(UiKit::theme());
    pill->add_style_override("panel", eng::BoxStyle::flat(PILL, GarageScreen::TEAL_D, 2, 12, 4));
    // Ignored by the pointer, like the other parts laid over a tile, so that a press on the pill
    // still reaches the button beneath.
    pill->set_mouse_filter(eng::MouseFilter::Ignore);
    pill->set_h_size_flags(eng::size_flags::SHRINK_CENTER);
    eng::HBoxContainer* row = UiKit::hbox(pill, 4);
    row->set_mouse_filter(eng::MouseFilter::Ignore);
    if (price) Icon::make(row, "coin", 20);
    UiKit::label(row, text, 18, UiKit::INK);
}

// A tile's white caption, wrapped at spaces to the tile's width.
void tile_caption(eng::Node* parent, const std::string& text, float size) {
    eng::Label* l = UiKit::label(parent, text, size, UiKit::WHITE, true, eng::HAlign::Center);
    // The outline grows with the text: a caption of size 19 gets one of 5.7.
    l->set_outline(size * 0.3f, GarageScreen::TEAL_D);
    UiKit::set_weight(l, 700);
}

// A column filling the tile, centred, letting the pointer through.
eng::VBoxContainer* tile_column(eng::Button* b) {
    eng::VBoxContainer* col = UiKit::vbox(b, 6);
    col->fill_parent();
    // Fills the button less a margin of 8 on each side; the far edges take negative offsets
    // because they count from the right and the bottom.
    col->set_offsets(8, 8, -8, -8);
    col->set_alignment(eng::BoxAlign::Center);
    col->set_mouse_filter(eng::MouseFilter::Ignore);
    return col;
}

}  // namespace

std::vector<std::string> GarageScreen::items(std::string_view tab_id) {
    if (tab_id == "upgrades") return as_ids(UPGRADES);
    if (tab_id == "gear") return as_ids(GEAR);
    if (tab_id == "look") {
        // The order is part of the layout: genders, hairs and bags have to come before jackets and
        // the cap, because left_count() cuts the list after the bags.
        std::vector<std::string> out = {"g_m", "g_f"};
        for (std::string_view h : HAIRS)
            out.push_back("h_" + std::string(h));
        for (std::string_view b : BAGS)
            out.push_back(bag_id(b));
        for (std::string_view j : JACKETS)
            out.emplace_back(j);
        out.emplace_back("cap");
        return out;
    }
    // The vehicle tab, and also the fallback for an unknown tab id, so the list is not empty for
    // any input.
    return as_ids(VEHICLES);
}

// The wardrobe's count has to match the order in items(): its 2 stands for the two genders at the
// head of the list.
size_t GarageScreen::left_count(std::string_view tab_id) {
    // The wardrobe keeps who the courier is on the left, what they wear on the right.
    if (tab_id == "look") return 2 + HAIRS.size() + BAGS.size();
    // Rounds up, so an odd list puts the extra tile on the left: 5 vehicles split into 3 and 2, 9
    // pieces of gear into 5 and 4.
    return (items(tab_id).size() + 1) / 2;
}

std::string GarageScreen::look_text(const std::string& id) {
    static const std::map<std::string, std::string> names = {
        {"g_m", "Парень"},       {"g_f", "Девушка"},   {"h_short", "Короткая"},
        {"h_ponytail", "Хвост"}, {"h_curly", "Кудри"}, {"h_bun", "Пучок"}};
    if (auto it = names.find(id); it != names.end()) return it->second;
    // Read from the state at each call, unlike the fixed names above, and taken as worn when the
    // state says nothing.
    if (id == "cap")
        return std::string("Кепка: ") +
               (Game::get().get_bool({"look", "cap"}, true) ? "да" : "нет");
    if (id.starts_with("bag")) {
        // Each bag says which one it is: three tiles reading the same word
        // looked like one item shown three times.
        static const std::map<std::string, std::string> bags = {
            {bag_id(BAGS[0]), "Бирюзовая сумка"},
            {bag_id(BAGS[1]), "Коралловая сумка"},
            {bag_id(BAGS[2]), "Сиреневая сумка"},
            {bag_id(BAG_GOLD), "Сумка легенды"}};
        auto it = bags.find(id);
        // A bag colour that is not in the table still gets a general caption.
        return it != bags.end() ? it->second : "Сумка";
    }
    return "";  // a jacket tile is its colour
}

std::string GarageScreen::item_name(const std::string& id) {
    if (id == "bicycle") return "Велосипед";
    if (const ShopItem* item = find_shop(id)) return std::string(item->name);
    // An id the shop does not list is shown as it is, which makes a missing entry visible on the
    // tile.
    return id;
}

std::string GarageScreen::_owned(const std::string& id) const {
    Game& g = Game::get();
    if (tab == "vehicle") {
        // Comes before the ownership test, so a rented scooter in use reads "сейчас" although it
        // is not owned.
        if (id == _current()) return "сейчас";
        return g.get_bool({"owned", id}) ? "свой" : "";
    }
    const ShopItem* item = find_shop(id);
    // Below the top level the answer is empty, so the tile goes on showing a price.
    if (tab == "upgrades") return item && g.upgrade_level(id) >= item->max ? "макс." : "";
    if (!g.has_gear(id)) return "";
    // Reached just for gear the courier has; a helmet also tells whether it is the one being worn.
    return item && item->kind == ShopKind::Helmet && g.get_str({"helmet"}) == id ? "надет" : "есть";
}

void GarageScreen::_grids() {
    std::vector<std::string> ids = items(tab);
    if (narrow_) {
        // Upright the left holder takes the whole list and the right one stays empty.
        _grid(left_, ids);
        return;
    }
    // The limit keeps the iterators below inside the list. For the vehicles the split is 3:
    // bicycle, ebike and scooter on the left, moped and ecar on the right.
    size_t split = std::min(left_count(tab), ids.size());
    _grid(left_, {ids.begin(), ids.begin() + static_cast<long>(split)});
    _grid(right_, {ids.begin() + static_cast<long>(split), ids.end()});
}

void GarageScreen::_grid(eng::Control* holder, const std::vector<std::string>& ids) {
    // The old grid is hidden and queued first, so for the rest of the frame the holder contains
    // both grids, which tile() has to tell apart.
    _drop_children(holder);
    auto* grid = holder->add<eng::GridContainer>(narrow_ ? NARROW_COLUMNS : 2, "Tiles");
    grid->add_constant_override("h_separation", narrow_ ? NARROW_TILE_GAP : TILE_GAP);
    grid->add_constant_override("v_separation", narrow_ ? NARROW_TILE_GAP : TILE_GAP);
    grid->set_mouse_filter(eng::MouseFilter::Ignore);
    for (const std::string& id : ids)
        _tile(grid, id);
}

eng::Button* GarageScreen::_tile(eng::Node* parent, const std::string& id) {
    const bool look = tab == "look";
    // The id becomes the node's name, which is what tile() searches by; the text stays empty
    // because the face is built from child nodes.
    auto* b = parent->add<eng::Button>("", id);
    b->set_theme(UiKit::theme());
    glm::vec2 size = look ? LOOK_TILE : TILE;
    if (narrow_) size = look ? NARROW_LOOK_TILE : NARROW_TILE;
    b->set_custom_minimum_size(size);
    eng::Color face = TEAL;
    if (look && id.starts_with("#")) face = eng::color_from_hex(id);
    // Dropping three characters leaves the "#" in place: "bag#102030" gives "#102030", the form
    // the jackets use directly.
    if (look && id.starts_with("bag#")) face = eng::color_from_hex(id.substr(3));
    auto it = selected.find(tab);
    // The wardrobe has no entry in `selected` to compare with; its current choices are marked by a
    // pill in _look_tile_contents().
    bool chosen = !look && it != selected.end() && it->second == id;
    eng::Color border = chosen ? UiKit::SUN : TEAL_D;
    float bw = chosen ? 7.0f : 5.0f;
    b->add_style_override("normal", UiKit::box(face, border, bw, 18, 8));
    b->add_style_override("hover", UiKit::box(eng::lightened(face, 0.12f), border, bw, 18, 8));
    b->add_style_override("pressed", UiKit::box(eng::darkened(face, 0.10f), border, bw, 18, 8));
    // The id is captured by value, because the list it comes from is local to _grids() and is gone
    // by the time the tile is pressed.
    b->pressed.connect(*b, [this, id, look] {
        UiKit::click();
        if (look)
            _apply_look(id);
        else
            _select(id);
    });
    if (look)
        _look_tile_contents(b, id);
    else
        _tile_contents(b, id);
    return b;
}

void GarageScreen::_tile_contents(eng::Button* b, const std::string& id) {
    eng::VBoxContainer* col = tile_column(b);
    // Without a picture the column holds just the name, any pips and the pill, still centred.
    if (auto pic = picture(id)) {
        auto* icon = col->add<eng::TextureRect>(pic, "Picture");
        icon->set_ignore_texture_size(true);
        icon->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
        icon->set_custom_minimum_size({104.0f, 84.0f});
        icon->set_h_size_flags(eng::size_flags::SHRINK_CENTER);
        icon->set_mouse_filter(eng::MouseFilter::Ignore);
    }
    eng::Label* name = UiKit::label(col, item_name(id), narrow_ ? NARROW_NAME : 17.0f, UiKit::WHITE,
                                    true, eng::HAlign::Center);
    name->set_outline(5.0f, TEAL_D);
    UiKit::set_weight(name, 700);
    const ShopItem* item = find_shop(id);
    if (tab == "upgrades" && item) {
        eng::HBoxContainer* pips = UiKit::hbox(col, 6);
        pips->set_name("Pips");
        pips->set_alignment(eng::BoxAlign::Center);
        pips->set_mouse_filter(eng::MouseFilter::Ignore);
        int level = Game::get().upgrade_level(id);
        // One pip for each level that can be bought, filled from the left: level 2 of 3 gives two
        // green and one grey.
        for (int k = 0; k < item->max; ++k) {
            auto* pip = pips->add<eng::PanelContainer>("Pip");
            pip->add_style_override(
                "panel", eng::BoxStyle::flat(k < level ? GREEN : PIP_GREY, TEAL_D, 2, 9, 0));
            pip->set_custom_minimum_size({18.0f, 18.0f});
            pip->set_mouse_filter(eng::MouseFilter::Ignore);
        }
    }
    // An empty state means there is something to pay for, so the pill shows the price instead, or
    // 0 for an id the shop does not list.
    std::string state = _owned(id);
    if (!state.empty())
        tile_pill(col, state, false);
    else
        tile_pill(col, std::to_string(item ? coins(item->price) : 0), true);
}

void GarageScreen::_look_tile_contents(eng::Button* b, const std::string& id) {
    eng::VBoxContainer* col = tile_column(b);
    std::string text = look_text(id);
    // A jacket has no caption, as the tile's face already shows its colour.
    if (!text.empty()) tile_caption(col, text, 19);
    CourierLook look = CourierLook::from_state(Game::get());
    // Each group of choices has its own form of id, so one tile per group can be marked at the
    // same time. The cap is left out because its caption already says "да" or "нет".
    bool current = id == "g_" + look.gender || id == "h_" + look.hair || id == look.jacket ||
                   id == bag_id(look.bag);
    if (current) tile_pill(col, "✓ выбрано", false);
}

}  // namespace game
