// The way up to the customer's floor: the lift ride, or the stairs climbed
// while the climb input is held, at the cost of stamina and order time.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "game/audio/sfx.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/core/phrases.h"
#include "game/courier/player.h"
#include "game/ui/screens.h"
#include "game/ui/stairwell_view.h"
#include "game/ui/text_format.h"
#include "game/world/world.h"

namespace game {

namespace {

// Two screens share one full-window root and differ in who drives them. The lift plays a ride of
// fixed length and charges the order once at its end. The stairs run a callback in the view on
// each frame, which turns held input into progress, stamina loss, order time and step sounds. Both
// end by checking that their screen is still open and then handing the order to _customer.
constexpr double LIFT_BASE_S = 1.6;
constexpr double LIFT_PER_FLOOR_S = 0.18;
// A lift ride costs the order twice its length (waiting for the cabin).
constexpr double LIFT_TIME_COST = 2.0;
// Floor 5 means four floors to climb: 4 / 0.42 is about 9.5 s, which drains some 86 stamina and
// adds about 10.7 s to the order.
constexpr double CLIMB_SPEED = 0.42;  // floors a second
constexpr double TIRED_SPEED = 0.18;
constexpr double TIRED_BELOW = 5.0;  // stamina
// Has to stay between TIRED_SPEED and CLIMB_SPEED (0.18 < 0.3 < 0.42), or the tired look would
// show at both speeds or at neither.
constexpr double SLOW_CLIMB = 0.3;   // below this the courier looks tired
constexpr double STAMINA_PER_S = 9.0;
constexpr double ORDER_TIME_PER_S = 1.12;
// Sets the rhythm of the step sounds: 0.42 * 18 is about 7.6 a second when fresh, 0.18 * 18 about
// 3.2 when tired.
constexpr double STEPS_PER_FLOOR = 18.0;
constexpr float STEP_VOLUME = 0.45f;

// A full-window root that takes the pointer, with the view filling it.
std::unique_ptr<eng::Control> climb_root(Stairwell3D*& view, const std::string& mode, int floor,
                                         const World* world) {
    // The root owns the view as its child; the caller gets only a raw pointer through the
    // reference, good for as long as the root lives.
    auto root = std::make_unique<eng::Control>("Climb");
    root->fill_parent();
    root->set_mouse_filter(eng::MouseFilter::Stop);
    // Without a world or its clock the scene is drawn by day.
    bool night = world && world->daynight && world->daynight->is_night();
    view = static_cast<Stairwell3D*>(root->add_child(Stairwell3D::make(mode, floor, night)));
    return root;
}

// The cream strip across the top centre that says where the courier is.
eng::VBoxContainer* ride_strip(eng::Control* root) {
    eng::PanelContainer* strip =
        UiKit::panel(root, {820.0f, 0.0f}, eng::with_alpha(UiKit::CREAM, 0.92f));
    strip->place(eng::LayoutPreset::CenterTop, {0.0f, 24.0f});
    return UiKit::vbox(strip, 8);
}

}  // namespace

void Screens::open_lift(OrderPtr order) {
    Stairwell3D* view = nullptr;
    std::unique_ptr<eng::Control> root = climb_root(view, "lift", order->floor, world);
    // Taken before the root is moved into the stack: the move hands over ownership, but the
    // control stays at the same address.
    eng::Control* node = root.get();
    UiKit::title(ride_strip(node), phrase::lift_to_floor(order->floor), 36, UiKit::TURQ_D);
    // Floor 5 gives 1.6 + 0.18 * 5 = 2.5 s of ride, and the order is charged 5 s for it.
    const double dur = LIFT_BASE_S + LIFT_PER_FLOOR_S * order->floor;
    UiKit::click();
    view->ride(dur, [this, order, node, dur] {
        // If the screen was closed during the ride, neither the time is charged nor the customer
        // met.
        if (!_is_open(node)) return;
        order->elapsed += LIFT_TIME_COST * dur;
        _customer(order);
    });
    push("lift", std::move(root));
}

void Screens::open_stairs(OrderPtr order) {
    Stairwell3D* view = nullptr;
    std::unique_ptr<eng::Control> root = climb_root(view, "stairs", order->floor, world);
    eng::Control* node = root.get();
    // A door with a lift comes here from _go_up only when that lift is broken, so the flag is
    // enough to choose the wording.
    const std::string word = order->door.lift ? "Лестница (лифт сломан)" : "Подъезд без лифта";
    // Floor 0 or below is treated as 1. Then there is nothing to climb, and the first frame
    // already counts as arrival.
    const int floor = std::max(1, order->floor);
    eng::VBoxContainer* strip = ride_strip(node);
    eng::Label* title =
        UiKit::title(strip, text_format("%s: этаж 1 из %d", word.c_str(), floor), 34, UiKit::INK);
    // The touch screen has no keys: there the button on the screen is the way up.
    eng::Label* hint = UiKit::label(
        strip,
        Game::get().is_touch()
            ? "Держи кнопку «Вверх!», чтобы подниматься. Силы тратятся!"
            : "Держи E / пробел (или кнопку «Вверх!»), чтобы подниматься. Силы тратятся!",
        22, UiKit::INK, true, eng::HAlign::Center);
    hint->set_custom_minimum_size({780.0f, 0.0f});
    eng::HBoxContainer* row = UiKit::hbox(strip, 12);
    row->set_h_size_flags(eng::size_flags::SHRINK_CENTER);
    UiKit::label(row, "Силы", 24);
    Player* courier = world ? world->player : nullptr;
    // With no player the bar stays full and the climb keeps its fresh speed.
    eng::ProgressBar* stamina =
        UiKit::bar(row, courier ? courier->stamina / 100.0 : 1.0, UiKit::SUN, 360.0f, 22.0f);
    eng::Button* up = UiKit::button(node, "Вверх!", nullptr, 360, UiKit::TURQ);
    up->set_custom_minimum_size({360.0f, 110.0f});
    UiKit::set_weight(up, 800);
    up->place(eng::LayoutPreset::CenterBottom, {0.0f, -40.0f});

    // progress counts floors above the first; step holds the part of a stair not yet sounded.
    struct Climb {
        double progress = 0.0;
        bool done = false;
        double step = 0.0;
    };
    // Shared, because the callback outlives this function and any copy of it must work on the same
    // climb.
    auto climb = std::make_shared<Climb>();
    const int last = floor - 1;
    view->proc = [this, order, node, view, climb, courier, word, floor, last, title, hint, stamina,
                  up](double delta) {
        // Arrival happens once; later frames must not start it again.
        if (climb->done) return;
        eng::Input& in = eng::Input::get();
        const bool holding = in.is_pressed("interact") || in.is_pressed("brake") || up->is_held();
        double speed = 0.0;
        if (holding) {
            // Exhaustion slows the climb but never stops it: stamina is held at zero and the tired
            // speed still gains height, so every floor can be reached.
            speed = !courier || courier->stamina > TIRED_BELOW ? CLIMB_SPEED : TIRED_SPEED;
            climb->progress = std::min<double>(last, climb->progress + delta * speed);
            if (courier) courier->stamina = std::max(0.0, courier->stamina - STAMINA_PER_S * delta);
            order->elapsed += delta * ORDER_TIME_PER_S;
            climb->step += delta * speed * STEPS_PER_FLOOR;
            // A loop, since one long frame may cover several stairs: 0.5 s at 0.42 gives 3.78, so
            // three sounds play and 0.78 carries over.
            while (climb->step >= 1.0) {
                climb->step -= 1.0;
                Sfx::get().play("step", STEP_VOLUME, eng::global_rng().randf_range(0.9, 1.1));
            }
        }
        view->moving = speed > 0.0;
        view->tired = speed > 0.0 && speed < SLOW_CLIMB;
        view->progress = climb->progress;
        // The floor of the landing the courier is seen on.
        const int shown = std::min(floor, view->path().floor_at(climb->progress));
        title->set_text(text_format("%s: этаж %d из %d", word.c_str(), shown, floor));
        if (courier) stamina->set_value(courier->stamina / 100.0);
        // For floor 5 the climb ends at 3.9999, a hair before 4, so rounding cannot hold it back.
        if (climb->progress < last - 0.0001) return;
        climb->done = true;
        view->moving = false;
        up->set_visible(false);
        hint->set_text(phrase::flat_on_floor(floor));
        view->arrive([this, order, node] {
            if (!_is_open(node)) return;
            _customer(order);
        });
    };
    push("stairs", std::move(root));
}

}  // namespace game
