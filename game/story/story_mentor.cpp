// The mentor in person and on the phone: the tutorial's talks, his advice,
// the tutorial's first order and the calls that open the chapters.
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/orders/orders.h"
#include "game/story/chapters.h"
#include "game/story/story.h"
#include "game/story/tutorial.h"
#include "game/ui/text_format.h"
#include "game/world/world.h"

namespace game {

// Only the two waiting steps have their own talk. During steps 1 to 3, and after the tutorial, he
// gives advice instead.
void Story::talk_mentor() {
    const int s = step();
    if (s == 0) {
        _say(std::string(mentor::GREETING),
             {{"Здравствуйте! Научите?", [this] { _tutorial_order(); }},
              {"А можно сразу самокат?", [this] {
                   _say(std::string(mentor::SCOOTER_FIRST),
                        {{"Ладно, давай заказ", [this] { _tutorial_order(); }}});
               }}});
    } else if (s == TUTORIAL_DONE - 1) {
        _say(std::string(mentor::RATING_TALK), {{"А что дальше?", [this] { _second_talk(); }}});
    } else {
        _advice();
    }
}

// The step moves to 1 first, since on_accept reacts to that step alone.
void Story::_tutorial_order() {
    _set_step(1);
    _say(std::string(Game::get().is_touch() ? mentor::FIRST_ORDER_TOUCH : mentor::FIRST_ORDER),
         {{"Открыть приложение", [this] { world_->open_phone(); }}});
    _give_tutorial_order();
}

// Reached from the talk and again from start_day when a save is continued mid-tutorial.
// forced_given belongs to this Story object, so each build of the scene can give the order once.
void Story::_give_tutorial_order() {
    if (forced_given || !world_->orders) return;
    Orders& orders = *world_->orders;
    std::optional<Order> offer;
    if (const Door* door = tutorial_door(orders.data)) offer = orders.make_offer("pizza", door->id);
    // With no tutorial door, or no offer for it, a pizza without a chosen door will do. If that
    // fails too, forced_given stays false and a later call can try again.
    if (!offer) offer = orders.make_offer("pizza");
    if (!offer) return;
    forced_given = true;
    dress_tutorial_offer(*offer);
    orders.offers.push_back(std::make_shared<Order>(std::move(*offer)));
    // The offer was pushed straight into the list, so the change has to be announced by hand.
    orders.changed.emit();
    sound.emit("notify", 1.0f);
}

// Reaching TUTORIAL_DONE also lets ordinary offers in through _sync_offers. Progress is saved
// before the dialogue opens, so closing the game during it loses nothing.
void Story::_second_talk() {
    _set_step(TUTORIAL_DONE);
    _set_chapter(2);
    Game::get().save_game();
    sound.emit("level_up", 1.0f);
    _say(mentor::savings_talk(), {{"Погнали!", [this] {
                                       world_->banner(
                                           "Глава 2. Свой самокат",
                                           "Копи монеты, береги рейтинг, обходи неприятности.");
                                   }}});
}

void Story::_advice() {
    Game& g = Game::get();
    mentor::AdviceMoment at;
    at.chapter = chapter();
    at.gastro_open = g.unlocked("gastro");
    at.snow_cover = _snow_cover();
    // A look with no gender set counts as "m"; a value other than "m" selects the daughter's line.
    at.female = g.get_str({"look", "gender"}, "m") != "m";
    at.cake_offered = g.quest_state("cake") == "offered";
    at.dream_open = g.get_str({"dream"}, "locked") == "open";
    at.touch = g.is_touch();
    const std::vector<std::string> pool = mentor::advice_pool(at);
    std::string line = pool[rng().index(pool.size())];
    // The tip is drawn first and then replaced, so a reminder uses up a random number all the
    // same.
    if (std::string reminder = mentor::advice_override(at); !reminder.empty()) line = reminder;
    _say(line, {{"Спасибо, Михалыч!", nullptr}});
}

// The title and text are copied into the answer's callback because the call is often a temporary,
// gone by the time the player answers.
void Story::mentor_call(const MentorCall& call) {
    sound.emit("ring", 1.0f);
    world_->dialog(std::string(MENTOR) + " (звонок)", call.speech,
                   {{"Понял, Михалыч!", [this, title = call.title, text = call.text] {
                         world_->banner(title, text);
                     }}});
}

// Reached from the scooter purchase or from start_day. Setting the chapter again does no harm, and
// the saved ch3_called keeps start_day from repeating the call.
void Story::_call_chapter3() {
    Game& g = Game::get();
    _set_chapter(3);
    g.dict("unlocked")["city"] = true;
    g.state["ch3_called"] = true;
    g.save_game();
    sound.emit("level_up", 1.0f);
    mentor_call(mentor_call_text(MentorCallId::Chapter3));
}

void Story::_call_chapter4() {
    Game& g = Game::get();
    // Cleared so that the next chapter's goal can schedule its own call.
    chapter_call_due_ = false;
    _set_chapter(4);
    eng::Json& unlocked = g.dict("unlocked");
    unlocked["berezki"] = unlocked["gastro"] = true;
    g.save_game();
    sound.emit("level_up", 1.0f);
    mentor_call(mentor_call_text(MentorCallId::Chapter4));
}

void Story::_call_chapter5() {
    chapter_call_due_ = false;
    _set_chapter(5);
    Game::get().save_game();
    sound.emit("level_up", 1.0f);
    mentor_call(mentor_call_text(MentorCallId::Chapter5));
}

void Story::_call_food_quarter() {
    Game& g = Game::get();
    g.state["gastro_called"] = true;
    g.dict("unlocked")["gastro"] = true;
    g.save_game();
    mentor_call(mentor_call_text(MentorCallId::FoodQuarter));
}

// Chapter 3 counts deliveries in the city and chapter 4 those in «Берёзки» from NIGHT_FROM on;
// others pass uncounted here. The call is due at the goal or beyond it, so if it was lost with the
// scene, the next counted delivery brings it back.
void Story::_count_chapter() {
    const std::string at = here();
    if (chapter() == 3 && at == "city") {
        _bump("city");
        const long long n = progress("city");
        if (n < CITY_GOAL) {
            world_->toast(text_format("Глава 3: доставок в «Сити» %lld / %d", n, CITY_GOAL), 2.5f);
        } else if (!chapter_call_due_) {
            // Blocks a second call when another delivery lands within the delay. It is set before
            // _later because without a tree the call runs immediately and clears it; set
            // afterwards, it would stay true and block chapter 5's call.
            chapter_call_due_ = true;
            _later(CHAPTER_CALL_DELAY, [this] { _call_chapter4(); });
        }
    } else if (chapter() == 4 && at == "berezki" && _hour() >= NIGHT_FROM) {
        _bump("night");
        const long long n = progress("night");
        if (n < NIGHT_GOAL) {
            world_->toast(text_format("Глава 4: ночных доставок %lld / %d", n, NIGHT_GOAL), 2.5f);
        } else if (!chapter_call_due_) {
            chapter_call_due_ = true;
            _later(CHAPTER_CALL_DELAY, [this] { _call_chapter5(); });
        }
    }
}

}  // namespace game
