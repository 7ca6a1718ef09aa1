#pragma once
// Children in a column (vertical) or a row, "separation" pixels apart.
// Children that expand share the spare room by their stretch ratios
// (never going below their minimum); without any, the alignment places
// the group at the start, centre or end.
#include "engine/ui/control.h"

namespace eng {

enum class BoxAlign { Begin, Center, End };

class BoxContainer : public Control {
  public:
    explicit BoxContainer(bool vertical, std::string name = {});

    bool vertical() const { return vertical_; }
    void set_alignment(BoxAlign a);
    void set_separation(float px) { add_constant_override("separation", px); }
    float separation() const { return get_constant("separation", 4.0f); }

    std::vector<std::string_view> theme_types() const override;
    glm::vec2 content_minimum_size() const override;
    void lay_out_children() override;

  private:
    bool vertical_;
    BoxAlign align_ = BoxAlign::Begin;
};

class VBoxContainer : public BoxContainer {
  public:
    explicit VBoxContainer(std::string name = {}) : BoxContainer(true, std::move(name)) {}
};

class HBoxContainer : public BoxContainer {
  public:
    explicit HBoxContainer(std::string name = {}) : BoxContainer(false, std::move(name)) {}
};

}  // namespace eng
