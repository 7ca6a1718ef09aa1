#pragma once
// What a Russian reader trips over in a shown text, found by rule rather
// than by comparing with a stored copy: quotes inside quotes of the same
// kind, a decimal point, the mentor's name left undeclined after a word
// that governs its case, a noun that disagrees with the count in front of
// it, a floor number without its ordinal ending, a sentence that starts
// small after a full stop or ends in a space, a key named twice in a
// prompt and, with touch controls, a keyboard key named at all.
#include <regex>
#include <string>
#include <vector>

#include "engine/ui/utf8.h"
#include "game/core/russian.h"

namespace game::test {

// Wide text, so the patterns match letters rather than UTF-8 bytes.
inline std::wstring wide(std::string_view text) {
    std::wstring out;
    for (char32_t c : eng::utf8_decode(text))
        out += static_cast<wchar_t>(c);
    return out;
}

inline std::string narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t wc : text) {
        auto c = static_cast<char32_t>(wc);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

inline std::vector<std::string> misreadings(const std::string& text, bool touch) {
    std::vector<std::string> out;
    auto fault = [&](const std::string& what) { out.push_back(what + " in: " + text); };
    const std::wstring w = wide(text);
    auto has = [&w](const wchar_t* pattern) { return std::regex_search(w, std::wregex(pattern)); };

    int depth = 0;
    for (wchar_t c : w) {
        if (c == L'«' && ++depth > 1) fault("«» inside «»");
        if (c == L'»') --depth;
    }
    if (has(L"[0-9]\\.[0-9]")) fault("a decimal point");
    if (has(L"(наставником|(^|[^а-яё])(с|к|о|у)) Михалыч([^а-яё]|$)"))
        fault("the mentor's name in the nominative");
    if (has(L"на [0-9]+ этаж")) fault("a floor without its ordinal ending");
    // An ellipsis may go on in small letters ("Подача... допустим.").
    if (has(L"(^|[^.])\\. [а-яё]")) fault("a sentence starting small");
    if (!w.empty() && w.back() == L' ') fault("a loose end");

    // Every count followed by one of these nouns takes the form its number
    // asks for; after "из" the genitive.
    static const ru::Noun NOUNS[] = {ru::ORDERS, ru::COINS, ru::DELIVERIES};
    static const ru::Noun OUT_OF{"заказа", "заказов", "заказов"};
    static const std::wregex COUNT(L"(из )?([0-9]+) ([а-яё]+)");
    for (std::wsregex_iterator m(w.begin(), w.end(), COUNT), end; m != end; ++m) {
        const long long n = std::stoll((*m)[2].str());
        const std::wstring word = (*m)[3].str();
        const std::string said = std::to_string(n) + " " + narrow(word);
        auto is = [&word](std::string_view form) { return word == wide(form); };
        if ((*m)[1].matched && (is(OUT_OF.one) || is(OUT_OF.many))) {
            if (!is(ru::plural(n, OUT_OF))) fault("\"из " + said + "\"");
            continue;
        }
        for (const ru::Noun& noun : NOUNS)
            if ((is(noun.one) || is(noun.few) || is(noun.many)) && !is(ru::plural(n, noun)))
                fault("\"" + said + "\"");
    }

    // A prompt names its key once ("Нажми F — Сесть на велосипед (F)" did twice).
    std::wsmatch press;
    if (std::regex_search(w, press, std::wregex(L"^Нажми ([A-Za-z]+) — ")) &&
        w.find(L"(" + press[1].str() + L")") != std::wstring::npos)
        fault("the key named twice");

    if (touch && (has(L"(^|[^A-Za-z])(E|F|X|L|C|R|V|Q|Tab|Esc)([^A-Za-z]|$)") || has(L"пробел") ||
                  has(L"клавиш")))
        fault("a keyboard key on a touch screen");
    return out;
}

}  // namespace game::test
