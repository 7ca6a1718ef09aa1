// Fonts without GL: weights from a variable axis or static files, the
// fallback chain, kerning, measuring, line breaking and rasterising.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/ui/font_family.h"
#include "engine/ui/utf8.h"

namespace uitest {

namespace fs = std::filesystem;
using eng::FontFamily;
using eng::FontSources;

namespace {
const fs::path DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const fs::path DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const fs::path INTER = "/usr/share/fonts/truetype/inter-vf/Inter.var.ttf";

// A folder of static weight files named the way the font package names them.
fs::path static_weights_dir() {
    // The process id keeps test runs going on at the same time out of each other's folder. Later
    // calls in the same process get the same folder back.
    fs::path dir = fs::temp_directory_path() / ("hop_ui_font_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Two of the files are decoys. The italic one shares weight 700 with the plain bold, and the
    // "Other_" one offers a weight 500 that the prefix "Test_" must keep out.
    for (auto [name, src] : {std::pair{"Test_400Regular.ttf", DEJAVU},
                             {"Test_700Bold.ttf", DEJAVU_BOLD},
                             {"Test_700Bold_Italic.ttf", DEJAVU},
                             {"Other_500Medium.ttf", DEJAVU}}) {
        fs::path to = dir / name;
        // copy_file throws when the target already exists, so a second call needs this check.
        if (!fs::exists(to)) fs::copy_file(src, to);
    }
    return dir;
}
}  // namespace

TEST(Fonts, VariableWeightAxisIsUsedWhereTheFileExists) {
    FontSources src;
    src.variable = INTER;
    FontFamily fam(src);
    ASSERT_TRUE(fam.uses_variable());
    auto regular = fam.font(500), black = fam.font(900);
    // Asked again after 900 was made, 500 must still give the same font. The weights read below
    // show that setting one face's axis leaves the other alone.
    EXPECT_EQ(fam.font(500), regular) << "one font per weight, kept";
    EXPECT_EQ(regular->primary()->weight(), 500);
    EXPECT_EQ(black->primary()->weight(), 900);
    // Bolder letters are wider, so this shows that the axis reaches the glyph advances and not
    // just the number that weight() reports.
    EXPECT_GT(black->measure("ДОСТАВКА", 40), regular->measure("ДОСТАВКА", 40));
}

TEST(Fonts, StaticWeightsAreFoundByNameAndTheNearestWins) {
    FontSources src;
    // A variable file that does not exist sends the family to the static folder.
    src.variable = "/nonexistent/Test-Variable.ttf";
    src.static_dir = static_weights_dir();
    src.static_prefix = "Test_";
    FontFamily fam(src);
    EXPECT_FALSE(fam.uses_variable());
    // Sorted, with 700 listed once despite the two files that carry it, and no 500 from the
    // foreign prefix.
    EXPECT_EQ(fam.static_weights(), (std::vector<int>{400, 700}));
    auto name = [&](int w) { return fam.font(w)->primary()->path().filename().string(); };
    // Weights outside the range take the end of the list: 300 gets 400 and 900 gets 700. In
    // between distance decides: 500 is 100 away from 400 but 200 away from 700, while 550 is 150
    // from both.
    EXPECT_EQ(name(300), "Test_400Regular.ttf");
    EXPECT_EQ(name(500), "Test_400Regular.ttf");
    EXPECT_EQ(name(550), "Test_700Bold.ttf");  // equally near: the heavier
    EXPECT_EQ(name(900), "Test_700Bold.ttf");
}

TEST(Fonts, MissingFilesLeaveAFontThatMeasuresNothing) {
    FontSources src;
    src.variable = "/nonexistent/a.ttf";
    src.static_dir = "/nonexistent";
    FontFamily fam(src);
    // The family still hands out a font object when no file was found, so callers can measure and
    // wrap without a null check. Wrapping then gives one line, not an empty list.
    auto f = fam.font(500);
    EXPECT_FALSE(f->valid());
    EXPECT_EQ(f->measure("текст", 20), 0.0f);
    EXPECT_EQ(f->wrap("два слова", 20, 10).size(), 1u);
}

TEST(Fonts, FallbackFacesSupplyMissingGlyphs) {
    auto font = FontFamily::shared().font(500);
    ASSERT_TRUE(font->valid());
    for (char32_t cp : {U'Ж', U'ё', U'₽', U'«', U'»', U'—', U'·', U'№', U'✓', U'✕', U'🔒'}) {
        EXPECT_TRUE(font->has_glyph(cp)) << static_cast<uint32_t>(cp);
    }
    std::string signs = "✓✕🔒";
    auto run = font->shape(signs, 20);
    // The string is 10 bytes long (3 + 3 + 4), so three glyphs means one for each code point.
    ASSERT_EQ(run.glyphs.size(), 3u);
    // Each comes from the first face of the chain that has it.
    for (const auto& g : run.glyphs) {
        // Glyph index 0 is the font's "missing glyph" box. A face that returns 0 for a code point
        // does not have it, which is what the loop below relies on.
        EXPECT_NE(g.index, 0u);
        for (int slot = 0; slot < g.face; ++slot)
            EXPECT_EQ(font->face(slot)->glyph_index(g.cp), 0u) << "an earlier face had it";
    }
    // Cyrillic is the family's own.
    EXPECT_EQ(font->shape("Ж", 20).glyphs[0].face, 0);
}

TEST(Fonts, KerningTightensPairs) {
    auto font = FontFamily::shared().font(500);
    const eng::FontFace* face = font->primary();
    ASSERT_TRUE(face);
    float pair = face->kerning(face->glyph_index(U'A'), face->glyph_index(U'V'), 100);
    EXPECT_LT(pair, 0.0f);
    // The pair must be strictly narrower than its letters measured apart, so measure() has to
    // apply the kerning read above.
    EXPECT_LT(font->measure("AV", 100), font->measure("A", 100) + font->measure("V", 100));
    // Extra glyph spacing goes between letters only.
    EXPECT_NEAR(font->measure("AB", 30, 3) - font->measure("AB", 30), 3.0f, 1e-3f);
}

TEST(Fonts, WrapBreaksAtSpacesKeepsEveryWordAndSplitsLongWords) {
    auto font = FontFamily::shared().font(500);
    std::string text = "Сначала поговори с наставником Михалычем.\nНовая строка";
    auto lines = font->wrap(text, 24, 220);
    ASSERT_GE(lines.size(), 4u);
    std::string joined;
    for (const auto& l : lines) {
        // The space at a break belongs to neither line, so a line never ends in one. Joining with
        // a space puts it back and lets whole words be searched for below.
        EXPECT_LE(font->measure(l, 24), 220.0f) << l;
        EXPECT_FALSE(l.empty());
        EXPECT_NE(l.back(), ' ');
        joined += l + " ";
    }
    for (const char* word : {"Сначала", "наставником", "Михалычем.", "Новая", "строка"})
        EXPECT_NE(joined.find(word), std::string::npos) << word;
    // The newline forces a break, so the second paragraph starts its own line and is not pulled up
    // into the end of the first.
    EXPECT_EQ(lines.back(), "Новая строка");
    auto split = font->wrap("Превысокомногорассмотрительствующий", 24, 120);
    EXPECT_GT(split.size(), 2u);
    for (const auto& l : split)
        EXPECT_LE(font->measure(l, 24), 120.0f);
}

TEST(Fonts, GlyphsRasteriseIntoAnAtlasWithOutlinesWider) {
    auto font = FontFamily::shared().font(800);
    const eng::FontFace* face = font->primary();
    uint32_t g = face->glyph_index(U'О');
    auto fill = face->rasterize(g, 40);
    auto ring = face->rasterize(g, 40, 8);
    EXPECT_GT(fill.width, 10);
    // The outline size counts across both sides: 8 makes the glyph about 8 pixels wider in all,
    // not 16.
    EXPECT_NEAR(ring.width, fill.width + 8, 2);
    auto& atlas = font->atlas();
    const auto& a = atlas.glyph(*face, 0, g, 40, 0);
    const auto& b = atlas.glyph(*face, 0, g, 40, 0);
    // Addresses are compared, so a second entry with equal contents would fail: the atlas must
    // keep one entry per glyph, size and outline.
    EXPECT_EQ(&a, &b);
    ASSERT_GE(a.page, 0);
    const eng::Image& page = atlas.pages()[a.page]->image();
    int covered = 0;
    // The uv corners are fractions of the page. Both axes are multiplied by the width, which holds
    // for square pages only.
    glm::ivec2 p0(a.uv0 * float(page.width())), p1(a.uv1 * float(page.width()));
    for (int y = p0.y; y < p1.y; ++y)
        for (int x = p0.x; x < p1.x; ++x)
            covered += page.pixel(x, y).a > 128;
    EXPECT_GT(covered, 50);
    // A space has no ink and takes no room in the atlas. Its page is -1, so check the page before
    // using it as an index.
    EXPECT_EQ(atlas.glyph(*face, 0, face->glyph_index(U' '), 40, 0).page, -1);
}

TEST(Fonts, Utf8DecodingSurvivesBadBytes) {
    EXPECT_EQ(eng::utf8_decode("Ёж₽🔒"), (std::vector<char32_t>{U'Ё', U'ж', U'₽', U'🔒'}));
    // The literal is split because "\xffb" would be read as one hex escape. 0xFF is never valid in
    // UTF-8, and E2 82 is a three-byte sequence cut short: each gives a single U+FFFD, and the "b"
    // between them survives.
    EXPECT_EQ(eng::utf8_decode("a\xff"
                               "b\xe2\x82"),
              (std::vector<char32_t>{U'a', 0xFFFD, U'b', 0xFFFD}));
}

}  // namespace uitest
