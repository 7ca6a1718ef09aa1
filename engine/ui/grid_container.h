#pragma once
// Children in rows of `columns` cells, "h_separation" and "v_separation"
// apart. A column is as wide as its widest child, a row as tall as its
// tallest; columns (rows) holding a child that expands share the spare
// width (height) equally.
#include "engine/ui/control.h"

namespace eng {

class GridContainer : public Control {
  public:
    explicit GridContainer(int columns = 1, std::string name = {});

    void set_columns(int n);
    int columns() const { return columns_; }

    std::vector<std::string_view> theme_types() const override { return {"GridContainer"}; }
    glm::vec2 content_minimum_size() const override;
    void lay_out_children() override;

  private:
    struct Tracks {
        std::vector<float> col_w, row_h;
        std::vector<bool> col_expand, row_expand;
    };
    Tracks measure(const std::vector<Control*>& kids) const;
    int columns_;
};

}  // namespace eng
