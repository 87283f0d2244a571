/*
 * UI tests drive the representation screens through UiHarness: the hub that opens the talent-agent
 * and manager lists, the list rows, the offer letters of unsigned representatives and the pages of
 * signed ones. Each test seeds the shared game state, shows a screen by its storyboard name, and
 * taps named buttons and rows. It then checks label text, run colours, segue names, alerts and the
 * state the screens wrote back. Agents and managers come from two builders whose isSigned argument
 * picks the name, commission and contract end, so one builder yields both sides of a
 * compare-and-sign case.
 */
#include <gtest/gtest.h>

#include "app/AppRoutes.hpp"
#include "career/representation/screens/ManagerViewController.hpp"
#include "career/representation/screens/RepresentationRoutes.hpp"
#include "career/representation/screens/RepresentativeTableViewCell.hpp"
#include "career/representation/screens/TalentAgentViewController.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Label.hpp"
#include "platform/uikit/ProgressView.hpp"
#include "state/Game.hpp"
#include "support/ui/UiHarness.hpp"
#include "theme/Theme.hpp"

namespace lumora::testing {
namespace {

// Builds a feature-film agent. The signed form (Ruth Sharp, 30% commission, contract ending week
// 160) differs from the unsigned one (Owen Bennett, 25%, week 0) only in those fields, and that
// 5-point commission gap is what the letter's comparison row shows as -5%.
TalentAgent filmAgent(std::int64_t id, std::int64_t isSigned) {
  TalentAgent a;
  a.id = id;
  a.name = isSigned ? "Ruth Sharp" : "Owen Bennett";
  a.agency = "Stand Tall Talent";
  a.typeOfAgent = kFeatureFilm;
  a.image = "wagent3.png";
  a.commissionPercentage = isSigned ? 0.30 : 0.25;
  a.residualBonus = 0.25;
  a.royaltyBonus = 0.0;
  a.negotiationBonus = 7;
  a.rating = 44;
  a.fanBonus = 1.2;
  a.maxBudget = 7'500'000;
  a.contractYears = 3;
  a.weekContractEnds = isSigned ? 160 : 0;
  a.penaltyForBreakingContract = 30'000;
  a.relationship = 65.0;
  a.isSigned = isSigned;
  a.weekToSendAudition = 4;
  return a;
}

// Builds a manager; only the name and the contract end week depend on isSigned. The 65,000 salary
// yields the $1,250 weekly figure (65,000 / 52), and the 1,500,000 deal maximum is shown as "up to
// $1M".
Manager hiredManager(std::int64_t id, std::int64_t isSigned) {
  Manager m;
  m.id = id;
  m.name = isSigned ? "Noah Hughes" : "Emma Reed";
  m.image = "magent2.png";
  m.dealMax = 1'500'000;
  m.commissionPercentage = 0.35;
  m.annualSalary = 65'000;
  m.negotiationBonus = 2;
  m.promotionBonus = 1;
  m.rating = 20;
  m.contractYears = 1;
  m.weekContractEnds = isSigned ? 101 : 0;
  m.penaltyForBreakingContract = 32'500;
  m.relationship = 100.0;
  m.isSigned = isSigned;
  return m;
}

class RepresentationScreensTest : public ::testing::Test {
 protected:
  // Registers both the app's routes and the representation routes on the storyboard, so the hub's
  // buttons and the list's segues can resolve. The en_US locale fixes the currency and number
  // formatting the expected strings use. Week 100 is the current week that contract lengths are
  // counted from, and myName is what the letters' header shows.
  RepresentationScreensTest()
      : ui([](Storyboard& board) {
          registerAppRoutes(board);
          registerRepresentationRoutes(board);
        }) {
    setCurrentLocale("en_US");
    ui.state().enterPlayerDetails = 1;
    ui.state().myName = "Ava Stone";
    ui.state().weekNumberForTracking = 100;
  }
  // Restores the default locale so that formatting in later tests does not depend on this fixture.
  ~RepresentationScreensTest() override { setCurrentLocale(""); }

  Game& game() { return ui.game(); }
  Label* label(const std::string& name) { return ui.find<Label>(name); }
  // Returns nullptr when the table is not on screen or the cell at section 0 is not a
  // RepresentativeTableViewCell, so callers assert before dereferencing.
  RepresentativeTableViewCell* row(const char* table, int index) {
    auto* view = ui.find<TableView>(table);
    return view ? dynamic_cast<RepresentativeTableViewCell*>(view->cellForRow({0, index})) : nullptr;
  }

  UiHarness ui;
};

TEST_F(RepresentationScreensTest, TheHubOpensBothListsOnceInterestComes) {
  // Only the interest counts are set and the agent list starts empty; opening the list is expected
  // to create one agent per interested count, which the size check confirms.
  ui.state().numberOfInterestedTalentAgents = 1;
  ui.state().numberOfInterestedManagers = 2;
  ui.state().totalEnergyAvailable = 37;
  ui.show("MovieManagementViewController");
  ui.tap("button7");
  ASSERT_NE(ui.top<TalentAgentViewController>(), nullptr);
  EXPECT_EQ(ui.find<TableView>("talentAgencyTableView")->numberOfRows(0), 1);
  EXPECT_EQ(game().allTalentAgents.size(), 1u);
  EXPECT_EQ(ui.text("totalEnergyLabel"), "37");
  ui.tap("closeButton");
  ui.tap("button8");
  ASSERT_NE(ui.top<ManagerViewController>(), nullptr);
  EXPECT_EQ(ui.find<TableView>("managerTableView")->numberOfRows(0), 2);
}

TEST_F(RepresentationScreensTest, TheSignedAgentHeadsTheListInGoldAndOpensItsPage) {
  ui.state().numberOfInterestedTalentAgents = 2;
  // The signed agent is second in the vector yet must be row 0: the list puts the signed agent
  // first and colours its name run yellow.
  game().allTalentAgents = {filmAgent(1, 0), filmAgent(2, 1)};
  ui.show("TalentAgentViewController");
  RepresentativeTableViewCell* first = row("talentAgencyTableView", 0);
  ASSERT_NE(first, nullptr);
  const std::vector<TextRun>& runs = first->descriptionLabel->attributedText().runs();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "Ruth Sharp");
  EXPECT_EQ(runs[0].attributes.color, palette::yellowUI);
  EXPECT_EQ(runs[1].text, "\nFilm Agent");
  EXPECT_EQ(first->ratingLabel->text(), "44");
  EXPECT_NE(row("talentAgencyTableView", 1)->descriptionLabel->attributedText().runs()[0].attributes.color,
            palette::yellowUI);

  // Captures the row's pixels before the tap, so that after the opened page closes the row can be
  // shown to carry no selection mark.
  const QImage untapped = ui.rowLook("talentAgencyTableView", 0);
  ui.tapRow("talentAgencyTableView", 0);
  EXPECT_EQ(ui.segues().back(), "TalentAgentViewController -goToMyTalentAgent-> MyAgentViewController");
  // Selecting a row stores the agent's id, not its index: row 0 holds id 2.
  EXPECT_EQ(game().selection.selectedTalentAgentId, 2);
  EXPECT_EQ(ui.text("relationshipLabel"), "Film Agent");
  EXPECT_EQ(ui.text("agentCutTitleLabel"), "Agent Earnings (30%)");
  // 7,500,000 is shown as whole millions only.
  EXPECT_EQ(ui.text("budgetLabel"), "up to $7M");
  EXPECT_EQ(ui.text("networkBonusLabel"), "19%");
  EXPECT_EQ(ui.text("royaltyBonusLabel"), "-");
  EXPECT_EQ(label("royaltyBonusLabel")->textColor(), toQColor(palette::whiteUI));
  // Contract length is the end week minus the current week: 160 - 100 = 60.
  EXPECT_EQ(ui.text("contractLengthLabel"), "60 week(s)");
  EXPECT_EQ(ui.text("earlyTerminationLabel"), "$30,000");
  EXPECT_EQ(ui.text("leadLabel"),
            "Ruth Sharp hasn't sent you any roles yet but will be on the lookout for you.");
  // No leads have been sent yet, so the agent has earned nothing.
  EXPECT_EQ(ui.text("agentCutLabel"), "$0");
  // The bar shows the relationship of 65.0 as 0.65.
  EXPECT_DOUBLE_EQ(ui.find<ProgressView>("progressView")->progress(), 0.65);
  ui.tap("closeButton");
  EXPECT_EQ(shareOfPixelsChanged(untapped, ui.rowLook("talentAgencyTableView", 0)), 0)
      << "the row's mark goes with the page it opened";

  // Row 1 is the unsigned agent (id 1), which opens the offer letter instead of the signed agent's
  // page.
  ui.tapRow("talentAgencyTableView", 1);
  EXPECT_EQ(ui.segues().back(),
            "TalentAgentViewController -goToTalentAgentDetail-> TalentAgentDetailViewController");
  EXPECT_EQ(game().selection.selectedTalentAgentId, 1);
}

TEST_F(RepresentationScreensTest, TheAgentsPageCountsItsLeadsAndFiringEndsTheContract) {
  ui.state().numberOfInterestedTalentAgents = 1;
  // Week 159 against the contract end of 160 leaves one week.
  ui.state().weekNumberForTracking = 159;
  ui.state().totalCashAvailable = 100'000;
  ui.state().agentCommission = 0.30;
  game().allTalentAgents = {filmAgent(2, 1)};
  // Three leads from agent 2, each at a different funnelStageSent, count as one role, one audition
  // and one booking. The $15,000 earnings equal 30% of the 50,000 payment of the lead at stage 3.
  for (auto [sent, stage, pay] : {std::tuple{0, -1, 10'000.0}, {1, 1, 20'000.0}, {2, 3, 50'000.0}}) {
    Audition lead;
    lead.sourceId = 2;
    lead.funnelStageSent = sent;
    lead.funnelStage = stage;
    lead.payment = pay;
    game().allAuditionList.push_back(lead);
  }
  ui.show("TalentAgentViewController");
  ui.tapRow("talentAgencyTableView", 0);
  EXPECT_EQ(ui.text("contractLengthLabel"), "1 week(s)");
  EXPECT_EQ(
      ui.text("leadLabel"),
      "Ruth Sharp has been responsible for sending you a total of 3  opportunities from relationships they "
      "have built in the industry. More details are below. ");
  EXPECT_EQ(ui.text("rolesSubmittedByAgentLabel"), "1");
  EXPECT_EQ(ui.text("auditionsSubmittedByAgentLabel"), "1");
  EXPECT_EQ(ui.text("bookingsSubmittedByAgentLabel"), "1");
  EXPECT_EQ(ui.text("agentCutLabel"), "$15,000");
  // Firing keeps the list on top and removes the agent. It deducts the 30,000 early-termination
  // penalty from 100,000 cash, leaving 70,000, and clears the stored commission.
  ui.tap("fireButton");
  EXPECT_NE(ui.top<TalentAgentViewController>(), nullptr);
  EXPECT_TRUE(game().allTalentAgents.empty());
  EXPECT_EQ(ui.find<TableView>("talentAgencyTableView")->numberOfRows(0), 0);
  EXPECT_DOUBLE_EQ(ui.state().totalCashAvailable, 70'000.0);
  EXPECT_EQ(ui.state().agentCommission, 0.0);

  // A week later the contract has run out.
  game().allTalentAgents = {filmAgent(2, 1)};
  // Once the current week reaches the end week 160, the page shows "Contract Ended".
  ui.state().weekNumberForTracking = 160;
  ui.show("MyAgentViewController");
  EXPECT_EQ(ui.text("contractLengthLabel"), "Contract Ended");
}

TEST_F(RepresentationScreensTest, TheAgentsLetterComparesAndSigns) {
  ui.state().numberOfInterestedTalentAgents = 3;
  TalentAgent commercial = filmAgent(3, 0);
  commercial.typeOfAgent = kCommercial;
  game().allTalentAgents = {filmAgent(1, 0), commercial, filmAgent(2, 1)};
  // Two wrapped principal credits. The letter names the later release (week 135 over 120) and
  // colours its title run by that credit's performance rating, 85.
  Audition early, late;
  early.title = "Early Light";
  early.isPrincipal = late.isPrincipal = 1;
  early.funnelStage = late.funnelStage = kStageWrapped;
  early.weekReleased = 120;
  late.title = "Late Rain";
  late.weekReleased = 135;
  late.performanceRating = 85;
  game().allAuditionList = {early, late};
  ui.show("TalentAgentViewController");
  ui.tapRow("talentAgencyTableView", 1);  // the signed agent comes first
  EXPECT_EQ(ui.text("headerLabel"), "Ava Stone,");
  EXPECT_EQ(
      ui.text("titleLabel"),
      "Your performance in Late Rain grabbed my attention. My name is Owen Bennett and I work with Stand "
      "Tall Talent, specializing as a Film Agent. I'd love to partner with you and together we can make "
      "some money! Please review my offer below:");
  EXPECT_EQ(label("titleLabel")->attributedText().runs()[1].attributes.color, ratingColor(85));
  EXPECT_EQ(ui.text("termsLabel"),
            "I will send you 1 lead every 4 weeks. If you aren't booking jobs, I will have to reevaluate our "
            "relationship and if you break our contract you'll owe a  $30,000 penalty.");
  // The unsigned offer's 25% against the signed agent's 30% gives the "-5%" comparison row, drawn
  // in green as the lower cut.
  EXPECT_EQ(ui.text("agentCutLabel"), "25%");
  EXPECT_EQ(ui.text("auditionsPerMonthLabel"), "4 week(s)");
  EXPECT_EQ(ui.text("contractLengthLabel"), "3 year(s)");
  EXPECT_EQ(ui.text("titleLabel1"), "Agent Cut -5% \u2193");
  EXPECT_EQ(label("titleLabel1")->attributedText().runs()[1].attributes.color, palette::greenPaletteUI);
  EXPECT_FALSE(label("comparisonHeadingLabel")->isHidden());
  EXPECT_FALSE(label("titleLabel6")->isHidden());
  EXPECT_EQ(ui.text("titleLabel2"), "Budget Range");
  // Accepting while another agent is signed raises the "Already Signed" alert.
  ui.tap("acceptButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "✍️ Already Signed! ✍️");
  ui.answer("👍");
  ui.tap("closeButton");

  // Without a signed agent, the commercial agent's letter: no credit of its kind, no royalty.
  game().allTalentAgents.erase(game().allTalentAgents.begin());
  // The flag is set before signing a commercial agent whose royaltyBonus is 0, so the page shows
  // "-", and accepting leaves the flag at 1.
  ui.state().hasAgentRoyalty = 1;
  game().selection.selectedTalentAgentId = 3;
  ui.show("TalentAgentDetailViewController");
  EXPECT_EQ(ui.text("titleLabel").rfind("My name is Owen Bennett", 0), 0u);
  EXPECT_EQ(ui.text("royaltyBonusLabel"), "-");
  // Nothing to compare with: the block stays hidden.
  EXPECT_EQ(ui.text("titleLabel1"), "Agent Cut");
  EXPECT_TRUE(label("comparisonHeadingLabel")->isHidden());
  EXPECT_TRUE(label("titleLabel1")->isHidden());
  ui.tap("acceptButton");
  EXPECT_EQ(game().allTalentAgents[1].isSigned, 1);
  EXPECT_EQ(ui.state().hasAgentRoyalty, 1);
}

// A commercial's credit has no title: the letter names the newest credit that has one, and
// without any it opens as a letter with no credits, never with a hole.
TEST_F(RepresentationScreensTest, TheLetterNamesTheNewestCreditWithATitle) {
  // The agent is commercial so that the commercial credits built below are of its kind.
  TalentAgent commercial = filmAgent(3, 0);
  commercial.typeOfAgent = kCommercial;
  game().allTalentAgents = {commercial};
  game().selection.selectedTalentAgentId = 3;
  const auto credit = [](const char* title, std::int64_t week, double rating) {
    Audition a;
    a.title = title;
    a.typeOfFilm = kCommercial;
    a.isPrincipal = 1;
    a.funnelStage = kStageWrapped;
    a.weekReleased = week;
    a.performanceRating = rating;
    return a;
  };
  struct Case {
    const char* name;
    std::vector<Audition> credits;
    const char* opening;
  };
  // The first case puts a newer untitled credit (week 140, rating 90) after a titled one, and the
  // letter names Sun Cola. The second case has no titled credit, so the letter opens at the
  // agent's name.
  const Case cases[] = {
      {"the newest untitled",
       {credit("Sun Cola", 120, 62), credit("", 140, 90)},
       "Your performance in Sun Cola grabbed"},
      {"none titled", {credit("", 120, 62), credit("", 140, 90)}, "My name is Owen Bennett"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game().allAuditionList = c.credits;
    ui.show("TalentAgentDetailViewController");
    EXPECT_EQ(ui.text("titleLabel").rfind(c.opening, 0), 0u) << ui.text("titleLabel");
    // Checks that an empty title does not leave a double space in the letter.
    EXPECT_EQ(ui.text("titleLabel").find("  "), std::string::npos) << ui.text("titleLabel");
  }
  // After the loop the last case is on screen, and its first run is the plain opening text.
  EXPECT_EQ(label("titleLabel")->attributedText().runs()[0].text, "My name is ");
  game().allAuditionList = cases[0].credits;
  ui.show("TalentAgentDetailViewController");
  // The title run's colour follows the named credit's rating, 62, not the newer untitled credit's
  // 90.
  EXPECT_EQ(label("titleLabel")->attributedText().runs()[1].attributes.color, ratingColor(62));
}

TEST_F(RepresentationScreensTest, AStaleIdLeavesTheLetterAndPageAsLaidOut) {
  // Id 99 matches no agent or manager. Each screen should keep its laid-out text: an empty header,
  // and on the letters the untouched comparison title.
  game().selection.selectedTalentAgentId = 99;
  game().selection.selectedManagerId = 99;
  for (const char* screen : {"TalentAgentDetailViewController", "ManagerDetailViewController"}) {
    ui.show(screen);
    EXPECT_EQ(ui.text("headerLabel"), "") << screen;
    EXPECT_EQ(ui.text("titleLabel1"), screen[0] == 'T' ? "Agent Cut" : "Manager Cut");
  }
  for (const char* screen : {"MyAgentViewController", "MyManagerViewController"}) {
    ui.show(screen);
    EXPECT_EQ(ui.text("headerLabel"), "") << screen;
  }
}

TEST_F(RepresentationScreensTest, HiringAManagerAndTheManagersPage) {
  ui.state().numberOfInterestedManagers = 1;
  ui.state().yearNumber = 2025;
  game().allManagers = {hiredManager(5, 0)};
  ui.show("ManagerViewController");
  // The row's description joins the name and the formatted annual salary on two lines.
  EXPECT_EQ(row("managerTableView", 0)->descriptionLabel->text(), "Emma Reed\n$65,000 Salary");
  // The row's mark goes with the letter it opened.
  const QImage untapped = ui.rowLook("managerTableView", 0);
  ui.tapRow("managerTableView", 0);
  ui.dismiss();
  EXPECT_EQ(shareOfPixelsChanged(untapped, ui.rowLook("managerTableView", 0)), 0);
  ui.tapRow("managerTableView", 0);
  EXPECT_EQ(ui.segues().back(), "ManagerViewController -goToManagerDetail-> ManagerDetailViewController");
  EXPECT_EQ(
      ui.text("titleLabel"),
      "My name is Emma Reed and I work with stars to help grow their career. I can open the doors to "
      "endorsement deals and financial opportunities that will make you very rich. Please review my resume "
      "below: ");
  EXPECT_EQ(ui.text("salaryLabel"), "$65,000");
  EXPECT_EQ(ui.text("weeklySalaryLabel"), "$1,250");
  EXPECT_EQ(ui.text("dealLabel"), "up to $1M");
  EXPECT_EQ(ui.text("termsLabel"),
            "Once you hire me, I'll get to work for you and find you some deals. If you decide to break our "
            "contract, you'll have to pay a termination fee, which is a multiple of my salary - $32,500.");
  // Accepting signs the manager, returns to the list and adds one weekly "Payroll (Manager)" line
  // item, which firing removes again.
  ui.tap("acceptButton");
  ASSERT_NE(ui.top<ManagerViewController>(), nullptr);
  ASSERT_EQ(game().allWeeklyLineItems.size(), 1u);
  EXPECT_EQ(game().allWeeklyLineItems[0].title, "Payroll (Manager)");

  ui.tapRow("managerTableView", 0);
  EXPECT_EQ(ui.segues().back(), "ManagerViewController -goToMyManagerDetail-> MyManagerViewController");
  EXPECT_EQ(ui.text("agentCutTitleLabel"), "Manager Earnings (35%)");
  // After accepting, the one-year contract shows 52 weeks left from the current week.
  EXPECT_EQ(ui.text("contractLengthLabel"), "52 week(s)");
  EXPECT_EQ(ui.text("endorsementLabel"), "0");
  // An endorsement with weeks remaining blocks firing with an alert. Once the endorsements are
  // cleared, firing removes the manager and its payroll item and zeroes the interest count.
  Endorsement running;
  running.weeksRemaining = 3;
  game().allEndorsements = {running};
  ui.tap("fireButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "✍️ Active Endorsements! ✍️");
  ui.answer("👍");
  game().allEndorsements.clear();
  ui.tap("fireButton");
  EXPECT_TRUE(game().allManagers.empty());
  EXPECT_TRUE(game().allWeeklyLineItems.empty());
  EXPECT_EQ(ui.state().numberOfInterestedManagers, 0);
}

TEST_F(RepresentationScreensTest, RejectingTheOnlyManagerLeavesTheHubWithNoInterest) {
  // The manager list starts empty, so the list builds the only manager from the interest count.
  // Rejecting it drops the count to 0, and the hub's manager button then raises the "No Interest"
  // alert.
  ui.state().numberOfInterestedManagers = 1;
  ui.show("MovieManagementViewController");
  ui.tap("button8");
  ui.tapRow("managerTableView", 0);
  ui.tap("rejectButton");
  ASSERT_NE(ui.top<ManagerViewController>(), nullptr);
  EXPECT_EQ(ui.find<TableView>("managerTableView")->numberOfRows(0), 0);
  EXPECT_EQ(ui.state().numberOfInterestedManagers, 0);
  ui.tap("closeButton");
  ui.tap("button8");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎭 No Interest 🎭");
}

}  // namespace
}  // namespace lumora::testing
