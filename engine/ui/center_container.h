#pragma once
// Keeps each child at its minimum size, centred.
#include "engine/ui/control.h"

namespace eng {

class CenterContainer : public Control {
  public:
    explicit CenterContainer(std::string name = {}) : Control(std::move(name)) {
        set_mouse_filter(MouseFilter::Pass);
    }

    std::vector<std::string_view> theme_types() const override { return {"CenterContainer"}; }
    glm::vec2 content_minimum_size() const override;
    void lay_out_children() override;
};

}  // namespace eng
