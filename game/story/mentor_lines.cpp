/*
 * Supplies the mentor's and the landlord's spoken lines, either as fixed text or with prices and
 * ratings filled in from the game's tables. advice_pool builds the list of tips that suit an
 * AdviceMoment, and advice_override gives the one reminder that should replace a random tip, or an
 * empty string. Neither keeps state or draws anything itself: the caller fills in the moment,
 * picks from the pool and lets the reminder win. The banter lines stand apart from the advice and
 * depend on nothing.
 */
#include "game/story/mentor_lines.h"

#include "game/core/coins.h"
#include "game/core/russian.h"
#include "game/core/tables.h"
#include "game/ui/text_format.h"

namespace game::mentor {

namespace {

constexpr std::string_view CALL_TIP =
    "Клиенту можно позвонить — клавиша C. Только некоторые просят не звонить, уважай это.";
constexpr std::string_view CALL_TIP_TOUCH =
    "Клиенту можно позвонить — кнопка «Звонок». Только некоторые просят не звонить, уважай это.";

// These seven tips go into the pool whatever the chapter, so they must make sense to a courier on
// the first day.
const std::vector<std::string_view> GENERAL_ADVICE = {
    "Брусчатка в Старом городе трясёт посылки. Торты по ней вези медленно, а лучше объезжай.",
    "Через парк и по лестницам на велосипеде можно срезать. На самокате так не выйдет — только "
    "по дорогам.",
    "Купи замок, не жалей денег. Велосипеды у нас уводят моментально.",
    "Самокат на станциях у кафе заряжается бесплатно. И телефон там же подзарядишь.",
    "Полиция штрафует за езду по тротуару и на красный. Не рискуй зря.",
    "В дождь платят больше, но еда мокнет. Непромокаемая сумка окупится быстро.",
    "Есть у нас одна бабушка, торты заказывает. Вези аккуратно — она потом всем про тебя "
    "рассказывает.",
};
// Added from chapter 3 on, though two of the four speak of «Берёзки», which the story opens only
// with chapter 4.
const std::vector<std::string_view> CITY_ADVICE = {
    "У башен в Сити красная разметка. Самокат там не оставляй — эвакуируют.",
    "Охранник в башне любит буррито. Привезёшь ему разок — пропускать будет охотнее.",
    "В «Берёзках» номера домов идут вразнобой. Смотри на большие цифры на стенах.",
    "Лифты в «Берёзках» ночью ломаются чаще. Возьми с собой энергетик — пешком по лестницам "
    "тяжко.",
};
const std::vector<std::string_view> VEHICLE_ADVICE = {
    "Электровелосипед — хорошая штука: педали крутишь, а мотор помогает. И по паркам можно.",
    "Мопед быстрый, но в парк на нём не пустят. Зато по проспекту летишь с ветерком.",
    "Электромобиль — это уже солидно. Дождь не страшен, только парковаться приходится подальше.",
};
const std::vector<std::string_view> GASTRO_ADVICE = {
    "Рыбу с рынка везут на тающем льду. Не тяни — растает лёд, пропадёт и заказ.",
    "В Большом парке клиенты ждут на скамейке. Транспорт оставь у ворот и дойди пешком.",
};
// Joins the pool only while snow cover is above SNOWY, so the tips vanish again when it melts.
const std::vector<std::string_view> SNOW_ADVICE = {
    "Снег выпал — самокат скользит. Тормози заранее и в повороты не влетай.",
    "На холоде батареи садятся быстрее. Следи за зарядом, не застрянь посреди улицы.",
};
constexpr std::string_view PRIDE_SON =
    "Горжусь тобой, сынок! Вижу, из тебя вышел настоящий курьер.";
constexpr std::string_view PRIDE_DAUGHTER =
    "Горжусь тобой, дочка! Вижу, из тебя вышел настоящий курьер.";
constexpr std::string_view CAKE_REMINDER =
    "Бабушка опять заказала торт в пекарне «Вишенка». Только смотри, не растряси!";
// A printf-style pattern, hence a C string and not a string_view. The first %s takes the counted
// price and the second the rating, so a reworded line must keep both and their order.
constexpr const char* DREAM_HINT =
    "Помещение рядом с «Вишенкой» всё ещё пустует. Накопи %s, подними рейтинг до %s — и "
    "ресторан твой.";

// Compared strictly: a cover of exactly 0.5 does not yet bring the snow tips.
constexpr double SNOWY = 0.5;

// The range insert constructs each std::string from its view in place, which is why no explicit
// conversion is written here.
void add_all(std::vector<std::string>& out, const std::vector<std::string_view>& lines) {
    out.insert(out.end(), lines.begin(), lines.end());
}

}  // namespace

// Price and rent are read from the tables at each call, so the speech follows a change of balance.
// The c_str() pointers come from temporaries that live until text_format has returned.
std::string savings_talk() {
    return text_format(
        "Теперь копи: %s — и у тебя свой самокат. Он быстрее, только заряжать его надо на "
        "станциях. А пока бери напрокат в мастерской, %s в день. И смотри, чтобы курьеры "
        "«Молнии» заказы из-под носа не уводили!",
        ru::count(coins(find_shop("scooter")->price), ru::COINS).c_str(),
        ru::count(coins(SCOOTER_RENT), ru::COINS).c_str());
}

std::string landlord_offer() {
    return text_format(
        "А, ты тот самый курьер, за которого Михалыч поручился? Помещение свободно: кухня, зал, "
        "вывеска. Отдам за %s. По рукам?",
        ru::count(coins(DREAM_PRICE), ru::COINS).c_str());
}

// Chapter 1 with no snow and the food quarter closed gives 1 + 7 + 3 = 11 lines; chapter 5 with
// snow and the quarter open gives all 20. Each line has the same weight in a uniform draw, so a
// longer group is heard more often.
std::vector<std::string> advice_pool(const AdviceMoment& at) {
    std::vector<std::string> out;
    // Added without a condition, which keeps the pool from being empty for a caller that indexes
    // into it.
    out.emplace_back(at.touch ? CALL_TIP_TOUCH : CALL_TIP);
    add_all(out, GENERAL_ADVICE);
    if (at.chapter >= 3) add_all(out, CITY_ADVICE);
    add_all(out, VEHICLE_ADVICE);
    if (at.gastro_open) add_all(out, GASTRO_ADVICE);
    if (at.snow_cover > SNOWY) add_all(out, SNOW_ADVICE);
    if (at.chapter >= 5) out.emplace_back(at.female ? PRIDE_DAUGHTER : PRIDE_SON);
    return out;
}

// The checks run in rising priority, each overwriting the line. In chapter 5 with the cake on
// offer and the premises unsold, the cake line is set first and then replaced by the price and
// rating hint.
std::string advice_override(const AdviceMoment& at) {
    std::string line;
    if (at.cake_offered) line = CAKE_REMINDER;
    // Tests for chapter 5 exactly, while the pool's pride line asks for 5 or more.
    if (at.chapter == 5 && !at.dream_open)
        line = text_format(DREAM_HINT, ru::count(coins(DREAM_PRICE), ru::COINS).c_str(),
                           ru::decimal(DREAM_RATING, 1).c_str());
    return line;
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference or views into it.
const std::vector<std::string_view>& banter_lines() {
    static const std::vector<std::string_view> lines = {
        "Суп в сумке не любит спешки. Поверь, я проверял.",
        "Знаешь, чем пунктуальный курьер отличается от часов? Часы иногда опаздывают. Так держать!",
        "Лучшее наставничество — за чашкой кофе. Заезжай как-нибудь, угощу.",
        "Клиент не открывает? Позвони ему и подожди пару минут. Не уезжай сразу.",
        "В девяностые я пиццу на трамвае развозил. Горячей доезжала, между прочим!",
        "Плохая погода — не оправдание. Плохая куртка — вот это проблема.",
        "Голуби в этом городе наглые. Один у меня как-то пирожок прямо из рук унёс.",
        "Вежливость ничего не стоит, а чаевые приносит. Запомни.",
        "Да я просто так звоню, скучно стало. Как ты там, крутишь педали?",
        "Повар из «Сугои» говорит, рамен живёт десять минут. Так что не зевай!",
        "Тётя на рынке опять меня бесплатно угощала. Скажи ей, что ты от Михалыча.",
        "Устал — посиди на лавочке. Город никуда не денется.",
        "Сумку держи закрытой. Голуби не дремлют!",
        "В мои годы никаких самокатов не было. Только ноги да велосипед с одной передачей.",
        "Говорят, на замёрзшем пруду один курьер крутил пируэты прямо с сумкой. Врут, наверно.",
        "Каждый курьер должен хоть раз промокнуть до нитки. Считай, это посвящение.",
    };
    return lines;
}

}  // namespace game::mentor
