// The autotest's first scene: a fresh start, and the tutorial played from
// the mentor's first words to chapter 2 the way a new player plays it.
#include <glm/geometric.hpp>

#include "engine/input/input.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/courier/player.h"
#include "game/harness/autotest.h"
#include "game/orders/orders.h"
#include "game/story/story.h"
#include "game/story/tutorial.h"
#include "game/ui/screens.h"
#include "game/world/gps.h"
#include "game/world/world.h"

namespace game {

// Only queues steps. The lambdas run later from the script, so each one asks world() afresh
// instead of keeping a pointer from planning time.
void Autotest::plan_start() {
    // world() stays null until a play scene has started and has not been refused, so this waits
    // for a playable scene, not just a loaded one.
    wait_for("the play scene starts", 30.0, [this] { return world() != nullptr; });
    script_.wait(2.0);
    script_.now("a fresh start", [this] {
        World& w = *world();
        const Game& g = Game::get();
        checks_.check("start: the pointer is not captured", !eng::Input::get().is_mouse_captured(),
                      "captured", "free");
        // The four values are one check. The text for the report names day, step and money but not
        // the vehicle, so a failure showing day 1, step 0 and 25 money points to the vehicle.
        checks_.check("start: a fresh state",
                      g.get_int({"day"}) == 1 && g.get_int({"tutorial"}) == 0 &&
                          g.get_num({"money"}) == 25.0 && g.get_str({"vehicle"}) == "bicycle",
                      "day " + std::to_string(g.get_int({"day"})) + ", step " +
                          std::to_string(g.get_int({"tutorial"})) + ", " +
                          num_text(g.get_num({"money"})) + " money",
                      "day 1, step 0, 25 money, the bicycle");
        // The spot is read from the level's data, so moving it there needs no change here.
        // flat_distance leaves the height out of both distances below.
        const glm::vec3 start = g.level.population.player.pos;
        checks_.near("start: the courier stands at the start spot",
                     flat_distance(w.player->global_position(), start), 0.0, 0.5);
        // Exactly one is asked for: 0 would mean the hour was never announced, 2 that it was
        // announced again.
        checks_.check("start: 08:00 announced once", hours_8_ == 1, std::to_string(hours_8_), "1");
        // The body is part of the condition because the distance below reads its position; with no
        // body that check is left out and only the failed one above is recorded.
        const bool bike = w.parked.kind == "bicycle" && w.parked.body;
        checks_.check("start: the bicycle is parked", bike, w.parked.kind, "bicycle");
        if (bike)
            checks_.near("start: the bicycle stands 1.4 m aside",
                         flat_distance(w.parked.body->global_position(), start), 1.4, 0.05);
    });
    shot("start");
}

void Autotest::plan_tutorial() {
    // Reads the saved step anew on each call. It captures nothing, so the queued lambdas can hold
    // copies after this function has returned.
    auto step = [] { return static_cast<int>(Game::get().get_int({"tutorial"})); };
    // Whatever the mentor says, the first answer goes on.
    auto talk_until = [this](const std::string& name, std::function<bool()> done) {
        // The goal is tested before any press, so nothing is tapped once it is reached. The
        // remainder test lets through about one frame in each quarter second at 60 frames a
        // second: age 0.25 leaves 0 and taps, age 0.30 leaves 0.05 and does not. The gap lets each
        // tap come up before the next one goes down.
        script_.then(name, 60.0, [this, done](double age) {
            World* w = world();
            if (!w) return false;
            if (done()) return true;
            if (!w->ui_free() && std::fmod(age, 0.25) < 1.0 / 60.0) tap("ui_accept");
            return false;
        });
    };
    // Handed over as a function because the mentor's target is not known while planning. Without a
    // world or a target it gives the origin.
    auto mentor_at = [this] {
        World* w = world();
        auto t = w ? w->story->mentor_target() : std::nullopt;
        return t ? t->pos : glm::vec3(0.0f);
    };
    walk_to("tutorial: walk to the mentor", mentor_at, 1.8f);
    use_focus("tutorial: talk to the mentor", "mentor");
    // Waiting for 1 or more ends the talk even if the step overshoots; the check that follows then
    // insists on exactly 1.
    talk_until("tutorial: the mentor's talk leads to step 1", [step] { return step() >= 1; });
    script_.now("tutorial: step 1 and its order", [this, step] {
        checks_.check("tutorial: talking moves to step 1", step() == 1, std::to_string(step()),
                      "1");
    });
    wait_for("tutorial: the first order is offered", 5.0, [this] {
        World* w = world();
        return w && !w->orders->offers.empty();
    });
    // Buttons are named by their Russian labels, here "Open the app" and below "Accept", so a
    // change of those texts has to be made here too.
    press_button("tutorial: the mentor's last word opens the phone", "Открыть приложение");
    wait_for("tutorial: the phone opens", 5.0,
             [this] { return world() && world()->screens->top_name() == "phone"; });
    press_button("tutorial: accept in the phone", "Принять");
    script_.now("tutorial: the order is taken", [this, step] {
        World& w = *world();
        // Every later leg works on this order. It is null when nothing was accepted, and the
        // lambdas that use it test for that.
        order_ = w.orders->active.empty() ? nullptr : w.orders->active.front();
        checks_.check("tutorial: accepting moves to step 2", step() == 2, std::to_string(step()),
                      "2");
        checks_.check("accept: the order goes to the restaurant",
                      order_ && order_->state == OrderState::ToRestaurant,
                      order_ ? std::to_string(static_cast<int>(order_->state)) : "none",
                      "to_restaurant");
    });
    // A step of its own, because the script runs one queued step a frame: the line is looked for
    // one frame after the checks above.
    script_.now("accept: the GPS line the next frame", [this] {
        checks_.check("accept: the GPS draws its line the next frame", !world()->gps_path().empty(),
                      "no line", "a line");
        tap("phone");
    });
    deliver_current("tutorial");
    // The step was 2 before the ride and must be 4 now; the value in between is not checked.
    script_.now("tutorial: delivered", [this, step] {
        checks_.check("tutorial: the delivery moves to step 4", step() == 4, std::to_string(step()),
                      "4");
        checks_.check("tutorial: no fine while following the GPS",
                      Game::get().get_num({"stats", "fines"}) == 0.0,
                      num_text(Game::get().get_num({"stats", "fines"})), "0");
    });
    get_off();
    walk_to("tutorial: back to the mentor", mentor_at, 1.8f);
    use_focus("tutorial: talk to the mentor again", "mentor");
    // The tutorial can be over while the mentor still has words on the screen, so a second round
    // of presses follows until the UI is free. That round may use world() untested, since
    // talk_until returns first when there is none.
    talk_until("tutorial: the mentor's second talk", [step] { return step() >= TUTORIAL_DONE; });
    talk_until("tutorial: the mentor's last words", [this] { return world()->ui_free(); });
    script_.now("tutorial: chapter 2", [this, step] {
        checks_.check("tutorial: over after the second talk", step() == TUTORIAL_DONE,
                      std::to_string(step()), std::to_string(TUTORIAL_DONE));
        checks_.check("tutorial: chapter 2 begins", Game::get().get_int({"chapter"}) == 2,
                      std::to_string(Game::get().get_int({"chapter"})), "2");
    });
    shot("chapter2");
}

// The order matters: the hand-over waits for the order to be done and never fetches the food
// itself. order_ may still be unset when this is called, as it is read only when the steps run.
void Autotest::deliver_current(const std::string& what) {
    pick_up_current(what);
    hand_over_current(what);
}

void Autotest::pick_up_current(const std::string& what) {
    // Looks the restaurant up through the order at the time of the call; no order or an unknown
    // restaurant gives the origin.
    auto counter = [this] {
        const Restaurant* r = order_ ? Game::get().level.orders.restaurant(order_->rest) : nullptr;
        return r ? r->pickup : glm::vec3(0.0f);
    };
    mount();
    // The ride is given the wider distance, 4.0, and the walk after getting off the narrower one,
    // 1.0.
    ride_to(what + ": ride to the counter", counter, 4.0f);
    get_off();
    walk_to(what + ": walk to the counter", counter, 1.0f);
    use_focus(what + ": ask at the counter", "counter");
    // The waiting screen moves the focus onto its button once the food is
    // ready; until then the courier waits by the counter.
    script_.then(what + ": pick up", 180.0, [this](double age) {
        World* w = world();
        if (!w || !order_) return false;
        // Carrying the food is not enough: the step also waits for the screens to close, so that
        // the next leg does not start under one.
        if (order_->state == OrderState::Carrying) return w->ui_free();
        // Only the presses below are thinned out to one in a quarter second; the order's state
        // above is looked at on every frame.
        if (std::fmod(age, 0.25) >= 1.0 / 60.0) return false;
        if (w->screens->top_name() == "wait") {
            // The label begins with "Ready". Accepting before the focus is on that button would
            // press whichever other one has it.
            if (focused_button().starts_with("Готово")) tap("ui_accept");
        } else if (w->ui_free() && w->focus && w->focus->kind == "counter" &&
                   w->player->busy <= 0.0f) {
            tap("interact");
        }
        return false;
    });
}

// at_door is an optional hook that runs once, after the walk and before the door is used; an empty
// one queues no step.
void Autotest::hand_over_current(const std::string& what, std::function<void()> at_door) {
    auto door = [this] { return order_ ? order_->door.pos : glm::vec3(0.0f); };
    mount();
    ride_to(what + ": ride to the door", door, 4.0f);
    get_off();
    walk_to(what + ": walk to the door", door, 1.0f);
    if (at_door) script_.now(what + ": at the door's step", at_door);
    use_focus(what + ": at the door", "door");
    // Through the door, up the stairs or the lift, and the polite reply:
    // each screen's focused first choice, the stairs climbed by holding E.
    script_.then(what + ": hand over", 180.0, [this](double age) {
        World* w = world();
        if (!w || !order_) return false;
        const std::string top = w->screens->top_name();
        // Runs on every frame: hold sends its press event only the first time, and release does
        // nothing for an action that is not held. Leaving the stairs screen therefore lets the key
        // up by itself.
        if (top == "stairs")
            hold("interact");
        else
            release("interact");
        // Tested after the release above, so the step does not end with the key still down from
        // the stairs.
        if (order_->state == OrderState::Done && w->ui_free()) return true;
        // The stairs take the held key and the lift gets no press at all; any other screen is
        // answered about every 0.3 seconds.
        if (!top.empty() && top != "stairs" && top != "lift" && std::fmod(age, 0.3) < 1.0 / 60.0)
            tap("ui_accept");
        return false;
    });
}

}  // namespace game
