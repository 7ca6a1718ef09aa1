// The garage's frame (background, top bar, information panel, preview),
// the selection of an item and what its buttons do.
#include "game/ui/garage_screen.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/node_search.h"
#include "engine/ui/canvas_texture.h"
#include "engine/ui/gradient.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/texture_rect.h"
#include "game/audio/sfx.h"
#include "game/core/coins.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/models/chars.h"
#include "game/models/vehicles.h"
#include "game/ui/garage_preview.h"
#include "game/ui/icon.h"
#include "game/ui/key_names.h"
#include "game/ui/screens.h"
#include "game/ui/text_format.h"
#include "game/ui/ui_kit.h"
#include "game/world/world.h"

namespace game {

namespace {

constexpr float GARAGE_TOP = 96.0f;  // below the top bar
constexpr float PANEL_W = 820.0f;
// Upright: the tabs two by two under the wallet, one grid of three columns
// under them, and the turntable between the grid and the panel.
constexpr float NARROW_TAB_W = 240.0f;
constexpr float NARROW_TABS_TOP = 86.0f;
constexpr float NARROW_TILES_TOP = 222.0f;
constexpr float NARROW_PANEL_W = 460.0f;
// Close to the preview's own 720 by 560 shape (480 / 720 * 560 is 373.3), because the rect
// stretches the picture to its size and another ratio would distort the model.
constexpr glm::vec2 NARROW_PREVIEW{480.0f, 373.0f};
constexpr float NARROW_PREVIEW_BOTTOM = 240.0f;  // up from the window's foot

// A picture of the game's data, or null with one log line per run.
std::shared_ptr<eng::CanvasTexture> load_garage_picture(const std::string& ref) {
    auto path = eng::data_path(ref);
    std::error_code ec;
    // The error_code overload does not throw, so a path that cannot be examined counts as a
    // missing picture. Nothing is cached here: the single log line depends on the callers keeping
    // the result, null included, in their statics.
    if (!path || !std::filesystem::is_regular_file(*path, ec)) {
        eng::log_warn("cannot open " + ref);
        return nullptr;
    }
    return eng::ImageTexture::load(*path);
}

}  // namespace

// Builds the frame first and fills it last. _select() writes through the pointers to the preview,
// the two tile holders, the labels and the buttons, so all of them have to exist before it runs.
GarageScreen::GarageScreen(World* w, Screens* s)
    : eng::Control("GarageScreen"), world(w), screens(s), narrow_(UiKit::narrow()) {
    fill_parent();
    // The whole window is the garage: nothing beneath takes a click.
    set_mouse_filter(eng::MouseFilter::Stop);
    set_process_mode(eng::ProcessMode::Always);
    set_theme(UiKit::theme());
    set_process(true);
    _background();
    _preview();
    _top_bar();
    // Boxes, so that each holder takes its grid's size and the right one
    // grows leftward from the edge.
    left_ = add<eng::VBoxContainer>("LeftTiles");
    if (narrow_)
        left_->place(eng::LayoutPreset::CenterTop, {0.0f, NARROW_TILES_TOP});
    else
        left_->place(eng::LayoutPreset::TopLeft, {20.0f, GARAGE_TOP});
    left_->set_mouse_filter(eng::MouseFilter::Ignore);
    right_ = add<eng::VBoxContainer>("RightTiles");
    right_->place(eng::LayoutPreset::TopRight, {-20.0f, GARAGE_TOP});
    right_->set_grow(eng::Grow::Begin, eng::Grow::End);
    right_->set_mouse_filter(eng::MouseFilter::Ignore);
    _panel();
    if (tab == "look") {
        // Opening the wardrobe changes nothing; only a tile does.
        _look_panel();
        _preview_model();
        _grids();
        return;
    }
    // The item chosen earlier in this run is taken up again if the tab still lists it; otherwise
    // the first one is, such as "bicycle" on the first visit to the vehicles. front() needs a
    // non-empty list, and items() returns one even for a tab id it does not know.
    std::vector<std::string> ids = items(tab);
    auto it = selected.find(tab);
    bool known = it != selected.end() && std::find(ids.begin(), ids.end(), it->second) != ids.end();
    _select(known ? it->second : ids.front());
}

std::shared_ptr<eng::CanvasTexture> GarageScreen::picture(const std::string& id) {
    static std::map<std::string, std::shared_ptr<eng::CanvasTexture>> cache;
    auto it = cache.find(id);
    // A null result is stored as well, so a missing picture is looked for and logged once per id
    // and not on each rebuild of the tiles.
    if (it == cache.end())
        it = cache.emplace(id, load_garage_picture("assets/ui/icons/" + id + ".png")).first;
    return it->second;
}

void GarageScreen::_background() {
    static const std::shared_ptr<eng::CanvasTexture> bg = load_garage_picture(BACKGROUND);
    std::shared_ptr<eng::CanvasTexture> tex = bg;
    if (!tex) {
        // Without the picture: the workshop's dusk, lighter toward the floor.
        static const auto shade = std::make_shared<eng::ImageTexture>(eng::gradient_image(
            {{0.0f, eng::rgb_hex(0x1d2c33)}, {1.0f, eng::rgb_hex(0x3d5a5c)}}, 256, true));
        tex = shade;
    }
    auto* rect = add<eng::TextureRect>(tex, "Background");
    rect->fill_parent();
    rect->set_ignore_texture_size(true);
    // The picture keeps its proportions and fills the window. The gradient has no shapes to
    // distort, so it is simply stretched.
    rect->set_stretch_mode(bg ? eng::StretchMode::Cover : eng::StretchMode::Scale);
    rect->set_mouse_filter(eng::MouseFilter::Ignore);
}

void GarageScreen::_preview() {
    const Platform& p = Game::get().platform();
    preview_ = add<GaragePreview>(p.web || p.mobile);
    // The texture object is handed the address of the preview's texture, so the preview has to
    // live as long as this rect shows it. Both are children of this screen.
    auto* rect = add<eng::TextureRect>(std::make_shared<eng::ExternalTexture>(&preview_->texture()),
                                       "Preview");
    rect->set_ignore_texture_size(true);
    rect->set_stretch_mode(eng::StretchMode::Scale);
    rect->set_mouse_filter(eng::MouseFilter::Ignore);
    rect->set_anchors_preset(eng::LayoutPreset::CenterTop);
    if (narrow_) {
        const glm::vec2 size = NARROW_PREVIEW;
        rect->set_anchors_preset(eng::LayoutPreset::CenterBottom);
        // Offsets count from the middle of the window's foot: x runs from -240 to 240 and y from
        // -613 to -240, which leaves the lowest 240 to the panel.
        rect->set_offsets(-size.x / 2, -NARROW_PREVIEW_BOTTOM - size.y, size.x / 2,
                          -NARROW_PREVIEW_BOTTOM);
        return;
    }
    const glm::vec2 size(GaragePreview::SIZE);
    // With the 720 by 560 preview, x runs from -360 to 360 about the centre and y from 84 to 644,
    // so the picture starts 12 above the tiles.
    rect->set_offsets(-size.x / 2, GARAGE_TOP - 12.0f, size.x / 2, GARAGE_TOP - 12.0f + size.y);
}

void GarageScreen::_top_bar() {
    auto [wallet, money] = screens->_card(this, UiKit::CREAM);
    wallet->place(eng::LayoutPreset::TopLeft, {20.0f, 18.0f});
    eng::HBoxContainer* row = UiKit::hbox(money, 8);
    Icon::make(row, "coin", 30);
    // Written once and not refreshed: buying, renting and mending a tyre each reopen the garage,
    // and the new screen reads the new sum.
    UiKit::label(row, Game::get().money_text(), 28, UiKit::GOLD);

    eng::Control* tabs = nullptr;
    if (narrow_) {
        auto* grid = add<eng::GridContainer>(2, "Tabs");
        grid->add_constant_override("h_separation", 10.0f);
        grid->add_constant_override("v_separation", 10.0f);
        grid->place(eng::LayoutPreset::CenterTop, {0.0f, NARROW_TABS_TOP});
        tabs = grid;
    } else {
        tabs = UiKit::hbox(this, 10);
        tabs->place(eng::LayoutPreset::CenterTop, {0.0f, 18.0f});
    }
    tabs->set_grow(eng::Grow::Both, eng::Grow::End);
    for (const Tab& t : TABS) {
        // An owned copy for the callback, which runs long after this loop has ended.
        std::string id(t.id);
        UiKit::button(
            tabs, std::string(t.title), [this, id] { _reopen(id); }, narrow_ ? NARROW_TAB_W : 190,
            id == tab ? TEAL : UiKit::CREAM);
    }
    eng::Button* close = UiKit::button(
        this, "✕", [this] { screens->close_named("garage"); }, 64, UiKit::CORAL);
    close->place(eng::LayoutPreset::TopRight, {-20.0f, 18.0f});
    close->set_grow(eng::Grow::Begin, eng::Grow::End);
}

void GarageScreen::_panel() {
    auto* panel = add<eng::PanelContainer>("Info");
    panel->set_theme(UiKit::theme());
    panel->add_style_override("panel", UiKit::box(UiKit::CREAM, TEAL_D, 4, 22, 16));
    panel->place(eng::LayoutPreset::CenterBottom, {0.0f, -14.0f});
    // Anchored at the foot and growing upward, so a longer description or an extra row of buttons
    // raises the top edge and does not push the panel out of the window.
    panel->set_grow(eng::Grow::Both, eng::Grow::Begin);
    eng::VBoxContainer* box = UiKit::vbox(panel, 8);
    name_ = UiKit::label(box, "", 30, TEAL_D);
    UiKit::set_weight(name_, 700);
    desc_ = UiKit::label(box, "", 20, UiKit::INK, true);
    // The width is fixed so that the text has something to wrap to: 788 normally, 428 upright. The
    // height of 52 is a minimum, which keeps the panel from shrinking when the description is
    // short.
    desc_->set_custom_minimum_size({(narrow_ ? NARROW_PANEL_W : PANEL_W) - 32.0f, 52.0f});
    // Upright the rent and the repair go under the action.
    eng::BoxContainer* row =
        narrow_ ? static_cast<eng::BoxContainer*>(UiKit::vbox(box, 8)) : UiKit::hbox(box, 12);
    // One callback serves all tabs. _act() reads the tab and the selection at the moment of the
    // press, so selecting another item changes the button's text and its disabled state but not
    // its connection.
    action_ = UiKit::button(
        row, "", [this] { _act(); }, 340, GREEN);
    if (auto tools = picture("tools")) {
        // The picture is drawn larger than a button holds: a fitted child.
        auto* icon = action_->add<eng::TextureRect>(tools, "Tools");
        icon->set_ignore_texture_size(true);
        icon->set_stretch_mode(eng::StretchMode::KeepAspectCentered);
        icon->set_anchors_preset(eng::LayoutPreset::CenterLeft);
        // A 40 by 40 box, 12 from the button's left edge and centred on its height.
        icon->set_offsets(12.0f, -20.0f, 52.0f, 20.0f);
        icon->set_mouse_filter(eng::MouseFilter::Ignore);
    }
    extras_ = UiKit::hbox(row, 12);
}

void GarageScreen::process(double delta) {
    // Scaled by the frame's time, so the speed does not depend on the frame rate: a full turn
    // takes 2π / 0.6, about 10.5 seconds. The angle belongs to this screen, so a reopened garage
    // starts again from zero.
    spin_ += SPIN_RATE * static_cast<float>(delta);
    preview_->turn(spin_);
}

// Without a world the answer is an empty string. That matches no tile's id, and _preview_model()
// turns it into the bicycle.
std::string GarageScreen::_current() const {
    return world ? world->current_vehicle() : std::string();
}

// The callers in this file do this as their last step, after the state has changed, because the
// new screen is built from that state.
void GarageScreen::_reopen(const std::string& tab_id) {
    screens->open_garage(tab_id);
}

// The button goes into extras_, which _select() empties, so it lasts until another item is
// selected.
eng::Button* GarageScreen::_extra(const std::string& text, std::function<void()> fn) {
    return UiKit::button(extras_, text, std::move(fn), 300, UiKit::SUN);
}

void GarageScreen::_drop_children(eng::Node* holder) {
    // The button being pressed may be among them: they go at the frame's end.
    for (const auto& c : holder->children()) {
        // Hidden at once: a queued child is still in the tree until the frame ends and would
        // otherwise show beside its replacement.
        if (auto* ctl = dynamic_cast<eng::Control*>(c.get())) ctl->set_visible(false);
        c->queue_free();
    }
}

// For a moment after _select() two buttons can bear the same id, one in the old grid and one in
// the new. This returns the one that stays, or null when the open tab has no such tile.
eng::Button* GarageScreen::tile(const std::string& id) const {
    auto found = eng::find_nodes(*this, [&](const eng::Node& n) {
        return n.name() == id && !n.is_queued_for_deletion() &&
               dynamic_cast<const eng::Button*>(&n);
    });
    for (eng::Node* n : found) {
        // A grid being replaced is queued as a whole; its tiles are not.
        bool stale = false;
        for (eng::Node* up = n->parent(); up && up != this; up = up->parent())
            stale = stale || up->is_queued_for_deletion();
        if (!stale) return static_cast<eng::Button*>(n);
    }
    return nullptr;
}

// ---- Selecting.

void GarageScreen::_select(const std::string& id) {
    // Stored before anything is rebuilt: _preview_model() reads it to choose the vehicle, and
    // _tile() to choose which border to highlight.
    selected[tab] = id;
    std::string name = item_name(id), desc;
    // The bicycle's text is written here, as its name is in item_name(). Any other id the shop
    // does not know gets an empty description.
    if (id == "bicycle") {
        desc =
            "Старый друг: скрипит, зато не разряжается. Едет по лестницам и паркам. Педали — "
            "это твои силы.";
    } else if (const ShopItem* item = find_shop(id)) {
        desc = with_keys_named(item->desc);
    }
    _drop_children(extras_);
    // Clears what the last item left behind. The branches for taking a vehicle and for wearing a
    // helmet set just the text, so without this the button could stay disabled.
    action_->set_disabled(false);
    if (tab == "vehicle")
        _select_vehicle(id, desc);
    else
        _select_item(id, desc);
    name_->set_text(name);
    // Set after the tab's own branch, which receives `desc` by reference and may append the reason
    // a purchase is blocked or the battery's charge.
    desc_->set_text(desc);
    _preview_model();
    // Rebuilds the tiles, the pressed one included, so that the highlighted border moves. This may
    // run inside that tile's own callback, which is why old grids are queued and not deleted on
    // the spot.
    _grids();
}

namespace {

// "Купить — N", open only when the purchase would go through; a rank or
// vehicle that is missing is told after the description.
void offer_purchase(eng::Button* action, const std::string& id, std::string& desc) {
    Game& g = Game::get();
    const ShopItem* item = find_shop(id);
    action->set_text(text_format("Купить — %d", item ? coins(item->price) : 0));
    action->set_disabled(!g.can_buy(id));
    std::string reason = g.buy_block_reason(id);
    if (!reason.empty()) desc += "  " + reason;
}

}  // namespace

void GarageScreen::_select_vehicle(const std::string& id, std::string& desc) {
    Game& g = Game::get();
    const std::string current = _current();
    // Tested before can_use(), so that the vehicle in hand shows a disabled button and not an
    // offer to take it again.
    if (id == current) {
        action_->set_text("Ты на нём");
        action_->set_disabled(true);
    } else if (g.can_use(id)) {
        action_->set_text("Взять");
    } else {
        offer_purchase(action_, id, desc);
    }
    // Renting is offered beside the purchase while the scooter is not owned. After a rental the
    // button stays in place but disabled, for as long as "rented_today" is set.
    if (id == "scooter" && !g.get_bool({"owned", "scooter"})) {
        eng::Button* rent =
            _extra(text_format("Аренда на день — %d", coins(SCOOTER_RENT)), [this] { _rent(); });
        rent->set_disabled(g.get_bool({"rented_today"}));
    }
    if (g.is_electric(id) && g.can_use(id)) {
        // The vehicle in use has its live charge in the world; the others are read from the saved
        // state. The value is rounded to the nearest whole, so 72.6 is shown as 73%.
        double charge = id == current && world ? world->battery : g.charge_of(id);
        desc += text_format("  Заряд: %d%%.", static_cast<int>(std::lround(charge)));
    }
    // The first test asks whether the callback is set, the second calls it. The selected id plays
    // no part, so the offer appears with whichever vehicle is selected.
    if (screens->flat_tyre && screens->flat_tyre())
        _extra(text_format("Заклеить прокол — %d", coins(FLAT_FIX_PRICE)), [this] { _fix_flat(); });
}

void GarageScreen::_select_item(const std::string& id, std::string& desc) {
    Game& g = Game::get();
    const ShopItem* item = find_shop(id);
    // An owned helmet leaves early with the button enabled, because it can be put on and taken
    // off. Other owned gear falls through to the disabled "Уже есть".
    if (item && item->kind == ShopKind::Helmet && g.has_gear(id)) {
        action_->set_text(g.get_str({"helmet"}) == id ? "Снять" : "Надеть");
        return;
    }
    bool upgrade = item && item->kind == ShopKind::Upgrade;
    // item->max is reached only when `upgrade` is true, which already implies that `item` is not
    // null.
    bool at_max = upgrade && g.upgrade_level(id) >= item->max;
    // For an upgrade the level alone decides: at 2 of 3 the next level is still offered, at 3 of 3
    // the button is disabled.
    if (at_max || (!upgrade && g.has_gear(id))) {
        action_->set_text(at_max ? "Максимум" : "Уже есть");
        action_->set_disabled(true);
        return;
    }
    offer_purchase(action_, id, desc);
}

// ---- Acting.

void GarageScreen::_act() {
    if (tab == "look") return;  // "Готово": the look is already on
    Game& g = Game::get();
    auto it = selected.find(tab);
    if (it == selected.end()) return;
    const std::string id = it->second;
    const ShopItem* item = find_shop(id);
    // Use is tried before purchase, in the same order as the button's text was chosen, so a
    // vehicle that can be used is taken and not paid for.
    if (tab == "vehicle" && g.can_use(id)) {
        if (world) world->swap_vehicle(id);
        Sfx::get().play("lock");
        _reopen("vehicle");
    } else if (item && item->kind == ShopKind::Helmet && g.has_gear(id)) {
        // One key holds the helmet being worn, so putting one on replaces the other, and pressing
        // the worn one clears the key.
        g.state["helmet"] = g.get_str({"helmet"}) == id ? "" : id;
        if (world && world->player) world->player->apply_look();
        // buy() has the last word, whatever the button showed when the item was selected. If it
        // refuses, the screen stays as it is and just the sound tells.
        _reopen(tab);
    } else if (g.buy(id)) {
        Sfx::get().play("coin");
        if (world) world->on_bought(id);
        _reopen(tab);
    } else {
        Sfx::get().play("fail");
    }
}

void GarageScreen::_rent() {
    Game& g = Game::get();
    // A scooter already in hand is never paid for twice.
    if (g.can_use("scooter") || g.get_num({"money"}) < SCOOTER_RENT) {
        Sfx::get().play("fail");
        return;
    }
    g.spend(SCOOTER_RENT);
    // Set before the garage reopens, because _select_vehicle() reads it to disable the rent
    // button.
    g.state["rented_today"] = true;
    Sfx::get().play("coin");
    if (world) world->swap_vehicle("scooter");
    _reopen("vehicle");
}

void GarageScreen::_fix_flat() {
    Game& g = Game::get();
    // The button is offered whatever the wallet holds, so the price is checked here; with too
    // little money the press does nothing.
    if (g.get_num({"money"}) < FLAT_FIX_PRICE) return;
    g.spend(FLAT_FIX_PRICE);
    if (screens->fix_flat) screens->fix_flat();
    _reopen("vehicle");
}

// ---- The preview.

void GarageScreen::_preview_model() {
    std::unique_ptr<eng::Node3D> model;
    if (tab == "look" || tab == "gear") {
        model = Chars::courier();
        Chars::play(*model, "happy", 0.0f);
    } else {
        // On the upgrades tab the vehicle in use is shown, on the vehicle tab the selected one,
        // even if it is not owned yet.
        std::string kind = _current();
        if (tab == "vehicle") {
            auto it = selected.find(tab);
            if (it != selected.end()) kind = it->second;
        }
        if (kind.empty()) kind = "bicycle";
        std::unique_ptr<VehicleModel> v = Vehicles::make(kind);
        // Upgrades and lights are settled before show(), which measures the visible meshes once; a
        // part that appeared later would not be counted in the framing.
        Vehicles::apply_upgrades(*v);
        Vehicles::lights(*v, false);
        model = std::move(v);
    }
    preview_->show(std::move(model));
}

}  // namespace game
