#pragma once
// Daily and weekly tasks: three of each, kept in the state as lists of
// records {id, text, goal, have, reward, done}. The daily ones are the same
// every day; the weekly ones grow by a quarter each week.
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace game {

// Days 1 ... 7 are week 0.
long long week_of(long long day);
eng::Json daily_tasks();
eng::Json weekly_tasks(long long week);

struct TaskDone {
    std::string text;
    long long reward = 0;
};

// Adds `amount` to every task `id` of the list not yet done, and returns
// the tasks that reached their goal with it (marked done; the caller pays).
// Counters are read as integers whatever their stored form.
std::vector<TaskDone> add_task_progress(eng::Json& tasks, const std::string& id, long long amount);

}  // namespace game
