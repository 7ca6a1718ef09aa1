/*
 * Turns anchors, offsets and minimum sizes into rectangles, and links a control to its layer and
 * to the interface. Layout setters store their value and call queue_layout(), which reaches the
 * nearest UiLayer above. A layout then runs down the tree: lay_out_from_anchors() works out a
 * rectangle, set_rect() stores it, and lay_out_children() repeats this for the visible children;
 * containers can enter at set_rect() through fit_child(). Focus and hover are not stored here but
 * asked of the UiSystem, which may be absent, so each use checks for null.
 */
#include "engine/ui/control.h"

#include <algorithm>

#include "engine/ui/canvas_cache.h"
#include "engine/ui/ui_layer.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {
struct PresetAnchors {
    float l, t, r, b;
    Grow gh, gv;
};

// Equal fractions on an axis make a point anchor, different ones a stretched axis; place() tells
// them apart that way. Point anchors at an edge grow away from it: BottomRight, at 1, 1, grows
// left and up and so stays inside the parent.
PresetAnchors preset_anchors(LayoutPreset p) {
    using G = Grow;
    switch (p) {
        case LayoutPreset::TopLeft:
            return {0, 0, 0, 0, G::End, G::End};
        case LayoutPreset::TopRight:
            return {1, 0, 1, 0, G::Begin, G::End};
        case LayoutPreset::BottomLeft:
            return {0, 1, 0, 1, G::End, G::Begin};
        case LayoutPreset::BottomRight:
            return {1, 1, 1, 1, G::Begin, G::Begin};
        case LayoutPreset::CenterLeft:
            return {0, 0.5f, 0, 0.5f, G::End, G::Both};
        case LayoutPreset::CenterTop:
            return {0.5f, 0, 0.5f, 0, G::Both, G::End};
        case LayoutPreset::CenterRight:
            return {1, 0.5f, 1, 0.5f, G::Begin, G::Both};
        case LayoutPreset::CenterBottom:
            return {0.5f, 1, 0.5f, 1, G::Both, G::Begin};
        case LayoutPreset::Center:
            return {0.5f, 0.5f, 0.5f, 0.5f, G::Both, G::Both};
        case LayoutPreset::LeftWide:
            return {0, 0, 0, 1, G::End, G::Both};
        case LayoutPreset::TopWide:
            return {0, 0, 1, 0, G::Both, G::End};
        case LayoutPreset::RightWide:
            return {1, 0, 1, 1, G::Begin, G::Both};
        case LayoutPreset::BottomWide:
            return {0, 1, 1, 1, G::Both, G::Begin};
        case LayoutPreset::VCenterWide:
            return {0, 0.5f, 1, 0.5f, G::Both, G::Both};
        case LayoutPreset::HCenterWide:
            return {0.5f, 0, 0.5f, 1, G::Both, G::Both};
        case LayoutPreset::FullRect:
            return {0, 0, 1, 1, G::Both, G::Both};
    }
    // Reached only by a value that is no enumerator; it acts as TopLeft.
    return {0, 0, 0, 0, G::End, G::End};
}

// Applies a grow direction to one axis: [a, b] widened to at least `min`.
void grow_axis(float& a, float& b, float min, Grow g) {
    // Also catches b < a, when offsets cross. With min 50, the span 100..120 becomes 100..150 for
    // End, 70..120 for Begin and 85..135 for Both.
    if (b - a >= min) return;
    switch (g) {
        case Grow::End:
            b = a + min;
            break;
        case Grow::Begin:
            a = b - min;
            break;
        case Grow::Both: {
            float c = (a + b) * 0.5f;
            a = c - min * 0.5f;
            b = c + min * 0.5f;
            break;
        }
    }
}
}  // namespace

Control::Control(std::string name) : Node(std::move(name)) {}

Control::~Control() = default;

// A branch is often built whole before it joins: its controls asked for a
// layout while they had no layer to ask, so joining asks for them.
void Control::enter_tree() {
    queue_layout();
}

void Control::exit_tree() {
    // The interface may still name this control as focus owner or hovered, so it is told about the
    // departure.
    if (UiSystem* u = ui()) u->forget(this);
    queue_layout();
}

// ---- Rectangle ------------------------------------------------------------

void Control::set_anchor(Side side, float value) {
    anchors_[static_cast<int>(side)] = value;
    queue_layout();
}

void Control::set_offset(Side side, float value) {
    offsets_[static_cast<int>(side)] = value;
    queue_layout();
}

void Control::set_offsets(float left, float top, float right, float bottom) {
    offsets_[0] = left;
    offsets_[1] = top;
    offsets_[2] = right;
    offsets_[3] = bottom;
    queue_layout();
}

void Control::set_anchors_preset(LayoutPreset preset) {
    PresetAnchors a = preset_anchors(preset);
    anchors_[0] = a.l;
    anchors_[1] = a.t;
    anchors_[2] = a.r;
    anchors_[3] = a.b;
    grow_h_ = a.gh;
    grow_v_ = a.gv;
    queue_layout();
}

void Control::place(LayoutPreset preset, glm::vec2 offset) {
    set_anchors_preset(preset);
    PresetAnchors a = preset_anchors(preset);
    // Point anchors get an empty rectangle that grows to the minimum size;
    // wide axes are stretched with the offset as an inset on both ends.
    bool wide_h = a.l != a.r, wide_v = a.t != a.b;
    // TopWide with offset (10, 5) gives offsets 10, 5, -10, 5: inset by 10 at both sides, with an
    // empty height at 5 that grows down to the minimum.
    set_offsets(offset.x, offset.y, wide_h ? -offset.x : offset.x, wide_v ? -offset.y : offset.y);
}

void Control::fill_parent() {
    set_anchors_preset(LayoutPreset::FullRect);
    set_offsets(0, 0, 0, 0);
}

void Control::set_grow(Grow h, Grow v) {
    grow_h_ = h;
    grow_v_ = v;
    queue_layout();
}

namespace {
// Looks at the direct parent only. Without a control or layer there the size is zero and anchors
// count for nothing, so with non-zero anchors set_position() and set_size() need the parent in
// place and laid out first.
glm::vec2 parent_size_of(const Control& c) {
    if (auto* p = dynamic_cast<const Control*>(c.parent())) return p->size();
    if (auto* l = dynamic_cast<const UiLayer*>(c.parent())) return l->size();
    return glm::vec2(0.0f);
}
}  // namespace

void Control::set_position(glm::vec2 p) {
    glm::vec2 ps = parent_size_of(*this);
    glm::vec2 s = rect_.size;
    // The inverse of lay_out_from_anchors(): in a parent 800 wide, a right edge wanted at 790 with
    // anchor 1 gives the offset -10.
    offsets_[0] = p.x - anchors_[0] * ps.x;
    offsets_[1] = p.y - anchors_[1] * ps.y;
    offsets_[2] = p.x + s.x - anchors_[2] * ps.x;
    offsets_[3] = p.y + s.y - anchors_[3] * ps.y;
    // Stored at once, so that position() and a following set_size() work from the new place before
    // the next layout runs.
    rect_.pos = p;
    queue_layout();
}

void Control::set_size(glm::vec2 s) {
    glm::vec2 ps = parent_size_of(*this);
    // Only the right and bottom offsets change, which keeps the top left corner. A size below the
    // minimum is widened again by the next layout, in the grow direction.
    offsets_[2] = rect_.pos.x + s.x - anchors_[2] * ps.x;
    offsets_[3] = rect_.pos.y + s.y - anchors_[3] * ps.y;
    rect_.size = s;
    queue_layout();
}

// ---- Minimum size -----------------------------------------------------------

void Control::set_custom_minimum_size(glm::vec2 s) {
    custom_min_ = s;
    queue_layout();
}

glm::vec2 Control::combined_minimum_size() const {
    glm::vec2 custom = custom_min_;
    // Widths chosen for a wide design give way to a narrow one, inside the
    // frames around the control.
    if (custom.x > 0.0f) {
        // Adds up what the controls above keep for themselves. If the layer allows 400 and two
        // frames take 20 and 12, a custom width of 500 is held to 368. With no layer above, the
        // custom width stays as set.
        float framed = 0.0f;
        for (const Node* n = parent(); n; n = n->parent()) {
            if (auto* l = dynamic_cast<const UiLayer*>(n)) {
                custom.x = std::min(custom.x, std::max(0.0f, l->widest_control() - framed));
                break;
            }
            if (auto* c = dynamic_cast<const Control*>(n)) framed += c->frame_width();
        }
    }
    // The content's need is not held to the layer's limit, so the result can still be wider than
    // that.
    return glm::max(custom, content_minimum_size());
}

void Control::set_h_size_flags(int f) {
    h_flags_ = f;
    queue_layout();
}

void Control::set_v_size_flags(int f) {
    v_flags_ = f;
    queue_layout();
}

void Control::set_stretch_ratio(float r) {
    stretch_ratio_ = r;
    queue_layout();
}

// ---- Look -------------------------------------------------------------------

void Control::set_visible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    if (!v)
        if (UiSystem* u = ui()) u->forget(this);
    // child_controls() skips hidden controls, so showing or hiding one can move its siblings.
    queue_layout();
}

void Control::set_draw_cached(bool on) {
    // Switching on twice must keep the existing cache; a new one would lose the picture already
    // drawn.
    if (on == draw_cached()) return;
    cache_ = on ? std::make_shared<CanvasCache>() : nullptr;
}

// The nearest layer has the last word. Nodes that are neither control nor layer are stepped over,
// and a branch without a layer counts as visible if its controls are.
bool Control::is_visible_in_tree() const {
    for (const Node* n = this; n; n = n->parent()) {
        if (auto* c = dynamic_cast<const Control*>(n)) {
            if (!c->visible_) return false;
        } else if (auto* l = dynamic_cast<const UiLayer*>(n)) {
            return l->is_visible();
        }
    }
    return true;
}

// Applied from right to left: the pivot moves to the origin, then come scale and rotation, then
// the move into place. The pivot thus stays put: (10, 10) in a control at (100, 50) lands on (110,
// 60) at any angle or scale.
Transform2 Control::local_transform() const {
    Transform2 t = Transform2::translation(rect_.pos + pivot_);
    if (rotation_ != 0.0f) t = t * Transform2::rotation(rotation_);
    if (scale_ != glm::vec2(1.0f)) t = t * Transform2::scaling(scale_);
    return t * Transform2::translation(-pivot_);
}

Transform2 Control::layer_transform() const {
    Transform2 t = local_transform();
    for (const Node* n = parent(); n; n = n->parent()) {
        auto* c = dynamic_cast<const Control*>(n);
        if (!c) break;
        // An outer transform applies after the inner ones, so it goes on the left.
        t = c->local_transform() * t;
    }
    return t;
}

// ---- Focus --------------------------------------------------------------------

void Control::set_focus_mode(FocusMode m) {
    focus_mode_ = m;
    if (m == FocusMode::None) release_focus();
}

void Control::grab_focus() {
    if (focus_mode_ == FocusMode::None) return;
    if (UiSystem* u = ui()) u->set_focus(this);
}

void Control::release_focus() {
    UiSystem* u = ui();
    // Checks the owner first, since clearing blindly would take the focus from another control.
    if (u && u->focus_owner() == this) u->set_focus(nullptr);
}

bool Control::has_focus() const {
    UiSystem* u = ui();
    return u && u->focus_owner() == this;
}

bool Control::is_hovered() const {
    UiSystem* u = ui();
    return u && u->hovered() == this;
}

void Control::set_focus_neighbor(Side side, Control* c) {
    int i = static_cast<int>(side);
    neighbors_[i] = c;
    // The raw pointer cannot tell when the neighbour is gone; the token beside it can. An empty
    // token counts as expired, so a side that was never set, or set to null, reads as null too.
    neighbor_life_[i] = c ? c->life_token() : std::weak_ptr<void>();
}

Control* Control::focus_neighbor(Side side) const {
    int i = static_cast<int>(side);
    return neighbor_life_[i].expired() ? nullptr : neighbors_[i];
}

void Control::notify_focus(bool on) {
    // The control's own hook runs before the signal, so listeners find its state already updated.
    focus_changed(on);
    if (on)
        focus_entered.emit();
    else
        focus_exited.emit();
}

void Control::notify_hover(bool on) {
    hover_changed(on);
    if (on)
        mouse_entered.emit();
    else
        mouse_exited.emit();
}

void Control::deliver(const UiEvent& e) {
    input_event.emit(e);
    // Listeners come first and can accept the event to keep it from the control. Cancel passes
    // regardless, because a control that holds a press must learn that it has ended.
    if (!e.accepted || e.type == UiEvent::Type::Cancel) gui_event(e);
}

void Control::draw_extra(Canvas& canvas) {
    if (draw_fn_) draw_fn_(*this, canvas);
}

// ---- Layout -------------------------------------------------------------------

void Control::queue_layout() {
    if (UiLayer* l = layer()) l->queue_layout();
}

UiLayer* Control::layer() const {
    for (Node* n = parent(); n; n = n->parent())
        if (auto* l = dynamic_cast<UiLayer*>(n)) return l;
    return nullptr;
}

UiSystem* Control::ui() const {
    return find_service<UiSystem>();
}

std::vector<Control*> Control::child_controls() const {
    std::vector<Control*> out;
    // Direct children only; a control below a plain node is not found.
    for (const auto& c : children())
        if (auto* ctl = dynamic_cast<Control*>(c.get()); ctl && ctl->visible_) out.push_back(ctl);
    return out;
}

void Control::set_rect(const Rect2& r) {
    bool size_changed = r.size != rect_.size;
    rect_ = r;
    // Runs even when the rectangle is unchanged, since a child's minimum or offsets may have
    // changed. The signal comes after it, so its listeners see the children in place; a move alone
    // does not emit.
    lay_out_children();
    if (size_changed) resized.emit();
}

void Control::lay_out_from_anchors(glm::vec2 ps) {
    float l = anchors_[0] * ps.x + offsets_[0];
    float t = anchors_[1] * ps.y + offsets_[1];
    float r = anchors_[2] * ps.x + offsets_[2];
    float b = anchors_[3] * ps.y + offsets_[3];
    // The minimum is applied after anchors and offsets: in a parent 800 wide, anchors 0.5 with
    // zero offsets give 400..400, and a minimum of 200 growing both ways makes it 300..500.
    glm::vec2 min = combined_minimum_size();
    grow_axis(l, r, min.x, grow_h_);
    grow_axis(t, b, min.y, grow_v_);
    set_rect(Rect2(l, t, r - l, b - t));
}

void Control::lay_out_children() {
    for (Control* c : child_controls())
        c->lay_out_from_anchors(rect_.size);
}

// Handles each axis on its own. FILL wins over the shrink flags and takes the cell's extent even
// below the minimum; EXPAND plays no part here. In a cell at 10, 100 wide, a minimum of 31 lands
// at 44 when centred (34.5 floored to 34) and at 79 at the end.
void Control::fit_child(Control* child, const Rect2& cell) {
    glm::vec2 min = child->combined_minimum_size();
    Rect2 r = cell;
    auto axis = [](int flags, float start, float extent, float m, float& pos, float& len) {
        if (flags & size_flags::FILL) {
            pos = start;
            len = extent;
            return;
        }
        len = m;
        if (flags & size_flags::SHRINK_CENTER)
            pos = start + std::floor((extent - len) * 0.5f);
        else if (flags & size_flags::SHRINK_END)
            pos = start + extent - len;
        else
            pos = start;
    };
    axis(child->h_flags_, cell.pos.x, cell.size.x, min.x, r.pos.x, r.size.x);
    axis(child->v_flags_, cell.pos.y, cell.size.y, min.y, r.pos.y, r.size.y);
    child->set_rect(r);
}

}  // namespace eng
