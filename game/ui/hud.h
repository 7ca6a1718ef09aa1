#pragma once
// Hud: the heads-up display of the play scene. Wallet and rating, day and
// clock with the weather word, the objective, short messages, a large
// banner, the interaction prompt, the courier's meters and speed, one card
// per active order, and the minimap. It covers the screen, lets the
// pointer through everywhere and keeps running while the game is paused.
// With touch controls the meters and cards move up under the wallet, so
// the lower corners stay free for the stick and buttons. A window standing
// upright gets an arrangement of its own (`Shape::Upright`) that keeps
// clear of where the touch controls are drawn there.
//
// It reads the play scene directly; what the play scene does not hold yet
// (the orders, the story's objective, a flat tyre, the screens) comes
// through `feeds`, which the play scene fills as those parts arrive.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/box_container.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/panel_container.h"
#include "game/ui/hud_order.h"

namespace game {

class HudBanner;
class HudMeters;
class Minimap;
class ToastList;
class World;

struct HudFeeds {
    // The active orders, in order (their cards and the objective).
    std::function<std::vector<HudOrder>()> orders;
    // The story's objective, shown when the GPS leads to no order.
    std::function<std::string()> objective;
    // A tyre is flat.
    const bool* flat = nullptr;
    // No screen is open (the play scene's `ui_free` unless replaced).
    std::function<bool()> ui_free;
};

class Hud : public eng::Control {
  public:
    static constexpr double CARD_EVERY = 0.25;
    static constexpr double LOW_RATING = 3.0;
    static constexpr float MARGIN = 20.0f;

    // Where the areas go: each corner its own (keys and mouse), one column
    // down the left (touch controls), or the upright window's rows.
    enum class Shape { Corners, TouchColumn, Upright };

    explicit Hud(World& world);
    ~Hud() override;

    HudFeeds feeds;

    void toast(const std::string& text, float seconds = 2.5f);
    void banner(const std::string& title, const std::string& text);
    // The orders changed: compare the cards on the next frame.
    void refresh_orders() { refresh_pending_ = true; }

    void process(double delta) override;
    void lay_out_children() override;
    void window_resized(glm::vec2 layer_size) override;
    void ready() override;

    // ---- What it shows, for tests and harnesses.
    bool touch_layout() const { return touch_; }
    Shape shape() const { return shape_; }
    const ToastList* toasts() const { return toasts_; }
    const HudBanner* banner_panel() const { return banner_; }
    const HudMeters* meters() const { return meters_; }
    const Minimap* minimap() const { return minimap_; }
    const eng::PanelContainer* prompt_panel() const { return prompt_; }
    const eng::Label* prompt_label() const { return prompt_text_; }
    const eng::Label* objective_label() const { return objective_; }
    const eng::Label* clock_label() const { return clock_; }
    const eng::Label* weather_label() const { return weather_; }
    const eng::Label* money_label() const { return money_; }
    const eng::Label* rating_label() const { return rating_; }
    const eng::VBoxContainer* cards() const { return cards_; }
    // Every area that may show, each card on its own: what must not overlap.
    std::vector<const eng::Control*> areas() const;
    int card_builds() const { return card_builds_; }

  private:
    void build_wallet();
    void build_top_centre();
    void build_bottom();
    void arrange();
    void arrange_corners();
    void arrange_touch_column();
    void arrange_upright();
    void show_wallet();
    void show_clock();
    void show_objective(const std::vector<HudOrder>* orders);
    void show_meters();
    void show_prompt();
    void tick_cards(double delta);
    void rebuild_cards(const std::vector<HudOrder>& orders);
    void show_minimap();

    World& world_;
    bool touch_ = false;
    Shape shape_ = Shape::Corners;
    glm::vec2 layer_size_{0.0f};
    // The areas, moved between the holders below by `arrange`.
    eng::PanelContainer* wallet_ = nullptr;
    eng::VBoxContainer* clock_box_ = nullptr;
    eng::HBoxContainer* clock_row_ = nullptr;
    eng::VBoxContainer* news_ = nullptr;
    // Holders: the column down the left, the column at the top centre, and
    // upright the top block (its row of corners, then the news) and the
    // foot (the prompt over the row of meters and cards).
    eng::VBoxContainer* left_ = nullptr;
    eng::VBoxContainer* top_ = nullptr;
    eng::VBoxContainer* head_ = nullptr;
    eng::HBoxContainer* head_row_ = nullptr;
    eng::Control* head_gap_ = nullptr;
    eng::VBoxContainer* foot_ = nullptr;
    eng::HBoxContainer* foot_row_ = nullptr;
    eng::Control* foot_gap_ = nullptr;
    eng::Label* money_ = nullptr;
    eng::Control* stars_ = nullptr;
    eng::Label* rating_ = nullptr;
    eng::Label* clock_ = nullptr;
    eng::Label* weather_ = nullptr;
    eng::Label* objective_ = nullptr;
    ToastList* toasts_ = nullptr;
    HudBanner* banner_ = nullptr;
    HudMeters* meters_ = nullptr;
    eng::VBoxContainer* cards_ = nullptr;
    eng::PanelContainer* prompt_ = nullptr;
    eng::Label* prompt_text_ = nullptr;
    Minimap* minimap_ = nullptr;
    const void* map_seen_ = nullptr;
    std::string card_signature_;
    double card_clock_ = 0.0;
    bool refresh_pending_ = false;
    int card_builds_ = 0;
};

}  // namespace game
