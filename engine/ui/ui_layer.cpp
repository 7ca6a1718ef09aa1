/*
 * Keeps a registry of the layers that are inside a tree, and fits each layer's logical size to the
 * window. A change of window or design size goes through set_viewport, which derives scale and
 * size, marks the layout dirty and tells the controls. update_layout later does the pending work,
 * so several changes can share one layout.
 */
#include "engine/ui/ui_layer.h"

#include <algorithm>
#include <limits>

#include "engine/ui/control.h"

namespace eng {

namespace {
std::vector<UiLayer*>& registry() {
    static std::vector<UiLayer*> layers;
    return layers;
}
void notify_resized(Node* n, glm::vec2 size) {
    if (auto* c = dynamic_cast<Control*>(n)) c->window_resized(size);
    for (const auto& k : n->children())
        notify_resized(k.get(), size);
}

// A wrapping label's height follows its width, which the first pass sets;
// a few passes let such sizes settle.
constexpr int MAX_LAYOUT_PASSES = 4;
}  // namespace

UiLayer::UiLayer(int z, std::string name) : Node(std::move(name)), z_(z) {}

UiLayer::~UiLayer() {
    // Covers a layer destroyed without exit_tree having run; the registry holds plain pointers and
    // would otherwise keep a dangling one.
    std::erase(registry(), this);
}

const std::vector<UiLayer*>& UiLayer::all() {
    return registry();
}

void UiLayer::enter_tree() {
    if (std::find(registry().begin(), registry().end(), this) == registry().end())
        registry().push_back(this);
    dirty_ = true;
}

void UiLayer::exit_tree() {
    std::erase(registry(), this);
}

void UiLayer::set_visible(bool v) {
    visible_ = v;
    dirty_ = true;
}

void UiLayer::set_design_size(glm::vec2 size, glm::vec2 portrait) {
    design_ = size;
    portrait_ = portrait;
    // Refits to the last known window, since the new design may change the scale.
    set_viewport(window_);
}

bool UiLayer::fits_portrait() const {
    return upright(window_) && portrait_.x > 0.0f && portrait_.y > 0.0f;
}

glm::vec2 UiLayer::design_size() const {
    return fits_portrait() ? portrait_ : design_;
}

float UiLayer::widest_control() const {
    if (!fits_portrait()) return std::numeric_limits<float>::infinity();
    return std::max(0.0f, size_.x - 2.0f * NARROW_MARGIN);
}

// The smaller ratio lets both axes fit. A 1600 x 720 window with a 1280 x 720 design gives
// min(1.25, 1) = 1, so the logical size becomes 1600 x 720.
float UiLayer::fit_scale(glm::vec2 window, glm::vec2 design) {
    if (design.x > 0.0f && design.y > 0.0f && window.x > 0.0f && window.y > 0.0f)
        return std::min(window.x / design.x, window.y / design.y);
    return 1.0f;
}

void UiLayer::set_viewport(glm::vec2 window) {
    window_ = window;
    float s = fit_scale(window, design_size());
    glm::vec2 size = window / s;
    // Setting the same viewport again costs no layout and sends no resize notices.
    if (s != scale_ || size != size_) {
        scale_ = s;
        size_ = size;
        dirty_ = true;
        for (const auto& c : children())
            notify_resized(c.get(), size_);
    }
}

bool UiLayer::active() const {
    return visible_ && is_inside_tree() && can_process();
}

void UiLayer::update_layout() {
    for (int pass = 0; pass < MAX_LAYOUT_PASSES && dirty_; ++pass) {
        // Cleared before the pass, so a control that queues a layout during it causes another
        // pass. If the last pass still leaves it set, the work waits for the next call.
        dirty_ = false;
        for (const auto& c : children())
            if (auto* ctl = dynamic_cast<Control*>(c.get()); ctl && ctl->is_visible())
                ctl->lay_out_from_anchors(size_);
    }
}

}  // namespace eng
