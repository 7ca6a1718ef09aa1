// The daily and weekly tasks: drawing them when due and counting each
// delivery towards them.
#include <cmath>

#include "game/core/game.h"
#include "game/story/story.h"
#include "game/story/tasks.h"
#include "game/ui/text_format.h"
#include "game/world/world.h"

namespace game {

// Replaces the whole list, progress included, and stores the day it was drawn for beside it.
void Story::new_daily() {
    Game& g = Game::get();
    g.state["daily"] = daily_tasks();
    g.state["daily_day"] = g.get_int({"day"}, 1);
}

void Story::new_weekly() {
    Game& g = Game::get();
    const long long w = week();
    g.state["weekly"] = weekly_tasks(w);
    g.state["week"] = w;
}

long long Story::week() const {
    return week_of(Game::get().get_int({"day"}, 1));
}

// Feeds one delivery into both task lists. The weekly counters pay out inside _weekly_add, while
// finished daily tasks are gathered in `done` first and paid together below.
void Story::_count_tasks(const DeliveryResult& res) {
    Game& g = Game::get();
    _weekly_add("deliver", 1);
    if (!res.late) _weekly_add("ontime", 1);
    // Only whole coins count, and a negative tip counts as nothing: 2.9 adds 2, -1 adds 0.
    const long long tips = static_cast<long long>(std::floor(std::max(0.0, res.tip)));
    std::vector<TaskDone> done = add_task_progress(g.list("daily"), "deliver", 1);
    if (res.stars == 5)
        for (TaskDone& t : add_task_progress(g.list("daily"), "five", 1))
            done.push_back(std::move(t));
    for (TaskDone& t : add_task_progress(g.list("daily"), "tips", tips))
        done.push_back(std::move(t));
    for (const TaskDone& t : done) {
        g.earn(static_cast<double>(t.reward));
        world_->toast(text_format("Задание дня выполнено: %s (+%lld)", t.text.c_str(), t.reward),
                      3.0f);
        sound.emit("level_up", 0.6f);
    }
}

void Story::_weekly_add(const std::string& id, long long amount) {
    Game& g = Game::get();
    // The list is redrawn before counting, so the first event of a new week goes to the new tasks:
    // with week 0 stored, day 8 gives week 1 and the old list is dropped. A missing "week" reads
    // as -1, which week() never returns, so it also forces a draw.
    if (g.get_int({"week"}, -1) != week()) new_weekly();
    for (const TaskDone& t : add_task_progress(g.list("weekly"), id, amount)) {
        g.earn(static_cast<double>(t.reward));
        world_->toast(text_format("Задание недели выполнено: %s (+%lld)", t.text.c_str(), t.reward),
                      3.5f);
        sound.emit("level_up", 0.7f);
    }
}

}  // namespace game
