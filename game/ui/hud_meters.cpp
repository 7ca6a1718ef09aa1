/*
 * Shows the courier's condition as a column of labelled bars with a speed line beneath. The rows
 * are built once and kept, so later calls only change values, widths and the battery row's
 * visibility. Incoming values run from 0 to 100, while the bars take fractions of 1.
 */
#include "game/ui/hud_meters.h"

#include "game/ui/hud_style.h"
#include "game/ui/ui_kit.h"

namespace game {

namespace {
constexpr float METER_LABEL_W = 104.0f;
constexpr float METER_BAR_W = 170.0f;
constexpr float METER_BAR_H = 16.0f;
constexpr float METER_TEXT = 20.0f;
// On the wide bar one step is 170 / 256, about 0.66 units; on the narrow one 96 / 256, about 0.38.
constexpr double BAR_STEP = 1.0 / 256.0;
constexpr float NARROW_LABEL_W = 84.0f;
constexpr float NARROW_BAR_W = 96.0f;
}  // namespace

HudMeters::HudMeters() : eng::PanelContainer("Meters") {
    set_mouse_filter(eng::MouseFilter::Ignore);
    add_style_override("panel", hud_style::card());
    eng::VBoxContainer* col = UiKit::vbox(this, 6);
    col->set_mouse_filter(eng::MouseFilter::Ignore);
    // Each row is also stored in rows_, which set_narrow walks later; a bar added without this
    // helper would keep its width.
    auto row = [this, col](const char* name, eng::Color c) {
        rows_.push_back(hud_style::bar_row(col, name, 1.0, c, METER_LABEL_W, METER_BAR_W,
                                           METER_BAR_H, METER_TEXT));
        return rows_.back();
    };
    hud_style::BarRow battery = row("Заряд", hud_style::BATTERY);
    battery_row_ = battery.row;
    battery_ = battery.bar;
    stamina_ = row("Силы", hud_style::STAMINA).bar;
    fullness_ = row("Сытость", hud_style::FULLNESS).bar;
    phone_ = row("Телефон", hud_style::PHONE).bar;
    speed_ = UiKit::label(col, "0 км/ч", 24);
    UiKit::set_weight(speed_, 700);
    // The panel is kept as a picture; the speed changes too often for it.
    set_draw_cached(true);
    speed_->set_draw_live(true);
    // Bars move in steps under a pixel, so the kept panel is redrawn only
    // when one visibly moves.
    for (eng::ProgressBar* bar : {battery_, stamina_, fullness_, phone_})
        bar->set_step(BAR_STEP);
}

void HudMeters::show(const Values& v) {
    // With no battery value the whole row hides, label included, and the bar keeps its last
    // reading.
    battery_row_->set_visible(v.battery.has_value());
    if (v.battery) battery_->set_value(*v.battery / 100.0);
    stamina_->set_value(v.stamina / 100.0);
    // Hunger is turned round so that a full bar is good, like the others: hunger 30 fills it to
    // 0.7.
    fullness_->set_value(1.0 - v.hunger / 100.0);
    phone_->set_value(v.phone / 100.0);
    speed_->set_text(v.speed_line);
}

void HudMeters::set_narrow(bool narrow) {
    for (const hud_style::BarRow& r : rows_) {
        // The cast is unchecked and relies on bar_row putting the name first in the row.
        auto* name = static_cast<eng::Control*>(r.row->child(0));
        name->set_custom_minimum_size({narrow ? NARROW_LABEL_W : METER_LABEL_W, 0.0f});
        r.bar->set_custom_minimum_size(
            {narrow ? NARROW_BAR_W : METER_BAR_W, r.bar->custom_minimum_size().y});
    }
}

bool HudMeters::battery_shown() const {
    return battery_row_->is_visible();
}

}  // namespace game
