/*
 * Ties a view's registration to its time in the tree.
 */
#include "engine/scene/offscreen_view3d.h"

#include "engine/scene/offscreen_views.h"

namespace eng {

OffscreenView3D::OffscreenView3D(std::string name, glm::ivec2 size)
    : World3D(std::move(name)),
      size_(glm::max(size, glm::ivec2(0))),
      buffers_(std::make_unique<ViewBuffers>()) {}

OffscreenView3D::~OffscreenView3D() {
    if (registry_) registry_->remove(this);
}

void OffscreenView3D::enter_tree() {
    World3D::enter_tree();
    // A view that enters again leaves its old registry first, since the lookup below may find
    // another one or none.
    if (registry_) registry_->remove(this);
    registry_ = find_service<OffscreenViews>();
    if (registry_) registry_->add(this);
}

void OffscreenView3D::exit_tree() {
    if (registry_) registry_->remove(this);
    registry_ = nullptr;
}

}  // namespace eng
