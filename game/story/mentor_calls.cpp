/*
 * Builds the three strings of a mentor's call for a given id: his speech, a title and a short
 * summary. Goals, price and rating are formatted from the constants the chapters use, while the
 * rest is fixed text. It reads no game state, so the caller decides when a call is due.
 */
#include "game/story/mentor_calls.h"

#include "game/core/coins.h"
#include "game/core/russian.h"
#include "game/core/tables.h"
#include "game/story/chapters.h"
#include "game/ui/text_format.h"

namespace game {

MentorCall mentor_call_text(MentorCallId id) {
    switch (id) {
        case MentorCallId::Chapter3:
            // The speech says "пять" in words while the summary formats CITY_GOAL, so a change to
            // that constant needs the speech changed as well.
            return {
                "Алло! Мост через реку починили. За ним — «Сити»: офисы, в полдень обеденный "
                "час пик, чаевые щедрые, но на входах охрана. Сделай там пять доставок — и "
                "станешь своим.",
                "Глава 3. Деловой центр",
                text_format("Мост на набережной открыт. Доставь %s в «Сити».",
                            ru::count(CITY_GOAL, ru::ORDERS).c_str())};
        case MentorCallId::Chapter4:
            // "Четыре" in the speech has to match NIGHT_GOAL, and the 20:00 in the summary has to
            // match NIGHT_FROM; neither text follows its constant by itself.
            return {
                "«Сити» ты покорил, молодец! Теперь пора на ночные смены. Дорога в «Берёзки» "
                "на восточном конце проспекта открыта. Ночью платят больше, но во дворах "
                "темно, лифты ломаются, а номера домов — загадка. Четыре ночные доставки — и "
                "поговорим о мечте.",
                "Глава 4. Ночные смены",
                text_format("Дорога в «Берёзки» открыта. Ночью (после 20:00) — %s.",
                            ru::count(NIGHT_GOAL, ru::DELIVERIES).c_str())};
        case MentorCallId::FoodQuarter:
            return {
                "Слушай, на западном конце проспекта открыли Гастроквартал: крытый рынок и "
                "куча закусочных. Рядом Большой парк — там пикники, а зимой каток на пруду. "
                "Только на мопеде и на машине в парк не суйся.",
                "Гастроквартал открыт",
                "Езжай на запад по проспекту: рынок, рестораны и Большой парк."};
        case MentorCallId::Chapter5:
            // Price and rating appear in both the speech and the summary, formatted by the same
            // expressions from DREAM_PRICE and DREAM_RATING, so the two texts cannot disagree.
            return {text_format("На Часовой площади, рядом с «Вишенкой», сдают помещение. %s и "
                                "рейтинг от %s — и можно открывать свой ресторан. Пора, дружище!",
                                ru::count(coins(DREAM_PRICE), ru::COINS).c_str(),
                                ru::decimal(DREAM_RATING, 1).c_str()),
                    "Глава 5. Ресторан мечты",
                    text_format("Накопи %s и рейтинг %s. Помещение — на Часовой площади.",
                                ru::count(coins(DREAM_PRICE), ru::COINS).c_str(),
                                ru::decimal(DREAM_RATING, 1).c_str())};
        case MentorCallId::FirstSnow:
            return {
                "Первый снег в этом году! Тормози заранее, на самокате осторожнее. Еда "
                "остывает быстрее, зато за снег доплачивают. И купи перчатки.",
                "Снегопад!", "Скользко, еда остывает быстрее, батареи садятся. Зато оплата выше."};
        // TopRank leaves the switch for the return below it, which also gives the function a
        // result for a value no case handles. A new id without its own case would therefore get
        // the top-rank call.
        case MentorCallId::TopRank:
            break;
    }
    return {
        "Весь город говорит о курьере-легенде — это же про тебя! Держи от меня золотую сумку. "
        "Заслужил.",
        "Михалыч звонит", "Курьер-легенда"};
}

}  // namespace game
