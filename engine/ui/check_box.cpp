/*
 * Extends a toggle button with an icon for its state: the minimum size makes room for the icon,
 * and draw() paints the face, the icon, then the button's content moved right past it.
 */
#include "engine/ui/check_box.h"

#include <algorithm>
#include <cmath>

namespace eng {

CheckBox::CheckBox(std::string text, std::string name) : Button(std::move(text), std::move(name)) {
    set_toggle_mode(true);
    set_text_align(HAlign::Left);
}

std::shared_ptr<CanvasTexture> CheckBox::box_icon() const {
    return get_icon(is_toggled() ? "checked" : "unchecked");
}

glm::vec2 CheckBox::content_minimum_size() const {
    glm::vec2 m = Button::content_minimum_size();
    if (auto icon = box_icon()) {
        glm::vec2 is(icon->size());
        m.x += is.x + (text().empty() ? 0.0f : get_constant("h_separation", 4.0f));
        const BoxStyle* f = face();
        // Icon and text share a row, so the taller one decides the height; the face's minimum is
        // added to the bare icon.
        m.y = std::max(m.y, is.y + (f ? f->minimum_size().y : 0.0f));
    }
    return m;
}

void CheckBox::draw(Canvas& canvas) {
    Rect2 r({0, 0}, size());
    const BoxStyle* f = face();
    if (f) f->draw(canvas, r);
    Rect2 content = f ? f->content_rect(r) : r;
    float lead = 0.0f;
    if (auto icon = box_icon()) {
        glm::vec2 is(icon->size());
        float y = content.pos.y + std::floor((content.size.y - is.y) * 0.5f);
        canvas.draw_texture(icon, Rect2({content.pos.x, y}, is));
        // A 16 pixel icon with the default gap moves the content by 20; without an icon it stays
        // at 0.
        lead = is.x + get_constant("h_separation", 4.0f);
    }
    draw_content(canvas, content, lead);
}

}  // namespace eng
