/*
 * Checks how an event treats subscription order, removal by token, and handlers that change the
 * subscriptions while it is being raised.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {

TEST(EventTest, HandlersRunInSubscriptionOrderAndUnsubscribeByToken) {
  Event<int> event;
  std::string calls;
  SubscriptionToken a = event.Subscribe([&](int v) { calls += 'a'; calls += std::to_string(v); });
  event.Subscribe([&](int v) { calls += 'b'; calls += std::to_string(v); });
  event.Raise(1);
  event.Unsubscribe(a);
  event.Raise(2);
  EXPECT_EQ(calls, "a1b1b2");
}

TEST(EventTest, ChangesDuringARaiseApplyAsDocumented) {
  Event<> event;
  std::string calls;
  // Captured by reference, because the real token exists only after the first handler has been
  // built. On the second Raise the first handler subscribes one more "3", which also has to wait,
  // so the result is "13" and not "133".
  SubscriptionToken second = 0;
  event.Subscribe([&] {
    calls += "1";
    event.Unsubscribe(second);                     // removed: not called this time
    event.Subscribe([&] { calls += "3"; });        // added: first runs next time
  });
  second = event.Subscribe([&] { calls += "2"; });
  event.Raise();
  EXPECT_EQ(calls, "1");
  calls.clear();
  event.Raise();
  EXPECT_EQ(calls, "13");
}

}  // namespace engine
