/*
 * Builds the task lists as JSON records and counts progress in them. The ids set in the records
 * are the keys add_task_progress matches, so a caller must count under the same words. Nothing is
 * paid here: finished tasks go back to the caller with their text and reward.
 */
#include "game/story/tasks.h"

#include <algorithm>

#include "game/core/phrases.h"
#include "game/core/state.h"

namespace game {

namespace {

eng::Json task(const std::string& id, const std::string& text, long long goal, long long reward) {
    return {{"id", id},  {"text", text},     {"goal", goal},
            {"have", 0}, {"reward", reward}, {"done", false}};
}

}  // namespace

// Day 7 gives 6 / 7 = 0 and day 8 gives 7 / 7 = 1.
long long week_of(long long day) {
    // Whole division rounds towards zero; a doctored day 0 or below is week 0.
    return std::max(0LL, (day - 1) / 7);
}

eng::Json daily_tasks() {
    return eng::Json::array({task("deliver", "Доставь 4 заказа", 4, 15),
                             task("five", "Получи 3 оценки «5 звёзд»", 3, 15),
                             task("tips", "Собери 10 монет чаевых", 10, 12)});
}

eng::Json weekly_tasks(long long week) {
    const double k = 1.0 + 0.25 * static_cast<double>(week);
    // The cast drops the fraction. In week 1 k is 1.25, so 25 deliveries become 31 (from 31.25),
    // 18 on time become 22 (from 22.5) and the quest's 50 coins become 62.
    auto scaled = [k](double base) { return static_cast<long long>(base * k); };
    const long long deliver = scaled(25), ontime = scaled(18);
    return eng::Json::array({task("deliver", phrase::weekly_deliver(deliver), deliver, scaled(80)),
                             task("ontime", phrase::weekly_on_time(ontime), ontime, scaled(60)),
                             task("quest", "Выполни квест постоянного клиента", 1, scaled(50))});
}

std::vector<TaskDone> add_task_progress(eng::Json& tasks, const std::string& id, long long amount) {
    std::vector<TaskDone> done;
    if (!tasks.is_array()) return done;
    for (eng::Json& t : tasks) {
        // Skipping done tasks is what makes each one be reported, and so paid, only once.
        if (!t.is_object() || str_at(t, {"id"}) != id || bool_at(t, {"done"})) continue;
        const long long have = int_at(t, {"have"}) + amount;
        // The count is stored before the goal test, so partial progress is kept, and it may
        // overshoot: 8 of 10 plus 5 leaves 13.
        t["have"] = have;
        if (have < int_at(t, {"goal"})) continue;
        t["done"] = true;
        done.push_back({str_at(t, {"text"}), int_at(t, {"reward"})});
    }
    return done;
}

}  // namespace game
