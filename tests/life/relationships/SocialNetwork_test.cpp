/*
 * Checks the chirp feed: count and age formatting, handles, the two tabs' filtering and ordering,
 * pinning and deletion, posting with its energy and text refusals, and the thank-you flow of the
 * follow button. The helpers post() and ids() build chirps and read back their order. Tests that
 * need persistence use a TestGame and reload a fresh Game from the same store, notifications,
 * random and clock to see what was saved.
 */
#include "life/relationships/SocialNetwork.hpp"

#include <gtest/gtest.h>

#include "actions/Action.hpp"
#include "life/relationships/SocialActions.hpp"
#include "platform/foundation/Formatting.hpp"
#include "state/SavedGame.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

// Builds a chirp whose message names its id; the artistId decides which tab shows it.
Chirp post(std::int64_t id, std::int64_t artistId, std::int64_t week = 1, std::int64_t pinned = 0) {
  Chirp chirp;
  chirp.id = id;
  chirp.artistId = artistId;
  chirp.weekNumberForTracking = week;
  chirp.isPinned = pinned;
  chirp.message = "post " + std::to_string(id);
  return chirp;
}

std::vector<std::int64_t> ids(const std::vector<Chirp>& chirps) {
  std::vector<std::int64_t> out;
  for (const Chirp& chirp : chirps) out.push_back(chirp.id);
  return out;
}

TEST(SocialNetworkTest, CountsReadShortInTheirBands) {
  // The locale supplies the grouping comma in 1,000K and is cleared at the end.
  setCurrentLocale("en_US");
  // Negative counts, and counts from 10^15 up, read empty. Each band rounds to one decimal, so
  // 12,345 becomes 12.3K and 999,999 becomes 1,000K rather than 1M.
  const std::pair<std::int64_t, const char*> cases[] = {
      {-5, ""},
      {0, "0"},
      {999, "999"},
      {1'000, "1K"},
      {1'500, "1.5K"},
      {12'345, "12.3K"},
      {999'999, "1,000K"},
      {1'000'000, "1M"},
      {2'500'000, "2.5M"},
      {1'000'000'000, "1B"},
      {1'000'000'000'000, "1T"},
      {999'999'999'999'999, "1,000T"},
      {1'000'000'000'000'000, ""},
  };
  for (const auto& [count, text] : cases) EXPECT_EQ(compactAbbreviatedCount(count), text) << count;
  setCurrentLocale("");
}

TEST(SocialNetworkTest, APostsAgeIsDaysElseHoursElseMinutes) {
  const double posted = 1'000'000.0;
  // The date is held relative to the reference date, while chirpAgeText compares it with an
  // absolute time.
  const PlistDate at{posted - kReferenceDateOffset};
  // Each unit truncates, so 90 minutes is 1h and 49 hours is 2d. A clock behind the post gives 0m.
  const std::pair<double, const char*> cases[] = {
      {30, "0m"},        {59 * 60, "59m"},  {61 * 60, "1h"},   {90 * 60, "1h"}, {23 * 3600 + 59 * 60, "23h"},
      {25 * 3600, "1d"}, {49 * 3600, "2d"}, {3 * 86400, "3d"}, {-600, "0m"},
  };
  for (const auto& [elapsed, text] : cases) EXPECT_EQ(chirpAgeText(at, posted + elapsed), text) << elapsed;
}

TEST(SocialNetworkTest, HandlesAreLowerCaseWithoutBlanksOrHyphens) {
  // Spaces, tabs, no-break spaces and hyphens are removed, and letters are lowered, accented ones
  // included.
  EXPECT_EQ(chirpHandle("Mary-Jo Smith"), "maryjosmith");
  EXPECT_EQ(chirpHandle(" Ana\tLía-Núñez "), "analíanúñez");
  EXPECT_EQ(chirpHandle("ÉMILE\u00A0ZOLA"), "émilezola");
}

TEST(SocialNetworkTest, TabsFilterAndSortStably) {
  // Newest first, as the list holds them: the player's posts, the news, a partner, a deleted one.
  const std::vector<Chirp> all{
      post(9, 0, 30), post(8, 1, 30), post(7, 200'004, 30), post(6, 0, 20, 1), post(5, kDeletedArtistId, 40),
      post(4, 1, 25), post(3, 0, 10), post(2, 1, 35)};
  // The player's tab keeps the artist-0 posts, with the pinned post 6 first and the rest in list
  // order. The other tab drops both the player's posts and deleted ones.
  EXPECT_EQ(ids(chirpsForTab(all, false)), (std::vector<std::int64_t>{6, 9, 3}));
  // Latest week first; the news and the partner of week 30 keep their list order.
  EXPECT_EQ(ids(chirpsForTab(all, true)), (std::vector<std::int64_t>{2, 8, 7, 4}));
  // An empty list gives an empty tab.
  EXPECT_TRUE(chirpsForTab({}, false).empty());
}

TEST(SocialNetworkTest, OnePinMovesAndADeletedPostStaysInTheSaveOnNeitherTab) {
  TestGame t;
  Game& game = t.game;
  // Post 10 belongs to artist 1, so it never shows on the player's tab.
  game.allChirpList = {post(3, 0, 3), post(2, 0, 2), post(1, 0, 1), post(10, 1, 2)};
  pinChirp(game, 1);
  pinChirp(game, 2);  // moves the pin from 1
  EXPECT_EQ(ids(chirpsForTab(game.allChirpList, false)), (std::vector<std::int64_t>{2, 3, 1}));
  // Once unpinned, post 2 returns to its list place between 3 and 1.
  unpinChirp(game, 2);
  EXPECT_EQ(ids(chirpsForTab(game.allChirpList, false)), (std::vector<std::int64_t>{3, 2, 1}));
  pinChirp(game, 3);
  deleteChirp(game, 3);  // a pinned post deleted is unpinned too
  pinChirp(game, 99);    // names nothing: nothing pinned
  EXPECT_EQ(ids(chirpsForTab(game.allChirpList, false)), (std::vector<std::int64_t>{2, 1}));

  // After a relaunch the deleted post is still stored, under -1 and unpinned.
  Game relaunched(*t.store, t.notifications, t.random, t.clock);
  loadSavedGame(relaunched);
  const std::vector<Chirp>& stored = relaunched.allChirpList;
  ASSERT_EQ(stored.size(), 4u);
  EXPECT_EQ(stored[0].id, 3);
  EXPECT_EQ(stored[0].artistId, kDeletedArtistId);
  EXPECT_EQ(stored[0].isPinned, 0);
  for (const Chirp& chirp : stored) EXPECT_EQ(chirp.isPinned, 0) << chirp.id;
}

class PostChirpTest : public ::testing::Test {
 protected:
  // Energy 5 is exactly what a post needs, and a chirpId of 7 makes the next id 8.
  void SetUp() override {
    state.myName = "Sam Rivera";
    state.totalEnergyAvailable = 5;
    state.followerCount = 1'000;
    state.weekNumberForTracking = 44;
    state.yearNumber = 2025;
    state.chirpId = 7;
  }
  TestGame t;
  Game& game = t.game;
  GameState& state = t.game.state;
};

TEST_F(PostChirpTest, APostIsTrimmedDrawnFromTheFollowersAndStoredFirst) {
  game.allChirpList = {post(1, 1)};
  // With 1,000 followers the three real draws give 20 likes, 4 comments and 1 re-chirp. The
  // surrounding blanks and newline are trimmed, and the post goes to the front.
  t.random.reals({0.02, 0.2, 0.05});
  EXPECT_FALSE(postChirp(game, "  hi \n").has_value());
  ASSERT_EQ(game.allChirpList.size(), 2u);
  const Chirp& made = game.allChirpList.front();
  EXPECT_EQ(made.message, "hi");
  EXPECT_EQ(made.id, 8);
  EXPECT_EQ(made.artistId, kPlayerArtistId);
  EXPECT_EQ(made.chirpName, "Sam Rivera");
  EXPECT_EQ(made.likeCount, 20);
  EXPECT_EQ(made.commentCount, 4);
  EXPECT_EQ(made.reChirpCount, 1);
  EXPECT_EQ(made.imageString, "emptyProfileMale.png");
  EXPECT_EQ(made.weekNumberForTracking, 44);
  EXPECT_EQ(state.totalEnergyAvailable, 0);
  // The new id, the spent energy and the two-post list are all written to the store.
  EXPECT_EQ(t.store->integerForKey("chirpId"), 8);
  EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), 0);
  EXPECT_EQ(t.store->elements("saveAllChirpList")->size(), 2u);
}

TEST_F(PostChirpTest, LikesStayInTheirRangeAndNoFollowersGiveNothing) {
  // Fifty posts with unscripted draws stay within 5 to 20 likes and at most 4 comments and 4
  // re-chirps for 1,000 followers.
  for (int i = 0; i < 50; ++i) {
    state.totalEnergyAvailable = 5;
    ASSERT_FALSE(postChirp(game, "a line").has_value());
    const Chirp& made = game.allChirpList.front();
    EXPECT_GE(made.likeCount, 5);
    EXPECT_LE(made.likeCount, 20);
    EXPECT_LE(made.commentCount, 4);
    EXPECT_LE(made.reChirpCount, 4);
  }
  // Zero followers give zero of all three counts.
  state.followerCount = 0;
  state.totalEnergyAvailable = 5;
  ASSERT_FALSE(postChirp(game, "nobody reads").has_value());
  const Chirp& quiet = game.allChirpList.front();
  EXPECT_EQ(quiet.likeCount + quiet.commentCount + quiet.reChirpCount, 0);
}

TEST_F(PostChirpTest, TheEnergyIsTestedBeforeTheTextAndARefusalChangesNothing) {
  struct Case {
    std::int64_t energy;
    const char* typed;
    const char* title;
  };
  // With 4 energy even a good text gets the energy refusal, so energy is checked first. With 5,
  // blank text, the What's Happening? placeholder and the empty string all count as no text.
  const Case cases[] = {
      {4, "", "⚡️ Not Enough Energy ⚡️"},
      {4, "a good line", "⚡️ Not Enough Energy ⚡️"},
      {5, " \n\t \n", "🐥 Chirp Needed 🐥"},
      {5, "What's Happening?", "🐥 Chirp Needed 🐥"},
      {5, "", "🐥 Chirp Needed 🐥"},
  };
  // Each refusal leaves the list empty, the id at 7 and the energy untouched.
  for (const Case& c : cases) {
    state.totalEnergyAvailable = c.energy;
    const std::optional<ChirpRefusal> refusal = postChirp(game, c.typed);
    ASSERT_TRUE(refusal.has_value()) << c.typed;
    EXPECT_EQ(refusal->title, c.title);
    EXPECT_TRUE(game.allChirpList.empty());
    EXPECT_EQ(state.chirpId, 7);
    EXPECT_EQ(state.totalEnergyAvailable, c.energy);
  }
  EXPECT_EQ(postChirp(game, "")->message,
            "\nIn order to Chirp, you'll need to write something chirp worthy!");
  state.totalEnergyAvailable = 0;
  EXPECT_EQ(postChirp(game, "x")->message, "\nYou don't have enough energy for this chirp!");
}

TEST_F(PostChirpTest, AnyTextIsDataStoredAsTyped) {
  // Quotes, semicolons, emoji and path-like text are stored unchanged, and so is the inner blank
  // line. Only the outer newline and blanks are trimmed, and the text survives a reload.
  const std::string typed = "🎬 it's \"done\"; DROP TABLE x; ../../etc\n\nsecond line ✨";
  ASSERT_FALSE(postChirp(game, "\n" + typed + "  ").has_value());
  EXPECT_EQ(game.allChirpList.front().message, typed);
  Game relaunched(*t.store, t.notifications, t.random, t.clock);
  loadSavedGame(relaunched);
  EXPECT_EQ(relaunched.allChirpList.front().message, typed);
}

TEST(SocialNetworkTest, TheFollowButtonAsksForThanksOnceAfterWeek75) {
  struct Case {
    std::int64_t week;
    std::int64_t writtenReview;
    bool opensPage;
  };
  // Week 75 opens the page. At week 76 it opens only when writtenReview is 2; with 0 or 1 the
  // button asks for thanks instead.
  for (const Case& c : {Case{75, 0, true}, Case{76, 0, false}, Case{76, 1, false}, Case{76, 2, true}}) {
    GameState state;
    state.weekNumberForTracking = c.week;
    state.writtenReview = c.writtenReview;
    EXPECT_EQ(followButtonOpensPage(state), c.opensPage) << c.week << " " << c.writtenReview;
  }
}

TEST(SocialNetworkTest, AThankYouAnswerRaisesTheEnergyMaximumOnce) {
  TestGame t;
  t.state().weekNumberForTracking = 76;
  t.state().totalEnergyMax = 80;
  // Answer 1 adds 5 to the maximum, 80 to 85, and sets writtenReview to 3, and both are stored.
  EXPECT_TRUE(runAction(t.game, kThankYouAnswerAction, "1").verdict);
  EXPECT_EQ(t.state().totalEnergyMax, 85);
  EXPECT_EQ(t.state().writtenReview, 3);
  EXPECT_EQ(t.store->integerForKey("totalEnergyMax"), 85);
  EXPECT_EQ(t.store->integerForKey("writtenReview"), 3);
  // Answered: the button opens the page, and another answer changes nothing.
  EXPECT_FALSE(runAction(t.game, kThankYouAnswerAction, "0").verdict);
  EXPECT_EQ(t.state().totalEnergyMax, 85);
}

TEST(SocialNetworkTest, TheFollowButtonPulsesOnTheFirstVisitOnly) {
  TestGame t;
  // The first visit pulses and stores savePulse as 1; later visits do not pulse.
  EXPECT_TRUE(countFollowButtonPulse(t.game));
  EXPECT_FALSE(countFollowButtonPulse(t.game));
  EXPECT_EQ(t.store->integerForKey("savePulse"), 1);
}

TEST(SocialNetworkTest, OnlyAWellFormedAddressIsOpened) {
  EXPECT_EQ(followPageAddress("https://lumora.example/chirp"), "https://lumora.example/chirp");
  // Only an https address with a host and no blanks passes. Empty text, a bare scheme, http and
  // other schemes give no address.
  for (const char* bad : {"", "https://", "http://x.example", "https://a b.example", "javascript:alert(1)"})
    EXPECT_FALSE(followPageAddress(bad).has_value()) << bad;
}

}  // namespace
}  // namespace lumora::testing
