/*
 * Drives the story from the saved state: which opening a visit gets, where the GPS should lead,
 * and how deliveries, purchases, ranks and passing hours move things on. setup must run before
 * start_day and the hooks, because it stores the World they use without a check. The hooks push
 * the tutorial step and the chapter forward through _set_step and _set_chapter, which never go
 * back, and then have the quests looked at again. Later events go through _later, and what must
 * survive a rebuild of the scene is written to Game's state.
 */
#include "game/story/story.h"

#include <algorithm>

#include "engine/core/scene_tree.h"
#include "game/audio/sfx.h"
#include "game/city/day_night.h"
#include "game/core/game.h"
#include "game/core/tables.h"
#include "game/courier/player.h"
#include "game/orders/orders.h"
#include "game/people/people.h"
#include "game/story/chapters.h"
#include "game/story/dream_restaurant.h"
#include "game/story/tasks.h"
#include "game/story/tutorial.h"
#include "game/ui/text_format.h"
#include "game/world/world.h"

namespace game {

namespace {
constexpr double STORY_SNOWY = 0.5;
// The folder of the mentor's recordings.
constexpr std::string_view MENTOR_VOICE = "mikhalych";
}  // namespace

Story::Story() : eng::Node("Story") {}

// Renews only what is out of date, so rebuilding the scene on the same day keeps the current
// tasks. The offers are synced last to give World the permission that matches the saved step.
void Story::setup(World& world) {
    world_ = &world;
    Game& g = Game::get();
    const long long day = g.get_int({"day"}, 1);
    // The default of -1 makes a save that has never had daily tasks count as out of date.
    if (g.list("daily").empty() || g.get_int({"daily_day"}, -1) != day) new_daily();
    if (g.get_int({"week"}, -1) != week()) new_weekly();
    repair_unlocks(g);
    _sync_offers();
}

// The chain lets at most one opening through per visit, so banners and calls don't pile up.
// Chapter banners tied to a progress count return on each visit until the first counted delivery;
// the others are held back by a saved flag.
void Story::start_day() {
    Game& g = Game::get();
    const std::string at = here();
    const int ch = chapter();
    if (step() == 0 && g.get_int({"day"}, 1) == 1) {
        world_->banner("Глава 1. Первая смена",
                       "Ты приехал в большой город с мечтой о своём ресторане. Начнём с доставки!");
    } else if (ch == 3 && at == "old_town" && !g.get_bool({"ch3_called"})) {
        _call_chapter3();
    } else if (ch == 3 && at == "city" && progress("city") == 0) {
        world_->banner("Деловой центр «Сити»",
                       "Стеклянные башни, обеденный пик и щедрые чаевые. Но на входе — охрана, а у "
                       "дверей — красная разметка: эвакуатор!");
    } else if (ch == 4 && at == "berezki" && progress("night") == 0) {
        world_->banner("Спальный район «Берёзки»",
                       "Одинаковые панельки, «корпус 3 строение 2» и лифты, которые ломаются. "
                       "Ночью заказы дороже!");
    } else if (ch >= 4 && at == "old_town" && !g.get_bool({"gastro_called"})) {
        _call_food_quarter();
    } else if (at == "gastro" && progress("gastro") == 0 && !g.get_bool({"gastro_seen"})) {
        g.state["gastro_seen"] = true;
        world_->banner(
            "Гастроквартал и Большой парк",
            "Крытый рынок, пельмени, рамен и блины, а за дорогой — парк с прудом. В парк "
            "на моторе нельзя: паркуйся у ворот!");
    }
    if (_snow_cover() > STORY_SNOWY && step() >= TUTORIAL_DONE && !g.get_bool({"snow_called"})) {
        // Set before the delay, not in the callback, so a second start within those seconds can't
        // schedule the call twice.
        g.state["snow_called"] = true;
        _later(SNOW_CALL_DELAY, [this] { mentor_call(mentor_call_text(MentorCallId::FirstSnow)); });
    }
    // A game continued in the middle of the tutorial lost its first order
    // with the scene; nothing else would bring offers back before step 5.
    if (step() >= 1 && step() < TUTORIAL_DONE - 1) _give_tutorial_order();
    _check_quests();
}

// ---- Reading the state.

int Story::step() const {
    // Clamping before the cast keeps a damaged or huge saved number within int.
    return static_cast<int>(std::clamp<long long>(Game::get().get_int({"tutorial"}), 0, 1000));
}

int Story::chapter() const {
    return static_cast<int>(std::clamp<long long>(Game::get().get_int({"chapter"}, 1), 1, 1000));
}

std::string Story::here() const {
    return Game::get().district();
}

long long Story::progress(std::string_view key) const {
    return Game::get().get_int({"progress", key});
}

bool Story::offers_allowed() const {
    return step() >= TUTORIAL_DONE;
}

bool Story::events_allowed() const {
    return step() >= TUTORIAL_DONE;
}

std::string Story::objective() const {
    if (step() < TUTORIAL_DONE) return tutorial_objective(step(), Game::get().is_touch());
    return chapter_objective(Game::get());
}

std::string Story::chapter_title() const {
    return game::chapter_title(Game::get().level.events, chapter());
}

// The first and last tutorial steps are the ones that wait for a talk with him; in between the
// order itself leads the way.
std::optional<GuideTarget> Story::mentor_target() const {
    if (step() != 0 && step() != TUTORIAL_DONE - 1) return std::nullopt;
    if (!world_ || !world_->people || !world_->people->mentor) return std::nullopt;
    return GuideTarget{.pos = world_->people->mentor->global_position(),
                       .label = std::string(MENTOR),
                       .kind = "mentor",
                       .order = nullptr};
}

// First picks the district the chapter is played in, then looks for an exit to it. In chapter 5
// the old town stays the goal until the restaurant is open and the critic's quest is done. Only
// when no other district is wanted are the empty premises considered, and then only if both money
// and rating suffice.
std::optional<GuideTarget> Story::guide_target() const {
    if (step() < TUTORIAL_DONE) return std::nullopt;
    const Game& g = Game::get();
    const std::string at = here();
    const int ch = chapter();
    const bool open = g.get_str({"dream"}, "locked") == "open";
    std::string wanted;
    if (ch == 3 && at != "city")
        wanted = "city";
    else if (ch == 4 && at != "berezki")
        wanted = "berezki";
    else if (ch == 5 && at != "old_town" && (!open || g.quest_state("critic") != "done"))
        wanted = "old_town";
    if (wanted.empty()) {
        if (ch != 5 || at != "old_town" || open ||
            !dream_affordable(g.get_num({"money"}), g.get_num({"rating"})))
            return std::nullopt;
        // The live orders' data comes first; the level's own copy serves when there is no World or
        // no orders yet.
        const Restaurant* dream = world_ && world_->orders
                                      ? world_->orders->data.restaurant("dream")
                                      : g.level.orders.restaurant("dream");
        if (!dream) return std::nullopt;
        return GuideTarget{.pos = {dream->pickup.x, 0.0f, dream->pickup.z},
                           .label = "Помещение «Сдаётся»",
                           .kind = "dream",
                           .order = nullptr};
    }
    // Looks at direct exits of the current district only. With none leading to the wanted place
    // the GPS gets no target.
    for (const auto& exit : g.level.layout.district.exits)
        if (exit.to == wanted)
            return GuideTarget{
                .pos = exit.rect.center(), .label = exit.label, .kind = "exit", .order = nullptr};
    return std::nullopt;
}

// ---- Hooks.

void Story::on_hour(int hour) {
    // Runs before the banter's early returns, so quests bound to the hour, such as night_gamers
    // from 21.0, are checked even when he stays silent.
    _check_quests();
    // Both ends count: he may speak at 9 and at 21.
    if (step() < TUTORIAL_DONE || hour < BANTER_FROM || hour > BANTER_TO) return;
    // A draw of 0.34 lets him speak and 0.35 does not. The draw comes first, so the generator
    // advances even when the screen is busy.
    if (rng().randf() >= BANTER_CHANCE || !world_->ui_free()) return;
    banter();
}

std::string Story::banter() {
    std::string line = banter_.take(rng());
    sound.emit("ring", 0.5f);
    world_->toast(std::string(MENTOR) + ": " + line, 6.0f);
    // The voice gets the bare line, without the name put before it in the toast, because
    // recordings are looked up by the text.
    Sfx::get().say(MENTOR_VOICE, line);
    return line;
}

// Each tutorial hook answers to exactly one step, so accepting, picking up and delivering must
// happen in that order, and later orders change nothing.
void Story::on_accept(const OrderPtr&) {
    if (step() == 1) _set_step(2);
}

void Story::on_pickup(const OrderPtr&) {
    if (step() == 2) _set_step(3);
}

// The counts are raised before the quest check because some conditions depend on them: the first
// delivery in «Берёзки» makes hidden_corpus possible, which needs a count of 1.
void Story::on_deliver(const OrderPtr& order, const DeliveryResult& res) {
    if (step() == 3) _set_step(4);
    if (order && !order->quest.empty()) _complete_quest(order->quest);
    const std::string at = here();
    if (at == "berezki" || at == "gastro") _bump(at);
    _count_chapter();
    _count_tasks(res);
    _check_quests();
}

void Story::on_buy(const std::string& shop_id) {
    if (shop_id == "scooter" && chapter() == 2) {
        _set_chapter(3);
        world_->banner("Глава 2 пройдена!", "Свой самокат! Михалыч сейчас позвонит...");
        sound.emit("level_up", 1.0f);
        _later(CH3_CALL_DELAY, [this] { _call_chapter3(); });
    } else if (shop_id == "rack") {
        // The rack is a condition of both lunch quests, so they may be offered right after the
        // purchase.
        _check_quests();
    }
}

// A rank outside the table is ignored. Only the last one goes on to the golden bag, the save and
// the delayed call.
void Story::on_rank_up(int rank) {
    if (rank < 0 || rank >= static_cast<int>(RANKS.size())) return;
    Game& g = Game::get();
    const Rank& r = RANKS[size_t(rank)];
    sound.emit("level_up", 1.0f);
    world_->banner(text_format("Новое звание: %s!", std::string(r.title).c_str()),
                   std::string(r.perk));
    if (rank != static_cast<int>(RANKS.size()) - 1) return;
    g.dict("look")["bag"] = BAG_GOLD;
    if (world_->player) world_->player->apply_look();
    g.save_game();
    _later(TOP_RANK_CALL_DELAY, [this] { mentor_call(mentor_call_text(MentorCallId::TopRank)); });
}

// ---- Helpers.

void Story::_set_step(int s) {
    // Taking the larger value means a late callback can't undo progress: at step 4 a request for
    // step 1 leaves 4.
    Game::get().state["tutorial"] = std::max(step(), s);
    _sync_offers();
}

void Story::_set_chapter(int c) {
    Game::get().state["chapter"] = std::max(chapter(), c);
}

void Story::_sync_offers() {
    if (world_) world_->offers_allowed = offers_allowed();
}

// Outside a scene tree the function runs at once, inside this call. Callers must therefore finish
// setting their flags before they come here.
void Story::_later(double seconds, std::function<void()> fn) {
    if (eng::SceneTree* t = tree())
        t->create_timer(seconds, std::move(fn), this);
    else
        fn();
}

void Story::_say(const std::string& text,
                 std::vector<std::pair<std::string, std::function<void()>>> options) {
    world_->dialog(std::string(MENTOR), text, std::move(options));
}

void Story::_bump(std::string_view key) {
    Game::get().dict("progress")[std::string(key)] = progress(key) + 1;
}

// Without a clock the hour is that of the day's start, so night conditions don't depend on a
// missing object.
double Story::_hour() const {
    return world_ && world_->daynight ? world_->daynight->hour : DayNight::START_H;
}

double Story::_snow_cover() const {
    return world_ && world_->daynight ? world_->daynight->snow_cover : 0.0;
}

}  // namespace game
