#pragma once
// A horizontal slider: the "slider" style is the track (its top and bottom
// margins give its thickness), "grabber_area" the filled part left of the
// knob ("grabber_area_highlight" while hovered, dragged or focused), and
// the "grabber" icon the knob ("grabber_highlight" likewise). Drag or click
// to set; ui_left and ui_right move by one step while focused.
#include "engine/ui/range.h"

namespace eng {

class HSlider : public Range {
  public:
    explicit HSlider(std::string name = {});

    bool is_dragging() const { return dragging_; }
    // Where the knob's centre lies, local x.
    float knob_x() const;

    std::vector<std::string_view> theme_types() const override { return {"HSlider"}; }
    glm::vec2 content_minimum_size() const override;
    void draw(Canvas& canvas) override;

  protected:
    void gui_event(const UiEvent& e) override;

  private:
    glm::vec2 knob_size() const;
    void set_from_x(float x);
    bool dragging_ = false;
};

}  // namespace eng
