/*
 * Drives signals with callbacks tied to an owner's lifetime and with free ones, and checks who
 * still hears an emit after a disconnect, a destruction or a copy.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Receiver : eng::Lifetime {
    int got = 0;
};

TEST(Signal, DeadReceiversAreNeverCalled) {
    eng::Signal<int> changed;
    auto r = std::make_unique<Receiver>();
    int plain = 0;
    changed.connect(*r, [rp = r.get()](int v) { rp->got += v; });
    changed.connect([&](int v) { plain += v; });
    changed.emit(2);
    EXPECT_EQ(r->got, 2);
    r.reset();
    changed.emit(3);  // would be a use-after-free if the slot survived
    EXPECT_EQ(plain, 5);
    EXPECT_EQ(changed.connection_count(), 1u);
}

TEST(Signal, CallbacksMayDisconnectAndDestroyDuringEmit) {
    eng::Signal<> s;
    auto r = std::make_unique<Receiver>();
    int first = 0, second = 0;
    int id2 = 0;
    s.connect([&] {
        ++first;
        // id2 is captured by reference because the second connection is made, and its id stored,
        // only after this callback exists.
        s.disconnect(id2);
        r.reset();
    });
    id2 = s.connect(*r, [&] { ++second; });
    s.emit();
    s.emit();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
}

TEST(Signal, CopiedLifetimeIsANewIdentity) {
    Receiver a;
    Receiver b = a;
    // Two tokens share an owner when neither orders before the other, so a copy must order one
    // way.
    EXPECT_FALSE(a.life_token().owner_before(b.life_token()) == false &&
                 b.life_token().owner_before(a.life_token()) == false);
}

}  // namespace
