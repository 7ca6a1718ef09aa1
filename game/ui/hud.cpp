#include "game/ui/hud.h"

#include <algorithm>

#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/core/russian.h"
#include "game/courier/player.h"
#include "game/level/level.h"
#include "game/ui/hud_banner.h"
#include "game/ui/hud_lines.h"
#include "game/ui/hud_meters.h"
#include "game/ui/hud_style.h"
#include "game/ui/icon.h"
#include "game/ui/minimap.h"
#include "game/ui/order_card.h"
#include "game/ui/text_format.h"
#include "game/ui/toast_list.h"
#include "game/ui/ui_kit.h"
#include "game/world/gps.h"
#include "game/world/world.h"

namespace game {

namespace {
constexpr float OBJECTIVE_W = 760.0f;
constexpr float PROMPT_LIFT = 36.0f;

eng::VBoxContainer* hud_column(eng::Node* parent, float sep) {
    eng::VBoxContainer* col = UiKit::vbox(parent, sep);
    col->set_mouse_filter(eng::MouseFilter::Ignore);
    return col;
}

eng::HBoxContainer* hud_row(eng::Node* parent, float sep) {
    eng::HBoxContainer* row = UiKit::hbox(parent, sep);
    row->set_mouse_filter(eng::MouseFilter::Ignore);
    return row;
}
}  // namespace

Hud::Hud(World& world) : eng::Control("Hud"), world_(world) {
    fill_parent();
    set_mouse_filter(eng::MouseFilter::Ignore);
    set_process(true);
    feeds.ui_free = [&world] { return world.ui_free(); };
    touch_ = Game::get().is_touch();

    // With touch controls the wallet, meters and cards share one column
    // down the left; otherwise each has its own corner.
    eng::Control* left = this;
    if (touch_) {
        left = hud_column(this, 12);
        left->place(eng::LayoutPreset::TopLeft, {MARGIN, MARGIN});
    }
    build_wallet(left);
    build_top_centre();

    minimap_ = add<Minimap>();
    minimap_->place(eng::LayoutPreset::TopRight, {-MARGIN, MARGIN});

    meters_ = left->add<HudMeters>();
    cards_ = hud_column(left, 10);
    if (!touch_) {
        meters_->place(eng::LayoutPreset::BottomLeft, {MARGIN, -MARGIN});
        cards_->place(eng::LayoutPreset::BottomRight, {-MARGIN, -MARGIN});
    }

    build_bottom();
}

Hud::~Hud() = default;

void Hud::build_wallet(eng::Control* parent) {
    eng::PanelContainer* wallet = parent->add<eng::PanelContainer>();
    wallet->set_mouse_filter(eng::MouseFilter::Ignore);
    wallet->add_style_override("panel", hud_style::card());
    if (!touch_) wallet->place(eng::LayoutPreset::TopLeft, {MARGIN, MARGIN});
    wallet->set_h_size_flags(eng::size_flags::SHRINK_BEGIN);
    wallet->set_draw_cached(true);
    eng::VBoxContainer* col = hud_column(wallet, 4);
    eng::HBoxContainer* money = hud_row(col, 10);
    Icon::make(money, "coin", 30)->set_v_size_flags(eng::size_flags::SHRINK_CENTER);
    money_ = UiKit::label(money, "0", 32, hud_style::GOLD_TEXT);
    UiKit::set_weight(money_, 800);
    eng::HBoxContainer* rating = hud_row(col, 8);
    stars_ = Icon::stars(rating, 4.0, 22);
    stars_->set_v_size_flags(eng::size_flags::SHRINK_CENTER);
    rating_ = UiKit::label(rating, "4.0", 22);
    UiKit::set_weight(rating_, 700);
}

void Hud::build_top_centre() {
    eng::VBoxContainer* col = hud_column(this, 6);
    col->set_alignment(eng::BoxAlign::Begin);
    col->place(eng::LayoutPreset::CenterTop, {0.0f, 14.0f});
    eng::HBoxContainer* clock = hud_row(col, 14);
    clock->set_h_size_flags(eng::size_flags::SHRINK_CENTER);
    clock->set_draw_cached(true);
    clock_ = UiKit::hud_label(clock, "", 28);
    UiKit::set_weight(clock_, 700);
    weather_ = UiKit::hud_label(clock, "", 26, hud_style::WEATHER);
    UiKit::set_weight(weather_, 700);
    objective_ = UiKit::hud_label(col, "", 24);
    objective_->set_wrap(true);
    objective_->set_h_align(eng::HAlign::Center);
    objective_->set_custom_minimum_size({OBJECTIVE_W, 0.0f});
    objective_->set_visible(false);
    objective_->set_draw_cached(true);
    // Under the clock and the objective, so it stays above the road's
    // vanishing point and the rider still sees what is coming.
    banner_ = col->add<HudBanner>();
    banner_->set_h_size_flags(eng::size_flags::SHRINK_CENTER);
    banner_->set_draw_cached(true);
    toasts_ = col->add<ToastList>();
    toasts_->set_h_size_flags(eng::size_flags::SHRINK_CENTER);
    toasts_->set_draw_cached(true);
}

void Hud::build_bottom() {
    prompt_ = add<eng::PanelContainer>();
    prompt_->set_mouse_filter(eng::MouseFilter::Ignore);
    prompt_->add_style_override("panel", UiKit::box(UiKit::TURQ, UiKit::INK, 4, 20, 14));
    prompt_->place(eng::LayoutPreset::CenterBottom, {0.0f, -PROMPT_LIFT});
    prompt_text_ = UiKit::label(prompt_, "", 26, UiKit::WHITE);
    UiKit::set_weight(prompt_text_, 600);
    prompt_->set_visible(false);
    prompt_->set_draw_cached(true);
}

void Hud::toast(const std::string& text, float seconds) {
    toasts_->push(text, seconds);
}

void Hud::banner(const std::string& title, const std::string& text) {
    banner_->show(title, text);
}

void Hud::process(double delta) {
    if (!world_.started) return;
    show_wallet();
    show_clock();
    // The objective needs the orders every frame only while the GPS leads
    // to one of them.
    bool order_target =
        world_.gps && world_.gps->target() && world_.gps->target()->order != nullptr;
    std::vector<HudOrder> orders;
    if (order_target && feeds.orders) orders = feeds.orders();
    show_objective(order_target && feeds.orders ? &orders : nullptr);
    show_meters();
    show_prompt();
    banner_->tick(delta);
    toasts_->tick(delta);
    tick_cards(delta);
    show_minimap();
}

void Hud::show_wallet() {
    Game& g = Game::get();
    money_->set_text(g.money_text());
    double rating = g.get_num({"rating"}, 5.0);
    rating_->set_text(ru::decimal(rating, 1));
    rating_->set_color(rating >= LOW_RATING ? UiKit::INK : UiKit::CORAL);
    Icon::set_stars(stars_, rating);
}

void Hud::show_clock() {
    Game& g = Game::get();
    DayNight* dn = world_.daynight;
    std::string time = dn ? dn->clock_text() : std::string();
    clock_->set_text(text_format("День %d · %s", int(g.get_int({"day"}, 1)), time.c_str()));
    weather_->set_text(dn ? hud_weather_word(dn->rain, dn->heat, dn->is_night(),
                                             std::max(dn->snow, dn->snow_cover))
                          : std::string());
    weather_->set_visible(!weather_->text().empty());
}

void Hud::show_objective(const std::vector<HudOrder>* orders) {
    const std::optional<GuideTarget> none;
    const std::optional<GuideTarget>& target = world_.gps ? world_.gps->target() : none;
    const HudOrder* order = nullptr;
    if (orders && target) {
        auto it = std::find_if(orders->begin(), orders->end(),
                               [&](const HudOrder& o) { return o.id == target->order->id; });
        if (it != orders->end()) order = &*it;
    }
    std::string story = feeds.objective ? feeds.objective() : std::string();
    objective_->set_text(hud_objective(target, order, story));
    objective_->set_visible(!objective_->text().empty());
}

void Hud::show_meters() {
    HudMeters::Values v;
    if (Game::get().is_electric(world_.current_vehicle())) v.battery = world_.battery;
    bool flat = feeds.flat && *feeds.flat;
    if (const Player* p = world_.player) {
        v.stamina = p->stamina;
        v.hunger = p->hunger;
        v.phone = p->phone;
        v.speed_line = hud_speed_line(p->speed, flat);
    }
    meters_->show(v);
}

void Hud::show_prompt() {
    bool free = !feeds.ui_free || feeds.ui_free();
    bool shown = world_.focus.has_value() && free;
    if (shown) prompt_text_->set_text(hud_prompt(*world_.focus, touch_));
    prompt_->set_visible(shown);
}

void Hud::tick_cards(double delta) {
    card_clock_ -= delta;
    if (card_clock_ > 0.0 && !refresh_pending_) return;
    card_clock_ = CARD_EVERY;
    refresh_pending_ = false;
    std::vector<HudOrder> orders = feeds.orders ? feeds.orders() : std::vector<HudOrder>();
    std::string sig = hud_order_signature(orders);
    if (sig == card_signature_) return;
    card_signature_ = std::move(sig);
    rebuild_cards(orders);
}

void Hud::rebuild_cards(const std::vector<HudOrder>& orders) {
    ++card_builds_;
    while (cards_->child_count() > 0)
        cards_->remove_child(cards_->child(0));
    // Stacked upward from the bottom corner (the first order lowest), or
    // downward under the meters with touch controls.
    if (touch_) {
        for (const HudOrder& o : orders)
            cards_->add<OrderCard>(o)->set_draw_cached(true);
    } else {
        for (auto it = orders.rbegin(); it != orders.rend(); ++it)
            cards_->add<OrderCard>(*it)->set_draw_cached(true);
    }
}

void Hud::show_minimap() {
    if (const Level* level = world_.level; level && level->map_tex.get() != map_seen_) {
        map_seen_ = level->map_tex.get();
        minimap_->set_map(level->map_tex, level->map_rect.corner, level->map_rect.size);
    }
    Minimap::Frame f;
    if (const Player* p = world_.player) {
        glm::vec3 at = p->global_position();
        f.courier = {at.x, at.z};
        f.heading = p->heading;
    }
    f.route = &world_.gps_path();
    if (world_.gps && world_.gps->target()) {
        glm::vec3 t = world_.gps->target()->pos;
        f.target = glm::vec2(t.x, t.z);
    }
    minimap_->show(f);
}

}  // namespace game
