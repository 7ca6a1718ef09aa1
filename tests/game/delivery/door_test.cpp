// At the customer's door: the intercom and its snags, the phone call, the
// wrong pin, leaving the food at the door, the business tower's guard and
// the customer waiting in a park.
#include <gtest/gtest.h>

#include "delivery_scene.h"
#include "game/core/game.h"
#include "game/orders/orders.h"

namespace game::test {
namespace {

class AtTheDoor : public DeliveryScene {
  public:
    // The door point of `door_id`.
    const Interaction& point(const std::string& door_id) {
        // A point is matched by exact position, with no tolerance. A miss records a failure
        // without ending the test and returns the first point only to have a valid reference, so
        // the list must not be empty.
        const glm::vec3 at = door(door_id).pos;
        for (const Interaction& p : world->interactables)
            if (p.kind == "door" && p.pos == at) return p;
        ADD_FAILURE() << "no door point " << door_id;
        return world->interactables.front();
    }
    // Calls the point's callback directly, so neither the courier's position nor the focus
    // matters.
    void use(const std::string& door_id) { point(door_id).cb(); }
    bool info_reads(const std::string& start) const {
        // Matches only at the very start of a label, which lets tests name the opening words of a
        // longer text.
        for (const std::string& t : texts())
            if (t.rfind(start, 0) == 0) return true;
        return false;
    }
};

TEST_F(AtTheDoor, AnUnansweredIntercomOpensWhenSomeoneComesOut) {
    build();
    OrderPtr order = carried("naberezhnaya_17");
    order->flags.no_answer = true;
    use("naberezhnaya_17");
    ASSERT_EQ(top(), "door");
    ASSERT_TRUE(click("Позвонить в домофон"));
    EXPECT_EQ(top(), "door");
    EXPECT_TRUE(info_reads("Никто не отвечает..."));
    // 7.9 s and then 0.2 s more bracket the 8 s after which the door opens: still shut at 7.9,
    // open by 8.1.
    run(7.9);
    EXPECT_FALSE(order->flags.answered);
    run(0.2);
    EXPECT_TRUE(order->flags.answered);
    EXPECT_TRUE(info_reads("Щёлк! Дверь подъезда открылась"));
    ASSERT_TRUE(click("Позвонить в домофон"));
    EXPECT_EQ(top(), "lift");
}

TEST_F(AtTheDoor, ABrokenIntercomWaitsForTheCustomersCall) {
    build();
    OrderPtr order = carried("naberezhnaya_17");
    order->flags.intercom = true;
    use("naberezhnaya_17");
    // Far longer than the 8 s that open an unanswered door, to show that a broken intercom has no
    // such way out.
    run(25.0);
    ASSERT_TRUE(click("Позвонить в домофон"));
    EXPECT_EQ(top(), "door") << "waiting does not mend it";
    EXPECT_TRUE(info_reads("Домофон молчит — сломан."));
    ASSERT_TRUE(click("Позвонить клиенту"));
    ASSERT_EQ(top(), "dialog");
    EXPECT_TRUE(info_reads("Ой, домофон у нас сломан!"));
    // The repair is remembered on the order, so the next visit to the door finds the intercom
    // working.
    EXPECT_TRUE(order->flags.intercom_fixed);
    ASSERT_TRUE(click("Понял"));
    use("naberezhnaya_17");
    ASSERT_TRUE(click("Позвонить в домофон"));
    EXPECT_EQ(top(), "lift");
}

TEST_F(AtTheDoor, LeavingAtTheDoorIsForThoseWhoAskOrAfterAWait) {
    build();
    OrderPtr asked = carried("naberezhnaya_17", 3, "leave_at_door");
    use("naberezhnaya_17");
    EXPECT_TRUE(info_reads("Клиент: Анна. Просит оставить у двери."));
    ASSERT_TRUE(click("Оставить у двери")) << "enabled from the start";
    ASSERT_EQ(top(), "result");
    EXPECT_EQ(asked->state, OrderState::Done);
    world->screens->close_all();

    OrderPtr other = carried("naberezhnaya_19", 3, "polite");
    use("naberezhnaya_19");
    EXPECT_FALSE(click("Оставить у двери"));
    // Brackets the 20 s wait: refused at 19.9 s, allowed by 20.1 s. click() returns false for a
    // disabled button, so the refused attempts press nothing.
    run(19.9);
    EXPECT_FALSE(click("Оставить у двери"));
    run(0.2);
    EXPECT_TRUE(other->flags.waited_long);
    ASSERT_TRUE(click("Отойти"));
    // Once waited, a later visit may leave it at once.
    use("naberezhnaya_19");
    ASSERT_TRUE(click("Оставить у двери"));
    EXPECT_EQ(top(), "result");
}

TEST_F(AtTheDoor, TheCallAnswersByTrait) {
    build();
    struct Case {
        const char* trait;
        const char* line;
    };
    // Each order is cancelled at the end of its round, so the next call cannot reach the customer
    // of an earlier one.
    for (const Case& c :
         {Case{"polite", "Да-да, я дома!"}, Case{"no_call", "Я же просил(а) не звонить..."},
          Case{"leave_at_door", "Оставьте, пожалуйста, у двери"}}) {
        OrderPtr order = carried("naberezhnaya_17", 3, c.trait);
        world->call_customer();
        ASSERT_EQ(top(), "dialog") << c.trait;
        EXPECT_TRUE(shows("Анна"));
        EXPECT_TRUE(info_reads(c.line)) << c.trait;
        EXPECT_TRUE(order->flags.called);
        world->screens->close_all();
        world->orders->cancel(order);
    }
}

TEST_F(AtTheDoor, NobodyToCallWhileTheMostUrgentOrderIsStillCooking) {
    build();
    Game::get().state["upgrades"]["rack"] = 1;
    OrderPtr in_bag = carried("naberezhnaya_17");
    OrderPtr cooking = accept("pizza", "naberezhnaya_19");
    // Urgency is the time left, limit minus elapsed. With 600 s left on the bagged order, the
    // fresh one gets a limit of 590 and comes first. The call then goes to nobody instead of
    // falling back to the order in the bag.
    cooking->limit = in_bag->limit - in_bag->elapsed - 10.0;  // less time left
    eng::Input::get().inject_action_event("call", true);
    EXPECT_TRUE(toasted("Звонить пока некому — сначала забери заказ."));
    EXPECT_TRUE(world->screens->free());
    EXPECT_FALSE(in_bag->flags.called);
}

TEST_F(AtTheDoor, AnUnansweringCustomerIsReachedOnTheSecondCallOnAverage) {
    build();
    OrderPtr order = carried("naberezhnaya_17");
    const int trials = 400;
    int calls = 0;
    for (int i = 0; i < trials; ++i) {
        // All three flags are reset for each trial. Without clearing the called flag, the check in
        // the loop could pass on a call from an earlier trial.
        order->flags.no_answer = true;
        order->flags.answered = false;
        order->flags.called = false;
        do {
            world->call_customer();
            ++calls;
            EXPECT_TRUE(order->flags.called) << "an unanswered call still counts";
        } while (!order->flags.answered);
        world->screens->close_all();
    }
    // If each call gets through with a chance of one half, the mean is 2 calls. Over 400 trials
    // the tolerance accepts roughly 700 to 900 calls; the mean's standard deviation is about 0.07,
    // so 0.25 leaves room for chance.
    EXPECT_NEAR(double(calls) / trials, 2.0, 0.25);
    EXPECT_TRUE(toasted("Гудки... клиент не отвечает. Попробуй ещё раз или подожди у двери."));
}

TEST_F(AtTheDoor, AWrongPinIsRefusedAtThePinnedDoorAndRevealedByACall) {
    build();
    OrderPtr order = carried("naberezhnaya_17");
    // While the pin is set, the route and the door's label follow it, though the order's own door
    // stays the real one. The call clears the pin, and both then go by the real door.
    order->flags.pin_door = door("naberezhnaya_19");
    EXPECT_EQ(world->orders->gps_target()->pos, door("naberezhnaya_19").pos);
    EXPECT_EQ(point("naberezhnaya_19").label(), "Доставить: Набережная, 19");
    use("naberezhnaya_19");
    ASSERT_EQ(top(), "dialog");
    EXPECT_TRUE(shows("Домофон"));
    EXPECT_EQ(order->state, OrderState::Carrying);
    // Its button calls the customer, who names the real house and entrance.
    ASSERT_TRUE(click("Позвонить клиенту (C)"));
    ASSERT_EQ(top(), "dialog");
    EXPECT_TRUE(info_reads("Ой, метка в приложении съехала! Я в доме 17, подъезд 1."));
    EXPECT_FALSE(order->flags.pin_door);
    ASSERT_TRUE(click("Еду!"));
    run(0.1);
    EXPECT_EQ(world->orders->gps_target()->pos, door("naberezhnaya_17").pos);
    EXPECT_EQ(point("naberezhnaya_19").label(), "");
}

TEST_F(AtTheDoor, TheRealDoorTakesAWronglyPinnedOrderWithoutACall) {
    build();
    OrderPtr order = carried("naberezhnaya_17");
    order->flags.pin_door = door("naberezhnaya_19");
    // The pin is still set here: the real door accepts the order regardless, and the flag checked
    // at the end shows that no call was made on the way.
    use("naberezhnaya_17");
    EXPECT_EQ(top(), "door");
    ASSERT_TRUE(click("Позвонить в домофон"));
    EXPECT_EQ(top(), "lift");
    EXPECT_FALSE(order->flags.called);
}

TEST_F(AtTheDoor, TheTowerGuardWantsAPassOrACall) {
    build();
    OrderPtr order = carried("naberezhnaya_17", 12);
    // Only the order's door is turned into a tower; use() still finds the point by the id and
    // position of the ordinary door.
    order->door.kind = "tower";
    const double elapsed = order->elapsed;
    use("naberezhnaya_17");
    EXPECT_TRUE(shows("Бизнес-башня: лифты, на входе охрана."));
    ASSERT_TRUE(click("Пройти через турникет"));
    ASSERT_EQ(top(), "dialog");
    EXPECT_TRUE(shows("Охранник"));
    ASSERT_TRUE(click("Позвонить клиенту: пусть закажет пропуск"));
    EXPECT_EQ(top(), "lift");
    // No frames run between the two readings, so the difference is exactly the 20 s charged for
    // the call.
    EXPECT_NEAR(order->elapsed - elapsed, 20.0, 1e-9);
    EXPECT_TRUE(order->flags.called && order->flags.guard_ok);
    EXPECT_TRUE(toasted("Клиент позвонил на пост. Охранник кивает: проходи! (−20 с)"));
    // Back at the door later: the turnstile lets the courier through.
    world->screens->close_all();
    // The guard's consent is kept on the order, so this visit goes straight to the lift with no
    // second dialog or call.
    use("naberezhnaya_17");
    ASSERT_TRUE(click("Пройти через турникет"));
    EXPECT_EQ(top(), "lift");
}

TEST_F(AtTheDoor, ThePassTheGuardHimselfAndTheReception) {
    build();
    OrderPtr order = carried("naberezhnaya_17", 12);
    order->door.kind = "tower";
    Game::get().state["pass"] = true;
    use("naberezhnaya_17");
    EXPECT_TRUE(shows("Бизнес-башня: лифты, на входе охрана (у тебя пропуск)."));
    ASSERT_TRUE(click("Пройти через турникет"));
    EXPECT_EQ(top(), "lift");
    world->screens->close_all();

    // The same order serves all three ways in, since closing the screens leaves it undelivered.
    // Without the pass the guard stands in the way again.
    Game::get().state["pass"] = false;
    order->customer.id = "viktor";
    use("naberezhnaya_17");
    ASSERT_TRUE(click("Пройти через турникет"));
    ASSERT_EQ(top(), "dialog");
    EXPECT_TRUE(shows("— Привет!")) << "the guard is the customer";
    world->screens->close_all();

    // With the customer's id still set, the turnstile would lead to the meeting again and the
    // reception choice would not be offered.
    order->customer.id = "";
    use("naberezhnaya_17");
    ASSERT_TRUE(click("Пройти через турникет"));
    ASSERT_TRUE(click("Оставить на ресепшене"));
    EXPECT_EQ(top(), "result");
    EXPECT_EQ(order->state, OrderState::Done);
}

TEST_F(AtTheDoor, AParkCustomerIsMetStraightAway) {
    build();
    OrderPtr order = carried("naberezhnaya_17", 0);
    order->door.kind = "park";
    use("naberezhnaya_17");
    ASSERT_EQ(top(), "dialog");
    EXPECT_TRUE(shows("— Привет!"));
    // A single screen on the stack means the meeting opened directly, with no door screen waiting
    // beneath it.
    EXPECT_EQ(world->screens->stack.size(), 1u);
}

}  // namespace
}  // namespace game::test
