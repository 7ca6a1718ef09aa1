#pragma once
// A 3D view drawn into a texture of its own (the stairwell, the garage's
// turntable): a world of its own for the nodes below it, with its own
// environment (background colour, or transparent for a preview over an
// interface picture; its own tone mapping), camera and anti-aliasing. The
// render scale is the main window's. The interface shows `texture()` in a
// TextureRect through an ExternalTexture and may scale it; the owner keeps
// `size` matching the control's pixels.
#include <glm/vec2.hpp>
#include <memory>

#include "engine/render/render_target.h"
#include "engine/render/view_buffers.h"
#include "engine/scene/world3d.h"

namespace eng {

class OffscreenViews;

class OffscreenView3D : public World3D {
  public:
    explicit OffscreenView3D(std::string name = {}, glm::ivec2 size = {512, 512});
    ~OffscreenView3D() override;

    void set_size(glm::ivec2 size) { size_ = glm::max(size, glm::ivec2(0)); }
    glm::ivec2 size() const { return size_; }
    // Multisampling: 0, 2 or 4 samples (none on the low-end path).
    void set_msaa(int samples) { msaa_ = samples; }
    int msaa() const { return msaa_; }
    // While such a view is visible in the tree, the main window's 3D view
    // is not drawn.
    void set_covers_window(bool on) { covers_window_ = on; }
    bool covers_window() const { return covers_window_; }

    // The finished picture (empty until the first draw).
    const Texture& texture() const { return target_.texture(); }
    RenderTarget& target() { return target_; }
    ViewBuffers& buffers() { return *buffers_; }

    void enter_tree() override;
    void exit_tree() override;
    // Called by a registry that goes before the view.
    void forget_registry(const OffscreenViews* registry) {
        if (registry_ == registry) registry_ = nullptr;
    }

  private:
    glm::ivec2 size_;
    int msaa_ = 0;
    bool covers_window_ = false;
    RenderTarget target_;
    std::unique_ptr<ViewBuffers> buffers_;
    OffscreenViews* registry_ = nullptr;
};

}  // namespace eng
