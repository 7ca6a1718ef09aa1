#pragma once
// A sheet of interface drawn above the 3D view. Layers are drawn in
// ascending z (ties in tree order); each lays its controls out in its own
// logical size. With a design size the layer is scaled uniformly so that
// the design size fits the window, and its logical size widens to fill the
// rest, so screens laid out for 1280 x 720 keep their proportions at any
// window size. Set ProcessMode::Always for a layer that must keep working
// (drawing and taking input) while the tree is paused.
#include <memory>

#include "engine/core/node.h"
#include "engine/ui/theme.h"
#include "engine/ui/transform2.h"

namespace eng {

class UiLayer : public Node {
  public:
    explicit UiLayer(int z = 0, std::string name = {});
    ~UiLayer() override;

    void set_z(int z) { z_ = z; }
    int z() const { return z_; }
    void set_visible(bool v);
    bool is_visible() const { return visible_; }
    void set_theme(std::shared_ptr<Theme> t) { theme_ = std::move(t); }
    const std::shared_ptr<Theme>& theme() const { return theme_; }

    // (0, 0) turns scaling off: one logical unit per window pixel. A window
    // taller than wide (a phone held upright) fits `portrait` instead when
    // one is given: a narrower design, so the scale, and with it the text
    // and the touch targets, stays large enough to read and to hit.
    void set_design_size(glm::vec2 size, glm::vec2 portrait = {});
    // The design size the window fits now.
    glm::vec2 design_size() const;
    bool fits_portrait() const;
    // The widest a control's own minimum width may ask for: fitting its
    // portrait design, the layer's width less NARROW_MARGIN on each side
    // (widths chosen for the wide design give way), else no limit.
    static constexpr float NARROW_MARGIN = 16.0f;
    float widest_control() const;
    // Whether a window of that size fits the `portrait` design of a layer
    // that has one, and the scale a window gives a design (1 without one).
    static bool upright(glm::vec2 window) { return window.y > window.x; }
    static float fit_scale(glm::vec2 window, glm::vec2 design);
    // Called by the interface with the window's drawable size.
    void set_viewport(glm::vec2 window);
    float scale() const { return scale_; }
    // The logical size controls are laid out in.
    glm::vec2 size() const { return size_; }
    Transform2 transform() const { return Transform2::scaling(glm::vec2(scale_)); }
    glm::vec2 to_logical(glm::vec2 window_point) const { return window_point / scale_; }

    void queue_layout() { dirty_ = true; }
    bool layout_pending() const { return dirty_; }
    // Lays the controls out if anything changed since the last time.
    void update_layout();

    // Whether the layer takes part now (visible, and running or exempt from
    // the pause).
    bool active() const;

    void enter_tree() override;
    void exit_tree() override;

    // Every layer that is inside some tree.
    static const std::vector<UiLayer*>& all();

  private:
    int z_ = 0;
    bool visible_ = true;
    bool dirty_ = true;
    std::shared_ptr<Theme> theme_;
    glm::vec2 design_{0.0f};
    glm::vec2 portrait_{0.0f};
    glm::vec2 window_{0.0f};
    glm::vec2 size_{0.0f};
    float scale_ = 1.0f;
};

}  // namespace eng
