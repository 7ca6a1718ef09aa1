/*
 * Keeps borrowed view pointers in order of arrival, without duplicates.
 */
#include "engine/scene/offscreen_views.h"

#include <algorithm>

#include "engine/scene/offscreen_view3d.h"

namespace eng {

// Clears each view's back pointer, since a view destroyed later would otherwise call remove() on a
// registry that is gone.
OffscreenViews::~OffscreenViews() {
    for (OffscreenView3D* v : views_)
        v->forget_registry(this);
}

void OffscreenViews::add(OffscreenView3D* v) {
    if (std::find(views_.begin(), views_.end(), v) == views_.end()) views_.push_back(v);
}

void OffscreenViews::remove(OffscreenView3D* v) {
    views_.erase(std::remove(views_.begin(), views_.end(), v), views_.end());
}

bool OffscreenViews::main_3d_enabled() const {
    return std::none_of(views_.begin(), views_.end(), [](const OffscreenView3D* v) {
        return v->covers_window() && v->is_visible_in_tree();
    });
}

}  // namespace eng
