#include "game/ui/hud.h"

#include <algorithm>

#include "engine/ui/ui_layer.h"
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
#include "game/ui/touch_controls.h"
#include "game/ui/ui_kit.h"
#include "game/world/gps.h"
#include "game/world/world.h"

namespace game {

namespace {
constexpr float OBJECTIVE_W = 760.0f;
constexpr float PROMPT_LIFT = 36.0f;
// Upright: a narrower margin, the news column's widest, a smaller map and
// cards that share their row with the meters.
constexpr float UPRIGHT_MARGIN = 16.0f;
constexpr float UPRIGHT_NEWS_W = 500.0f;
// Space kept between the lowest toast and the prompt above the controls.
constexpr float UPRIGHT_TOAST_GAP = 12.0f;
constexpr float UPRIGHT_MAP = 130.0f;
constexpr float UPRIGHT_GAP = 6.0f;  // between areas in the same holder
constexpr float UPRIGHT_CARD_W = 280.0f;
constexpr float TOUCH_CLEAR = 6.0f;    // between the HUD and a touch control
constexpr float BANNER_FRAME = 28.0f;  // the banner's border and padding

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

eng::Control* hud_gap(eng::Node* parent) {
    auto* gap = parent->add<eng::Control>("Gap");
    gap->set_mouse_filter(eng::MouseFilter::Ignore);
    gap->set_h_size_flags(eng::size_flags::EXPAND_FILL);
    return gap;
}

// Moves an area to the end of another holder.
void put(eng::Control* c, eng::Node* holder) {
    std::unique_ptr<eng::Node> owned = c->parent()->remove_child(c);
    holder->add_child(std::move(owned));
}

// How far down from the top and up from the bottom of a layer the touch
// controls reach, in the layer's units.
// The row of buttons under the top edge: where it begins, left and down,
// and where it ends.
struct TouchClearance {
    float top = 0.0f, bottom = 0.0f;
    float row_top = 1e9f, row_left = 1e9f;
};
TouchClearance touch_clearance(const eng::UiLayer& layer) {
    glm::vec2 window = layer.size() * layer.scale();
    TouchClearance c;
    for (const eng::Rect2& r : TouchControls::footprint(window)) {
        if (r.center().y < 0.5f * window.y) {
            c.top = std::max(c.top, r.end().y / layer.scale());
            c.row_top = std::min(c.row_top, r.pos.y / layer.scale());
            c.row_left = std::min(c.row_left, r.pos.x / layer.scale());
        } else {
            c.bottom = std::max(c.bottom, layer.size().y - r.pos.y / layer.scale());
        }
    }
    return c;
}
}  // namespace

Hud::Hud(World& world) : eng::Control("Hud"), world_(world) {
    fill_parent();
    set_mouse_filter(eng::MouseFilter::Ignore);
    set_process(true);
    feeds.ui_free = [&world] { return world.ui_free(); };
    touch_ = Game::get().is_touch();

    left_ = hud_column(this, 12);
    top_ = hud_column(this, 6);
    top_->set_alignment(eng::BoxAlign::Begin);
    head_ = hud_column(this, UPRIGHT_GAP);
    head_row_ = hud_row(head_, 10);
    head_gap_ = hud_gap(head_row_);
    foot_ = hud_column(this, UPRIGHT_GAP);
    foot_row_ = hud_row(foot_, 10);
    foot_gap_ = hud_gap(foot_row_);

    build_wallet();
    build_top_centre();
    minimap_ = add<Minimap>();
    meters_ = add<HudMeters>();
    cards_ = hud_column(this, 10);
    build_bottom();
    arrange();
}

Hud::~Hud() = default;

void Hud::build_wallet() {
    wallet_ = add<eng::PanelContainer>("Wallet");
    wallet_->set_mouse_filter(eng::MouseFilter::Ignore);
    wallet_->add_style_override("panel", hud_style::card());
    wallet_->set_h_size_flags(eng::size_flags::SHRINK_BEGIN);
    wallet_->set_v_size_flags(eng::size_flags::SHRINK_BEGIN);
    wallet_->set_draw_cached(true);
    eng::VBoxContainer* col = hud_column(wallet_, 4);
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
    clock_box_ = hud_column(this, 2);
    clock_box_->set_h_size_flags(eng::size_flags::SHRINK_CENTER);
    clock_box_->set_v_size_flags(eng::size_flags::SHRINK_BEGIN);
    clock_box_->set_draw_cached(true);
    clock_row_ = hud_row(clock_box_, 14);
    clock_row_->set_h_size_flags(eng::size_flags::SHRINK_CENTER);
    clock_ = UiKit::hud_label(clock_row_, "", 28);
    UiKit::set_weight(clock_, 700);
    weather_ = UiKit::hud_label(clock_row_, "", 26, hud_style::WEATHER);
    weather_->set_h_size_flags(eng::size_flags::SHRINK_END);
    UiKit::set_weight(weather_, 700);
    news_ = hud_column(this, 6);
    news_->set_h_size_flags(eng::size_flags::SHRINK_CENTER);
    objective_ = UiKit::hud_label(news_, "", 24);
    objective_->set_wrap(true);
    objective_->set_h_align(eng::HAlign::Center);
    objective_->set_visible(false);
    objective_->set_draw_cached(true);
    // Under the clock and the objective, so it stays above the road's
    // vanishing point and the rider still sees what is coming.
    banner_ = news_->add<HudBanner>();
    banner_->set_h_size_flags(eng::size_flags::SHRINK_CENTER);
    banner_->set_draw_cached(true);
    toasts_ = news_->add<ToastList>();
    toasts_->set_h_size_flags(eng::size_flags::SHRINK_CENTER);
    toasts_->set_draw_cached(true);
}

void Hud::build_bottom() {
    prompt_ = add<eng::PanelContainer>("Prompt");
    prompt_->set_mouse_filter(eng::MouseFilter::Ignore);
    prompt_->add_style_override("panel", UiKit::box(UiKit::TURQ, UiKit::INK, 4, 20, 14));
    prompt_->set_h_size_flags(eng::size_flags::SHRINK_CENTER);
    prompt_text_ = UiKit::label(prompt_, "", 26, UiKit::WHITE);
    UiKit::set_weight(prompt_text_, 600);
    prompt_->set_visible(false);
    prompt_->set_draw_cached(true);
}

void Hud::window_resized(glm::vec2 layer_size) {
    // Arranged at once: the next frame of a turned window already fits it.
    if (layer_size != layer_size_) {
        layer_size_ = layer_size;
        arrange();
    }
}

void Hud::ready() {
    if (const eng::UiLayer* l = layer()) layer_size_ = l->size();
    arrange();
}

void Hud::arrange() {
    const eng::UiLayer* l = layer();
    bool upright = l && l->design_size() == UiKit::PORTRAIT_DESIGN_SIZE;
    shape_ = upright ? Shape::Upright : touch_ ? Shape::TouchColumn : Shape::Corners;
    left_->set_visible(shape_ != Shape::Corners);
    left_->set_separation(upright ? UPRIGHT_GAP : 12.0f);
    news_->set_separation(upright ? UPRIGHT_GAP : 6.0f);
    top_->set_visible(shape_ != Shape::Upright);
    head_->set_visible(shape_ == Shape::Upright);
    foot_->set_visible(shape_ == Shape::Upright);
    meters_->set_narrow(upright);
    minimap_->set_side(upright ? UPRIGHT_MAP : Minimap::SIZE);
    // The cards are built for their width: the next tick builds them anew.
    card_signature_.clear();
    refresh_pending_ = true;
    switch (shape_) {
        case Shape::Corners:
            arrange_corners();
            break;
        case Shape::TouchColumn:
            arrange_touch_column();
            break;
        case Shape::Upright:
            arrange_upright();
            break;
    }
    if (shape_ != Shape::Upright) {
        put(weather_, clock_row_);
        clock_row_->set_h_size_flags(eng::size_flags::SHRINK_CENTER);
        // Beside the touch controls' top row the news stays narrower than it.
        float news_w = OBJECTIVE_W;
        if (shape_ == Shape::TouchColumn && l) {
            TouchClearance clear = touch_clearance(*l);
            news_w = std::min(news_w, 2.0f * (clear.row_left - TOUCH_CLEAR - 0.5f * l->size().x));
            minimap_->set_side(std::min(Minimap::SIZE, clear.row_top - MARGIN - TOUCH_CLEAR));
        }
        objective_->set_custom_minimum_size({news_w, 0.0f});
        banner_->set_text_width(std::min(HudBanner::TEXT_WIDTH, news_w - BANNER_FRAME));
        toasts_->set_width(std::min(ToastList::WIDTH, news_w));
        put(clock_box_, top_);
        put(news_, top_);
        top_->place(eng::LayoutPreset::CenterTop, {0.0f, 14.0f});
        minimap_->place(eng::LayoutPreset::TopRight, {-MARGIN, MARGIN});
        put(prompt_, this);
        prompt_->place(eng::LayoutPreset::CenterBottom, {0.0f, -PROMPT_LIFT});
    }
    queue_layout();
}

void Hud::arrange_corners() {
    put(wallet_, this);
    wallet_->place(eng::LayoutPreset::TopLeft, {MARGIN, MARGIN});
    put(minimap_, this);
    put(meters_, this);
    meters_->place(eng::LayoutPreset::BottomLeft, {MARGIN, -MARGIN});
    put(cards_, this);
    cards_->place(eng::LayoutPreset::BottomRight, {-MARGIN, -MARGIN});
}

// With touch controls the wallet, meters and cards share one column down
// the left; the lower corners are the stick's and the buttons'.
void Hud::arrange_touch_column() {
    put(left_, this);
    left_->place(eng::LayoutPreset::TopLeft, {MARGIN, MARGIN});
    put(wallet_, left_);
    put(meters_, left_);
    put(cards_, left_);
    put(minimap_, this);
}

// Upright the touch controls hold a row of buttons under the top edge and
// the whole foot of the window. The wallet with the map under it and the
// clock share the top, the objective, the banner and the toasts go under
// the row of buttons, and the prompt, the meters and the cards stand on
// the stick and the buttons at the foot.
void Hud::arrange_upright() {
    const eng::UiLayer* l = layer();
    TouchClearance clear = touch_clearance(*l);
    const float m = UPRIGHT_MARGIN;
    const float news_w = std::min(UPRIGHT_NEWS_W, l->size().x - 2.0f * m);

    put(head_row_, head_);
    put(left_, head_row_);
    left_->set_v_size_flags(eng::size_flags::SHRINK_BEGIN);
    put(wallet_, left_);
    put(minimap_, left_);
    put(head_gap_, head_row_);
    put(clock_box_, head_row_);
    put(weather_, clock_box_);
    clock_row_->set_h_size_flags(eng::size_flags::SHRINK_END);
    head_row_->set_custom_minimum_size({0.0f, std::max(0.0f, clear.top + TOUCH_CLEAR - m)});
    put(news_, head_);
    objective_->set_custom_minimum_size({news_w, 0.0f});
    banner_->set_text_width(news_w - BANNER_FRAME);
    toasts_->set_width(news_w);
    head_->place(eng::LayoutPreset::TopWide, {m, m});

    put(prompt_, foot_);
    put(foot_row_, foot_);
    put(meters_, foot_row_);
    meters_->set_v_size_flags(eng::size_flags::SHRINK_END);
    put(foot_gap_, foot_row_);
    put(cards_, foot_row_);
    cards_->set_v_size_flags(eng::size_flags::SHRINK_END);
    foot_->place(eng::LayoutPreset::BottomWide, {m, -(clear.bottom + TOUCH_CLEAR)});
}

std::vector<const eng::Control*> Hud::areas() const {
    std::vector<const eng::Control*> out{wallet_, clock_,  weather_, objective_, banner_,
                                         toasts_, meters_, minimap_, prompt_};
    for (const auto& card : cards_->children())
        out.push_back(static_cast<const eng::Control*>(card.get()));
    return out;
}

void Hud::toast(const std::string& text, float seconds) {
    toasts_->push(text, seconds);
}

// Upright the news column runs down toward the prompt standing on the
// controls: once laid out, the oldest toasts give way before they reach it,
// and room for a hidden prompt is kept so its coming back covers nothing.
void Hud::lay_out_children() {
    eng::Control::lay_out_children();
    if (shape_ != Shape::Upright) return;
    float top = toasts_->layer_transform().apply({0.0f, 0.0f}).y;
    float floor = foot_->layer_transform().apply({0.0f, 0.0f}).y - UPRIGHT_TOAST_GAP;
    if (!prompt_->is_visible()) floor -= prompt_->combined_minimum_size().y + foot_->separation();
    size_t before = toasts_->count();
    while (toasts_->count() > 1 && top + toasts_->combined_minimum_size().y > floor)
        toasts_->drop_oldest();
    if (toasts_->count() != before) eng::Control::lay_out_children();
}

void Hud::banner(const std::string& title, const std::string& text) {
    banner_->show(title, text);
}

void Hud::process(double delta) {
    // The settings' "auto" follows the latest press: the prompt's key names
    // and the arrangement follow it at once.
    if (bool touch = Game::get().is_touch(); touch != touch_) {
        touch_ = touch;
        arrange();
    }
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
    // Stacked upward from the foot (the first order lowest), or downward
    // under the meters in the column down the left.
    const float w = shape_ == Shape::Upright ? UPRIGHT_CARD_W : OrderCard::WIDTH;
    if (shape_ == Shape::TouchColumn) {
        for (const HudOrder& o : orders)
            cards_->add<OrderCard>(o, w)->set_draw_cached(true);
    } else {
        for (auto it = orders.rbegin(); it != orders.rend(); ++it)
            cards_->add<OrderCard>(*it, w)->set_draw_cached(true);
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
