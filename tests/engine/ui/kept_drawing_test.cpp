// Kept pictures of controls, without GL: what makes a kept control's
// picture be redrawn, what leaves it alone, and what a frame's list holds
// for it.
#include <gtest/gtest.h>

#include "engine/ui/canvas_cache.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_rect.h"
#include "ui_fixture.h"

namespace uitest {

class KeptDrawing : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        panel = layer->add<eng::Panel>();
        panel->add_style_override(
            "panel", eng::BoxStyle::flat(eng::rgb_hex(0xfbf3e2), eng::rgb_hex(0x2f2a33), 3, 12, 8));
        panel->set_position({40, 30});
        panel->set_size({300, 160});
        title = panel->add<eng::Label>("Сытость");
        title->set_position({10, 10});
        value = panel->add<eng::Label>("12 км/ч");
        value->set_position({10, 60});
        value->set_draw_live(true);
        eng::Image img(8, 8, eng::Rgba8{40, 120, 200, 255});
        picture = std::make_shared<eng::ImageTexture>(std::move(img));
        auto* pic = panel->add<eng::TextureRect>(picture);
        pic->set_position({200, 20});
        pic->set_size({32, 32});
        inner = panel->add<eng::Panel>();
        inner->set_position({200, 100});
        inner->set_size({60, 40});
        inner->set_draw_cached(true);
        panel->set_draw_cached(true);
    }

    eng::DrawList frame() {
        eng::DrawList list;
        ui->build(list);
        return list;
    }
    int redraws() const { return panel->draw_cache()->redraws(); }

    eng::Panel* panel = nullptr;
    eng::Label* title = nullptr;
    eng::Label* value = nullptr;
    eng::Panel* inner = nullptr;
    std::shared_ptr<eng::ImageTexture> picture;
};

TEST_F(KeptDrawing, ThePictureIsRedrawnOnlyWhenWhatItShowsChanges) {
    frame();
    ASSERT_EQ(redraws(), 1);
    struct Case {
        const char* what;
        std::function<void()> change;
        int redrawn;
    };
    const Case cases[] = {
        {"nothing", [] {}, 0},
        {"a label given its own text", [&] { title->set_text("Сытость"); }, 0},
        {"the live label's text", [&] { value->set_text("34 км/ч"); }, 0},
        {"a label's text", [&] { title->set_text("Силы"); }, 1},
        {"the panel moved",
         [&] {
             panel->set_position({44, 30});
         },
         1},
        {"tinted",
         [&] {
             panel->set_modulate({1, 1, 1, 0.5f});
         },
         1},
        {"a shown picture edited in place", [&] { picture->mark_changed(); }, 1},
        {"a kept control inside it",
         [&] {
             inner->set_size({64, 40});
         },
         1},
    };
    for (const Case& c : cases) {
        int before = redraws();
        c.change();
        frame();
        EXPECT_EQ(redraws() - before, c.redrawn) << c.what;
        frame();
        EXPECT_EQ(redraws() - before, c.redrawn) << c.what << ", the frame after";
    }
    // A kept control inside another draws into that one's picture.
    EXPECT_EQ(inner->draw_cache()->redraws(), 0);
}

TEST_F(KeptDrawing, AFrameShowsThePictureAndDrawsTheLivePartOverIt) {
    eng::DrawList list = frame();
    const eng::CanvasCache* cache = panel->draw_cache();
    // Not yet drawn by a renderer: the picture is queued for drawing.
    ASSERT_EQ(list.redraws.size(), 1u);
    EXPECT_EQ(list.redraws[0].get(), cache);
    ASSERT_FALSE(cache->empty());
    // On whole pixels round the panel and its anti-aliased rim.
    EXPECT_EQ(cache->origin(), glm::ivec2(39, 29));
    EXPECT_EQ(cache->size(), glm::ivec2(302, 162));
    // One premultiplied quad, then the live label's glyphs, which the
    // picture leaves out.
    ASSERT_GE(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].texture.get(), cache);
    EXPECT_TRUE(list.commands[0].premultiplied);
    EXPECT_EQ(list.commands[0].count, 6u);
    EXPECT_FALSE(list.commands[1].premultiplied);
    size_t kept_vertices = cache->recording().vertices.size();
    value->set_text("");
    frame();
    EXPECT_EQ(cache->recording().vertices.size(), kept_vertices);
    // Hidden, nothing is recorded or shown.
    panel->set_visible(false);
    EXPECT_TRUE(frame().commands.empty());
}

}  // namespace uitest
