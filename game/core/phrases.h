#pragma once
// The sentences the player reads that carry a count, a name or a number,
// kept together so each agrees with whatever is put in it: the noun form
// for the count, the floor's ordinal, the decimal comma and the inner
// quotes of a name that brings its own.
#include <string>
#include <string_view>

namespace game::phrase {

// Weekly tasks: "Доставь 31 заказ за неделю", "Доставь 22 заказа без опозданий".
std::string weekly_deliver(long long n);
std::string weekly_on_time(long long n);

// A finished quest's banner text, with the regular customer's gift or without.
std::string quest_reward(long long coins, std::string_view gift);
std::string quest_reward(long long coins);

// What the empty premises still lack when the courier tries to buy them.
std::string dream_shortfall(long long price, const std::string& money, double need_rating,
                            double rating);

// The toast of an on-time streak: "Серия из 5 заказов без опозданий! Бонус +10".
std::string streak_bonus(long long streak, long long bonus);

// The navigator's question before a trip with `active` orders in the bag
// (none: the plain question).
std::string travel_question(long long active, const std::string& district);

// A rival took an offered order.
std::string order_stolen(std::string_view item);

// The cook's line on the waiting screen, for any dish's name.
std::string cook_almost_ready(std::string_view item);

// The door screen's customer line: "Клиент: Анна. Просит оставить у двери."
std::string door_customer(std::string_view name, std::string_view note);

// Floors: "Лифт: на 3-й этаж", "Лифта нет — пешком на 3-й этаж.",
// "Тук-тук! Квартира на 3-м этаже."
std::string lift_to_floor(int floor);
std::string stairs_to_floor(int floor);
std::string flat_on_floor(int floor);

}  // namespace game::phrase
