#pragma once
// Screens: the play scene's stack of modal screens (dialogs, the phone, the
// delivery screens, shops, the summary, the pause menu, the settings). The
// stack alone decides whether the game is paused, whether the pointer is
// free and whether the world takes the player's input: World reads
// `free()`, and the courier takes no input while a screen is open. It lives
// on World's interface layer, which keeps running while the game is paused.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/json.h"
#include "engine/render/color.h"
#include "engine/ui/box_container.h"
#include "engine/ui/control.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/scroll_container.h"
#include "game/level/node_ref.h"
#include "game/orders/order.h"
#include "game/ui/ui_kit.h"

namespace game {

class Stairwell3D;
class World;
struct DeliveryResult;

// The day's figures for the summary: cancellations (pay 0) count in none.
struct DayTotals {
    double earned = 0.0, tips = 0.0;
    int delivered = 0, five_star = 0;
};
DayTotals day_totals(const std::vector<DeliveryResult>& log);

class Screens : public eng::Control {
  public:
    struct Entry {
        std::string name;
        eng::Control* node = nullptr;  // owned as a child until closed
        bool pause = false;
    };
    // What a modal frame gives its caller to fill.
    struct Modal {
        eng::Control* root = nullptr;
        eng::VBoxContainer* box = nullptr;
        eng::PanelContainer* panel = nullptr;
    };
    using Option = std::pair<std::string, std::function<void()>>;

    Screens();

    // Set by World when it creates the stack.
    World* world = nullptr;
    std::vector<Entry> stack;

    bool free() const { return stack.empty(); }
    std::string top_name() const { return stack.empty() ? std::string() : stack.back().name; }

    void push(const std::string& name, std::unique_ptr<eng::Control> root, bool pause = false);
    // A window that turns rebuilds the open screen that arranges itself
    // for the window's shape (the phone, the garage, the settings).
    void window_resized(glm::vec2 layer_size) override;
    void close_top();
    void close_all();
    void close_named(const std::string& name);

    // A full-window root (dimmed behind when `dim` > 0, taking the pointer)
    // with a centred panel of `min_size` that grows with its column. The
    // root is not pushed yet: the caller fills the box and pushes it.
    Modal _modal(glm::vec2 min_size, eng::Color bg = UiKit::CREAM, float dim = 0.45f);
    // A bordered card for lists, holding a column.
    std::pair<eng::PanelContainer*, eng::VBoxContainer*> _card(eng::Node* parent,
                                                               eng::Color bg = UiKit::WHITE);

    // Every conversation of the game: who speaks, what they say, and one
    // button per option; an option first closes every dialog, then runs.
    void open_dialog(const std::string& who, const std::string& text, std::vector<Option> options);

    // ---- The phone app «Хоп!»: offers, the active orders, the map and the
    // profile. `tab` "" reopens the page shown last (its scroll kept).
    void open_phone(const std::string& tab = "");
    const std::string& phone_tab() const { return _phone_tab; }
    // The phone's frame while the phone is open (else null), and how far in
    // from the window's right edge its left side lies, in interface units.
    eng::Control* phone_frame() const { return phone_frame_.get(); }
    float phone_reach_from_right() const;
    // The customer call of an active order (set by whoever runs the calls).
    std::function<void()> call_customer;

    // ---- The end of a day: the summary, the block (rating below 2.5), and
    // the ending once the critic has been served.
    void open_summary();
    void open_blocked();
    void open_ending();
    // Set by the story: credits and returns the day's income of the
    // courier's restaurant, and the current objective.
    std::function<double()> restaurant_income;
    std::function<std::string()> objective;

    // ---- The kiosk, the café and the bag menu (none pauses).
    void open_kiosk();
    void open_cafe();
    // The bag menu, or a toast when the bag holds nothing useful.
    void quick_item();
    // Set by the events: the flat tyre and its mending.
    std::function<bool()> flat_tyre;
    std::function<void()> fix_flat;

    // ---- The garage (does not pause). `tab` "" reopens the tab shown last
    // in this play scene; every refresh of the garage opens it anew here.
    void open_garage(const std::string& tab = "");
    // Sets the look's gender ("m" or "f"), giving the hair a style that
    // suits it, and saves; nothing when it is the gender already.
    void _set_gender(eng::Json& look, const std::string& gender);

    // ---- The pause menu and what it opens.
    void open_pause();
    void open_controls();
    void open_settings();

    // ---- The way from the counter to the customer (delivery_screens_*.cpp).
    // None of them pauses: the clock, the food and the city keep running.
    void open_wait(OrderPtr order);
    void open_door(OrderPtr order, const Door& door);
    void _tower_entry(OrderPtr order, const Door& door);
    void _go_up(OrderPtr order, const Door& door);
    void open_lift(OrderPtr order);
    void open_stairs(OrderPtr order);
    void _customer(OrderPtr order);
    // The stairwell or lift the courier came up by, kept open under the
    // customer and the result until the hand-over is over; null when none.
    Stairwell3D* _way_up_view() const;
    void _close_way_up();
    void _deliver(OrderPtr order, const std::string& reply);

  private:
    bool narrow_ = false;  // the shape the open screens were built for
    // The screen with this root is still on the stack (a closed one lingers
    // until the end of the frame).
    bool _is_open(const eng::Control* root) const;
    // Runs `fn` every `seconds` (first after one period) while the screen
    // with this root is open; held while the game is paused.
    void _every(eng::Control* root, double seconds, std::function<void()> fn);
    void _phone_orders(eng::VBoxContainer* list);
    void _phone_active(eng::VBoxContainer* list);
    void _phone_map(eng::VBoxContainer* list);
    void _phone_profile(eng::VBoxContainer* list);
    void _phone_refresh();
    void _shop_window(const std::string& title, const std::string& subtitle,
                      const std::function<void(eng::VBoxContainer*)>& fill,
                      const std::string& name);
    void _shop_row(eng::VBoxContainer* list, const std::string& id, std::function<void()> after);
    void _eat_now();
    void _call_mechanic();
    void set_game_paused(bool paused);
    // Focuses `c` at the end of the frame, if it still exists then.
    void focus_later(eng::Control* c);
    // At the end of the frame: the control asked for by focus_later, else
    // the top screen's first usable control.
    void focus_top_later();
    // The first control under `c`, in tree order, a keyboard or pad can use
    // now (visible, focusable, not disabled); null when none is.
    static eng::Control* _first_focusable(eng::Control* c);
    std::unique_ptr<eng::Control> take(Modal& m);
    // The column's buttons stretched across it.
    static void buttons_full_width(eng::VBoxContainer* box);

    std::string _phone_tab = "orders";
    std::string _garage_tab = "vehicle";
    NodeRef<eng::ScrollContainer> phone_body;
    NodeRef<eng::Control> phone_frame_;
    bool phone_subscribed_ = false;
    NodeRef<eng::Control> wanted_focus_;
    bool focus_due_ = false;
};

}  // namespace game
