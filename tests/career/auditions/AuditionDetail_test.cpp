/*
 * Tests the audition detail logic: finding the selected role, choosing the boost button for its
 * stage and week, spending energy on rehearsals and promotion, and formatting pay, titles and
 * residual rows. findAuditionDetail builds a record holding copies of the matching roles.
 * rehearsalBoost works on that record and updates the game's list and the store, and the record's
 * shown() copy follows. Most tests use the fixture, which fixes the locale for currency text and
 * sets the current week to 20.
 */
#include "career/auditions/AuditionDetail.hpp"

#include <gtest/gtest.h>

#include "career/auditions/AuditionTestRecords.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::actorRole;
using testing::TestGame;

class AuditionDetailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // en_US gives the "$5,000" and "$500K" text expected below. Week 20 is the current week that
    // every boost and negotiation check compares against.
    setCurrentLocale("en_US");
    t.state().weekNumberForTracking = 20;
  }
  void TearDown() override { setCurrentLocale(""); }

  // Puts `a` in the list after an unrelated role and selects it.
  AuditionDetailRecord show(const Audition& a) {
    // The unrelated role at index 0 puts the selected role at index 1, which later tests read back
    // as allAuditionList[1].
    t.game.allAuditionList = {actorRole(1, kStageBooked, "Other"), a};
    t.game.selection.selectedAuditionId = a.filmId;
    return findAuditionDetail(t.game);
  }
  TestGame t;
};

TEST_F(AuditionDetailTest, FindsTheFirstRecordOfTheSelectedTitle) {
  Audition a = actorRole(7, kStageInvited);
  Audition duplicate = a;
  duplicate.title = "Second copy";
  // Two records share filmId 7. The detail keeps both but indexes and shows the first, at list
  // index 1.
  t.game.allAuditionList = {actorRole(1, kStageBooked), a, duplicate};
  t.game.selection.selectedAuditionId = 7;
  const AuditionDetailRecord record = findAuditionDetail(t.game);
  ASSERT_TRUE(record.found());
  EXPECT_EQ(record.myAuditionDetail.size(), 2u);
  EXPECT_EQ(record.getAuditionIndex, 1);
  EXPECT_EQ(record.shown().title, "Role");
  // Finding the record also sets the promotion target to the selected id.
  EXPECT_EQ(t.game.selection.promotionFilmId, 7);

  t.game.selection.selectedAuditionId = 99;
  AuditionDetailRecord none = findAuditionDetail(t.game);
  EXPECT_FALSE(none.found());
  // With no match, rehearsalBoost refuses.
  EXPECT_EQ(rehearsalBoost(t.game, none), BoostResult::Refused);
}

TEST_F(AuditionDetailTest, NineRehearsalsAtRisingPricesThenNoMore) {
  Audition a = actorRole(7, kStageInvited);
  a.weekAudition = 25;
  a.rehearsalRating = 40;
  AuditionDetailRecord record = show(a);
  t.state().totalEnergyAvailable = 200;

  // The prices follow 4 plus 1.5 per earlier rehearsal, rounded up (4, 5.5→6, 7, 8.5→9 …). They
  // sum to 92, so 200 energy falls to 108.
  const std::int64_t prices[] = {4, 6, 7, 9, 10, 12, 13, 15, 16};
  std::int64_t spent = 0;
  for (std::int64_t price : prices) {
    const BoostButtonModel button = boostButtonFor(record.shown(), 20);
    ASSERT_EQ(button.action, BoostAction::RehearseAudition);
    EXPECT_EQ(button.cost, price);
    EXPECT_EQ(button.ratingTitle, "REHEARSE AUDITION");
    // The button text is the price, three spaces, then the step shown.
    EXPECT_EQ(button.buttonTitle, std::to_string(price) + "   +1.0");
    ASSERT_EQ(rehearsalBoost(t.game, record), BoostResult::Rehearsed);
    spent += price;
  }
  EXPECT_EQ(spent, 92);
  EXPECT_EQ(t.state().totalEnergyAvailable, 108);
  EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), 108);
  const Audition& stored = t.game.allAuditionList[1];
  EXPECT_EQ(stored.rehearsalBoostCount, 9);
  // The stored rating rises 1.5 per rehearsal: 40 + 13.5 = 53.5.
  EXPECT_DOUBLE_EQ(stored.rehearsalRating, 40 + 9 * 1.5);
  // The record's shown copy is refreshed too, so the next boostButtonFor call sees the new count
  // and price.
  EXPECT_EQ(record.shown().rehearsalBoostCount, 9);

  const BoostButtonModel after = boostButtonFor(record.shown(), 20);
  // After nine rehearsals none is offered and the bar is left as it is.
  EXPECT_EQ(after.action, BoostAction::None);
  EXPECT_EQ(after.ratingTitle, "AUDITION");
  EXPECT_EQ(after.bar, BarVisibility::Untouched);
}

TEST_F(AuditionDetailTest, PerformanceRehearsalIsStoredAndRisesBy1Point5) {
  Audition a = actorRole(7, kStageBooked);
  a.weekToWork = 22;
  a.performanceRating = 99.5;
  AuditionDetailRecord record = show(a);
  t.state().totalEnergyAvailable = 4;

  BoostButtonModel button = boostButtonFor(record.shown(), 20);
  EXPECT_EQ(button.action, BoostAction::RehearsePerformance);
  EXPECT_EQ(button.ratingTitle, "REHEARSE PERFORMANCE");
  // The cost equals the 4 energy available, so this one rehearsal spends it all.
  EXPECT_EQ(button.buttonTitle, "4   +0.5");
  const std::uint64_t wholeSaves = t.game.wholeSaveCount(t.game.allAuditionList);
  ASSERT_EQ(rehearsalBoost(t.game, record), BoostResult::Rehearsed);
  // The rehearsed role alone is compared with the save, not the career's every role.
  EXPECT_EQ(t.game.wholeSaveCount(t.game.allAuditionList), wholeSaves);
  // 99.5 + 1.5 gives 101.0; the value is not held at 100.
  EXPECT_DOUBLE_EQ(t.game.allAuditionList[1].performanceRating, 101.0);
  EXPECT_EQ(t.state().totalEnergyAvailable, 0);

  // Reloaded from the store, the boost is there.
  t.game.allAuditionList.clear();
  t.game.loadList<Audition>();
  ASSERT_EQ(t.game.allAuditionList.size(), 2u);
  EXPECT_DOUBLE_EQ(t.game.allAuditionList[1].performanceRating, 101.0);
  EXPECT_EQ(t.game.allAuditionList[1].performanceBoostCount, 1);

  // boostButtonFor takes no energy value, so None here comes from the role's one performance boost
  // being used, not from the empty energy.
  button = boostButtonFor(record.shown(), 20);
  EXPECT_EQ(button.action, BoostAction::None);
  EXPECT_EQ(button.ratingTitle, "PERFORMANCE");
}

TEST_F(AuditionDetailTest, TooLittleEnergyChangesNothing) {
  Audition a = actorRole(7, kStageInvited);
  a.weekAudition = 25;
  a.rehearsalBoostCount = 8;
  AuditionDetailRecord record = show(a);
  t.state().totalEnergyAvailable = 15;
  // Eight rehearsals done puts the ninth price at 16, one more than the energy held.
  EXPECT_EQ(boostButtonFor(record.shown(), 20).cost, 16);
  EXPECT_EQ(rehearsalBoost(t.game, record), BoostResult::Refused);
  EXPECT_EQ(t.state().totalEnergyAvailable, 15);
  EXPECT_EQ(t.game.allAuditionList[1].rehearsalBoostCount, 8);
  // No save key means the refused boost wrote nothing to the store.
  EXPECT_FALSE(t.store->hasKey("saveAllAuditionList"));
}

TEST_F(AuditionDetailTest, RehearsalOfferedUpToTheDueWeek) {
  Audition a = actorRole(7, kStageInvited);
  a.weekAudition = 20;
  // A rehearsal is offered while the current week is at or before the due week and is gone one
  // week later, for auditions and performances alike.
  EXPECT_EQ(boostButtonFor(a, 20).action, BoostAction::RehearseAudition);
  EXPECT_EQ(boostButtonFor(a, 21).action, BoostAction::None);
  a.funnelStage = kStageBooked;
  a.weekToWork = 20;
  EXPECT_EQ(boostButtonFor(a, 20).action, BoostAction::RehearsePerformance);
  EXPECT_EQ(boostButtonFor(a, 21).action, BoostAction::None);
}

TEST_F(AuditionDetailTest, WrappedTitles) {
  Audition film = actorRole(7, kStageWrapped);
  film.weekReleased = 24;
  BoostButtonModel button = boostButtonFor(film, 20);
  EXPECT_EQ(button.action, BoostAction::Promote);
  // Promotion costs 25 energy, as its title shows.
  EXPECT_EQ(button.buttonTitle, "Promote 25");
  EXPECT_EQ(button.ratingTitle, "HYPE");
  // In the release week itself promotion is no longer offered.
  EXPECT_EQ(boostButtonFor(film, 24).action, BoostAction::None);  // release week

  Audition commercial = film;
  commercial.typeOfFilm = kCommercial;
  button = boostButtonFor(commercial, 20);
  EXPECT_EQ(button.action, BoostAction::None);
  // A commercial gets no hype bar at all.
  EXPECT_EQ(button.bar, BarVisibility::Hidden);
  EXPECT_EQ(button.ratingTitle, "");

  Audition background = film;
  background.isPrincipal = 0;
  button = boostButtonFor(background, 20);
  EXPECT_EQ(button.action, BoostAction::None);
  // A background role keeps the hype bar but cannot promote.
  EXPECT_EQ(button.bar, BarVisibility::Shown);
  EXPECT_EQ(button.ratingTitle, "HYPE");

  // For these stages, including the bare value 4, the bar and its title are hidden.
  for (std::int64_t stage : {kStageSubmitted, kStageClosed, std::int64_t{4}}) {
    Audition other = film;
    other.funnelStage = stage;
    button = boostButtonFor(other, 20);
    EXPECT_EQ(button.action, BoostAction::None);
    EXPECT_EQ(button.bar, BarVisibility::Hidden);
    EXPECT_TRUE(button.ratingTitleHidden);
  }
}

TEST_F(AuditionDetailTest, PromotionTakes25EnergyAndHandsTheTitleToTheTalkShow) {
  Audition a = actorRole(7, kStageWrapped);
  a.weekReleased = 24;
  AuditionDetailRecord record = show(a);
  t.state().totalEnergyAvailable = 24;
  // 24 is one short of the 25 cost, so the boost is refused and nothing is spent.
  EXPECT_EQ(rehearsalBoost(t.game, record), BoostResult::Refused);
  EXPECT_EQ(t.state().totalEnergyAvailable, 24);

  t.state().totalEnergyAvailable = 25;
  EXPECT_EQ(rehearsalBoost(t.game, record), BoostResult::PromotionStarted);
  EXPECT_EQ(t.state().totalEnergyAvailable, 0);
  EXPECT_EQ(t.store->integerForKey("totalEnergyAvailable"), 0);
  // Starting the promotion points the selection at list index 1 and film 7.
  EXPECT_EQ(t.game.selection.selectedAuditionIndex, 1);
  EXPECT_EQ(t.game.selection.promotionFilmId, 7);

  // The talk show raises the stored hype; the bar shows it at once.
  t.game.allAuditionList[1].hypeRating = 77;
  // The bar reads hype from the game's list, not from the record's copy, so the 77 set there shows
  // at once.
  EXPECT_DOUBLE_EQ(*ratingBarValue(t.game, record.shown()), 77);
  // Promoted once: refused.
  record.myAuditionDetail.front().promoteHypeCount = 1;
  t.state().totalEnergyAvailable = 50;
  EXPECT_EQ(rehearsalBoost(t.game, record), BoostResult::Refused);
}

TEST_F(AuditionDetailTest, RatingBarByStage) {
  Audition a = actorRole(7, kStageInvited);
  a.rehearsalRating = 33;
  a.performanceRating = 44;
  // An invited role shows its rehearsal rating, a booked one its performance rating, and a
  // submitted one no bar (an empty optional).
  EXPECT_DOUBLE_EQ(*ratingBarValue(t.game, a), 33);
  a.funnelStage = kStageBooked;
  EXPECT_DOUBLE_EQ(*ratingBarValue(t.game, a), 44);
  a.funnelStage = kStageSubmitted;
  EXPECT_FALSE(ratingBarValue(t.game, a));
}

TEST_F(AuditionDetailTest, NegotiationOfAlaterSeason) {
  Audition a = actorRole(7, kStageBooked);
  a.typeOfFilm = kTelevisionSeries;
  a.seasonNumber = 2;
  a.weekToWork = 31;
  // Offered only with at least 11 weeks before work (31 − 20 = 11, while 31 − 21 = 10 is too
  // late), before any negotiation, and from season 2 on.
  EXPECT_TRUE(negotiationOffered(a, 20));
  EXPECT_FALSE(negotiationOffered(a, 21));
  a.didNegotiate = 1;
  EXPECT_FALSE(negotiationOffered(a, 20));
  a.didNegotiate = 0;
  a.seasonNumber = 1;
  EXPECT_FALSE(negotiationOffered(a, 20));
}

TEST_F(AuditionDetailTest, PayLineAndTitles) {
  NumberFormatter currency(NumberFormatter::Style::Currency);
  currency.setMaximumFractionDigits(0);
  Audition a = actorRole(7, kStageBooked);
  a.payment = 5000;
  a.residual = 0.025;
  a.buyout = 2500;
  a.royalty = 2.5;
  a.budget = 500000;
  a.isUnion = 1;
  // Money pieces are Mint and percentages Gold. The residual is a fraction shown times 100 (0.025
  // → 2.5%). The royalty is already a percent and is shown with two decimals (2.5 → 2.50%).
  const std::vector<TintedText> expected{
      {"$5,000", DetailTint::Mint}, {" Session"}, {", "}, {"2.5%", DetailTint::Gold},  {" Residual"}, {", "},
      {"$2,500", DetailTint::Mint}, {" Buyout"},  {", "}, {"2.50%", DetailTint::Gold}, {" Royalty"}};
  EXPECT_EQ(payLinePieces(a, currency), expected);
  a.residual = 0.0153;
  // 0.0153 keeps both decimals as 1.53%.
  EXPECT_EQ(payLinePieces(a, currency)[3].text, "1.53%");

  EXPECT_EQ(payTitlePieces(a), (std::vector<TintedText>{{"UNION • $500K BUDGET"}}));
  a.isUnion = 0;
  a.funnelStage = kStageWrapped;
  // A non-union wrapped role's title splits into pieces ending with a Pink PAID.
  EXPECT_EQ(payTitlePieces(a),
            (std::vector<TintedText>{{"NON UNION • "}, {" $500K BUDGET | "}, {"PAID", DetailTint::Pink}}));

  EXPECT_EQ(descriptionTitleText(a), "DESCRIPTION");
  a.typeOfFilm = kTelevisionSeries;
  a.seasonNumber = 2;
  a.numberOfEpisodesActed = 3;
  a.numberOfEpisodesTotal = 10;
  // A later season's title names the season and the episodes acted out of the total.
  EXPECT_EQ(descriptionTitleText(a), "SEASON 2 DESCRIPTION (3/10 EPISODES)");
}

TEST_F(AuditionDetailTest, ResidualRows) {
  auto payment = [](std::int64_t filmId, double residuals, std::int64_t week) {
    WeeklyEarnings p;
    p.filmId = filmId;
    p.residualsEarned = residuals;
    p.weekNumberForTracking = week;
    p.yearNumber = 2025;
    return p;
  };
  // Film 7 has payments in weeks 5, 7, 19 and 12. The week 7 payment earned nothing, and film 8
  // belongs to another role.
  t.game.allWeeklyEarnings = {payment(7, 10, 5), payment(8, 99, 6), payment(7, 0, 7), payment(7, 12, 19),
                              payment(7, 11, 12)};
  Audition a = actorRole(7, kStageWrapped);
  EXPECT_TRUE(residualPaymentsFor(t.game, a).empty());  // no residual terms: no rows

  a.residual = 0.02;
  const std::vector<WeeklyEarnings> rows = residualPaymentsFor(t.game, a);
  // Only film 7's three non-zero payments remain, newest week first.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].weekNumberForTracking, 19);
  EXPECT_EQ(rows[1].weekNumberForTracking, 12);
  EXPECT_EQ(rows[2].weekNumberForTracking, 5);
  // The title counts down as the count minus the row index, so (12, 1) gives 11th.
  EXPECT_EQ(residualPaymentTitle(3, 0), "3rd Payment");
  EXPECT_EQ(residualPaymentTitle(3, 1), "2nd Payment");
  EXPECT_EQ(residualPaymentTitle(3, 2), "1st Payment");
  EXPECT_EQ(residualPaymentTitle(12, 1), "11th Payment");

  // A payment from the current week reads "Last week". Up to 52 weeks back shows the count of
  // weeks, and 53 or more shows the payment's year.
  EXPECT_EQ(residualPaymentWhen(payment(7, 1, 20), 20), "Last week");
  EXPECT_EQ(residualPaymentWhen(payment(7, 1, 15), 20), "5 week(s) ago");
  EXPECT_EQ(residualPaymentWhen(payment(7, 1, 68), 120), "52 week(s) ago");
  EXPECT_EQ(residualPaymentWhen(payment(7, 1, 67), 120), "2025");

  // Equal weeks keep their order.
  std::vector<WeeklyEarnings> same{payment(1, 1, 3), payment(2, 1, 3), payment(3, 1, 4)};
  sortWeeklyEarningsNewestFirst(same);
  EXPECT_EQ(same[0].filmId, 3);
  EXPECT_EQ(same[1].filmId, 1);
  EXPECT_EQ(same[2].filmId, 2);
}

}  // namespace
}  // namespace lumora
