/*
 * Draws the inherited Range's ratio() as a box growing from the left edge over a full-size
 * background. The ratio is read at each draw, so no state is kept for the fill here. Either style
 * may be missing, and its part is then left out.
 */
#include "engine/ui/progress_bar.h"

#include <algorithm>

namespace eng {

ProgressBar::ProgressBar(std::string name) : Range(std::move(name)) {
    set_mouse_filter(MouseFilter::Ignore);
}

glm::vec2 ProgressBar::content_minimum_size() const {
    glm::vec2 m(0.0f);
    if (const BoxStyle* bg = get_style("background")) m = glm::max(m, bg->minimum_size());
    if (const BoxStyle* f = get_style("fill")) m = glm::max(m, f->minimum_size());
    return m;
}

void ProgressBar::draw(Canvas& canvas) {
    Rect2 r({0, 0}, size());
    if (const BoxStyle* bg = get_style("background")) bg->draw(canvas, r);
    float w = static_cast<float>(ratio()) * r.size.x;
    if (w <= 0.0f) return;
    if (const BoxStyle* f = get_style("fill")) {
        // A sliver narrower than the rounded ends would lose its shape; it
        // is drawn at the width of those ends, cut to the filled part.
        float ends = std::max(f->radius.top_left + f->radius.bottom_right,
                              f->radius.bottom_left + f->radius.top_right);
        float draw_w = std::max(w, std::min(ends, r.size.x));
        // With end radii adding up to 8 and a filled width of 3, the box is drawn 8 wide and cut
        // at 3.
        if (draw_w > w) {
            Rect2 clip_local({0, 0}, {w, r.size.y});
            // The canvas takes its clip in transformed coordinates, so the corners are carried
            // over first; min and abs keep the size positive under a mirroring transform.
            glm::vec2 a = canvas.transform().apply(clip_local.pos);
            glm::vec2 b = canvas.transform().apply(clip_local.end());
            Rect2 clip(glm::min(a, b), glm::abs(b - a));
            bool had = canvas.has_clip();
            Rect2 old = canvas.clip();
            if (had) clip = clip.intersection(old);
            canvas.set_clip(&clip);
            f->draw(canvas, Rect2({0, 0}, {draw_w, r.size.y}));
            canvas.set_clip(had ? &old : nullptr);
        } else {
            f->draw(canvas, Rect2({0, 0}, {w, r.size.y}));
        }
    }
}

}  // namespace eng
