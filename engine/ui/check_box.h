#pragma once
// A button in toggle mode that shows a box picture ("checked" or
// "unchecked" icon, "h_separation" before the text) instead of a face.
#include "engine/ui/button.h"

namespace eng {

class CheckBox : public Button {
  public:
    explicit CheckBox(std::string text = {}, std::string name = {});

    std::vector<std::string_view> theme_types() const override { return {"CheckBox", "Button"}; }
    glm::vec2 content_minimum_size() const override;
    void draw(Canvas& canvas) override;

  private:
    std::shared_ptr<CanvasTexture> box_icon() const;
};

}  // namespace eng
