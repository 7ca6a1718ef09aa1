#pragma once
// The HUD's minimap: a 110 m square of the district's map picture around
// the courier, north up, with the GPS route, the target (held on the edge
// when it lies outside, so it points the way) and the courier as a
// triangle along its heading. Draws only its frame until the level has a
// map picture.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/canvas_texture.h"
#include "engine/ui/control.h"

namespace eng {
class Image;
}

namespace game {

class Minimap : public eng::Control {
  public:
    static constexpr float SIZE = 232.0f;  // the side, unless set_side says otherwise
    static constexpr float INSET = 8.0f;   // frame to map
    static constexpr float VIEW_M = 110.0f;
    static constexpr float DOT_R = 8.0f;
    static constexpr float DOT_EDGE = 6.0f;  // a far target's dot, from the view's edge
    static constexpr float ROUTE_W = 4.0f;
    static constexpr eng::Color ROUTE{0.15f, 0.85f, 0.45f, 1.0f};

    // What to draw this frame, in world metres on the ground plane (x, z).
    struct Frame {
        glm::vec2 courier{0.0f};
        float heading = 0.0f;
        const std::vector<glm::vec3>* route = nullptr;
        std::optional<glm::vec2> target;
    };

    Minimap();

    // The picture covers the world rectangle corner .. corner + size.
    void set_map(std::shared_ptr<const eng::Image> picture, glm::vec2 corner, glm::vec2 size);
    bool has_map() const { return texture_ != nullptr; }
    void show(const Frame& f) { frame_ = f; }
    // The square's side in the HUD's units (a narrow HUD takes a smaller map).
    void set_side(float side) { set_custom_minimum_size({side, side}); }
    float side() const { return custom_minimum_size().x; }

    // The map's square inside the frame, in the control's pixels.
    eng::Rect2 view_rect() const;
    // Where a world point lies in the control's pixels (outside the view
    // when it is more than 55 m off).
    glm::vec2 to_view(glm::vec2 world) const;
    // The target dot's centre: the point itself, or where the line from the
    // courier to it meets the view 6 px inside its edge.
    glm::vec2 target_dot(glm::vec2 world) const;

    // The frame and the paper; the map and its marks are drawn by a live
    // child over them.
    void draw(eng::Canvas& canvas) override;

  private:
    void draw_moving(eng::Canvas& canvas) const;
    // Metres to picture pixels, per axis.
    glm::vec2 pixels_per_metre() const;
    void draw_map(eng::Canvas& canvas, const eng::Rect2& view) const;
    void draw_route(eng::Canvas& canvas) const;
    void draw_courier(eng::Canvas& canvas, glm::vec2 at) const;

    std::shared_ptr<eng::ImageTexture> texture_;
    glm::vec2 corner_{0.0f}, size_{1.0f};
    Frame frame_;
};

}  // namespace game
