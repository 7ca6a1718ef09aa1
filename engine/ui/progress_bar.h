#pragma once
// A bar filled from the left to its value: "background" and "fill" styles,
// no text.
#include "engine/ui/range.h"

namespace eng {

class ProgressBar : public Range {
  public:
    explicit ProgressBar(std::string name = {});

    std::vector<std::string_view> theme_types() const override { return {"ProgressBar"}; }
    glm::vec2 content_minimum_size() const override;
    void draw(Canvas& canvas) override;
};

}  // namespace eng
