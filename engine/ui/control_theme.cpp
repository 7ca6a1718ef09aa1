// Theme lookups of Control: overrides, then the themes of the control and
// its ancestors (up to and including its layer), then the interface's
// default theme, then the built-in fallback.
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/ui_layer.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace {
// Lists the themes nearest first. The pointers are borrowed, so the list is for use at once, not
// for keeping. The built-in theme is appended last, so the chain is never empty.
std::vector<const Theme*> theme_chain(const Control& c) {
    std::vector<const Theme*> out;
    for (const Node* n = &c; n; n = n->parent()) {
        if (auto* ctl = dynamic_cast<const Control*>(n)) {
            if (ctl->theme()) out.push_back(ctl->theme().get());
        } else if (auto* l = dynamic_cast<const UiLayer*>(n)) {
            if (l->theme()) out.push_back(l->theme().get());
            break;
        }
    }
    if (UiSystem* u = c.ui())
        if (u->default_theme()) out.push_back(u->default_theme().get());
    out.push_back(Theme::fallback().get());
    return out;
}
}  // namespace

// from_theme returns an optional, and an empty one sends the search on. Themes form the outer loop
// and types the inner one, so a near theme wins even with a less specific type: for a CheckBox, a
// "Button" entry in its own theme beats a "CheckBox" entry in the layer's.
template <class T, class F>
T Control::lookup(F&& from_theme, T fallback) const {
    if (overrides_)
        if (auto v = from_theme(*overrides_, std::string_view{})) return *v;
    auto types = theme_types();
    // The variation goes in front of the control's own types, so these still serve for entries it
    // lacks.
    if (!variation_.empty()) types.insert(types.begin(), variation_);
    for (const Theme* t : theme_chain(*this))
        for (std::string_view type : types)
            if (auto v = from_theme(*t, type)) return *v;
    return fallback;
}

// Overrides live in a theme of the control's own, filed under no type.
template <class Set>
void Control::override_item(Set&& set, bool affects_layout) {
    // Made on the first override, so a control without any carries only a null pointer.
    if (!overrides_) overrides_ = std::make_shared<Theme>();
    set(*overrides_);
    if (affects_layout) queue_layout();
}

void Control::add_style_override(std::string_view name, const BoxStyle& s) {
    override_item([&](Theme& t) { t.set_style("", name, s); }, true);
}
void Control::add_color_override(std::string_view name, Color c) {
    // A colour does not change the space a control needs, so no layout is asked for, unlike with
    // the other kinds.
    override_item([&](Theme& t) { t.set_color("", name, c); }, false);
}
void Control::add_constant_override(std::string_view name, float v) {
    override_item([&](Theme& t) { t.set_constant("", name, v); }, true);
}
void Control::add_font_override(std::string_view name, std::shared_ptr<Font> f) {
    override_item([&](Theme& t) { t.set_font("", name, std::move(f)); }, true);
}
void Control::add_font_size_override(std::string_view name, float size) {
    override_item([&](Theme& t) { t.set_font_size("", name, size); }, true);
}
void Control::add_icon_override(std::string_view name, std::shared_ptr<CanvasTexture> tex) {
    override_item([&](Theme& t) { t.set_icon("", name, std::move(tex)); }, true);
}
void Control::remove_overrides() {
    // Drops overrides of every kind together; the layout follows because sizes may have come from
    // them.
    overrides_.reset();
    queue_layout();
}

const BoxStyle* Control::get_style(std::string_view name) const {
    return lookup<const BoxStyle*>(
        [&](const Theme& t, std::string_view type) -> std::optional<const BoxStyle*> {
            // A null style must become an empty optional; wrapped as a value it would count as
            // found and end the search at the first theme.
            if (const BoxStyle* s = t.style(type, name)) return s;
            return std::nullopt;
        },
        nullptr);
}

Color Control::get_color(std::string_view name, Color fallback) const {
    return lookup<Color>([&](const Theme& t, std::string_view type) { return t.color(type, name); },
                         fallback);
}

float Control::get_constant(std::string_view name, float fallback) const {
    return lookup<float>(
        [&](const Theme& t, std::string_view type) { return t.constant(type, name); }, fallback);
}

std::shared_ptr<Font> Control::get_font(std::string_view name) const {
    // A font filed under the name is sought through the whole chain before any default font
    // counts, so a named one in the built-in theme beats a default in the control's own theme. The
    // result is null if neither exists.
    auto f = lookup<std::shared_ptr<Font>>(
        [&](const Theme& t, std::string_view type) -> std::optional<std::shared_ptr<Font>> {
            if (auto v = t.font(type, name)) return v;
            return std::nullopt;
        },
        nullptr);
    if (f) return f;
    if (overrides_ && overrides_->default_font()) return overrides_->default_font();
    for (const Theme* t : theme_chain(*this))
        if (t->default_font()) return t->default_font();
    return nullptr;
}

float Control::get_font_size(std::string_view name) const {
    // The -1 stands for not found. A stored size of zero or less is treated the same way and gives
    // way to the nearest default size, then to 16.
    float s = lookup<float>(
        [&](const Theme& t, std::string_view type) { return t.font_size(type, name); }, -1.0f);
    if (s > 0.0f) return s;
    for (const Theme* t : theme_chain(*this))
        if (auto d = t->default_font_size()) return *d;
    return 16.0f;
}

std::shared_ptr<CanvasTexture> Control::get_icon(std::string_view name) const {
    return lookup<std::shared_ptr<CanvasTexture>>(
        [&](const Theme& t,
            std::string_view type) -> std::optional<std::shared_ptr<CanvasTexture>> {
            if (auto v = t.icon(type, name)) return v;
            return std::nullopt;
        },
        nullptr);
}

// Takes the given type alone: neither overrides nor the control's variation and own types have a
// say, only the order of the themes.
const BoxStyle* Control::get_type_style(std::string_view type, std::string_view name) const {
    for (const Theme* t : theme_chain(*this))
        if (const BoxStyle* s = t->style(type, name)) return s;
    return nullptr;
}

Color Control::get_type_color(std::string_view type, std::string_view name, Color fallback) const {
    for (const Theme* t : theme_chain(*this))
        if (auto c = t->color(type, name)) return *c;
    return fallback;
}

}  // namespace eng
