#pragma once
// The small rules of Russian the game's texts lean on: the noun form that
// agrees with a count, the decimal comma, quotes inside quotes and
// sentences put together from parts.
#include <initializer_list>
#include <string>
#include <string_view>

namespace game::ru {

// A noun's three forms after a number: 1, 21, 101 take `one`; 2-4, 22-24
// take `few`; 0, 5-20, 25-30, 111 take `many`.
struct Noun {
    std::string_view one, few, many;
};

inline constexpr Noun ORDERS{"заказ", "заказа", "заказов"};
inline constexpr Noun COINS{"монета", "монеты", "монет"};
inline constexpr Noun DELIVERIES{"доставка", "доставки", "доставок"};

std::string_view plural(long long n, const Noun& noun);
// "22 заказа".
std::string count(long long n, const Noun& noun);

// "4,50" for (4.5, 2): Russian writes the decimal comma.
std::string decimal(double value, int places);

// «text», with quotes the text brings turned into the inner „…“, so a name
// like Пицца «Пепперони» reads «Пицца „Пепперони“».
std::string quoted(std::string_view text);

// The text with its first letter a capital (Cyrillic, Latin and ё).
std::string capitalized(std::string_view text);

// The non-empty parts as sentences: each starts with a capital and ends
// with a full stop unless it already ends with . ! ? or …, joined by a space.
std::string sentences(std::initializer_list<std::string_view> parts);

}  // namespace game::ru
