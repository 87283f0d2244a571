/*
 * Tests for drafting, listing, signing, rejecting and firing talent agents, and for the read-outs
 * built from an agent's terms. Each test builds a fresh TestGame and seeds allTalentAgents or
 * state fields directly. It then drives the code through draftTalentAgent or through runAction
 * with the representation action entries, and checks both the in-memory state and what reached
 * t.store. Tests that script t.random.ints depend on the exact order in which draftTalentAgent
 * takes its draws, so a change to that order breaks them. Observers on talentAgentNotification
 * count how many times an action posts.
 */
#include "career/representation/TalentAgents.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "actions/Action.hpp"
#include "career/representation/RepresentationActions.hpp"
#include "platform/foundation/Formatting.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

// Builds an unsigned offer, or a signed one when isSigned is 1, with fixed terms that later tests
// compare against: a 25% cut, a 1.1 fan bonus and relationship 65; other fields stay as
// TalentAgent initializes them.
TalentAgent agentOffer(std::int64_t id, std::int64_t isSigned = 0) {
  TalentAgent agent;
  agent.id = id;
  agent.name = "Nora Walker";
  agent.isSigned = isSigned;
  agent.commissionPercentage = 0.25;
  agent.fanBonus = 1.1;
  agent.relationship = 65.0;
  return agent;
}

// Inclusive low and high bound of one drawn term.
struct AgentSpan {
  std::int64_t low, high;
};

// One tier's expected bounds, keyed by the actor's talent passed to draftTalentAgent; fanLow and
// fanHigh bound fanBonus as doubles.
struct AgentTierCase {
  std::int64_t talent;
  AgentSpan budget, cutPercent, leadWeeks, years, penalty, rating, negotiation;
  double fanLow, fanHigh;
};

// Every term stays in its tier's range and, over many offers, reaches both ends of it.
TEST(TalentAgents, OffersDrawTheTermsOfTheActorsTier) {
  // Talent 20 and 21 sit on either side of a tier edge: 20 gives a zero budget and a flat 25% cut,
  // while 21 already gives a 1,500,000 budget and a 35 to 40% cut.
  const AgentTierCase cases[] = {
      {20, {0, 0}, {25, 25}, {8, 8}, {0, 0}, {0, 0}, {0, 20}, {0, 0}, 1.0, 1.0},
      {21, {1'500'000, 1'500'000}, {35, 40}, {9, 9}, {1, 1}, {5'000, 10'000}, {5, 21}, {1, 2}, 1.05, 1.1},
      {45, {4'000'000, 10'000'000}, {25, 30}, {6, 8}, {1, 3}, {25'000, 50'000}, {15, 45}, {2, 5}, 1.1, 1.2},
      {95,
       {200'000'000, 1'000'000'000},
       {8, 10},
       {1, 3},
       {5, 10},
       {1'000'000, 2'500'000},
       {50, 95},
       {15, 25},
       1.5,
       1.75},
  };
  for (const AgentTierCase& c : cases) {
    SCOPED_TRACE(c.talent);
    TestGame t;
    std::set<std::int64_t> budgets, cuts, leads, years, penalties, ratings;
    // The test relies on 600 draws reaching both ends of every range it checks with spans below.
    for (int i = 0; i < 600; ++i) {
      const TalentAgent a = draftTalentAgent(t.game, c.talent);
      budgets.insert(a.maxBudget);
      // The cut is held as a fraction, so 0.25 becomes 25 here; llround turns values like 0.35
      // into whole percents without truncation error.
      cuts.insert(std::llround(a.commissionPercentage * 100));
      leads.insert(a.weekToSendAudition);
      years.insert(a.contractYears);
      penalties.insert(a.penaltyForBreakingContract);
      ratings.insert(a.rating);
      EXPECT_GE(a.fanBonus, c.fanLow);
      EXPECT_LE(a.fanBonus, c.fanHigh);
      EXPECT_GE(a.negotiationBonus, c.negotiation.low);
      EXPECT_LE(a.negotiationBonus, c.negotiation.high);
      if (c.talent <= 21) {
        EXPECT_EQ(a.royaltyBonus, 0.0);  // a rating of 61 is out of reach
      }
      // These terms are the same in every tier: a new offer starts at relationship 65, needs two
      // bookings, has no contract end and is unsigned.
      EXPECT_EQ(a.relationship, 65.0);
      EXPECT_EQ(a.bookingRequirement, 2);
      EXPECT_EQ(a.weekContractEnds, 0);
      EXPECT_EQ(a.isSigned, 0);
      // The picture name starts with one of two prefixes, and the name holds a first name and a
      // surname separated by a space.
      EXPECT_TRUE(a.image.starts_with("wagent") || a.image.starts_with("magent")) << a.image;
      EXPECT_NE(a.name.find(' '), std::string::npos);
    }
    // Checks that the smallest and largest values seen equal the expected range's ends, so a range
    // that grew or shrank fails.
    const auto spans = [](const std::set<std::int64_t>& seen, AgentSpan expected) {
      EXPECT_EQ(*seen.begin(), expected.low);
      EXPECT_EQ(*seen.rbegin(), expected.high);
    };
    spans(budgets, c.budget);
    spans(cuts, c.cutPercent);
    spans(leads, c.leadWeeks);
    spans(years, c.years);
    // Up to 1,501 fees: they stay in range, too many to meet both ends.
    EXPECT_GE(*penalties.begin(), c.penalty.low);
    EXPECT_LE(*penalties.rbegin(), c.penalty.high);
    spans(ratings, c.rating);
  }
}

TEST(TalentAgents, ATopRatedAgentsRoyaltyBonusDependsOnItsKind) {
  for (const std::int64_t kind : {kTelevisionSeries, kCommercial}) {
    TestGame t;
    // budget, cut, lead, years, penalty, negotiation, rating 95, sex, picture, names, agency, kind, id
    t.random.ints({0, 0, 0, 0, 0, 0, 95, 0, 0, 0, 0, 0, kind, 41});
    // With every draw scripted, the id draw of 41 yields id 42: the id is one more than the drawn
    // number.
    const TalentAgent a = draftTalentAgent(t.game, 95);
    EXPECT_EQ(a.rating, 95);
    EXPECT_EQ(a.typeOfAgent, kind);
    EXPECT_EQ(a.id, 42);
    // A commercial agent gets no royalty bonus even at rating 95, while a television-series agent
    // at that rating gets between 1.6 and 1.8.
    if (kind == kCommercial) {
      EXPECT_EQ(a.royaltyBonus, 0.0);
    } else {
      EXPECT_GE(a.royaltyBonus, 1.6);
      EXPECT_LE(a.royaltyBonus, 1.8);
    }
  }
}

TEST(TalentAgents, ADrawnIdAlreadyInTheListIsDrawnAgain) {
  TestGame t;
  t.game.allTalentAgents = {agentOffer(42)};
  // rating, sex, picture, first name, surname, agency, kind, then an id taken and a free one
  t.random.ints({5, 0, 0, 0, 0, 0, 0, 41, 6});
  // Id 42 is taken, so the id draw 41 is rejected and the next draw, 6, gives id 7.
  EXPECT_EQ(draftTalentAgent(t.game, 20).id, 7);
}

TEST(TalentAgents, AVisitTopsTheOffersUpAndShowsTheSignedAgentFirst) {
  TestGame t;
  // Interest 3 against two offers: a visit drafts one more offer to make three.
  t.state().numberOfInterestedTalentAgents = 3;
  t.game.allTalentAgents = {agentOffer(1), agentOffer(2, 1)};
  runAction(t.game, kTalentAgentsAction);
  ASSERT_EQ(t.game.allTalentAgents.size(), 3u);
  // In memory the signed agent, id 2, is moved to the front even though it came second.
  EXPECT_EQ(t.game.allTalentAgents[0].id, 2);
  EXPECT_EQ(t.game.allTalentAgents[1].id, 1);
  // The store keeps the order the offers came in until the next save.
  t.game.loadList<TalentAgent>();
  ASSERT_EQ(t.game.allTalentAgents.size(), 3u);
  EXPECT_EQ(t.game.allTalentAgents[0].id, 1);
  EXPECT_EQ(t.game.allTalentAgents[1].id, 2);

  t.state().numberOfInterestedTalentAgents = 2;  // fewer than the list: nothing goes
  runAction(t.game, kTalentAgentsAction);
  ASSERT_EQ(t.game.allTalentAgents.size(), 3u);
  // The signed agent still leads after the second visit.
  EXPECT_EQ(t.game.allTalentAgents[0].id, 2);
}

TEST(TalentAgents, SigningCopiesTheTermsIntoTheGame) {
  struct Case {
    const char* name;
    double royaltyBonus;
    std::int64_t hadRoyalty, hasRoyalty;
  };
  // hasAgentRoyalty only turns on at signing: a nonzero royalty bonus sets it, and a zero bonus
  // leaves whatever value it had.
  const Case cases[] = {{"a royalty bonus opens royalty deals", 1.35, 0, 1},
                        {"none leaves the flag off", 0.0, 0, 0},
                        {"none leaves the flag on", 0.0, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestGame t;
    t.state().weekNumberForTracking = 60;
    t.state().hasAgentRoyalty = c.hadRoyalty;
    TalentAgent agent = agentOffer(9);
    agent.contractYears = 3;
    agent.residualBonus = 0.4;
    agent.royaltyBonus = c.royaltyBonus;
    agent.weekSigned = 12;
    t.game.allTalentAgents = {agentOffer(8), agent};
    std::vector<std::string> posted;
    const auto token = t.notifications.addObserver(&t, "talentAgentNotification",
                                                   [&](const Notification& n) { posted.push_back(n.name); });
    // The action's argument is the agent id as text.
    ASSERT_TRUE(runAction(t.game, kSignTalentAgentAction, "9").verdict);
    const TalentAgent& signedAgent = t.game.allTalentAgents[1];
    EXPECT_EQ(signedAgent.isSigned, 1);
    // Week 60 plus 3 contract years of 52 weeks: 60 + 156 = 216; weekSigned keeps its own value,
    // 12.
    EXPECT_EQ(signedAgent.weekContractEnds, 216);
    EXPECT_EQ(signedAgent.weekSigned, 12);
    EXPECT_EQ(t.game.allTalentAgents[0].isSigned, 0);
    // The residual bonus enters the game state as a fraction: 0.4 becomes 0.004.
    EXPECT_DOUBLE_EQ(t.state().agentResidualBonus, 0.004);
    EXPECT_DOUBLE_EQ(t.state().agentCommission, 0.25);
    EXPECT_DOUBLE_EQ(t.state().agentFanBonus, 1.1);
    EXPECT_DOUBLE_EQ(t.state().agentRoyaltyBonus, c.royaltyBonus);
    EXPECT_EQ(t.state().hasAgentRoyalty, c.hasRoyalty);
    EXPECT_EQ(t.store->integerForKey("hasAgentRoyalty"), c.hasRoyalty);
    // One notification per successful signing.
    EXPECT_EQ(posted.size(), 1u);

    // A second agent is refused while one is signed, and nothing changes.
    const ActionOutcome again = runAction(t.game, kSignTalentAgentAction, "8");
    EXPECT_FALSE(again.verdict);
    EXPECT_EQ(again.verdict.title, "✍️ Already Signed! ✍️");
    EXPECT_EQ(again.verdict.message,
              "\nYou have already have an agent. Fire them first before finding a new one!");
    // The refusal leaves agent 8 unsigned and posts nothing more.
    EXPECT_EQ(t.game.allTalentAgents[0].isSigned, 0);
    EXPECT_EQ(posted.size(), 1u);
  }
}

TEST(TalentAgents, AStaleIdChangesNoRecordButStillPosts) {
  TestGame t;
  t.state().numberOfInterestedTalentAgents = 2;
  t.game.allTalentAgents = {agentOffer(1), agentOffer(2)};
  int posted = 0;
  const auto token =
      t.notifications.addObserver(&t, "talentAgentNotification", [&](const Notification&) { ++posted; });
  // An id that no record has is accepted by both sign and reject; each posts once, but neither
  // touches the list, the interest or the commission.
  for (const ActionEntry* entry : {&kSignTalentAgentAction, &kRejectTalentAgentAction})
    EXPECT_TRUE(runAction(t.game, *entry, "77").verdict) << entry->name;
  EXPECT_EQ(posted, 2);
  EXPECT_EQ(t.game.allTalentAgents, (std::vector{agentOffer(1), agentOffer(2)}));
  EXPECT_EQ(t.state().numberOfInterestedTalentAgents, 2);
  EXPECT_EQ(t.state().agentCommission, 0.0);
  // Text that is not a number is refused outright.
  EXPECT_FALSE(runAction(t.game, kSignTalentAgentAction, "not an id").verdict);
}

TEST(TalentAgents, RejectingLowersTheInterestSoTheOfferIsNotDrawnAgain) {
  TestGame t;
  t.state().numberOfInterestedTalentAgents = 2;
  t.game.allTalentAgents = {agentOffer(1), agentOffer(2)};
  // Rejecting removes the offer and lowers the interest by one, and the new interest is written to
  // the store.
  runAction(t.game, kRejectTalentAgentAction, "1");
  ASSERT_EQ(t.game.allTalentAgents.size(), 1u);
  EXPECT_EQ(t.game.allTalentAgents[0].id, 2);
  EXPECT_EQ(t.state().numberOfInterestedTalentAgents, 1);
  EXPECT_EQ(t.store->integerForKey("numberOfInterestedTalentAgents"), 1);
  // List size now equals the interest, so the visit drafts nothing.
  runAction(t.game, kTalentAgentsAction);
  EXPECT_EQ(t.game.allTalentAgents.size(), 1u);
}

TEST(TalentAgents, FiringChargesTheFeeOnlyWhileTheContractRuns) {
  struct Case {
    std::int64_t week;
    double cashAfter;
  };
  // The contract ends in week 160. In weeks 150 and 159 the 25,000 fee is charged, 1,000 − 25,000
  // = −24,000, taking cash below zero; from week 160 on, cash stays at 1,000.
  for (const Case c : {Case{150, -24'000.0}, Case{159, -24'000.0}, Case{160, 1'000.0}, Case{170, 1'000.0}}) {
    SCOPED_TRACE(c.week);
    TestGame t;
    t.state().weekNumberForTracking = c.week;
    t.state().totalCashAvailable = 1'000.0;
    t.state().numberOfInterestedTalentAgents = 2;
    t.state().agentCommission = 0.2;
    t.state().agentResidualBonus = 0.004;
    t.state().agentRoyaltyBonus = 1.4;
    t.state().agentFanBonus = 1.3;
    t.state().hasAgentRoyalty = 1;
    TalentAgent signedAgent = agentOffer(5, 1);
    signedAgent.weekContractEnds = 160;
    signedAgent.penaltyForBreakingContract = 25'000;
    t.game.allTalentAgents = {agentOffer(4), signedAgent};
    t.game.selection.selectedTalentAgentId = 4;  // the page shown is not the one fired
    // Firing takes no argument: it acts on whichever agent is signed.
    ASSERT_TRUE(runAction(t.game, kFireTalentAgentAction).verdict);
    EXPECT_EQ(t.game.allTalentAgents, std::vector{agentOffer(4)});
    EXPECT_DOUBLE_EQ(t.state().totalCashAvailable, c.cashAfter);
    EXPECT_DOUBLE_EQ(t.store->doubleForKey("totalCashAvailable"), c.cashAfter);
    EXPECT_EQ(t.state().numberOfInterestedTalentAgents, 1);
    // Firing clears every agent term copied into the state; the fan bonus resets to 1.0 rather
    // than 0.
    EXPECT_EQ(t.state().agentCommission, 0.0);
    EXPECT_EQ(t.state().agentResidualBonus, 0.0);
    EXPECT_EQ(t.state().agentRoyaltyBonus, 0.0);
    EXPECT_EQ(t.state().agentFanBonus, 1.0);
    EXPECT_EQ(t.state().hasAgentRoyalty, 0);
  }
}

TEST(TalentAgents, FiringWithNobodySignedChangesNothing) {
  TestGame t;
  t.state().numberOfInterestedTalentAgents = 1;
  t.state().totalCashAvailable = 10.0;
  t.game.allTalentAgents = {agentOffer(4)};
  // With nobody signed, firing still succeeds but removes no offer, keeps the interest and charges
  // nothing.
  EXPECT_TRUE(runAction(t.game, kFireTalentAgentAction).verdict);
  EXPECT_EQ(t.game.allTalentAgents.size(), 1u);
  EXPECT_EQ(t.state().numberOfInterestedTalentAgents, 1);
  EXPECT_EQ(t.state().totalCashAvailable, 10.0);
}

// Builds an audition lead credited to agent sourceId, sent at funnel stage sent, now at stage
// stage, paying payment.
Audition agentLead(std::int64_t sourceId, std::int64_t sent, std::int64_t stage, double payment) {
  Audition a;
  a.sourceId = sourceId;
  a.funnelStageSent = sent;
  a.funnelStage = stage;
  a.payment = payment;
  return a;
}

TEST(TalentAgents, TheTrackRecordCountsTheAgentsOwnLeadsAndEarnings) {
  TestGame t;
  TalentAgent agent = agentOffer(5, 1);
  agent.commissionPercentage = 0.2;
  // Three leads carry sourceId 5, one for each sent stage 0, 1 and 2; the other two belong to
  // agent 6 or to no agent.
  t.game.allAuditionList = {agentLead(5, 0, kStageClosed, 10'000), agentLead(5, 1, kStageInvited, 20'000),
                            agentLead(5, 2, kStageWrapped, 50'000), agentLead(6, 2, kStageWrapped, 90'000),
                            agentLead(0, 0, kStageBooked, 90'000)};
  RoyaltyPayout mine, theirs;
  mine.sourceId = 5;
  mine.agentEarnings = 1'500;
  theirs.sourceId = 6;
  theirs.agentEarnings = 800;
  t.game.allRoyaltyPayouts = {mine, theirs};
  const AgentTrackRecord record = agentTrackRecord(t.game, agent);
  EXPECT_EQ(record.leads, 3u);
  EXPECT_EQ(record.bySent, (std::array<std::size_t, 3>{1, 1, 1}));
  // Only the wrapped lead's pay counts toward commission here: 0.2 × 50,000 = 10,000, plus 1,500
  // from agent 5's own royalty payout, gives 11,500. Agent 6's lead and payout are left out.
  EXPECT_DOUBLE_EQ(record.earnings, 11'500.0);
  // An agent with no leads gets a count of zero.
  EXPECT_EQ(agentTrackRecord(t.game, agentOffer(9)).leads, 0u);
}

TEST(TalentAgents, TheLetterNamesTheNewestPrincipalRoleOfTheAgentsKind) {
  const auto role = [](const char* title, std::int64_t type, std::int64_t principal, std::int64_t stage,
                       std::int64_t released) {
    Audition a;
    a.title = title;
    a.typeOfFilm = type;
    a.isPrincipal = principal;
    a.funnelStage = stage;
    a.weekReleased = released;
    return a;
  };
  // Only Early and Late are principal, wrapped feature-film roles: Booked is not wrapped, Extra is
  // not principal, and Series is of another kind.
  const std::vector<Audition> roles = {
      role("Early", kFeatureFilm, 1, kStageWrapped, 120),
      role("Late", kFeatureFilm, 1, kStageWrapped, 135),
      role("Booked", kFeatureFilm, 1, kStageBooked, 150),
      role("Extra", kFeatureFilm, 0, kStageWrapped, 160),
      role("Series", kTelevisionSeries, 0, kStageWrapped, 170),
  };
  TalentAgent film = agentOffer(1);
  film.typeOfAgent = kFeatureFilm;
  const auto credits = agentKindCredits(roles, film);
  ASSERT_EQ(credits.size(), 2u);
  // Newest release comes first: Late (week 135) before Early (week 120).
  EXPECT_EQ(credits[0]->title, "Late");
  EXPECT_EQ(credits[1]->title, "Early");
  TalentAgent tv = agentOffer(2);
  tv.typeOfAgent = kTelevisionSeries;
  // No principal, wrapped series role exists, so a television agent's letter lists none.
  EXPECT_TRUE(agentKindCredits(roles, tv).empty());
}

TEST(TalentAgents, TheLetterComparesEachTermWithTheSignedAgent) {
  setCurrentLocale("en_US");
  TalentAgent signedAgent = agentOffer(1, 1);
  signedAgent.commissionPercentage = 0.30;
  signedAgent.maxBudget = 8'000'000;
  signedAgent.fanBonus = 1.1;
  signedAgent.negotiationBonus = 4;
  signedAgent.residualBonus = 0.25;
  signedAgent.royaltyBonus = 0.0;
  TalentAgent o = signedAgent;
  o.commissionPercentage = 0.25;
  o.maxBudget = 6'000'000;
  o.fanBonus = 1.35;
  o.residualBonus = 0.5;
  o.royaltyBonus = 1.35;
  // A lower cut (30% to 25%) favours the offer, a smaller budget (8M to 6M) favours the signed
  // agent, and an equal term gives an empty delta and Neither.
  const TermComparisons rows = compareAgentTerms(signedAgent, o);
  const std::tuple<const char*, const char*, BetterSide> expected[] = {
      {"Agent Cut", " -5% \u2193", BetterSide::Offer},
      {"Budget Range", " -$2M \u2193", BetterSide::Signed},
      {"Fan Bonus", " +25% \u2191", BetterSide::Offer},
      {"Negotiation Chance", "", BetterSide::Neither},
      {"Residual Bonus", " +0.25% \u2191", BetterSide::Offer},
      {"Royalty Bonus", " +1.35% \u2191", BetterSide::Offer},
  };
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].title, std::get<0>(expected[i]));
    EXPECT_EQ(rows[i].delta, std::get<1>(expected[i])) << rows[i].title;
    EXPECT_EQ(rows[i].better, std::get<2>(expected[i])) << rows[i].title;
  }
  // Resets the locale so later tests are not formatted as en_US.
  setCurrentLocale("");
}

TEST(TalentAgents, BonusTexts) {
  // 1.2 shows 19%, not 20%: in double arithmetic 1.2 − 1 falls just under 0.2 and the percent is
  // truncated, while 1.25 − 1 is exact.
  EXPECT_EQ(networkBonusText(1.2), "19%");
  EXPECT_EQ(networkBonusText(1.25), "25%");
  EXPECT_EQ(networkBonusText(1.0), "0%");
  // A zero royalty bonus shows as a dash; other values print with a leading plus sign.
  EXPECT_EQ(royaltyBonusText(0.0), "-");
  EXPECT_EQ(royaltyBonusText(1.35), "+1.35%");
  // Kind 1 is named TV; a kind with no word gives an empty string.
  EXPECT_EQ(agentTypeWord(1), "TV");
  EXPECT_EQ(agentTypeWord(3), "");
}

}  // namespace
}  // namespace lumora
