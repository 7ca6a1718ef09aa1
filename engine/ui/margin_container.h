#pragma once
// Fits its children inside its rectangle less the "margin_left", "_top",
// "_right" and "_bottom" constants.
#include "engine/ui/control.h"

namespace eng {

class MarginContainer : public Control {
  public:
    explicit MarginContainer(std::string name = {}) : Control(std::move(name)) {
        set_mouse_filter(MouseFilter::Pass);
    }
    void set_margins(float left, float top, float right, float bottom);
    void set_margins(float all) { set_margins(all, all, all, all); }

    std::vector<std::string_view> theme_types() const override { return {"MarginContainer"}; }
    glm::vec2 content_minimum_size() const override;
    void lay_out_children() override;

  private:
    Sides margins() const;
};

}  // namespace eng
