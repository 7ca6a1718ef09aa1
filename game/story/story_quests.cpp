// The regular customers' quests: which one is offered when, its special
// order, and what finishing it brings.
#include "game/city/day_night.h"
#include "game/core/coins.h"
#include "game/core/game.h"
#include "game/core/phrases.h"
#include "game/core/tables.h"
#include "game/orders/orders.h"
#include "game/story/story.h"
#include "game/ui/text_format.h"
#include "game/world/world.h"

namespace game {

namespace {

// Writes straight into the saved state's "quests" table. The states set here are "offered" and
// "done"; _check_quests offers only a quest that still reads "locked".
void set_quest_state(const std::string& id, const char* state) {
    Game::get().dict("quests")[id] = state;
}

// The last menu entry with that id, as the quest files expect.
const MenuItem* menu_item(const Restaurant& rest, const std::string& id) {
    const MenuItem* found = nullptr;
    // There is no break, so a later entry with the same id replaces an earlier one. The pointer
    // leads into rest.items and holds only while that list is unchanged.
    for (const MenuItem& m : rest.items)
        if (m.id == id) found = &m;
    return found;
}

}  // namespace

// Takes one snapshot of the facts that quests are tested against, so a whole pass of _check_quests
// judges them all by the same moment. A missing "dream" entry reads as locked.
QuestMoment Story::_quest_moment() const {
    const Game& g = Game::get();
    QuestMoment at;
    at.chapter = chapter();
    at.delivered = g.get_int({"stats", "delivered"});
    at.rack = g.upgrade_level("rack") > 0;
    at.dream_open = g.get_str({"dream"}, "locked") == "open";
    at.pass = g.get_bool({"pass"});
    at.city = progress("city");
    at.berezki = progress("berezki");
    at.gastro = progress("gastro");
    at.hour = _hour();
    at.snow_cover = _snow_cover();
    return at;
}

// Makes at most one new offer per call. The critic is tried first and returns early; the other
// quests wait while any quest in the data is still "offered", in whichever district it belongs.
void Story::_check_quests() {
    if (!world_ || !world_->orders) return;
    const Game& g = Game::get();
    const OrdersData& data = world_->orders->data;
    const std::string at = here();
    const QuestMoment moment = _quest_moment();
    // The critic does not wait for another quest of the Old Town.
    const Quest* critic = data.quest("critic");
    if (critic && at == "old_town" && quest_available("critic", moment) &&
        g.quest_state("critic") == "locked") {
        set_quest_state("critic", "offered");
        _quest_offer(*critic);
        return;
    }
    for (const Quest& q : data.quests)
        if (g.quest_state(q.id) == "offered") return;
    // The order of QUESTS is the priority: the first one that has data, belongs to this district,
    // is available and is still "locked" wins.
    for (const QuestDef& def : QUESTS) {
        const Quest* q = data.quest(def.id);
        if (!q || def.home != at || !quest_available(def.id, moment) ||
            g.quest_state(def.id) != "locked")
            continue;
        set_quest_state(q->id, "offered");
        _quest_offer(*q);
        return;
    }
}

// Starts from an ordinary offer by the quest's restaurant and giver, then turns it into the
// quest's own. If make_offer yields nothing, no banner or sound follows.
void Story::_quest_offer(const Quest& quest) {
    Orders& orders = *world_->orders;
    std::optional<Order> offer = orders.make_offer(quest.restaurant, "", quest.giver);
    if (!offer) return;
    offer->quest = quest.id;
    offer->expires = 99999.0;
    // If the restaurant or the dish is not found, the offer keeps the item make_offer gave it.
    if (const Restaurant* rest = orders.data.restaurant(quest.restaurant))
        if (const MenuItem* item = menu_item(*rest, quest.item)) offer->item = *item;
    // The twist comes after the item is replaced; the other way round, the new item would
    // overwrite whatever the twist changed in it.
    apply_quest_twist(*offer, quest.id);
    orders.offers.push_back(std::make_shared<Order>(std::move(*offer)));
    orders.changed.emit();
    world_->banner("Новый квест: " + quest.title, quest.text);
    sound.emit("notify", 1.0f);
}

// Rebuilds offers from the saved quest states, for this district's quests only. Unlike
// _check_quests it may add several at once, and it does not look for an offer already in the list,
// so each call adds them again.
void Story::resume_quests() {
    if (!world_ || !world_->orders) return;
    const Game& g = Game::get();
    for (const Quest& q : world_->orders->data.quests) {
        const QuestDef* def = find_quest(q.id);
        if (def && def->home == here() && g.quest_state(q.id) == "offered") _quest_offer(q);
    }
}

void Story::_complete_quest(const std::string& id) {
    Game& g = Game::get();
    // Keeps a repeated call from paying the reward and counting the weekly task twice.
    if (g.quest_state(id) == "done") return;
    set_quest_state(id, "done");
    const Quest* q = world_->orders ? world_->orders->data.quest(id) : nullptr;
    const std::string title = q ? q->title : id;
    const double reward = q ? q->reward : 0.0;
    g.earn(reward);
    eng::Json& got = g.list("keepsakes");
    const Keepsake* gift = find_keepsake(id);
    // The keepsake list holds each id once; with no gift, or one already owned, the banner names
    // only the coins.
    if (gift && std::find(got.begin(), got.end(), eng::Json(id)) == got.end()) {
        got.push_back(id);
        world_->banner("Квест выполнен: " + title,
                       phrase::quest_reward(coins(reward), gift->title));
    } else {
        world_->banner("Квест выполнен: " + title, phrase::quest_reward(coins(reward)));
    }
    _weekly_add("quest", 1);
    sound.emit("level_up", 1.0f);
    if (id == "guard_coffee") {
        g.state["pass"] = true;
        _later(PASS_BANNER_DELAY, [this] {
            world_->banner("Пропуск получен!",
                           "Виктор выписал тебе пропуск во все башни «Сити». Больше никаких "
                           "проверок на входе.");
        });
    } else if (id == "critic") {
        // The ending is marked as seen and saved at once, while the signal follows only after the
        // delay.
        g.state["ending_seen"] = true;
        g.save_game();
        _later(ENDING_DELAY, [this] { ending_due.emit(); });
    }
}

}  // namespace game
