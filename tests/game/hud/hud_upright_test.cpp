// The HUD laid out in the play scene of the Old Town for phones held
// upright and on their side, with touch controls, two order cards, three toasts,
// a banner, the objective and the prompt all showing: no area overlaps
// another or a touch control, every area stays on the window, and upright
// every text is at least 12 CSS pixels tall.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/label.h"
#include "engine/ui/ui_layer.h"
#include "game/ui/hud.h"
#include "game/ui/hud_banner.h"
#include "game/ui/touch_controls.h"
#include "game/ui/ui_kit.h"
#include "game/world/gps.h"
#include "hud_orders.h"
#include "tests/game/world/world_scene.h"

namespace game::test {
namespace {

struct Phone {
    const char* name;
    glm::vec2 window;  // drawable pixels
    float ratio;       // drawable pixels per CSS pixel
};

// The window rectangle of a control on a layer.
eng::Rect2 on_window(const eng::Control* c, const eng::UiLayer& layer) {
    return {c->layer_transform().apply({0.0f, 0.0f}) * layer.scale(), c->size() * layer.scale()};
}

bool overlap(const eng::Rect2& a, const eng::Rect2& b) {
    return a.pos.x < b.end().x && b.pos.x < a.end().x && a.pos.y < b.end().y && b.pos.y < a.end().y;
}

void each_label(const eng::Node* n, const std::function<void(const eng::Label&)>& fn) {
    if (auto* l = dynamic_cast<const eng::Label*>(n); l && l->is_visible_in_tree()) fn(*l);
    for (const auto& k : n->children())
        each_label(k.get(), fn);
}

class HudUpright : public WorldScene {
  protected:
    void build_busy_hud() {
        Game::get().settings.touch = "on";
        build();
        ASSERT_TRUE(world->hud && world->ui);
        hud = world->hud;
        orders = {with_time(carried(7, "Пицца «Маргарита»", "hot", 72, 64, 14), 75, 3),
                  at_kitchen(8, "Торт «Наполеон»", "waiting", 12.4)};
        hud->feeds.orders = [this] { return orders; };
        glm::vec3 target = world->player->global_position() + glm::vec3(400, 0, 200);
        world->gps->sources = {[target] {
            return std::optional<GuideTarget>(GuideTarget{.pos = target,
                                                          .label = "ул. Липовая, 12",
                                                          .kind = "door",
                                                          .order = order_with_id(7)});
        }};
        world->refresh_gps();
        world->toast("Заказ принят: Пицца «Маргарита»", 30.0f);
        world->toast("Дождь начинается — еда промокнет без термосумки.", 30.0f);
        // A third toast fills the column as far as any layout lets it.
        world->toast("Заказ в сумке: Пицца «Четыре сыра». Вези к клиенту!", 30.0f);
        world->banner("Новая глава", "Михалыч ждёт тебя у фонтана на площади.");
        run(0.5);
    }
    void turn_to(glm::vec2 window) {
        world->ui->set_viewport(window);
        world->ui->update_layout();
        run(TICK);
        world->ui->update_layout();
    }

    Hud* hud = nullptr;
    std::vector<HudOrder> orders;
};

TEST_F(HudUpright, NothingOverlapsAndUprightTextIsReadable) {
    build_busy_hud();
    const Phone phones[] = {
        {"upright 390x844 at 3", {1170, 2532}, 3.0f},
        {"upright 360x800 at 2", {720, 1600}, 2.0f},
        {"on its side 844x390 at 3", {2532, 1170}, 3.0f},
        {"desktop 1280x720", {1280, 720}, 1.0f},
    };
    for (const Phone& p : phones) {
        SCOPED_TRACE(p.name);
        turn_to(p.window);
        const eng::UiLayer& ui = *world->ui;
        const bool upright = p.window.y > p.window.x;
        EXPECT_EQ(hud->shape(), upright ? Hud::Shape::Upright : Hud::Shape::TouchColumn);
        ASSERT_TRUE(hud->prompt_panel()->is_visible());
        ASSERT_TRUE(hud->banner_panel()->is_visible());
        ASSERT_EQ(hud->cards()->child_count(), 2u);

        std::vector<std::pair<eng::Rect2, std::string>> areas;
        for (const eng::Control* c : hud->areas()) {
            if (!c->is_visible_in_tree() || c->size().x <= 0.0f) continue;
            eng::Rect2 r = on_window(c, ui);
            EXPECT_TRUE(r.pos.x >= 0.0f && r.pos.y >= 0.0f && r.end().x <= p.window.x &&
                        r.end().y <= p.window.y)
                << c->name() << " leaves the window";
            for (const eng::Rect2& touch : TouchControls::footprint(p.window))
                EXPECT_FALSE(overlap(r, touch)) << c->name() << " under a touch control";
            for (const auto& [other, name] : areas)
                EXPECT_FALSE(overlap(r, other))
                    << c->name() << " (y " << r.pos.y << ".." << r.end().y << ") overlaps " << name
                    << " (y " << other.pos.y << ".." << other.end().y << ")";
            areas.emplace_back(r, c->name());
        }

        float smallest = 1e9f;
        each_label(hud, [&](const eng::Label& l) {
            if (!l.text().empty()) smallest = std::min(smallest, l.get_font_size());
        });
        const float css = smallest * ui.scale() / p.ratio;
        std::printf("[ HUD text ] %s: smallest %.1f CSS px\n", p.name, css);
        if (upright) {
            EXPECT_GE(css, 12.0f);
        }
    }
}

// Turning the window switches the arrangement at once: the next frame
// already fits it.
TEST_F(HudUpright, TurningTheWindowRearrangesAtOnce) {
    build_busy_hud();
    for (glm::vec2 window : {glm::vec2(1170, 2532), glm::vec2(2532, 1170), glm::vec2(720, 1600)}) {
        world->ui->set_viewport(window);
        EXPECT_EQ(hud->shape(),
                  window.y > window.x ? Hud::Shape::Upright : Hud::Shape::TouchColumn);
    }
}

}  // namespace
}  // namespace game::test
