#pragma once
// Story: the courier's way from the first tutorial delivery to a restaurant
// of their own, told by the old courier Михалыч. It runs the tutorial's
// steps, the five chapters and the districts they open, the mentor's talk
// and his phone calls, the own restaurant, and beside them the regular
// customers' quests, the daily and weekly tasks and the mentor's banter.
//
// World makes one on every build of the play scene; it keeps nothing of its
// own between builds, since all progress lives in the saved state. World
// connects the orders' story hooks, the clock's hours and the shop's
// purchases to it, lets the GPS ask it for the mentor and its next place,
// and gives the mentor's and the restaurant's interaction points its
// talk_mentor, dream_label and dream_action.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "game/orders/delivery_result.h"
#include "game/orders/guide_target.h"
#include "game/orders/order.h"
#include "game/story/banter_bag.h"
#include "game/story/mentor_calls.h"
#include "game/story/mentor_lines.h"
#include "game/story/quests.h"

namespace game {

class World;

class Story : public eng::Node {
  public:
    static constexpr std::string_view MENTOR = mentor::NAME;
    // Seconds from the event to what follows it.
    static constexpr double CH3_CALL_DELAY = 3.5;
    static constexpr double CHAPTER_CALL_DELAY = 2.5;
    static constexpr double SNOW_CALL_DELAY = 5.0;
    static constexpr double TOP_RANK_CALL_DELAY = 4.0;
    static constexpr double CRITIC_CHECK_DELAY = 4.0;
    static constexpr double ENDING_DELAY = 1.5;
    static constexpr double PASS_BANNER_DELAY = 3.0;
    static constexpr double BANTER_CHANCE = 0.35;
    static constexpr int BANTER_FROM = 9, BANTER_TO = 21;

    Story();

    // Renews the tasks when due, repairs the unlocks of the chapter and
    // tells World whether offers may come. Call once, in the tree, after
    // the orders exist.
    void setup(World& world);
    // Once the scene is built and the quests resumed: the day's or the
    // visit's opening, the first-snow call and the quest check.
    void start_day();

    int step() const;
    int chapter() const;
    std::string here() const;
    long long progress(std::string_view key) const;
    bool offers_allowed() const;
    bool events_allowed() const;
    std::string objective() const;
    std::string chapter_title() const;
    // The mentor while the tutorial wants him (steps 0 and 4) and the
    // district has him.
    std::optional<GuideTarget> mentor_target() const;
    // The story's next place when no order needs the GPS: another
    // district's exit, or the empty premises once they can be bought.
    std::optional<GuideTarget> guide_target() const;

    // The mentor's interaction point.
    void talk_mentor();
    void mentor_call(const MentorCall& call);
    // The own restaurant's interaction point.
    std::string dream_label() const;
    void dream_action();
    void buy_dream();
    // The day summary's share of the restaurant; pays and returns it.
    double restaurant_income();

    // ---- Hooks.
    void on_hour(int hour);
    void on_accept(const OrderPtr& order);
    void on_pickup(const OrderPtr& order);
    void on_deliver(const OrderPtr& order, const DeliveryResult& res);
    void on_buy(const std::string& shop_id);
    void on_rank_up(int rank);

    // ---- Quests and tasks.
    void resume_quests();
    void new_daily();
    void new_weekly();
    long long week() const;
    std::string banter();

    // ---- Notifications World connects.
    eng::Signal<std::string, float> sound;  // one-shot name, volume
    // The restaurant was bought: its building and cook change.
    eng::Signal<> dream_opened;
    // The critic was served: the ending screen is due.
    eng::Signal<> ending_due;

    // The tutorial's order was given during this build.
    bool forced_given = false;
    // The draws of advice and banter.
    eng::Rng& rng() { return eng::global_rng(); }

  private:
    void _set_step(int step);
    void _set_chapter(int chapter);
    void _sync_offers();
    void _later(double seconds, std::function<void()> fn);
    void _say(const std::string& text,
              std::vector<std::pair<std::string, std::function<void()>>> options);
    void _tutorial_order();
    void _give_tutorial_order();
    void _second_talk();
    void _advice();
    void _call_chapter3();
    void _call_chapter4();
    void _call_chapter5();
    void _call_food_quarter();
    void _check_quests();
    void _quest_offer(const Quest& quest);
    QuestMoment _quest_moment() const;
    void _complete_quest(const std::string& id);
    void _count_chapter();
    void _count_tasks(const DeliveryResult& res);
    void _weekly_add(const std::string& id, long long amount);
    void _bump(std::string_view key);
    double _hour() const;
    double _snow_cover() const;

    World* world_ = nullptr;
    BanterBag banter_;
    bool chapter_call_due_ = false;
};

}  // namespace game
