/*
 * Shows part of a taller first child by shifting that child up by a scroll offset. Wheel, grabber,
 * track and content drags all end in set_scroll(), which clamps the offset and queues a layout;
 * lay_out_children() then moves the child. The bar's rectangles are computed afresh from the
 * offset and heights for both drawing and hit tests, so the two agree. A press sets one of two
 * drag flags, which decides what later moves do until release or cancel.
 */
#include "engine/ui/scroll_container.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float MIN_GRABBER = 24.0f;
}

ScrollContainer::ScrollContainer(std::string name) : Control(std::move(name)) {
    set_clip_contents(true);
    set_mouse_filter(MouseFilter::Stop);
}

std::vector<std::string_view> ScrollContainer::theme_types() const {
    return {"ScrollContainer", "VScrollBar"};
}

Control* ScrollContainer::content() const {
    auto kids = child_controls();
    return kids.empty() ? nullptr : kids.front();
}

float ScrollContainer::content_height() const {
    Control* c = content();
    // Content shorter than the view is stretched to fill it, which also makes max_scroll() zero.
    return c ? std::max(c->combined_minimum_size().y, size().y) : 0.0f;
}

float ScrollContainer::max_scroll() const {
    return std::max(0.0f, content_height() - size().y);
}

bool ScrollContainer::bar_visible() const {
    return max_scroll() > 0.5f;
}

float ScrollContainer::bar_width() const {
    const BoxStyle* track = get_style("scroll");
    return track ? std::max(4.0f, track->content_margin.left + track->content_margin.right) : 12.0f;
}

void ScrollContainer::set_scroll(float offset) {
    float s = std::clamp(offset, 0.0f, max_scroll());
    if (s == scroll_) return;
    scroll_ = s;
    queue_layout();
}

glm::vec2 ScrollContainer::content_minimum_size() const {
    // It scrolls, so it needs no height; the width is the content's.
    Control* c = content();
    float w = c ? c->combined_minimum_size().x : 0.0f;
    // Room for the bar is counted even while it is hidden, so the minimum width does not jump when
    // the bar appears.
    return {w + bar_width(), 0.0f};
}

void ScrollContainer::lay_out_children() {
    Control* c = content();
    if (!c) return;
    float h = content_height();
    // The content or the view may have changed size since the offset was set. It is clamped in
    // place because set_scroll() would queue another layout from within this one.
    scroll_ = std::clamp(scroll_, 0.0f, std::max(0.0f, h - size().y));
    // The half pixel matches bar_visible(), so the child gives up width just when the bar is
    // shown.
    float w = size().x - (h > size().y + 0.5f ? bar_width() : 0.0f);
    // Only the child's position is rounded; scroll_ keeps its fraction, so small drag movements
    // add up instead of being lost.
    c->set_rect(Rect2({0.0f, -std::round(scroll_)}, {w, h}));
    // Further children are not part of the scrolled content; they keep
    // their anchors (an overlay, a hint).
    for (Control* k : child_controls())
        if (k != c) k->lay_out_from_anchors(size());
}

Rect2 ScrollContainer::track_rect() const {
    float bw = bar_width();
    return Rect2({size().x - bw, 0.0f}, {bw, size().y});
}

Rect2 ScrollContainer::grabber_rect() const {
    Rect2 t = track_rect();
    float h = content_height();
    if (h <= 0.0f) return t;
    // A view of 200 over content of 800 gives a grabber of 50. At offset 300 of 600 it sits at
    // (200 - 50) * 300 / 600 = 75. The next line keeps the minimum height from exceeding a very
    // short track.
    float gh = std::max(MIN_GRABBER, t.size.y * size().y / h);
    gh = std::min(gh, t.size.y);
    float ms = max_scroll();
    float y = ms > 0.0f ? (t.size.y - gh) * scroll_ / ms : 0.0f;
    return Rect2({t.pos.x, t.pos.y + y}, {t.size.x, gh});
}

void ScrollContainer::draw(Canvas& canvas) {
    if (!bar_visible()) return;
    if (const BoxStyle* track = get_style("scroll")) track->draw(canvas, track_rect());
    Rect2 g = grabber_rect();
    const BoxStyle* gs = nullptr;
    // A theme may leave out the pressed or highlight style; each missing one falls through to the
    // next choice.
    if (dragging_grabber_) gs = get_style("grabber_pressed");
    if (!gs && is_hovered()) gs = get_style("grabber_highlight");
    if (!gs) gs = get_style("grabber");
    if (gs) gs->draw(canvas, g);
}

// When c reaches below the view, the offset grows by the overhang but by no more than c's top, so
// a control taller than the view ends with its top at the upper edge. With a view of 200 and c
// from 150 to 400, the overhang is 200 and the move is 150.
void ScrollContainer::ensure_visible(const Control* c) {
    Control* body = content();
    if (!body || !c || !body->is_ancestor_of(c)) return;
    // c's box in this container's coordinates.
    Transform2 to_here = layer_transform().inverse() * c->layer_transform();
    glm::vec2 a = to_here.apply({0, 0}), b = to_here.apply(c->size());
    float top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
    if (top < 0.0f)
        set_scroll(scroll_ + top);
    else if (bottom > size().y)
        set_scroll(scroll_ + std::min(bottom - size().y, top));
}

void ScrollContainer::descendant_focused(Control* c) {
    ensure_visible(c);
}

// Returning true claims the drag, and the flag set here makes the following PointerMove events
// scroll the content. Only vertical travel counts, so a sideways drag stays with the child.
bool ScrollContainer::intercept_drag(const UiEvent& e) {
    if (!e.touch || !bar_visible()) return false;
    if (std::abs(e.layer_position.y - e.press_position.y) < DRAG_START) return false;
    dragging_content_ = true;
    return true;
}

void ScrollContainer::gui_event(const UiEvent& e) {
    using T = UiEvent::Type;
    switch (e.type) {
        case T::Wheel:
            if (!bar_visible() || e.relative.y == 0.0f) return;
            set_scroll(scroll_ - e.relative.y * wheel_step_);
            e.accept();
            break;
        case T::PointerDown: {
            if (e.button != 1) return;
            e.accept();
            if (bar_visible() && track_rect().contains(e.position)) {
                Rect2 g = grabber_rect();
                if (!g.contains(e.position)) {
                    // A click on the track moves the grabber's middle there.
                    float span = track_rect().size.y - g.size.y;
                    if (span > 0.0f)
                        set_scroll((e.position.y - g.size.y * 0.5f) / span * max_scroll());
                    // set_scroll() has moved the grabber, and near the track's ends clamping keeps
                    // its middle from reaching the pointer, so the grab offset must be measured
                    // from the new place.
                    g = grabber_rect();
                }
                dragging_grabber_ = true;
                grab_offset_ = e.position.y - g.pos.y;
            } else {
                dragging_content_ = true;
            }
            break;
        }
        case T::PointerMove:
            if (dragging_grabber_) {
                float span = track_rect().size.y - grabber_rect().size.y;
                // This reverses the mapping in grabber_rect(): with a span of 150 and a maximum
                // scroll of 600, 15 pixels of pointer travel scroll by 60. The span is zero when
                // the grabber fills the track, hence the check before dividing.
                if (span > 0.0f) set_scroll((e.position.y - grab_offset_) / span * max_scroll());
                e.accept();
            } else if (dragging_content_) {
                set_scroll(scroll_ - e.relative.y);
                e.accept();
            }
            break;
        case T::PointerUp:
        case T::Cancel:
            dragging_content_ = dragging_grabber_ = false;
            break;
        case T::Button:
            break;
    }
}

}  // namespace eng
