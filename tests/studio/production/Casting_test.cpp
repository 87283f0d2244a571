/*
 * Checks the casting screen of a studio title. It covers the budget allocation figure, the player
 * acting in their own title, counter-offer alerts and accepting them, the start-filming question,
 * and how rows are coloured and written. StudioTitleTest supplies the title kFilmId, its budget()
 * and addOffer(). Actions run through runAction with a string choice and report success in
 * verdict.
 */
#include "studio/production/Casting.hpp"

#include <gmock/gmock.h>

#include "state/TalentScore.hpp"
#include "studio/production/CastReplies.hpp"
#include "studio/production/CastingActions.hpp"
#include "studio/production/StudioTitleFixture.hpp"
#include "theme/Theme.hpp"

namespace lumora::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

class CastingTest : public StudioTitleTest {};

TEST_F(CastingTest, TheAllocationIsNothingWithoutCastOrLocationMoney) {
  EXPECT_EQ(castingAllocation(budget()), 0.0);
  budget().castSpent = 50'000.0;  // spent with no amounts set: still no figure to divide by
  EXPECT_EQ(castingAllocation(budget()), 0.0);
  EXPECT_EQ(castingAllocationText(castingAllocation(budget()), palette::pinkPaletteUI).plainText(),
            "0%\nALLOCATION");
  budget().cast = 300'000.0;
  budget().location = 100'000.0;
  budget().locationSpent = 98'000.0;
  // Spent cast and location money over their amounts gives (50,000 + 98,000) / (300,000 + 100,000)
  // = 0.37.
  EXPECT_DOUBLE_EQ(castingAllocation(budget()), 0.37);
  EXPECT_EQ(castingAllocationText(castingAllocation(budget()), palette::pinkPaletteUI).plainText(),
            "37%\nALLOCATION");
}

TEST_F(CastingTest, ThePlayersOwnPartIsAddedOnceAtTheFrontAndRemoved) {
  state.myName = "Ada Vale";
  // The player's part stored for title 77 must survive both adding and removing the part on this
  // title.
  CastMember other = addOffer(5, kCastWaiting);
  other.filmId = 77;  // another title's player part stays
  other.castId = kPlayerCastId;
  game.allCastMembers.push_back(other);
  addOffer(6, kCastWaiting);

  EXPECT_TRUE(runAction(game, kActInStudioTitleAction, "1").verdict);
  // Choosing "1" twice adds the part once: two offers plus title 77's part plus the new part make
  // four.
  EXPECT_TRUE(runAction(game, kActInStudioTitleAction, "1").verdict);
  ASSERT_EQ(game.allCastMembers.size(), 4u);
  const CastMember& own = game.allCastMembers.front();
  EXPECT_EQ(own.castId, kPlayerCastId);
  EXPECT_EQ(own.filmId, kFilmId);
  EXPECT_EQ(own.name, "Ada Vale");
  EXPECT_EQ(own.rating, static_cast<double>(overallTalentScore(state)));
  EXPECT_EQ(own.isLead, 1);
  EXPECT_EQ(own.typeOfResponse, kCastAccepted);
  EXPECT_EQ(own.chanceOfAccepting, 100.0);
  EXPECT_EQ(own.cashOffer + own.royaltyPercentage, 0.0);
  EXPECT_GE(own.weeksRemaining, 1);
  EXPECT_LE(own.weeksRemaining, 6);

  EXPECT_TRUE(runAction(game, kActInStudioTitleAction, "0").verdict);
  ASSERT_EQ(game.allCastMembers.size(), 3u);
  // Choice "0" removes this title's part only, leaving offers 5 and 6 for the title and title 77's
  // part second in the list.
  EXPECT_EQ(castMembersForFilm(game, kFilmId).size(), 2u);
  EXPECT_EQ(game.allCastMembers[1].filmId, 77);
  // Only "0" and "1" are accepted.
  EXPECT_FALSE(runAction(game, kActInStudioTitleAction, "2").verdict);
}

TEST_F(CastingTest, TheCounterOfferAlertSpellsOutTheRise) {
  CastMember m = addOffer(7, kCastCounterOffer, 70, 1, 100'000.0, 2.0);
  m.name = "Leo Park";
  m.revisedCashOffer = 150'000.0;
  m.revisedRoyaltyPercentage = 4.0;
  // The rise is (150,000 − 100,000) / 100,000 = 50% in cash and 4 − 2 = +2 in royalty.
  const auto alert = revisedOfferAlert(m);
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title, "✉️ Revised Offer ✉️");
  EXPECT_THAT(
      alert->message,
      HasSubstr("\nLeo Park decided to negotiate and sent a revised offer.\n\nORIGINAL\n$100,000, 2%\n\n"
                "REVISED\n$150,000, 4%\n\nThis represents a cash increase of 50% and a +2% royalty.\n\n"));
  EXPECT_THAT(alert->message, EndsWith("Do you wish to accept?"));

  m.revisedRoyaltyPercentage = 2.0;
  // With the royalty unchanged, the royalty clause is left out.
  EXPECT_THAT(revisedOfferAlert(m)->message, HasSubstr("increase of 50%.\n\n"));
  m.cashOffer = 0.0;  // nothing offered at first: no rise to measure
  EXPECT_THAT(revisedOfferAlert(m)->message, HasSubstr("increase of 0%.\n\n"));
  m.typeOfResponse = kCastWaiting;
  // Only a counter-offer gets an alert.
  EXPECT_FALSE(revisedOfferAlert(m));
}

TEST_F(CastingTest, AcceptingACounterOfferChangesTheTappedOfferOnly) {
  budget().castSpent = 20'000.0;
  addOffer(3, kCastCounterOffer, 60, 0, 80'000.0, 1.0);
  addOffer(7, kCastCounterOffer, 60, 0, 90'000.0, 1.0);
  for (CastMember& m : game.allCastMembers) {
    m.name = "Sam Reed";  // the same shown name for two stars
    m.revisedCashOffer = m.cashOffer * 1.5;
    m.revisedRoyaltyPercentage = 3.0;
  }
  // The choice indexes this title's rows, not names, so "1" picks star 7. Its cash becomes the
  // revised 90,000 × 1.5 = 135,000, and spending goes from 20,000 to 155,000.
  EXPECT_TRUE(runAction(game, kAcceptRevisedOfferAction, "1").verdict);
  const CastMember& accepted = game.allCastMembers[1];
  EXPECT_EQ(accepted.typeOfResponse, kCastAccepted);
  EXPECT_EQ(accepted.cashOffer, 135'000.0);
  EXPECT_EQ(accepted.royaltyPercentage, 3.0);
  EXPECT_EQ(game.allCastMembers[0].typeOfResponse, kCastCounterOffer);
  EXPECT_EQ(game.allCastMembers[0].cashOffer, 80'000.0);
  EXPECT_EQ(budget().castSpent, 155'000.0);

  // Accepted already, no such row, or not this title's: refused, nothing added again.
  for (const char* choice : {"1", "2", "-1", "x"})
    EXPECT_FALSE(runAction(game, kAcceptRevisedOfferAction, choice).verdict) << choice;
  game.selection.selectedStudioFilmId = 77;
  // With title 77 selected, row "0" has no offer of that title behind it.
  EXPECT_FALSE(runAction(game, kAcceptRevisedOfferAction, "0").verdict);
  EXPECT_EQ(budget().castSpent, 155'000.0);
}

TEST_F(CastingTest, TwoCounterOffersFromOneStarAreAnsweredByTheTappedRow) {
  addOffer(7, kCastCounterOffer).filmId = 77;  // another title's offer comes first in the list
  addOffer(7, kCastCounterOffer, 60, 1, 1'500'000.0, 2.0).revisedCashOffer = 1'800'000.0;
  addOffer(7, kCastCounterOffer, 60, 1, 1'375'000.0, 2.0).revisedCashOffer = 2'200'000.0;
  for (CastMember& m : game.allCastMembers) m.revisedRoyaltyPercentage = 5.0;

  // Title 77's offer is skipped, so "1" is the second of this title's rows: the 1,375,000 offer.
  // Accepting it charges its revised 2,200,000.
  EXPECT_TRUE(runAction(game, kAcceptRevisedOfferAction, "1").verdict);
  EXPECT_EQ(game.allCastMembers[1].typeOfResponse, kCastCounterOffer);
  EXPECT_EQ(game.allCastMembers[1].cashOffer, 1'500'000.0);
  EXPECT_EQ(game.allCastMembers[2].typeOfResponse, kCastAccepted);
  EXPECT_EQ(game.allCastMembers[2].cashOffer, 2'200'000.0);
  EXPECT_EQ(budget().castSpent, 2'200'000.0);
  EXPECT_EQ(game.allCastMembers[0].typeOfResponse, kCastCounterOffer);
}

TEST_F(CastingTest, AnyOfferWaitingOrRevisedKeepsTheQuestionAwaiting) {
  const std::pair<std::vector<std::int64_t>, const char*> cases[] = {
      {{}, "🎥 Start Filming? 🎥"},
      {{kCastAccepted, kCastDeclined}, "🎥 Start Filming? 🎥"},
      {{kCastAccepted, kCastWaiting}, "✉️ Awaiting Cast ✉️"},
      {{kCastDeclined, kCastCounterOffer}, "✉️ Awaiting Cast ✉️"},
  };
  // An empty list or only settled replies asks to start filming. Any waiting offer or
  // counter-offer on this title makes the question wait.
  for (const auto& [responses, question] : cases) {
    game.allCastMembers.clear();
    for (std::int64_t response : responses) addOffer(1, response);
    EXPECT_EQ(startFilmingQuestion(game).title, question);
  }
  game.allCastMembers.clear();
  addOffer(1, kCastWaiting).filmId = 77;  // another title's wait does not count
  EXPECT_EQ(startFilmingQuestion(game).title, "🎥 Start Filming? 🎥");
}

TEST_F(CastingTest, RowsShowRatingsInTheirBandsAndTheReply) {
  const std::pair<double, Color> bands[] = {
      {0, palette::pinkPaletteUI},        {24.9, palette::pinkPaletteUI},
      {25, Color{0.85, 0.75, 0.99, 1}},   {49, Color{0.85, 0.75, 0.99, 1}},
      {49.5, Color{0.96, 0.89, 0.65, 1}}, {79.9, Color{0.96, 0.89, 0.65, 1}},
      {80, palette::greenPaletteUI},
  };
  // 24.9 is in the first band and 25 in the second. 49 stays in the second band and 49.5 is in the
  // third. 80 starts the last band.
  for (const auto& [rating, colour] : bands) EXPECT_EQ(castingRatingColor(rating), colour) << rating;

  CastMember lead = addOffer(2, kCastWaiting, 81.7, 1, 100'000.0, 2.0);
  lead.name = "Leo Park";
  // The rating is shown whole (81.7 as 81), and the royalty appears only when it is non-zero.
  EXPECT_EQ(castOfferRowText(lead).plainText(), "81 Leo Park  LEAD\n$100,000 + 2%");
  lead.isLead = 0;
  lead.royaltyPercentage = 0;
  EXPECT_EQ(castOfferRowText(lead).plainText(), "81 Leo Park  SUPPORT\n$100,000");
  EXPECT_EQ(castResponseWord(kCastCounterOffer), "revised");
  // An unknown reply code has no word.
  EXPECT_EQ(castResponseWord(9), "");
}

TEST_F(CastingTest, LocationRowsNameThePlaceOrNothing) {
  StudioLocation place;
  place.locationId = 95;
  // Place 95 is looked up in the game's location data for its city, country and description.
  EXPECT_EQ(
      castLocationRowText(game, place).plainText(),
      "Prague, CZECH REPUBLIC\nA city with a rich history and stunning architecture, ideal for romantic or "
      "historical movies.");
  place.locationId = 42;  // no such place
  // An unknown place keeps the separators with empty fields.
  EXPECT_EQ(castLocationRowText(game, place).plainText(), ", \n");
}

}  // namespace
}  // namespace lumora::testing
