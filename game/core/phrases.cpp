/*
 * Builds finished Russian sentences by putting counts, names and numbers into fixed templates. The
 * noun forms, decimal commas and quotes come from the ru helpers, and the functions keep no state.
 * Templates take their values by position, so a reworded sentence must keep its placeholders and
 * arguments in the same order and of matching types.
 */
#include "game/core/phrases.h"

#include "game/core/russian.h"
#include "game/ui/text_format.h"

namespace game::phrase {

namespace {

// "из 1 заказа", "из 2 заказов", "из 21 заказа": the genitive after "из".
constexpr ru::Noun ORDERS_OUT_OF{"заказа", "заказов", "заказов"};
constexpr ru::Noun ACTIVE_ORDERS{"активный заказ", "активных заказа", "активных заказов"};

}  // namespace

std::string weekly_deliver(long long n) {
    return "Доставь " + ru::count(n, ru::ORDERS) + " за неделю";
}

std::string weekly_on_time(long long n) {
    return "Доставь " + ru::count(n, ru::ORDERS) + " без опозданий";
}

std::string quest_reward(long long coins, std::string_view gift) {
    // The c_str pointers belong to temporaries that live until the end of this full expression,
    // long enough for the call but not to be stored.
    return text_format("+%s и подарок для будущего ресторана: %s.",
                       ru::count(coins, ru::COINS).c_str(), ru::quoted(gift).c_str());
}

std::string quest_reward(long long coins) {
    return text_format("Награда +%s. Клиент тебя запомнил!", ru::count(coins, ru::COINS).c_str());
}

std::string dream_shortfall(long long price, const std::string& money, double need_rating,
                            double rating) {
    // The price gets its noun here, while money is inserted as the caller wrote it. The required
    // rating shows one decimal and the player's two, as in "4,5" against "4,46".
    return text_format("Нужно %s (у тебя %s) и рейтинг от %s (у тебя %s).",
                       ru::count(price, ru::COINS).c_str(), money.c_str(),
                       ru::decimal(need_rating, 1).c_str(), ru::decimal(rating, 2).c_str());
}

std::string streak_bonus(long long streak, long long bonus) {
    // After "из" the noun is genitive: 21 needs "заказа", where ru::ORDERS would give "заказ". The
    // view is copied to a string because %s needs a terminating zero.
    return text_format("Серия из %lld %s без опозданий! Бонус +%lld", streak,
                       std::string(ru::plural(streak, ORDERS_OUT_OF)).c_str(), bonus);
}

std::string travel_question(long long active, const std::string& district) {
    // Zero or a negative count has nothing to cancel, so the warning is left out.
    if (active <= 0) return text_format("Поехать в %s? Время смены идёт дальше.", district.c_str());
    return text_format(
        "У тебя %s. В другом районе %s не доставить — %s, рейтинг упадёт. Всё равно ехать в %s?",
        ru::count(active, ACTIVE_ORDERS).c_str(), active == 1 ? "его" : "их",
        active == 1 ? "он отменится" : "они отменятся", district.c_str());
}

std::string order_stolen(std::string_view item) {
    return text_format("Заказ %s перехватил курьер «Молнии»!", ru::quoted(item).c_str());
}

std::string cook_almost_ready(std::string_view item) {
    // The dish follows a colon, so its name needs no case ending to fit the sentence.
    return text_format("Повар: «Ещё чуть-чуть! Ваш заказ почти готов». В заказе: %s.",
                       std::string(item).c_str());
}

std::string door_customer(std::string_view name, std::string_view note) {
    // An empty note is dropped by sentences, leaving just the customer's name.
    return ru::sentences({"Клиент: " + std::string(name), note});
}

std::string lift_to_floor(int floor) {
    return text_format("Лифт: на %d-й этаж", floor);
}

std::string stairs_to_floor(int floor) {
    return text_format("Лифта нет — пешком на %d-й этаж.", floor);
}

std::string flat_on_floor(int floor) {
    return text_format("Тук-тук! Квартира на %d-м этаже.", floor);
}

}  // namespace game::phrase
