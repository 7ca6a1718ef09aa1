// Drawing of UiSystem: every active layer in z order, each control with
// its transform, modulate and clip, the focus ring over the focused control
// and the tooltip over everything.
#include <algorithm>

#include "engine/ui/canvas_cache.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/ui_system.h"

namespace eng {

void UiSystem::draw_control(Canvas& canvas, Control* c, const Transform2& parent, Color parent_mod,
                            const Rect2* clip) {
    if (c->cache_ && !recording_on_) {
        draw_kept(canvas, c, parent, parent_mod, clip);
        return;
    }
    if (recording_on_ && c->live_) {
        live_.push_back({c, parent, parent_mod, clip != nullptr, clip ? *clip : Rect2()});
        return;
    }
    Transform2 t = parent * c->local_transform();
    Color mod = parent_mod * c->modulate();
    if (mod.a <= 0.0f) return;
    Rect2 own_clip;
    const Rect2* child_clip = clip;
    if (c->clip_contents()) {
        // The clip is the box around the transformed rectangle: exact for
        // unrotated controls, which is how clipping containers are used.
        own_clip = bounds(t, Rect2({0, 0}, c->size()));
        if (clip) own_clip = own_clip.intersection(*clip);
        child_clip = &own_clip;
    }
    canvas.set_transform(t);
    canvas.set_modulate(mod);
    canvas.set_clip(child_clip);
    c->draw(canvas);
    c->draw_extra(canvas);
    for (Control* child : c->child_controls())
        draw_control(canvas, child, t, mod, child_clip);
    if (c == focus_.get()) {
        if (const BoxStyle* ring = c->get_style("focus")) {
            canvas.set_transform(t);
            canvas.set_modulate(mod);
            canvas.set_clip(clip);
            ring->draw(canvas, Rect2({0, 0}, c->size()));
        }
    }
}

void UiSystem::draw_kept(Canvas& canvas, Control* c, const Transform2& parent, Color parent_mod,
                         const Rect2* clip) {
    // Recorded exactly as it would be drawn (transform, tint and clip
    // included), so an unchanged recording means an unchanged picture.
    recording_.clear();
    live_.clear();
    Canvas rec(recording_, canvas.pixel_scale());
    recording_on_ = true;
    draw_control(rec, c, parent, parent_mod, clip);
    recording_on_ = false;
    c->cache_->record(recording_, glm::ivec2(glm::round(viewport_)));
    canvas.set_clip(clip);
    canvas.draw_cache(c->cache_);
    // A live control may be kept itself, which records again.
    std::vector<LiveDraw> live = std::move(live_);
    for (const LiveDraw& l : live)
        draw_control(canvas, l.control, l.parent, l.modulate, l.clipped ? &l.clip : nullptr);
}

void UiSystem::draw_tooltip(DrawList& out) {
    Control* h = hover_.get();
    if (!h || h->tooltip().empty() || hover_time_ < TOOLTIP_DELAY) return;
    UiLayer* layer = h->layer();
    auto font = h->get_font();
    if (!layer || !font) return;
    // The tooltip's look is filed under types of its own, so it can differ
    // from the control it explains, found through that control's themes.
    const BoxStyle* panel = h->get_type_style("TooltipPanel", "panel");
    Color text = h->get_type_color("TooltipLabel", "font_color", COLOR_WHITE);
    float size = h->get_font_size();
    float w = font->measure(h->tooltip(), size);
    glm::vec2 pad =
        panel ? glm::vec2(panel->content_margin.left, panel->content_margin.top) : glm::vec2(6.0f);
    glm::vec2 box(w + pad.x * 2.0f, font->line_height(size) + pad.y * 2.0f);
    glm::vec2 at = layer->to_logical(last_pointer_) + glm::vec2(14.0f, 20.0f);
    at = glm::max(glm::min(at, layer->size() - box), glm::vec2(0.0f));
    Canvas canvas(out, layer->scale());
    canvas.set_transform(layer->transform());
    if (panel) panel->draw(canvas, Rect2(at, box));
    canvas.draw_text(*font, at + glm::vec2(pad.x, pad.y + font->ascent(size)), h->tooltip(), size,
                     TextStyle{text});
}

void UiSystem::build(DrawList& out) {
    update_layout();
    for (UiLayer* l : layers()) {
        if (!l->active()) continue;
        Canvas canvas(out, l->scale());
        for (const auto& child : l->children())
            if (auto* c = dynamic_cast<Control*>(child.get()); c && c->is_visible())
                draw_control(canvas, c, l->transform(), COLOR_WHITE, nullptr);
    }
    draw_tooltip(out);
}

void UiSystem::draw(glm::ivec2 viewport) {
    set_viewport_size(glm::vec2(viewport));
    frame_.clear();
    build(frame_);
    if (!renderer_) renderer_ = std::make_unique<CanvasRenderer>();
    renderer_->render(frame_, viewport);
}

}  // namespace eng
