/*
 * Assembles the title screen and turns the player's choice into the started signal, a quit or an
 * overlay. The constructor builds the children, ready() starts the entry tweens, and the tweens
 * change only alphas, intro_ and the buttons' entry values. lay_out() turns those values, the
 * clock and the window size into positions, every frame and after a resize. Whether a save exists
 * is read once, at construction, and decides both the list of buttons and whether a new game asks
 * first.
 */
#include "game/ui/title_menu.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/scene_tree.h"
#include "engine/ui/ui_layer.h"
#include "game/audio/sfx.h"
#include "game/core/app_info.h"
#include "game/core/game.h"
#include "game/ui/settings_panel.h"
#include "game/ui/text_format.h"
#include "game/ui/toast_list.h"
#include "game/ui/ui_kit.h"

namespace game {

namespace {

constexpr eng::Color PILL_FACE{0.98f, 0.95f, 0.88f, 0.9f};

void set_alpha(eng::Control* c, float a) {
    c->set_modulate(eng::with_alpha(c->modulate(), a));
}

bool desktop() {
    const Platform& p = Game::get().platform();
    return !p.web && !p.mobile;
}

// The district's name held together with no-break spaces when it fits on
// a line of its own, so a subtitle too long for the button wraps before the
// name rather than inside it; a longer name wraps where it must.
std::string unbroken(std::string text) {
    if (!MenuButton::subtitle_fits(text)) return text;
    // The search goes on from the replaced spot; the no-break space holds no plain space, so it is
    // not found again and the loop ends.
    for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at))
        text.replace(at, 1, "\u00a0");
    return text;
}

}  // namespace

TitleMenu::TitleMenu() : eng::Control("TitleMenu"), has_save_(Game::get().has_save()) {
    fill_parent();
    set_theme(UiKit::theme());
    set_process(true);

    bg_ = add<TitleBackdrop>();
    bg_->fill_parent();
    motes_ = add<Motes>();
    motes_->fill_parent();
    logo_ = add<TitleLogo>();
    build_buttons();

    pill_ = add<eng::PanelContainer>("Version");
    pill_->set_mouse_filter(eng::MouseFilter::Ignore);
    eng::BoxStyle pill = UiKit::box(PILL_FACE, UiKit::INK, 3, 18, 8);
    pill.content_margin.left = pill.content_margin.right = 16;
    pill_->add_style_override("panel", pill);
    eng::Label* version = UiKit::label(pill_, text_format("v%s  ·  главы 1–5", VERSION), 20);
    UiKit::set_weight(version, 600);
    pill_->place(eng::LayoutPreset::BottomRight, {-28.0f, -24.0f});
    // Invisible until start_entry() fades it in; the buttons start the same way.
    set_alpha(pill_, 0.0f);

    // What the game still has to tell the player, such as a save that failed
    // on the way here: the menu may be the last screen before quitting.
    std::vector<std::string> told = Game::get().take_notices();
    if (!told.empty()) {
        notices_ = add<ToastList>();
        notices_->set_mouse_filter(eng::MouseFilter::Ignore);
        notices_->place(eng::LayoutPreset::TopRight, {-28.0f, 24.0f});
        notices_->set_grow(eng::Grow::Begin, eng::Grow::End);
        for (const std::string& text : told)
            notices_->push(text, NOTICE_SECONDS);
    }
}

// Zero up to 1600 x 900; beyond that the content moves right by 12 % of the extra width and down
// by half the extra height, so 2560 x 1440 gives (115.2, 270).
glm::vec2 TitleMenu::content_offset(glm::vec2 window) {
    return {std::max(0.0f, (window.x - 1600.0f) * 0.12f),
            std::max(0.0f, (window.y - 900.0f) * 0.5f)};
}

// The order of the calls is the order on screen and in the focus ring. The first button gets the
// UiKit::SUN face: continuing when there is a save, otherwise the new game.
void TitleMenu::build_buttons() {
    Game& g = Game::get();
    if (has_save_)
        add_button("Продолжить",
                   text_format("день %lld  ·  %s", g.get_int({"day"}, 1),
                               unbroken(g.district_title()).c_str()),
                   "play", UiKit::SUN, [this] { started.emit(); });
    add_button("Новая игра", has_save_ ? "" : "первая смена в Старом городе", "new",
               has_save_ ? NEW_GAME_QUIET : UiKit::SUN, [this] { new_game(); });
    add_button("Настройки", "", "gear", SETTINGS_FACE, [this] { open_settings(); });
    if (desktop())
        add_button("Выход", "", "exit", EXIT_FACE, [this] {
            if (tree()) tree()->quit(0);
        });
    link_focus();
}

MenuButton* TitleMenu::add_button(const std::string& title, const std::string& subtitle,
                                  const std::string& icon, eng::Color face,
                                  std::function<void()> action) {
    auto* b = add<MenuButton>(title, subtitle, icon, face, std::move(action));
    set_alpha(b, 0.0f);
    // Focus changes stay silent until intro_ has passed HOVER_SOUND_AFTER, since focus_first()
    // also sets this off right after the menu opens.
    b->focus_entered.connect(*this, [this] {
        if (intro_ > HOVER_SOUND_AFTER) Sfx::get().play("ui", 0.25, 1.7);
    });
    buttons_.push_back(b);
    return b;
}

void TitleMenu::link_focus() {
    // Up from the first goes to the last and down from the last to the first;
    // sideways stays put.
    size_t n = buttons_.size();
    // Adding n before subtracting 1 keeps the unsigned index from wrapping: with four buttons, the
    // first looks up to (0 + 4 − 1) % 4 = 3.
    for (size_t i = 0; i < n; ++i) {
        MenuButton* b = buttons_[i];
        b->set_focus_neighbor(eng::Side::Top, buttons_[(i + n - 1) % n]);
        b->set_focus_neighbor(eng::Side::Bottom, buttons_[(i + 1) % n]);
        b->set_focus_neighbor(eng::Side::Left, b);
        b->set_focus_neighbor(eng::Side::Right, b);
    }
}

void TitleMenu::ready() {
    if (layer()) window_ = layer()->size();
    start_entry();
    lay_out();
    // The first button takes the focus once the first frame is laid out.
    tree()->call_deferred([this] { focus_first(); }, this);
}

void TitleMenu::start_entry() {
    eng::SceneTree* t = tree();
    t->create_tween(this)->tween_method([this](double v) { intro_ = float(v); }, 0.0, 1.0, 0.9,
                                        eng::Trans::Back, eng::EaseDir::Out);
    for (size_t i = 0; i < buttons_.size(); ++i) {
        MenuButton* b = buttons_[i];
        // The fourth button starts at 0.59 s and settles at 1.09 s. The slide overshoots its goal,
        // which an alpha should not, so the fade is a separate tween run beside it.
        t->create_tween(this)
            ->tween_interval(0.35 + 0.08 * double(i))
            .tween_method([b](double a) { set_alpha(b, float(a)); }, 0.0, 1.0, 0.3)
            .parallel()
            .tween_method([b](double k) { b->entry = float(k); }, 0.0, 1.0, 0.5, eng::Trans::Back,
                          eng::EaseDir::Out);
    }
    t->create_tween(this)->tween_interval(0.8).tween_method(
        [p = pill_](double a) { set_alpha(p, float(a)); }, 0.0, 1.0, 0.6);
}

void TitleMenu::process(double delta) {
    t_ += delta;
    if (notices_) notices_->tick(delta);
    lay_out();
}

void TitleMenu::window_resized(glm::vec2 layer_size) {
    window_ = layer_size;
    lay_out();
}

// Gives resting places only; lay_out() adds the entry motion and the rocking. Without a layer, or
// when the layer is not upright, it uses fixed places plus content_offset().
TitleMenu::Placement TitleMenu::placement() const {
    Placement p;
    if (!layer() || !layer()->fits_portrait()) {
        glm::vec2 o = content_offset(window_);
        p.logo = LOGO_AT + o;
        p.buttons = {BUTTONS_X + o.x, BUTTONS_Y + o.y};
        return p;
    }
    // Upright: the logo shrunk to the width and the buttons centred under
    // it, the two together a little above the middle.
    p.logo_scale = std::min(1.0f, (window_.x - 2.0f * UPRIGHT_SIDE) / TitleLogo::SIZE.x);
    float logo_h = TitleLogo::SIZE.y * p.logo_scale;
    float buttons_h = 0.0f;
    for (MenuButton* b : buttons_)
        buttons_h += b->custom_minimum_size().y + BUTTON_GAP;
    float block = logo_h + UPRIGHT_LOGO_GAP + buttons_h;
    // UPRIGHT_RISE is the share of the spare height left above the block. When the block is taller
    // than the window that share is negative, and the maximum keeps the logo UPRIGHT_SIDE from the
    // top.
    float top = std::max(UPRIGHT_SIDE, (window_.y - block) * UPRIGHT_RISE);
    // The logo is scaled about its pivot: its rectangle moves so that the
    // drawn logo lands where it should.
    glm::vec2 drawn{0.5f * (window_.x - TitleLogo::SIZE.x * p.logo_scale), top};
    // At scale 0.5 the top left corner is drawn at position + (150, 100), so that much is taken
    // off.
    p.logo = drawn - TitleLogo::PIVOT * (1.0f - p.logo_scale);
    p.buttons = {0.5f * (window_.x - BTN_W), top + logo_h + UPRIGHT_LOGO_GAP};
    return p;
}

void TitleMenu::lay_out() {
    Placement at = placement();
    bg_->set_time(t_);
    motes_->set_time(t_);
    float t = float(t_);
    logo_->set_scale(glm::vec2(at.logo_scale));
    // At intro_ = 0 the logo is DROP_IN higher than its place; the tween's overshoot carries it
    // slightly below before it settles. The sine bobs it by 5 px.
    logo_->set_position(at.logo +
                        glm::vec2(0.0f, (1.0f - intro_) * -DROP_IN + 5.0f * std::sin(1.5f * t)));
    logo_->set_rotation(glm::radians(-3.0f + 0.7f * std::sin(0.8f * t)));
    float y = at.buttons.y;
    for (MenuButton* b : buttons_) {
        b->set_position({at.buttons.x - (1.0f - b->entry) * SLIDE_IN, y});
        y += b->custom_minimum_size().y + BUTTON_GAP;
    }
}

void TitleMenu::focus_first() {
    if (!buttons_.empty()) buttons_.front()->grab_focus();
}

MenuOverlay* TitleMenu::open_modal() {
    close_modal();
    modal_ = add<MenuOverlay>();
    return modal_;
}

// Clearing the pointer makes a second call do nothing, so open_modal() can call this without
// checking and at most one overlay is held.
void TitleMenu::close_modal() {
    if (modal_) modal_->close();
    modal_ = nullptr;
}

void TitleMenu::new_game() {
    if (!has_save_) {
        started.emit();
        return;
    }
    eng::VBoxContainer* col = open_modal()->column();
    UiKit::set_weight(UiKit::title(col, "Начать заново?", 46), 800);
    eng::Label* text = UiKit::label(
        col,
        text_format("Сохранённая игра (день %lld) будет удалена, и смена начнётся с первого дня.",
                    Game::get().get_int({"day"}, 1)),
        24, UiKit::INK, true);
    text->set_custom_minimum_size({560, 0});
    eng::HBoxContainer* row = UiKit::hbox(col);
    row->set_alignment(eng::BoxAlign::Center);
    UiKit::button(
        row, "Да, заново",
        [this] {
            // The save is deleted before started goes out, so a listener does not meet the old
            // game. The signal comes last, because a listener may replace the menu.
            Game::get().delete_save();
            close_modal();
            started.emit();
        },
        260, UiKit::CORAL);
    // Cancel takes the focus, so a hasty Enter does not delete the save.
    UiKit::button(
        row, "Отмена",
        [this] {
            close_modal();
            focus_first();
        },
        220, UiKit::PAPER)
        ->grab_focus();
}

void TitleMenu::open_settings() {
    eng::VBoxContainer* col = open_modal()->column();
    // The panel returns the control that is to take the focus first; its closing callback hands
    // the focus back to the first menu button.
    eng::Control* first = SettingsPanel::fill(col, nullptr, [this] {
        close_modal();
        focus_first();
    });
    first->grab_focus();
}

}  // namespace game
