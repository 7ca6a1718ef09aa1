#pragma once
// Text placed in 3D (door plates, house numbers, a lift's floor display).
//
// Front side only: the text lies in the label's local xy plane and reads
// correctly from its local -z side (its back faces +z, where nothing is
// drawn). So a plate turned to yaw h + 180 degrees is read by someone
// standing on the side that yaw h points to.
//
// The text is rasterised once into a picture of its own when the text or
// style changes, and drawn as one blended quad.
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/scene/geometry_instance3d.h"

namespace eng {

class Font;
class StandardMaterial;

struct LabelStyle {
    int font_size = 32;         // pixels
    float pixel_size = 0.005f;  // metres per pixel
    int outline_size = 0;       // pixels, 0 for none
    glm::vec4 color{1.0f};      // sRGB and alpha
    glm::vec4 outline_color{0.0f, 0.0f, 0.0f, 1.0f};
    bool shaded = false;        // lit by the scene's lights, or flat
    int weight = 500;           // of the game's font family
    float line_spacing = 0.0f;  // extra pixels between lines
};

class Label3D : public GeometryInstance3D {
  public:
    explicit Label3D(std::string name = {}, std::string text = {}, LabelStyle style = {});

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    const LabelStyle& style() const { return style_; }
    void set_style(const LabelStyle& style);
    // A font of its own instead of the family's weight.
    void set_font(std::shared_ptr<Font> font);
    // Size of the quad in metres (0 when there is nothing to show).
    glm::vec2 size() const { return size_; }

  private:
    void rebuild();

    std::string text_;
    LabelStyle style_;
    std::shared_ptr<Font> font_;
    std::shared_ptr<StandardMaterial> material_;
    glm::vec2 size_{0.0f};
};

}  // namespace eng
