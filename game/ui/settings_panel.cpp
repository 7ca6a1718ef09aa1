/*
 * Builds the settings form from three kinds of row: sliders, check boxes and choice buttons. Each
 * row is given a reference to one field of Game's settings, shows its value at the start and
 * writes to it directly from its handler. The optional callback of a row runs after the write, so
 * it sees the new value. Nothing reaches the disk until the last button is pressed, which saves
 * before it calls `done`.
 */
#include "game/ui/settings_panel.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/check_box.h"
#include "engine/ui/h_slider.h"
#include "game/audio/sfx.h"
#include "game/core/game.h"
#include "game/ui/ui_kit.h"

namespace game {

namespace {

using Apply = std::function<void()>;

// The name beside its control, or above it in a narrow window.
eng::BoxContainer* row(eng::VBoxContainer* column, const std::string& text) {
    // Read once while the row is built, so a window that changes shape needs the whole form built
    // again.
    const bool narrow = UiKit::narrow();
    eng::BoxContainer* r =
        narrow ? static_cast<eng::BoxContainer*>(UiKit::vbox(column, 4)) : UiKit::hbox(column);
    eng::Label* l = UiKit::label(r, text, 24);
    if (!narrow) l->set_custom_minimum_size({SettingsPanel::LABEL_W, 0});
    l->set_v_size_flags(eng::size_flags::SHRINK_CENTER);
    return r;
}

// The handler keeps a reference to `value`, so the field must outlive the slider; a local copy
// passed here would dangle.
eng::HSlider* slider(eng::VBoxContainer* column, const std::string& text, double& value, double lo,
                     double hi) {
    auto* s = row(column, text)->add<eng::HSlider>();
    s->set_custom_minimum_size(SettingsPanel::SLIDER_SIZE);
    s->set_v_size_flags(eng::size_flags::SHRINK_CENTER);
    s->set_range(lo, hi);
    s->set_step(0.01);
    // Set without a signal, because showing the stored value is not a change made by the player.
    s->set_value_no_signal(value);
    s->value_changed.connect(*s, [&value](double v) {
        value = v;
        // Heard while dragging: the music stops at 0 and comes back above it.
        Sfx::get().refresh_volume();
    });
    return s;
}

void check(eng::Node* column, const std::string& text, bool& value, const Apply& after) {
    auto* c = column->add<eng::CheckBox>(text);
    c->set_theme(UiKit::theme());
    c->add_font_size_override("font_size", 24);
    // Set before the handler is connected, so building the form neither clicks nor runs `after`.
    c->set_toggled(value);
    c->toggled.connect(*c, [&value, after](bool on) {
        UiKit::click();
        value = on;
        if (after) after();
    });
}

// A row of choice buttons; the one matching the stored value is turquoise.
template <class T>
void choices(eng::VBoxContainer* column, const std::string& text,
             std::vector<std::pair<std::string, T>> options, T& value, const Apply& after) {
    eng::BoxContainer* r = row(column, text);
    // In a narrow window row() returns a column, so the buttons get a line of their own beneath
    // the name.
    if (UiKit::narrow()) r = UiKit::hbox(r);
    // Shared because each button's handler repaints the whole row long after this function has
    // returned. The list is still empty when `mark` copies the pointer, and the loop below fills
    // it for all the copies.
    auto buttons = std::make_shared<std::vector<eng::Button*>>();
    auto mark = [buttons](size_t chosen) {
        for (size_t i = 0; i < buttons->size(); ++i)
            UiKit::paint_button((*buttons)[i], i == chosen ? UiKit::TURQ : UiKit::PAPER);
    };
    // Starts past the end to mean no match: with three options it is 3, so mark() paints all three
    // plain if the stored value is not among them. A stored quality of 1 gives 1 and colours the
    // middle button.
    size_t chosen = options.size();
    for (size_t i = 0; i < options.size(); ++i) {
        // Copied for the handler, since `options` is gone once the form is built.
        T v = options[i].second;
        if (v == value) chosen = i;
        buttons->push_back(UiKit::button(
            r, options[i].first,
            [&value, v, i, mark, after] {
                value = v;
                mark(i);
                if (after) after();
            },
            SettingsPanel::CHOICE_W));
    }
    mark(chosen);
}

}  // namespace

eng::Control* SettingsPanel::fill(eng::VBoxContainer* column, std::function<void()> apply,
                                  std::function<void()> done) {
    Game& g = Game::get();
    Settings& s = g.settings;
    UiKit::set_weight(UiKit::title(column, "Настройки", 44), 800);

    eng::Control* first = slider(column, "Музыка", s.music, 0.0, 1.0);
    slider(column, "Звуки", s.sfx, 0.0, 1.0);
    slider(column, "Чувствительность мыши", s.mouse_sens, Settings::MOUSE_SENS_MIN,
           Settings::MOUSE_SENS_MAX);

    check(column, "Инвертировать камеру по вертикали", s.invert_y, nullptr);
    check(column, "Тени", s.shadows, apply);
    // Offered only where the platform is neither web nor mobile.
    if (!g.platform().web && !g.platform().mobile)
        check(column, "Полный экран", s.fullscreen, nullptr);

    choices<int>(column, "Графика", {{"Низкая", 0}, {"Средняя", 1}, {"Высокая", 2}}, s.quality,
                 [&s, apply] {
                     // Set on any press, even of the level already chosen, so a level picked by
                     // hand can be told from one that was not.
                     s.quality_set = true;
                     if (apply) apply();
                 });
    // Only stored: touch controls are made when a district is built.
    choices<std::string>(column, "Сенсорное управление",
                         {{"Авто", "auto"}, {"Вкл", "on"}, {"Выкл", "off"}}, s.touch, nullptr);

    UiKit::button(
        column, "Готово",
        [done = std::move(done)] {
            // Saved first, so the file is already written if `done` closes the form or leaves the
            // scene.
            Game::get().save_settings();
            if (done) done();
        },
        DONE_W);
    return first;
}

}  // namespace game
