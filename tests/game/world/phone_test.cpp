// The phone app on the play scene: what the offer and order cards say,
// accepting from a card, and a phone with a flat battery.
#include <gtest/gtest.h>

#include "engine/scene/node_search.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/orders/orders.h"
#include "game/ui/screens.h"
#include "world_scene.h"

namespace game::test {
namespace {

// The fixture reads the phone by its visible text: the helpers search the node tree of the topmost
// screen, so a screen must be open when they are called. The tests set up orders with chosen
// figures, open a page, compare its labels and press buttons by emitting their signal, with no
// pointer involved.
class Phone : public WorldScene {
  protected:
    // The order stays an offer that nobody has accepted. Pay and expiry are overwritten after it
    // is made, so call this before opening the page that shows them.
    OrderPtr offer(double pay, double expires) {
        OrderPtr order = new_order(false);
        order->pay = pay;
        order->expires = expires;
        return order;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (eng::Label* l : eng::find_all_of_type<eng::Label>(*world->screens->stack.back().node))
            out.push_back(l->text());
        return out;
    }
    bool shows(const std::string& text) const {
        auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    bool shows_part(const std::string& part) const {
        for (const std::string& t : texts())
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    // Returns the first button with exactly this text, or null, which tests also use to show that
    // a button is absent.
    eng::Button* button(const std::string& text) const {
        for (eng::Button* b :
             eng::find_all_of_type<eng::Button>(*world->screens->stack.back().node))
            if (b->text() == text) return b;
        return nullptr;
    }
};

TEST_F(Phone, OfferCardsRoundThePayAndShowTheExpiryUnderFifteenMinutes) {
    build();
    world->offers_allowed = false;  // no offers of its own while the test looks
    // The two offers sit on either side of the limit of 900 s: 899.5 is shown as 899, and exactly
    // 900 gets no expiry line. The pay of 12.5 rounds up to 13.
    OrderPtr soon = offer(12.5, 899.5);
    offer(7.0, 900.0);
    world->open_phone();
    ASSERT_EQ(world->screens->top_name(), "phone");
    EXPECT_TRUE(shows("13 мон."));
    EXPECT_TRUE(shows("Исчезнет через 899 с"));
    std::vector<std::string> shown = texts();
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const std::string& t) { return t.starts_with("Исчезнет"); }),
              1);
    // Accepting moves to the active page, which rounds the pay the same way.
    ASSERT_NE(button("Принять"), nullptr);
    button("Принять")->pressed.emit();
    EXPECT_EQ(world->screens->phone_tab(), "active");
    EXPECT_TRUE(shows_part("оплата 13 мон."));
    EXPECT_EQ(button("Позвонить"), nullptr) << "nothing is carried yet";
}

TEST_F(Phone, ActiveCardsSayHowLateAndOfferTheCallOnlyWhileCarrying) {
    build();
    OrderPtr o = offer(10.0, 99999.0);
    ASSERT_TRUE(world->orders->accept(o));
    world->orders->pickup(o);
    // Thirty seconds past the limit must read as 0:30.
    o->elapsed = o->limit + 30.0;
    world->screens->open_phone("active");
    EXPECT_TRUE(shows_part("опоздание 0:30"));
    EXPECT_NE(button("Позвонить"), nullptr);
    int calls = 0;
    // A counter stands in for the real call, so the test sees that the button runs the hook once
    // and that the phone closes.
    world->screens->call_customer = [&calls] { ++calls; };
    button("Позвонить")->pressed.emit();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(world->screens->top_name(), "phone");
}

TEST_F(Phone, AFlatPhoneShowsNothingButThatAndCannotBeOpenedFromTheWorld) {
    build();
    offer(10.0, 600.0);
    world->player->phone = 0.0;
    // Opened directly on the screens, the phone still appears but hides the waiting offer; the
    // world's own open_phone() below refuses and only shows a toast.
    world->screens->open_phone("orders");
    EXPECT_TRUE(shows("Телефон разряжен."));
    EXPECT_FALSE(shows_part("мон."));
    world->screens->close_all();
    world->open_phone();
    EXPECT_TRUE(world->screens->stack.empty());
    EXPECT_TRUE(toasted("Телефон сел! Павербанк (X) или зарядка в кафе."));
}

}  // namespace
}  // namespace game::test
