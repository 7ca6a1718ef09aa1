#pragma once
// The off-screen 3D views of a scene tree, for whoever draws the frame: it
// draws each into its texture before the main view, and skips the main 3D
// view while one of them covers the window (the stairwell), so the city
// and the view never cost frame time together. Provide one on the tree's
// root (`root->provide<OffscreenViews>(&views)`); views register on
// entering the tree and leave on exit.
#include <vector>

namespace eng {

class OffscreenView3D;

class OffscreenViews {
  public:
    OffscreenViews() = default;
    // Views still registered forget it, whichever of the two goes first.
    ~OffscreenViews();
    OffscreenViews(const OffscreenViews&) = delete;
    OffscreenViews& operator=(const OffscreenViews&) = delete;

    void add(OffscreenView3D* v);
    void remove(OffscreenView3D* v);
    const std::vector<OffscreenView3D*>& views() const { return views_; }
    // False while a visible view that covers the window is in the tree.
    bool main_3d_enabled() const;

  private:
    std::vector<OffscreenView3D*> views_;
};

}  // namespace eng
