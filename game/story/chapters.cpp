/*
 * Turns the saved progress into the text the courier reads. chapter_objective goes through the
 * chapters in order and returns at the first match, picking the line by district, purchases and
 * quest state. It only reads the state; repair_unlocks is the function here that writes to it.
 */
#include "game/story/chapters.h"

#include <algorithm>

#include "game/core/coins.h"
#include "game/core/game.h"
#include "game/core/russian.h"
#include "game/core/tables.h"
#include "game/ui/text_format.h"

namespace game {

std::string chapter_title(const EventsData& events, int chapter) {
    // Chapters count from 1 and the list from 0. With five titles, chapter 7 takes the one at
    // index 4, while the text still prints 7.
    const int at = std::clamp(chapter, 1, static_cast<int>(events.chapters.size()));
    return text_format("Глава %d. %s", chapter, events.chapters[size_t(at - 1)].c_str());
}

std::string chapter_objective(const Game& g) {
    const long long chapter = g.get_int({"chapter"}, 1);
    const std::string here = g.district();
    const bool open = g.get_str({"dream"}, "locked") == "open";
    if (chapter == 2) {
        if (g.get_bool({"owned", "scooter"})) return "Глава 2 пройдена! Свободная смена";
        const int price = coins(find_shop("scooter")->price);
        return text_format("Глава 2. Накопи на свой самокат: %s / %d %s (мастерская)",
                           g.money_text().c_str(), price,
                           std::string(ru::plural(price, ru::COINS)).c_str());
    }
    if (chapter == 3) {
        if (here != "city")
            return "Глава 3. Мост открыли! Езжай в «Сити» — мост на набережной (GPS)";
        std::string line = text_format("Глава 3. Доставь заказы в «Сити»: %lld / %d",
                                       g.get_int({"progress", "city"}), CITY_GOAL);
        // The pass reminder is added only inside the district, after the count of deliveries.
        if (!g.get_bool({"pass"})) line += ". Без пропуска охрана в башнях задерживает";
        return line;
    }
    if (chapter == 4) {
        if (here != "berezki")
            return "Глава 4. Езжай в «Берёзки» — восточный конец проспекта (GPS)";
        return text_format("Глава 4. Ночные заказы в «Берёзках» (после 20:00): %lld / %d",
                           g.get_int({"progress", "night"}), NIGHT_GOAL);
    }
    // Chapter 5 has three stages, told apart by the order of these checks: saving up until the
    // dream is open, then the critic's dinner until that quest is done, then the free-play line at
    // the end.
    if (chapter == 5 && !open)
        return text_format(
            "Глава 5. Ресторан мечты: накопи %s / %s и рейтинг %s / %s — помещение на Часовой "
            "площади",
            g.money_text().c_str(), ru::count(coins(DREAM_PRICE), ru::COINS).c_str(),
            ru::decimal(g.get_num({"rating"}), 1).c_str(), ru::decimal(DREAM_RATING, 1).c_str());
    if (chapter == 5 && g.quest_state("critic") != "done") {
        if (here != "old_town")
            return "Глава 5. Критик ждёт ужин из твоего ресторана — возвращайся в Старый город";
        return "Глава 5. Ужин для критика: забери заказ в своём ресторане и довези идеально";
    }
    return "Свободная игра: твой ресторан работает, город твой!";
}

void repair_unlocks(Game& g) {
    const long long chapter = g.get_int({"chapter"}, 1);
    eng::Json& unlocked = g.dict("unlocked");
    // The rules add up and only ever set true: chapter 3 opens city, chapter 4 opens city, berezki
    // and gastro. An unlock gained in another way is never taken back.
    if (chapter >= 3) unlocked["city"] = true;
    if (chapter >= 4) unlocked["berezki"] = unlocked["gastro"] = true;
}

}  // namespace game
