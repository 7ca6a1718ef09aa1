// The small rules of Russian the texts lean on, and the reader's checks the
// other text tests use, shown to catch what they are meant to catch.
#include "game/core/russian.h"

#include <gtest/gtest.h>

#include "tests/game/texts/text_checks.h"

namespace game::test {
namespace {

// Each test feeds fixed inputs to plain functions and compares the results, with no scene and no
// state shared between them. The first two pin down the formatters in ru, and the third runs
// misreadings over wrong and right lines. That checker takes its expected noun forms from
// ru::plural, so a change to the plural rule can break the third test as well as the first.
TEST(Russian, ACountTakesTheNounFormItsLastDigitsAskFor) {
    struct Case {
        long long n;
        const char* orders;
        const char* coins;
        const char* deliveries;
    };
    // The last two digits decide before the last one: 11 to 14 take the third form; otherwise 1
    // takes the first, 2 to 4 the second and the rest the third. So 101 gives "заказ" but 111
    // gives "заказов". For -3 the form follows 3, although -3 % 10 is -3 in C++.
    const Case cases[] = {
        {1, "1 заказ", "1 монета", "1 доставка"},
        {2, "2 заказа", "2 монеты", "2 доставки"},
        {4, "4 заказа", "4 монеты", "4 доставки"},
        {5, "5 заказов", "5 монет", "5 доставок"},
        {11, "11 заказов", "11 монет", "11 доставок"},
        {12, "12 заказов", "12 монет", "12 доставок"},
        {14, "14 заказов", "14 монет", "14 доставок"},
        {21, "21 заказ", "21 монета", "21 доставка"},
        {22, "22 заказа", "22 монеты", "22 доставки"},
        {25, "25 заказов", "25 монет", "25 доставок"},
        {101, "101 заказ", "101 монета", "101 доставка"},
        {111, "111 заказов", "111 монет", "111 доставок"},
        {0, "0 заказов", "0 монет", "0 доставок"},
        {1000, "1000 заказов", "1000 монет", "1000 доставок"},
        {-3, "-3 заказа", "-3 монеты", "-3 доставки"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ru::count(c.n, ru::ORDERS), c.orders);
        EXPECT_EQ(ru::count(c.n, ru::COINS), c.coins);
        EXPECT_EQ(ru::count(c.n, ru::DELIVERIES), c.deliveries);
    }
}

TEST(Russian, DecimalsQuotesCapitalsAndSentences) {
    EXPECT_EQ(ru::decimal(4.0, 2), "4,00");
    EXPECT_EQ(ru::decimal(4.5, 1), "4,5");
    EXPECT_EQ(ru::decimal(3.0, 1), "3,0");
    // Rounding carries into the whole part.
    EXPECT_EQ(ru::decimal(2.996, 2), "3,00");
    // Negative zero loses its sign, which printf-style formatting would keep.
    EXPECT_EQ(ru::decimal(-0.0, 1), "0,0");

    EXPECT_EQ(ru::quoted("Профи"), "«Профи»");
    EXPECT_EQ(ru::quoted("Пицца «Пепперони»"), "«Пицца „Пепперони“»");
    EXPECT_EQ(ru::quoted("Деловой центр «Сити»"), "«Деловой центр „Сити“»");
    // Text that begins and ends with quotes still gets an outer pair, because those marks belong
    // to two separate names.
    EXPECT_EQ(ru::quoted("«Сити» и «Берёзки»"), "«„Сити“ и „Берёзки“»");
    EXPECT_EQ(ru::quoted(""), "«»");

    // Raising a Cyrillic letter is not one fixed byte change in UTF-8: "я" moves to another lead
    // byte, "п" does not, and "ё" lies outside the а-я run. Only the first character counts, so "3
    // этажа" keeps its small letter.
    for (auto [in, out] : std::vector<std::pair<const char*, const char*>>{{"просит", "Просит"},
                                                                           {"ёлка", "Ёлка"},
                                                                           {"яблоко", "Яблоко"},
                                                                           {"пицца", "Пицца"},
                                                                           {"abc", "Abc"},
                                                                           {"Уже", "Уже"},
                                                                           {"«Сити»", "«Сити»"},
                                                                           {"", ""},
                                                                           {"3 этажа", "3 этажа"}})
        EXPECT_EQ(ru::capitalized(in), out);

    EXPECT_EQ(ru::sentences({"Клиент: Анна", "просит оставить у двери"}),
              "Клиент: Анна. Просит оставить у двери.");
    // An empty part adds neither a stop nor a space, so no loose end remains.
    EXPECT_EQ(ru::sentences({"Клиент: Тимур", ""}), "Клиент: Тимур.");
    // A part that already ends in "!" or "…" gets no full stop after it.
    EXPECT_EQ(ru::sentences({"Клиент: Лёва", "привередливый клиент!"}),
              "Клиент: Лёва. Привередливый клиент!");
    EXPECT_EQ(ru::sentences({"", "ждёт…"}), "Ждёт…");
}

// The checks find the faults these texts had, and pass their mended forms.
TEST(Russian, TheReadersChecksCatchTheOldFaults) {
    struct Case {
        const char* text;
        // Switches on only the keyboard-key rule; the other rules run either way.
        bool touch;
        // Says whether misreadings reports anything, not which rule did, so a faulty row is
        // clearest with a single mistake.
        bool faulty;
    };
    // After "из" the genitive applies: 21 asks for "заказа", so "из 21 заказов" is faulty, while
    // "из 5 заказов" is right. Without "из", 31 asks for "заказ". "Михалыч (звонок)" passes
    // because no governing word stands before the name.
    const Case cases[] = {
        {"Поговори с наставником Михалыч (подойди и нажми E)", false, true},
        {"Поговори с наставником Михалычем (подойди и нажми E)", false, false},
        {"Вернись к Михалыч у кафе курьеров", false, true},
        {"Вернись к Михалычу у кафе курьеров", false, false},
        {"Михалыч (звонок)", false, false},
        {"Доставь 4 доставок.", false, true},
        {"Ночью (после 20:00) — 4 доставки.", false, false},
        {"Доставь 31 заказов за неделю", false, true},
        {"Доставь 31 заказ за неделю", false, false},
        {"Серия из 21 заказов без опозданий!", false, true},
        {"Серия из 5 заказов без опозданий!", false, false},
        {"Награда +22 монет.", false, true},
        {"Заказ «Пицца «Пепперони»» перехватил курьер", false, true},
        {"Заказ «Пицца „Пепперони“» перехватил курьер", false, false},
        {"Рейтинг: 4.00 из 5 (ниже 3,0 — предупреждение)", false, true},
        {"Рейтинг: 4,00 из 5 (ниже 3,0 — предупреждение)", false, false},
        {"Лифт: на 3 этаж", false, true},
        {"Тук-тук! Квартира на 3 этаже.", false, true},
        {"Тук-тук! Квартира на 3-м этаже.", false, false},
        {"Клиент: Анна. просит оставить у двери", false, true},
        {"Клиент: Тимур. ", false, true},
        {"Нажми F — Сесть на велосипед (F)", false, true},
        {"Нажми F — Сесть на велосипед  ·  L — пристегнуть", false, false},
        {"Курьер выдохся! Перекус, кофе или скамейка (E).", true, true},
        {"Держи E / пробел (или кнопку «Вверх!»)", true, true},
        {"Курьер выдохся! Перекус, кофе или скамейка («Действие»).", true, false},
        {"Езжай в ресторан по зелёной линии GPS", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!misreadings(c.text, c.touch).empty(), c.faulty) << c.text;
}

}  // namespace
}  // namespace game::test
