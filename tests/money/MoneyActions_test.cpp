/*
 * Checks the two financial-hub gates. The endorsement list opens once any endorsement exists, and
 * the investment list opens only when some manager is signed; a refused Verdict carries the title
 * and message shown to the player.
 */
#include "money/MoneyActions.hpp"

#include <gtest/gtest.h>

#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

TEST(FinancialHubChecks, EndorsementsNeedADealAndStakesNeedASignedManager) {
  TestGame t;
  EXPECT_EQ(signedEndorsementsVerdict(t.game).title, "💰 No Deals 💰");
  EXPECT_EQ(
      signedEndorsementsVerdict(t.game).message,
      "\nHire a talent manager to start finding you endorsements that you can review on the weekly summary.");
  t.game.allEndorsements.push_back(Endorsement{});
  EXPECT_TRUE(signedEndorsementsVerdict(t.game));

  // Stakes alone open nothing, nor does a manager not under contract.
  Audition stake;
  stake.didAct = 0;
  stake.equityDollarsInvested = 1e6;
  t.game.allAuditionList.push_back(stake);
  Manager manager;
  manager.isSigned = 0;
  t.game.allManagers.push_back(manager);
  const Verdict refused = angelInvestmentListVerdict(t.game);
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.title, "💰 Manager Needed 💰");
  EXPECT_EQ(
      refused.message,
      "\nHire a talent manager to start finding you films to bankroll that you can review on the weekly "
      "summary.");
  // A second, signed manager is added beside the unsigned one, and that alone opens the list.
  manager.isSigned = 1;
  t.game.allManagers.push_back(manager);
  EXPECT_TRUE(angelInvestmentListVerdict(t.game));
}

}  // namespace
}  // namespace lumora
