#pragma once
// The story in the generated Old Town's play scene: the state is prepared
// before the build, every banner and toast is taken from the log from the
// first moment of the build (the day's opening comes during it), and the
// open dialog can be read and answered.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/node_search.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/orders/orders.h"
#include "game/story/story.h"
#include "game/ui/screens.h"
#include "tests/game/world/world_scene.h"

namespace game::test {

class StoryScene : public WorldScene {
  public:
    void SetUp() override {
        WorldScene::SetUp();
        old_sink_ = eng::set_log_sink([this](eng::LogLevel, std::string_view line) {
            if (line.starts_with("banner: ")) said_banners.emplace_back(line.substr(8));
            if (line.starts_with("toast: ")) said_toasts.emplace_back(line.substr(7));
        });
    }
    void TearDown() override {
        WorldScene::TearDown();
        eng::set_log_sink(old_sink_);
    }

    // A game past the tutorial in `chapter`.
    static void in_chapter(int chapter) {
        Game::get().state["tutorial"] = 5;
        Game::get().state["chapter"] = chapter;
    }
    void build_story() {
        build();
        world->story->sound.connect([this](std::string n, float) { sounds.push_back(n); });
        world->story->ending_due.connect([this] { ++endings; });
        world->story->dream_opened.connect([this] { ++dreams; });
    }
    Story& story() { return *world->story; }
    Orders& orders() { return *world->orders; }

    // "title / text" of a banner, as the log has it.
    bool bannered(const std::string& title, const std::string& text = "") const {
        for (const std::string& b : said_banners)
            if (text.empty() ? b.starts_with(title + " / ") : b == title + " / " + text)
                return true;
        return false;
    }
    int count_toasts_starting(const std::string& head) const {
        int n = 0;
        for (const std::string& t : said_toasts)
            n += t.starts_with(head);
        return n;
    }

    // The top dialog's speaker and text, and pressing one of its answers.
    std::vector<std::string> dialog() const {
        std::vector<std::string> out;
        const Screens& s = *world->screens;
        if (s.top_name() != "dialog") return out;
        for (eng::Label* l : eng::find_all_of_type<eng::Label>(*s.stack.back().node))
            out.push_back(l->text());
        return out;
    }
    bool dialog_says(const std::string& text) const {
        for (const std::string& t : dialog())
            if (t == text) return true;
        return false;
    }
    void answer(const std::string& caption) {
        ASSERT_EQ(world->screens->top_name(), "dialog");
        for (eng::Button* b :
             eng::find_all_of_type<eng::Button>(*world->screens->stack.back().node))
            if (b->text() == caption) {
                b->pressed.emit();
                return;
            }
        FAIL() << "no answer " << caption;
    }

    // An offer of `rest` put in the phone, as the story does with its own.
    OrderPtr offer(const std::string& rest = "pizza") {
        std::optional<Order> o = orders().make_offer(rest);
        EXPECT_TRUE(o.has_value());
        if (!o) return nullptr;
        orders().offers.push_back(std::make_shared<Order>(std::move(*o)));
        return orders().offers.back();
    }
    // Takes an order from the phone to the door.
    std::optional<DeliveryResult> deliver(OrderPtr o) {
        if (!o || !orders().accept(o)) return std::nullopt;
        orders().pickup(o);
        return orders().deliver(o, "polite");
    }
    OrderPtr quest_offer(const std::string& quest) const {
        for (const OrderPtr& o : world->orders->offers)
            if (o->quest == quest) return o;
        return nullptr;
    }

    std::vector<std::string> said_banners, said_toasts, sounds;
    int endings = 0, dreams = 0;

  private:
    eng::LogSink old_sink_;
};

}  // namespace game::test
