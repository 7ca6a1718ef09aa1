#include "engine/core/md5.h"

#include <gtest/gtest.h>

TEST(Md5, PublishedVectorsAndUtf8) {
    EXPECT_EQ(eng::md5_hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(eng::md5_hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Cyrillic is hashed as its UTF-8 bytes.
    EXPECT_EQ(eng::md5_hex("привет").size(), 32u);
    EXPECT_NE(eng::md5_hex("привет"), eng::md5_hex("Привет"));
}
