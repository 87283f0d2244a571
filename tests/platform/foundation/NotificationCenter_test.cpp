/*
 * Tests a NotificationCenter that calls closures registered under an owner pointer and a name, in
 * registration order, when that name is posted. addObserver returns an ObserverToken, and
 * destroying or resetting the token removes the registration. removeObserver removes by owner, or
 * by owner and name. The tests also cover changes made during a post, posts nested inside a
 * callback, and tokens that outlive their centre.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/foundation/NotificationCenter.hpp"

namespace lumora {
namespace {

// Serves only to give each owner a distinct address.
struct Screen {
  std::string name;
};

TEST(NotificationCenter, DeliversByNameInRegistrationOrder) {
  NotificationCenter center;
  Screen home{"home"}, hub{"hub"};
  std::vector<std::string> log;
  const int payload = 7;
  // The tokens must be kept alive: a destroyed token removes its observer, as the third test
  // shows.
  auto t1 = center.addObserver(&home, "mainNotification", [&](const Notification& n) {
    log.push_back("home:" + n.name);
    EXPECT_EQ(n.object, &payload);
  });
  auto t2 = center.addObserver(&hub, "mainNotification", [&](const Notification&) { log.push_back("hub"); });
  auto t3 = center.addObserver(&hub, "portfolioNotification", [&](const Notification&) { log.push_back("portfolio"); });
  center.post("mainNotification", &payload);
  EXPECT_EQ(log, (std::vector<std::string>{"home:mainNotification", "hub"}));
  // A name with no observers reaches no callback.
  center.post("unknownNotification");
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(center.observerCount("mainNotification"), 2u);
}

TEST(NotificationCenter, RemovesByOwnerAndName) {
  NotificationCenter center;
  Screen a, b;
  int aMain = 0, aOther = 0, bMain = 0;
  auto t1 = center.addObserver(&a, "main", [&](const Notification&) { ++aMain; });
  auto t2 = center.addObserver(&a, "other", [&](const Notification&) { ++aOther; });
  auto t3 = center.addObserver(&b, "main", [&](const Notification&) { ++bMain; });
  // Removes only a's "main" registration. a's "other" registration still fires.
  center.removeObserver(&a, "main");
  center.post("main");
  center.post("other");
  EXPECT_EQ(aMain, 0);
  EXPECT_EQ(aOther, 1);
  center.removeObserver(&a);
  center.post("other");
  EXPECT_EQ(aOther, 1);
  EXPECT_EQ(bMain, 1);
}

TEST(NotificationCenter, TokenRemovesWhenItsScreenDies) {
  NotificationCenter center;
  int calls = 0;
  {
    Screen screen;
    ObserverToken token = center.addObserver(&screen, "main", [&](const Notification&) { ++calls; });
    // The moved-to token holds the registration. When it leaves scope it is destroyed, and the
    // observer goes with it.
    ObserverToken moved = std::move(token);  // moving keeps the registration
    center.post("main");
    EXPECT_EQ(calls, 1);
  }
  center.post("main");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(center.observerCount("main"), 0u);

  // This token outlives the centre that issued it. Resetting it afterwards must do nothing.
  ObserverToken survivor;
  {
    NotificationCenter shortLived;
    survivor = shortLived.addObserver(nullptr, "main", [](const Notification&) {});
  }
  survivor.reset();  // the centre is gone: nothing to do, nothing to crash
}

// During the first post, a removes b before b's turn, so b is skipped. The observer a adds waits
// for the next post, and the self-removing observer resets its own token from inside its own call.
// In the second post, a has been removed and only the observer added by a remains.
TEST(NotificationCenter, ChangesDuringDeliveryApplyAsDocumented) {
  NotificationCenter center;
  Screen a, b, c;
  std::vector<std::string> log;
  std::vector<ObserverToken> tokens;
  ObserverToken selfRemoving;
  tokens.push_back(center.addObserver(&a, "main", [&](const Notification&) {
    log.push_back("a");
    center.removeObserver(&b);  // b comes later in this post: it is not called
    tokens.push_back(center.addObserver(&c, "main", [&](const Notification&) { log.push_back("c"); }));
  }));
  tokens.push_back(center.addObserver(&b, "main", [&](const Notification&) { log.push_back("b"); }));
  selfRemoving = center.addObserver(&c, "main", [&](const Notification&) {
    log.push_back("self");
    selfRemoving.reset();
  });
  center.post("main");
  EXPECT_EQ(log, (std::vector<std::string>{"a", "self"}));  // the new observer waits for the next post
  log.clear();
  center.removeObserver(&a);
  center.post("main");
  EXPECT_EQ(log, std::vector<std::string>{"c"});
}

// The inner post completes inside the outer callback, so "inner" is logged right after "outer".
TEST(NotificationCenter, NestedPostsDeliverInside) {
  NotificationCenter center;
  std::vector<std::string> log;
  auto t1 = center.addObserver(nullptr, "outer", [&](const Notification&) {
    log.push_back("outer");
    center.post("inner");
  });
  auto t2 = center.addObserver(nullptr, "inner", [&](const Notification&) { log.push_back("inner"); });
  center.post("outer");
  EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

}  // namespace
}  // namespace lumora
