#pragma once
// Draws the "panel" style and fits its children inside the style's content
// margins; it asks for their size plus those margins.
#include "engine/ui/control.h"

namespace eng {

class PanelContainer : public Control {
  public:
    explicit PanelContainer(std::string name = {}) : Control(std::move(name)) {}

    std::vector<std::string_view> theme_types() const override { return {"PanelContainer"}; }
    glm::vec2 content_minimum_size() const override;
    float frame_width() const override;
    void lay_out_children() override;
    void draw(Canvas& canvas) override;
};

}  // namespace eng
