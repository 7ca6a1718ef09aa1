#include "game/ui/minimap.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/image.h"
#include "engine/ui/font.h"
#include "game/ui/ui_kit.h"

namespace game {

namespace {
constexpr float MAP_TIP = 11.0f;  // courier triangle: tip ahead
constexpr float MAP_BASE = 7.0f;  // base behind and to each side
constexpr float NORTH_SIZE = 18.0f;

// The box around a rectangle drawn through t (exact when t only scales
// and moves, as the HUD's layer does).
eng::Rect2 minimap_target_box(const eng::Transform2& t, const eng::Rect2& r) {
    glm::vec2 a = t.apply(r.pos), b = t.apply(r.end());
    glm::vec2 c = t.apply({r.pos.x, r.end().y}), d = t.apply({r.end().x, r.pos.y});
    glm::vec2 lo = glm::min(glm::min(a, b), glm::min(c, d));
    glm::vec2 hi = glm::max(glm::max(a, b), glm::max(c, d));
    return {lo, hi - lo};
}
}  // namespace

Minimap::Minimap() : eng::Control("Minimap") {
    set_mouse_filter(eng::MouseFilter::Ignore);
    set_custom_minimum_size({SIZE, SIZE});
    // The frame and the paper stay as a kept picture; what moves with the
    // courier is drawn over it every frame.
    set_draw_cached(true);
    auto* moving = add<eng::Control>("MinimapView");
    moving->fill_parent();
    moving->set_mouse_filter(eng::MouseFilter::Ignore);
    moving->set_draw_live(true);
    moving->set_draw_callback([this](eng::Control&, eng::Canvas& canvas) { draw_moving(canvas); });
}

void Minimap::set_map(std::shared_ptr<const eng::Image> picture, glm::vec2 corner, glm::vec2 size) {
    texture_.reset();
    if (!picture || picture->width() <= 0 || picture->height() <= 0 || size.x <= 0.0f ||
        size.y <= 0.0f)
        return;
    texture_ = std::make_shared<eng::ImageTexture>(*picture);
    corner_ = corner;
    size_ = size;
}

eng::Rect2 Minimap::view_rect() const {
    return {glm::vec2(INSET), glm::vec2(side() - 2.0f * INSET)};
}

glm::vec2 Minimap::pixels_per_metre() const {
    glm::vec2 pic = texture_ ? glm::vec2(texture_->size()) : glm::vec2(1.0f);
    return pic / size_;
}

glm::vec2 Minimap::to_view(glm::vec2 world) const {
    // Through the picture, as the map is drawn: the view is a 110 m square
    // of picture pixels around the courier.
    glm::vec2 ppm = pixels_per_metre();
    glm::vec2 at = (world - corner_) * ppm, centre = (frame_.courier - corner_) * ppm;
    glm::vec2 half = 0.5f * VIEW_M * ppm;
    eng::Rect2 v = view_rect();
    return v.center() + (at - centre) / half * (0.5f * v.size);
}

glm::vec2 Minimap::target_dot(glm::vec2 world) const {
    eng::Rect2 v = view_rect();
    glm::vec2 c = v.center(), d = to_view(world) - c;
    glm::vec2 room = 0.5f * v.size - glm::vec2(DOT_EDGE);
    float over = std::max(std::abs(d.x) / room.x, std::abs(d.y) / room.y);
    return over > 1.0f ? c + d / over : c + d;
}

void Minimap::draw(eng::Canvas& canvas) {
    // The control is always a square of its minimum side, never stretched.
    glm::vec2 s(side());
    canvas.draw_rounded_rect({{0, 0}, s}, eng::CornerRadii::all(18), UiKit::INK);
    canvas.draw_rounded_rect({{3, 3}, s - glm::vec2(6)}, eng::CornerRadii::all(15), UiKit::CREAM);
    // Beyond the picture's edge the paper shows.
    if (texture_) canvas.draw_rect(view_rect(), UiKit::PAPER);
}

void Minimap::draw_moving(eng::Canvas& canvas) const {
    if (!texture_) return;
    eng::Rect2 view = view_rect();
    bool had_clip = canvas.has_clip();
    eng::Rect2 old_clip = canvas.clip();
    eng::Rect2 clip = minimap_target_box(canvas.transform(), view);
    if (had_clip) clip = clip.intersection(old_clip);
    canvas.set_clip(&clip);
    draw_map(canvas, view);
    draw_route(canvas);
    canvas.set_clip(had_clip ? &old_clip : nullptr);

    if (frame_.target) {
        glm::vec2 dot = target_dot(*frame_.target);
        canvas.draw_circle(dot, DOT_R, UiKit::INK);
        canvas.draw_circle(dot, DOT_R - 2.0f, UiKit::CORAL);
    }
    draw_courier(canvas, view.center());

    const eng::Font& font = *UiKit::font(800);
    const char* north = "С";
    float w = font.measure(north, NORTH_SIZE);
    eng::TextStyle style{.color = UiKit::INK, .outline = 4.0f, .outline_color = UiKit::CREAM};
    canvas.draw_text(font, {view.center().x - 0.5f * w, view.pos.y + NORTH_SIZE + 2.0f}, north,
                     NORTH_SIZE, style);
}

void Minimap::draw_map(eng::Canvas& canvas, const eng::Rect2& view) const {
    glm::vec2 ppm = pixels_per_metre();
    glm::vec2 half = 0.5f * VIEW_M * ppm;
    eng::Rect2 src((frame_.courier - corner_) * ppm - half, 2.0f * half);
    // Only the part that lies on the picture.
    eng::Rect2 on_pic = src.intersection({{0, 0}, glm::vec2(texture_->size())});
    if (on_pic.empty()) return;
    glm::vec2 k = view.size / src.size;
    eng::Rect2 dst(view.pos + (on_pic.pos - src.pos) * k, on_pic.size * k);
    canvas.draw_texture_region(texture_, dst, on_pic);
}

void Minimap::draw_route(eng::Canvas& canvas) const {
    if (!frame_.route || frame_.route->size() < 2) return;
    std::vector<glm::vec2> pts;
    pts.reserve(frame_.route->size());
    for (const glm::vec3& p : *frame_.route)
        pts.push_back(to_view({p.x, p.z}));
    canvas.draw_polyline(pts, ROUTE, ROUTE_W);
}

void Minimap::draw_courier(eng::Canvas& canvas, glm::vec2 at) const {
    // A yaw h faces (sin h, cos h) on the ground; the picture's rows run
    // along +z, so that is the direction on screen too.
    glm::vec2 ahead(std::sin(frame_.heading), std::cos(frame_.heading));
    glm::vec2 side(-ahead.y, ahead.x);
    eng::Polygon2 tri = {at + ahead * MAP_TIP, at - ahead * MAP_BASE + side * MAP_BASE,
                         at - ahead * MAP_BASE - side * MAP_BASE};
    canvas.draw_polygon(tri, UiKit::TURQ);
    canvas.draw_polyline(tri, UiKit::INK, 2.0f, true);
}

}  // namespace game
