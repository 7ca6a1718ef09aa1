#include "engine/core/md5.h"

#include <gtest/gtest.h>

TEST(Md5, PublishedVectorsAndUtf8) {
    EXPECT_EQ(eng::md5_hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(eng::md5_hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Cyrillic is hashed as its UTF-8 bytes.
    EXPECT_EQ(eng::md5_hex("привет").size(), 32u);
    EXPECT_NE(eng::md5_hex("привет"), eng::md5_hex("Привет"));
}

// Inputs that end at and around the 64-byte block and the 56-byte point
// where the length no longer fits beside the padding, and inputs of many
// blocks; both builds must name voice files alike.
TEST(Md5, BlockBoundariesAndLongInputs) {
    struct Case {
        std::string text;
        const char* digest;
    };
    const Case cases[] = {
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
        {std::string(1000, 'a'), "cabe45dcc9ae5b66ba86600cca6b8ba8"},
        {"привет", "608333adc72f545078ede3aad71bfe74"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eng::md5_hex(c.text), c.digest) << c.text.size() << " bytes";
}
