#pragma once
// What the mentor says: his talks in the tutorial, the pieces of advice he
// picks from when asked again, and the lines the landlord and the tutorial's
// customer say around him. His recordings are looked up by these texts, so
// they must keep step with content/texts/mentor_lines.json (numbers may
// differ: the recordings' keys ignore digits).
#include <string>
#include <string_view>
#include <vector>

namespace game::mentor {

inline constexpr std::string_view NAME = "Михалыч";
// The name where a sentence needs its case: "с наставником Михалычем",
// "вернись к Михалычу".
inline constexpr std::string_view NAME_INSTRUMENTAL = "Михалычем";
inline constexpr std::string_view NAME_DATIVE = "Михалычу";

inline constexpr std::string_view GREETING =
    "Ну здравствуй, новенький! Я Михалыч, тридцать лет в доставке. Видишь вон тот старый "
    "велосипед? Он не ломается и зарядки не просит. Бери — на первое время хватит.";
inline constexpr std::string_view SCOOTER_FIRST =
    "Самокат, говоришь? Самокат заработать надо — или взять напрокат в мастерской. Но сперва — "
    "первый заказ.";
inline constexpr std::string_view FIRST_ORDER =
    "Заказы приходят в приложение «Хоп!» — открой его клавишей Tab. Выбирай с умом: рядом и "
    "дёшево или далеко, но выгодно. О, смотри-ка, пицца неподалёку — как раз для тебя.";
// The same with touch controls, where the phone opens by its button.
inline constexpr std::string_view FIRST_ORDER_TOUCH =
    "Заказы приходят в приложение «Хоп!» — открой его кнопкой «Хоп!» вверху экрана. Выбирай с "
    "умом: рядом и дёшево или далеко, но выгодно. О, смотри-ка, пицца неподалёку — как раз для "
    "тебя.";
inline constexpr std::string_view RATING_TALK =
    "Ну как, справился? Слушай про рейтинг: оценка клиента — это и есть твой рейтинг. Чем он "
    "выше, тем дороже заказы. Упадёт ниже трёх — получишь предупреждение, ниже 2,5 — отстранят "
    "на день.";
// The scooter's price and the day's rent filled in.
std::string savings_talk();

// The tutorial customer's two happy lines.
inline constexpr std::string_view TUTORIAL_THANKS = "Ух ты, уже привезли? Спасибо большое!";
inline constexpr std::string_view TUTORIAL_TIP = "Вот это скорость! Держите на чай.";

// The landlord of the empty premises, with the price filled in.
std::string landlord_offer();

// What the mentor's advice depends on at the moment he is asked.
struct AdviceMoment {
    int chapter = 1;
    bool gastro_open = false;
    double snow_cover = 0.0;
    bool female = false;  // the courier's look
    bool cake_offered = false;
    bool dream_open = false;
    bool touch = false;  // touch controls: tips name the buttons, not the keys
};

// Every tip that fits the moment; he says one of them at random.
std::vector<std::string> advice_pool(const AdviceMoment& at);
// A reminder that wins over the random tip ("" for none): the grandmother's
// cake while that quest is offered, and in chapter 5 the empty premises
// until the restaurant is bought (the later one wins).
std::string advice_override(const AdviceMoment& at);

// Sixteen short jokes and bits of advice for the toast line.
const std::vector<std::string_view>& banter_lines();

}  // namespace game::mentor
