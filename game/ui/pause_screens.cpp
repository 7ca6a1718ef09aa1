// The pause menu and the two screens it opens: the controls help and the
// settings form.
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/courier_rig.h"
#include "game/story/story.h"
#include "game/ui/screens.h"
#include "game/ui/settings_panel.h"
#include "game/world/world.h"

namespace game {

// Each entry works through a callback that runs later, long after the local Modal is gone, so the
// callbacks capture this and nothing from the stack.
void Screens::open_pause() {
    Modal m = _modal({520.0f, 0.0f}, UiKit::CREAM, 0.55f);
    UiKit::title(m.box, "Пауза", 44, UiKit::INK);
    if (world && world->story)
        UiKit::label(m.box, world->story->chapter_title(), 22, UiKit::TURQ_D, true,
                     eng::HAlign::Center);
    eng::Button* resume = UiKit::button(m.box, "Продолжить", [this] { close_named("pause"); });
    UiKit::button(
        m.box, "Настройки", [this] { open_settings(); }, 260, UiKit::TURQ);
    UiKit::button(
        m.box, "Управление", [this] { open_controls(); }, 260, UiKit::PAPER);
    UiKit::button(
        m.box, "Сохранить и выйти в меню",
        [this] {
            // The game is saved while the world is still in place, then the pause is lifted, and
            // the switch to the menu comes last.
            Game::get().save_game();
            set_game_paused(false);
            if (world) world->to_menu();
        },
        260, UiKit::CORAL);
    // The buttons were made 260 wide; this pass over the box's direct children makes them fill its
    // width. It has to come after the last button is added.
    for (const auto& c : m.box->children())
        if (auto* b = dynamic_cast<eng::Button*>(c.get()))
            b->set_h_size_flags(eng::size_flags::FILL);
    push("pause", take(m), true);
    focus_later(resume);
}

// The keys are plain text here and are not read from the input bindings, so a changed binding
// needs its line changed too.
void Screens::open_controls() {
    std::string text =
        Game::get().is_touch()
            ? "Левый стик — движение (дальше от центра — быстрее).\n"
              "Свайп справа — камера. Кнопки: действие, сесть/слезть, тормоз, телефон, звонок, "
              "предмет."
            : "Движение — WASD / стик · Ускорение — Shift · Тормоз — пробел\n"
              "Действие — E · Сесть/слезть — F · Телефон «Хоп!» — Tab\n"
              "Позвонить клиенту — C · Замок — L · Звонок/гудок — R\n"
              "Предмет из сумки — X · Камера — мышь, V — сброс · Пауза — Esc";
    open_dialog("Управление", text, {{"Понятно", nullptr}});
}

// The first callback carries changed settings into a running world, testing each part on its own
// because the form can also be open with no world. The control returned by fill takes the focus
// once the form is on the stack.
void Screens::open_settings() {
    Modal m = _modal({720.0f, 0.0f}, UiKit::CREAM, 0.5f);
    eng::Control* first = SettingsPanel::fill(
        m.box,
        [this] {
            if (!world) return;
            if (world->daynight) world->daynight->apply_quality();
            if (world->rig) world->rig->apply_camera_fx();
        },
        [this] { close_named("settings"); });
    push("settings", take(m), true);
    focus_later(first);
}

}  // namespace game
