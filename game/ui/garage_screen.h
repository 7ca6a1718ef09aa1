#pragma once
// GarageScreen: the workshop by the couriers' café, the game's main shop
// and wardrobe. Four tabs of square tiles in two grids at the window's
// edges, a turning 3D preview between them and an information panel with
// one action below. It never changes itself in place: whatever changes what
// it shows (a purchase, another tab, a vehicle taken out) makes Screens
// open a new one, so every screen is built from the state as it is.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace eng {
class CanvasTexture;
class GridContainer;
}  // namespace eng

namespace game {

class GaragePreview;
class Screens;
class World;

class GarageScreen : public eng::Control {
  public:
    static constexpr eng::Color TEAL = eng::rgb_hex(0x2bb8b3);
    static constexpr eng::Color TEAL_D = eng::rgb_hex(0x137a75);
    static constexpr eng::Color GREEN = eng::rgb_hex(0x5ccf3c);
    static constexpr eng::Color PIP_GREY = eng::rgb_hex(0x9aa3a8);
    static constexpr glm::vec2 TILE{168.0f, 200.0f};
    static constexpr glm::vec2 LOOK_TILE{168.0f, 120.0f};
    // A narrow window's single grid.
    static constexpr int NARROW_COLUMNS = 3;
    static constexpr glm::vec2 NARROW_TILE{164.0f, 180.0f};
    static constexpr glm::vec2 NARROW_LOOK_TILE{164.0f, 110.0f};
    static constexpr float SPIN_RATE = 0.6f;  // radians per second
    static constexpr double FLAT_FIX_PRICE = 10.0;
    static constexpr const char* BACKGROUND = "assets/ui/garage_bg.jpg";

    struct Tab {
        std::string_view id, title;
    };
    static constexpr std::array<Tab, 4> TABS = {{{"vehicle", "Транспорт"},
                                                 {"upgrades", "Улучшения"},
                                                 {"gear", "Экипировка"},
                                                 {"look", "Внешность"}}};
    static constexpr std::array<std::string_view, 5> VEHICLES = {"bicycle", "ebike", "scooter",
                                                                 "moped", "ecar"};
    static constexpr std::array<std::string_view, 8> UPGRADES = {
        "battery", "motor", "tires", "brakes", "rack", "lock", "headlight", "mudguards"};
    static constexpr std::array<std::string_view, 9> GEAR = {
        "raincoat",    "waterproof_bag", "cooling_pack", "cup_holder",  "soft_bag",
        "warm_gloves", "helmet_bike",    "helmet_half",  "helmet_retro"};

    // Kept for the whole run: the tab shown and the item chosen per tab.
    static inline std::string tab = "vehicle";
    static inline std::map<std::string, std::string> selected;

    GarageScreen(World* world, Screens* screens);

    World* world = nullptr;
    Screens* screens = nullptr;

    // The tab's items in tile order (the look tab: genders, hairs, bags,
    // jackets, the cap) and how many of them go into the left grid.
    static std::vector<std::string> items(std::string_view tab_id);
    static size_t left_count(std::string_view tab_id);
    // A tile's state text: "сейчас", "свой", "макс.", "надет", "есть", or
    // "" when the tile shows the price.
    std::string _owned(const std::string& id) const;
    // The text on a look tile.
    static std::string look_text(const std::string& id);
    // What a shop tile sells, as its tile and the panel name it.
    static std::string item_name(const std::string& id);

    // ---- What tests and harnesses read.
    GaragePreview* preview() const { return preview_; }
    float spin() const { return spin_; }
    eng::Label* name_label() const { return name_; }
    eng::Label* desc_label() const { return desc_; }
    eng::Button* action() const { return action_; }
    eng::HBoxContainer* extras() const { return extras_; }
    eng::Button* tile(const std::string& id) const;

    // Pressing a tile: the item selected, or on the look tab the look changed.
    void _select(const std::string& id);
    void _apply_look(const std::string& id);
    void _act();
    void _rent();
    void _fix_flat();

    void process(double delta) override;

  private:
    // Laid out for an upright window (fixed when it opens: a turn reopens it).
    bool narrow_ = false;

    void _background();
    void _top_bar();
    void _panel();
    void _grids();
    void _grid(eng::Control* holder, const std::vector<std::string>& ids);
    eng::Button* _tile(eng::Node* parent, const std::string& id);
    void _tile_contents(eng::Button* b, const std::string& id);
    void _look_tile_contents(eng::Button* b, const std::string& id);
    void _preview();
    void _preview_model();
    void _select_vehicle(const std::string& id, std::string& desc);
    void _select_item(const std::string& id, std::string& desc);
    void _look_panel();
    void _refuse_gold_bag();
    eng::Button* _extra(const std::string& text, std::function<void()> fn);
    void _reopen(const std::string& tab_id);
    static void _drop_children(eng::Node* holder);
    std::string _current() const;

    // Tile pictures by id, loaded once per run (null: no picture).
    static std::shared_ptr<eng::CanvasTexture> picture(const std::string& id);

    GaragePreview* preview_ = nullptr;
    float spin_ = 0.0f;
    eng::Label* name_ = nullptr;
    eng::Label* desc_ = nullptr;
    eng::Button* action_ = nullptr;
    eng::HBoxContainer* extras_ = nullptr;
    eng::Control* left_ = nullptr;
    eng::Control* right_ = nullptr;
};

}  // namespace game
