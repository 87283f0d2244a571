/*
 * Tests headshot purchases and storage. Each of three tiers has a fixed price and draws a score in
 * its own range. A purchase spends the cash and stores both the score and the cash. With too
 * little cash, nothing changes. isBetween bounds are inclusive, and the picture data is kept under
 * headshotImage as a binary property list.
 */
#include "career/auditions/Headshot.hpp"

#include <gtest/gtest.h>

#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

TEST(Headshot, EachTierBuysAScoreInItsRange) {
  struct Case {
    int tier;
    double price;
    double low;
    double high;
  };
  // Each tier gets its own seed and exactly its price. The cash lands on 0, which checks that the
  // full price is charged.
  for (const Case& c : {Case{1, 325, 1, 30}, Case{2, 675, 31, 60}, Case{3, 1450, 61, 100}}) {
    TestGame t(KeyValueStore::openInMemory(), static_cast<std::uint64_t>(c.tier));
    t.state().totalCashAvailable = c.price;  // exactly the price
    ASSERT_EQ(purchaseHeadshot(t.game, c.tier), HeadshotPurchase::Bought);
    EXPECT_DOUBLE_EQ(t.state().totalCashAvailable, 0);
    EXPECT_TRUE(isBetween(c.low, c.high, t.state().headshotScore)) << t.state().headshotScore;
    EXPECT_DOUBLE_EQ(t.store->doubleForKey("headshotScore"), t.state().headshotScore);
    EXPECT_DOUBLE_EQ(t.store->doubleForKey("totalCashAvailable"), 0);
  }
}

TEST(Headshot, ACheaperTierLowersTheScoreAndTooLittleCashBuysNothing) {
  TestGame t;
  t.state().totalCashAvailable = 2000;
  // The scripted scores fall inside tiers 3 and 1. The later, cheaper purchase replaces the score
  // even though it is lower. Cash: 2,000 − 1,450 − 325 = 225.
  t.random.reals({88.5, 12.25});
  ASSERT_EQ(purchaseHeadshot(t.game, 3), HeadshotPurchase::Bought);
  EXPECT_DOUBLE_EQ(t.state().headshotScore, 88.5);
  ASSERT_EQ(purchaseHeadshot(t.game, 1), HeadshotPurchase::Bought);
  EXPECT_DOUBLE_EQ(t.state().headshotScore, 12.25);
  EXPECT_DOUBLE_EQ(t.state().totalCashAvailable, 225);

  // Tier 2 costs 675, more than the 225 left, so neither cash nor score moves.
  EXPECT_EQ(purchaseHeadshot(t.game, 2), HeadshotPurchase::NotEnoughCash);
  EXPECT_DOUBLE_EQ(t.state().totalCashAvailable, 225);
  EXPECT_DOUBLE_EQ(t.state().headshotScore, 12.25);
}

TEST(Headshot, IsBetweenIncludesItsBounds) {
  EXPECT_TRUE(isBetween(1, 30, 1));
  EXPECT_TRUE(isBetween(1, 30, 30));
  EXPECT_FALSE(isBetween(1, 30, 30.01));
  EXPECT_FALSE(isBetween(1, 30, 0.99));
}

TEST(Headshot, PictureIsStoredAsAPropertyListOfItsData) {
  TestGame t;
  // Before anything is stored, the lookup yields an empty result.
  EXPECT_FALSE(storedHeadshotImage(t.game));
  const PlistData jpeg{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10};
  storeHeadshotImage(t.game, jpeg);
  // The key holds a property list whose one value is the picture's data, and a later launch
  // reads it back.
  const auto wrapped = t.store->dataForKey("headshotImage");
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(decodeBinaryPlist(*wrapped), PlistValue(jpeg));
  // A fresh TestGame is given only the raw stored bytes, so reading back depends on nothing but
  // the property list under the key.
  TestGame next;
  next.store->setData(*wrapped, "headshotImage");
  EXPECT_EQ(storedHeadshotImage(next.game), jpeg);
}

}  // namespace
}  // namespace lumora
