#pragma once
// The five chapters: their goals, titles and the objective line that tells
// the courier what to do next once the tutorial is over, and the districts
// each chapter has opened.
#include <string>

#include "game/core/events_data.h"

namespace game {

class Game;

inline constexpr int CITY_GOAL = 5;   // deliveries in «Сити» that finish chapter 3
inline constexpr int NIGHT_GOAL = 4;  // night deliveries in «Берёзки» that finish chapter 4
inline constexpr double NIGHT_FROM = 20.0;  // a delivery from this hour on is a night one
inline constexpr int LAST_CHAPTER = 5;

// "Глава %d. %s"; chapters outside 1 ... 5 take the nearest title.
std::string chapter_title(const EventsData& events, int chapter);
// The chapter's objective line, from the state and the current district.
std::string chapter_objective(const Game& g);
// The districts the chapter number has opened, written back into
// `unlocked` (a save may have lost them, or an old one never had them).
void repair_unlocks(Game& g);

}  // namespace game
