#pragma once
// Icon: the game's two vector icons, a gold star that can be partly filled
// from the left and a coin, and the five-star rating row built from stars.
#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/control.h"

namespace game {

class Icon : public eng::Control {
  public:
    static constexpr eng::Color GOLD = eng::rgb_hex(0xf2b81f);
    static constexpr eng::Color STAR_EMPTY = eng::rgb_hex(0xd9cdb5);
    static constexpr eng::Color COIN_FACE = eng::rgb_hex(0xf6c945);
    static constexpr eng::Color COIN_CENTRE = eng::rgb_hex(0xe0ac1e);

    explicit Icon(std::string kind = "star", float fill = 1.0f);

    // An icon of minimum size (sz, sz) that ignores the pointer.
    static Icon* make(eng::Node* parent, std::string kind, float sz = 26.0f, float fill = 1.0f);
    // Five stars of size sz, 1 px apart; star k is filled clamp(r - k, 0, 1).
    static eng::HBoxContainer* stars(eng::Node* parent, double rating, float sz = 24.0f);
    // Brings a row made by stars() to another rating, touching only the stars
    // whose fill moves by more than 0.01 (the HUD calls this every frame).
    static void set_stars(eng::Control* row, double rating);

    const std::string& kind() const { return kind_; }
    float fill() const { return fill_; }
    void set_fill(float f) { fill_ = f; }

    void draw(eng::Canvas& canvas) override;

  private:
    void draw_coin(eng::Canvas& canvas, glm::vec2 c, float r) const;
    void draw_star(eng::Canvas& canvas, glm::vec2 c, float r) const;

    std::string kind_;
    float fill_;
};

}  // namespace game
