#include "game/audio/voice_key.h"

#include <gtest/gtest.h>

TEST(VoiceKey, KeepsOnlyLowerCasedLettersOfTheLine) {
    struct Case {
        const char* text;
        const char* key;  // first 12 hex digits of the MD5 of the kept letters
    };
    const Case cases[] = {
        {"Привет, курьер!", "0e07e0a8c6ce"},     // "приветкурьер"
        {"привет курьер", "0e07e0a8c6ce"},       // same letters, same key
        {"ЁЛКА — и 123!", "509e0b8e894b"},       // "ёлкаи": Ё lower-cases to ё
        {"ABC, 42", "900150983cd2"},             // "abc"
        {"Накопи 1000 монет.", "0e2e869d9483"},  // digits filled in do not count
        {"Накопи 250 монет!", "0e2e869d9483"},
        {"Café ü", "a041fd74f6e0"},        // other letters are dropped: "caf"
        {"\u212A", "8ce4b16b22b5"},        // the Kelvin sign lower-cases to k
        {"\xff\xc3 при", "63a940254299"},  // broken UTF-8 is skipped: "при"
        {"…!?, 12", "d41d8cd98f00"},       // nothing kept: MD5 of ""
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::voice_key(c.text), c.key) << c.text;
}

TEST(VoiceKey, YoIsNotYe) {
    EXPECT_NE(game::voice_key("ёлка"), game::voice_key("елка"));
    EXPECT_EQ(game::voice_key("x").size(), 12u);
}
