/*
 * Builds one screen of interface widgets as a node tree, then poses some of them through input.
 * build_gallery puts a themed layer over a plain backdrop and hands that backdrop to three panel
 * builders, which share the small helpers for labels, buttons, rows and bars. Pointers returned by
 * add are kept just long enough to configure the widget and are not freed here. pose_states later
 * finds widgets by the names the panels gave them, so a name such as "hover_btn" has to be changed
 * in both places.
 */
#include "gallery.h"

#include "engine/input/input.h"
#include "engine/ui/box_container.h"
#include "engine/ui/button.h"
#include "engine/ui/center_container.h"
#include "engine/ui/check_box.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/font_family.h"
#include "engine/ui/gradient.h"
#include "engine/ui/grid_container.h"
#include "engine/ui/h_slider.h"
#include "engine/ui/label.h"
#include "engine/ui/margin_container.h"
#include "engine/ui/panel_container.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "star_icon.h"
#include "toy_theme.h"

namespace gallery {

using namespace eng;

namespace {
// The weight selects a face from the shared font family and is set as an override on this one
// label, so it wins over the theme's default face. The label is returned so that callers can chain
// further settings.
Label* label(Control* parent, std::string text, float size = 24, int weight = 500, Color c = INK) {
    auto* l = parent->add<Label>(std::move(text));
    l->set_font_size(size);
    l->add_font_override("font", FontFamily::shared().font(weight));
    l->set_color(c);
    return l;
}

// A name is needed just for buttons that are looked up later. The width is a minimum, while the
// height of 58 is common to all of them so that rows line up.
Button* button(Control* parent, std::string text, float min_w = 200, const char* name = "") {
    auto* b = parent->add<Button>(std::move(text), name);
    b->set_custom_minimum_size({min_w, 58});
    return b;
}

HBoxContainer* row(Control* parent, float sep = 12) {
    auto* h = parent->add<HBoxContainer>();
    h->set_separation(sep);
    return h;
}

// Overrides the theme's fill with a borderless one. The radius of 9 is half the bar's minimum
// height of 18, which rounds the ends fully; change the two together.
ProgressBar* bar(Control* parent, double v, Color c) {
    auto* p = parent->add<ProgressBar>();
    p->set_custom_minimum_size({180, 18});
    p->set_value(v);
    p->add_style_override("fill", BoxStyle::flat(c, INK, 0, 9, 0));
    return p;
}

void left_panel(Control* root) {
    auto* panel = root->add<PanelContainer>();
    panel->place(LayoutPreset::TopLeft, {24, 20});
    auto* v = panel->add<VBoxContainer>();
    v->set_separation(10);
    // The next labels step through the weights 500, 600, 800 and 900, each text opening with the
    // weight it is drawn in, so a wrong face is easy to spot.
    label(v, "Галерея интерфейса", 44, 800, TURQ_D);
    label(v, "500 · Заказ №17 «Пицца» — 250 ₽, 12 мин", 24, 500);
    label(v, "600 · Ёжик в тумане ведёт самокат", 24, 600);
    label(v, "800 · СИМУЛЯТОР КУРЬЕРА", 26, 800);
    label(v, "900 · ДОСТАВКА", 32, 900, CORAL)->set_outline(5, INK);
    auto* wrap = label(v,
                       "Длинный текст переносится по словам: курьер едет через парк, "
                       "обгоняет трамвай и успевает до закрытия кухни.",
                       22);
    wrap->set_wrap(true);

    // Hover and press are not set here: those two buttons get just a name, and pose_states aims
    // events at them once they have a size. Disabled needs no event, so it is set directly.
    auto* states = row(v);
    button(states, "Обычная", 140);
    button(states, "Наведена", 140, "hover_btn")->set_tooltip("Подсказка: вот так");
    button(states, "Нажата", 140, "pressed_btn");
    button(states, "Выкл.", 120)->set_disabled(true);

    auto* colors = row(v);
    button(colors, "Фокус", 120, "focus_btn");
    tint_button(*button(colors, "Отмена", 150), CORAL);
    tint_button(*button(colors, "Позвонить", 170), TURQ_D);
    tint_button(*button(colors, "Готово", 140), MINT);

    auto* checks = row(v, 24);
    checks->add<CheckBox>("Тени")->set_toggled(true);
    checks->add<CheckBox>("Полный экран");

    auto* slide = row(v, 16);
    label(slide, "Музыка")->set_custom_minimum_size({120, 0});
    auto* s = slide->add<HSlider>();
    s->set_custom_minimum_size({340, 34});
    s->set_step(0.01);
    s->set_value(0.65);
    auto* stars = slide->add<HBoxContainer>();
    stars->set_separation(1);
    // Shows 3.5 stars out of five: 3.5 - k is clamped to 0..1, giving 1, 1, 1, 0.5 and 0. Without
    // the clamp the first star would ask for 3.5 and the last for -0.5.
    for (int k = 0; k < 5; ++k)
        stars->add<StarIcon>(StarIcon::Kind::Star, 34.0f, std::clamp(3.5f - k, 0.0f, 1.0f));
    slide->add<StarIcon>(StarIcon::Kind::Coin, 32.0f)->set_v_size_flags(size_flags::SHRINK_CENTER);

    auto* bars = row(v, 14);
    bars->set_alignment(BoxAlign::Begin);
    // The first entry spells out std::pair so that the list's element type can be deduced; the
    // other two braces then convert to it.
    for (auto [val, c] : {std::pair{0.8, MINT}, {0.35, CORAL}, {0.6, SKY}}) {
        auto* b = bar(bars, val, c);
        b->set_v_size_flags(size_flags::SHRINK_CENTER);
    }
}

// Two nested boxes make the phone: a dark frame with radius 46 and, inside its padding, a cream
// screen with the smaller radius 34, so the curves stay roughly parallel.
void phone_panel(Control* root) {
    auto* frame = root->add<PanelContainer>();
    frame->add_style_override("panel", box(INK, INK, 6, 46, 14));
    frame->place(LayoutPreset::TopRight, {-24, 20});
    frame->set_custom_minimum_size({430, 0});
    auto* screen = frame->add<PanelContainer>();
    screen->add_style_override("panel", BoxStyle::flat(CREAM, INK, 0, 34, 14));
    auto* v = screen->add<VBoxContainer>();
    v->set_separation(8);
    auto* head = row(v);
    label(head, "Хоп!", 30, 900, CORAL);
    auto* info = label(head, "рейтинг 4.6 · тел. 82%", 20, 500, TURQ_D);
    info->set_h_size_flags(size_flags::EXPAND_FILL);
    info->set_h_align(HAlign::Right);
    info->set_v_align(VAlign::Center);
    // The name "list" is what pose_states uses to find this container and scroll it.
    auto* scroll = v->add<ScrollContainer>("list");
    scroll->set_custom_minimum_size({380, 300});
    auto* list = scroll->add<VBoxContainer>();
    list->set_separation(10);
    const char* names[] = {"Пекарня «Колобок»", "Суши-бар «Волна»", "Шаурма №1", "Кафе «Ёлка»"};
    // The first card alone gets a yellowish face. Prices rise by 35 a card: 120, 155, 190 and 225.
    for (int i = 0; i < 4; ++i) {
        auto* card = list->add<PanelContainer>();
        card->add_style_override(
            "panel", BoxStyle::flat(i == 0 ? rgb_hex(0xfff1c2) : COLOR_WHITE, INK, 3, 18, 12));
        auto* cv = card->add<VBoxContainer>();
        cv->set_separation(4);
        auto* top = row(cv);
        label(top, names[i], 22, 600)->set_h_size_flags(size_flags::EXPAND_FILL);
        label(top, std::to_string(120 + 35 * i) + " мон.", 22, 600, rgb_hex(0xc98a00));
        auto* addr = label(cv, "Очень длинный адрес на улице Садовой, дом 12, подъезд 3", 18, 500,
                           rgb_hex(0x6b6570));
        // The address is deliberately long, so the card shows text being cut with an ellipsis,
        // where the left panel shows text being wrapped.
        addr->set_ellipsis(true);
        auto* acts = row(cv, 8);
        tint_button(*button(acts, "✓ Принять", 150), rgb_hex(0x3bd16a));
        tint_button(*button(acts, "✕ Скрыть", 140), rgb_hex(0xe8dcc4));
    }
    label(v, "🔒 Закрыто до 3 главы", 20, 500, INK);
}

void drawing_panel(Control* root) {
    auto* panel = root->add<PanelContainer>();
    panel->add_style_override("panel", box(rgb_hex(0x1d3b46), INK, 4, 22, 12));
    panel->place(LayoutPreset::BottomRight, {-24, -20});
    // The shapes below use fixed coordinates reaching x = 390 and y = 166, so this minimum size
    // has to leave room for them inside the padding.
    panel->set_custom_minimum_size({430, 190});
    auto* canvas = panel->add<Control>("drawing");
    canvas->set_mouse_filter(MouseFilter::Ignore);
    auto grad = std::make_shared<ImageTexture>(gradient_image(
        {{0.0f, with_alpha(SUN, 1.0f)}, {0.5f, CORAL}, {1.0f, with_alpha(TURQ, 0.2f)}}, 256,
        false));
    // The callback runs after this function has returned, so it captures the texture's shared
    // pointer by value to keep it alive. The size is read on each draw, which keeps the gradient
    // strip on the bottom 22 pixels.
    canvas->set_draw_callback([grad](Control& c, Canvas& cv) {
        glm::vec2 s = c.size();
        cv.draw_texture(grad, Rect2({0, s.y - 22}, {s.x, 22}));
        std::vector<glm::vec2> pts;
        std::vector<Color> cols;
        // 25 points run from x = 20 to x = 230 along a sine of height 26. Each has its own colour,
        // fading from full alpha to 0.4 at the last point, so points and colours must stay equal
        // in number.
        for (int i = 0; i <= 24; ++i) {
            float t = static_cast<float>(i) / 24.0f;
            pts.push_back({20 + t * 210, 82 + std::sin(t * 9.0f) * 26});
            cols.push_back(gradient_color({{0, MINT}, {0.5f, SUN}, {1, CORAL}}, t) *
                           Color(1, 1, 1, 1.0f - 0.6f * t));
        }
        cv.draw_polyline(pts, cols, 8.0f);
        cv.draw_arc({320, 96}, 42, -1.57f, 3.0f, SKY, 9.0f);
        cv.draw_circle({320, 96}, 22, CREAM);
        // The point at (318, 150) dips between the two peaks at y = 128, so the outline is concave
        // and a simple fan of triangles would not do in general.
        Polygon2 concave = {{262, 150}, {300, 128}, {318, 150}, {356, 128}, {390, 160}, {262, 166}};
        cv.draw_polygon(concave, MINT);
    });
    auto* hud = panel->add<Label>("HUD 18 км/ч  · прокол!");
    hud->set_font_size(26);
    hud->set_color(COLOR_WHITE);
    hud->set_outline(8, INK);
    hud->set_v_align(VAlign::Top);
}
}  // namespace

std::unique_ptr<Node> build_gallery() {
    auto scene = std::make_unique<Node>("gallery");
    auto* layer = scene->add<UiLayer>(10, "layer");
    layer->set_design_size({1280, 720});
    layer->set_theme(toy_theme());
    layer->set_process_mode(ProcessMode::Always);
    // The backdrop covers the whole layer and is the parent of the panels. Ignoring the mouse
    // keeps it from taking pointer events itself.
    auto* bg = layer->add<ColorRect>(TURQ, "bg");
    bg->fill_parent();
    bg->set_mouse_filter(MouseFilter::Ignore);
    left_panel(bg);
    phone_panel(bg);
    drawing_panel(bg);
    return scene;
}

void pose_states(UiSystem& ui, Node& scene) {
    // Layout has to run first, because the points computed below depend on each widget's final
    // size and place.
    ui.update_layout();
    // Takes the middle of the widget in its own space, carries it into layer space, then
    // multiplies by the layer's scale to reach the space of input events. A button laid out at 140
    // x 58 starts from (70, 29). An unknown name, or a node outside a layer, gives (0, 0), and the
    // event is still sent there.
    auto centre_of = [&](const char* name) {
        auto* c = dynamic_cast<Control*>(scene.find_child(name));
        UiLayer* l = c ? c->layer() : nullptr;
        if (!l) return glm::vec2(0.0f);
        return c->layer_transform().apply(c->size() * 0.5f) * l->scale();
    };
    // No release follows this press, so the finger stays down and the button stays held.
    InputEvent touch;
    touch.kind = InputEvent::Kind::Touch;
    touch.pressed = true;
    touch.finger = 0;
    touch.position = centre_of("pressed_btn");
    Input::get().dispatch(touch);
    InputEvent move;
    move.kind = InputEvent::Kind::MouseMotion;
    move.position = centre_of("hover_btn");
    Input::get().dispatch(move);
    if (auto* f = dynamic_cast<Control*>(scene.find_child("focus_btn"))) f->grab_focus();
    if (auto* s = dynamic_cast<ScrollContainer*>(scene.find_child("list"))) s->set_scroll(40);
}

}  // namespace gallery
