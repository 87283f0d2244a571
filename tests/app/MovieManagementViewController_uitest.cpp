/*
 * Tests the career hub with only the app routes registered. A segue whose destination is not
 * registered is logged on the console as "missing destination … for segue … from" the hub, and
 * loggedMissing matches that line instead of a pushed screen. showHub marks the actor as named
 * before showing the hub, then clears feedback and console. The fixture's observer counts every
 * "mainNotification" post from construction on. Tests check energy, title ids, alerts, bounces,
 * studio labels and the first-load pulse in state, store and view.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/AppRoutes.hpp"
#include "app/MovieManagementViewController.hpp"
#include "platform/uikit/Animations.hpp"
#include "platform/uikit/Label.hpp"
#include "state/Game.hpp"
#include "support/ui/UiHarness.hpp"
#include "theme/Theme.hpp"

namespace lumora::testing {
namespace {

const char* const kHub = "MovieManagementViewController";

class CareerHubTest : public ::testing::Test {
 protected:
  // registerAppRoutes leaves several hub destinations unregistered, which is why many tests see
  // logged segues rather than new screens.
  CareerHubTest() : ui(registerAppRoutes) {}

  // The hub of an actor who has been named (so the new player form stays away).
  MovieManagementViewController* showHub() {
    // Without this flag the hub pushes the new player form on top, as the first test shows.
    ui.state().enterPlayerDetails = 1;
    ui.show(kHub);
    ui.feedback().clear();
    ui.console().clear();
    return ui.top<MovieManagementViewController>();
  }
  // Builds the exact console line for a segue from the hub to an unregistered screen. For example:
  // missing destination CastingNetworkViewController for segue "goToCastingNetwork" from
  // MovieManagementViewController.
  bool loggedMissing(const std::string& segue, const std::string& destination) {
    return ui.console().contains("missing destination " + destination + " for segue \"" + segue + "\" from " +
                                 kHub);
  }
  int mainPosts() const { return posts; }

  UiHarness ui;
  int posts = 0;
  // Members initialise in declaration order, so ui is already built when this observer is
  // registered on its notifications.
  ObserverToken observer =
      ui.notifications().addObserver(this, "mainNotification", [this](const Notification&) { ++posts; });
};

TEST_F(CareerHubTest, AFirstLaunchOpensTheNewPlayerFormAndTheHubStaysOnceItIsSaved) {
  ui.show(kHub);
  ASSERT_EQ(ui.top()->className(), "EnterPlayerDetailsViewController");
  // The harness records each performed segue as "source -identifier-> destination".
  EXPECT_EQ(ui.segues(),
            std::vector<std::string>{
                "MovieManagementViewController -goToPlayerDetails-> EnterPlayerDetailsViewController"});
  ui.tap("saveButton");
  EXPECT_EQ(ui.top()->className(), kHub);
  // Still one segue after saving: the hub does not open the form again when it comes back on top.
  EXPECT_EQ(ui.segues().size(), 1u);
}

TEST_F(CareerHubTest, ACastingSearchCostsFiveEnergyAndTakesTheNextTitleId) {
  // Exactly the cost of 5 is enough: energy goes from 5 to 0 with no alert, and filmId goes from
  // 41 to 42.
  ui.state().totalEnergyAvailable = 5;
  ui.state().filmId = 41;
  showHub();
  ui.tap("castingButton");
  EXPECT_EQ(ui.alert(), nullptr);
  EXPECT_EQ(ui.state().totalEnergyAvailable, 0);
  EXPECT_EQ(ui.state().filmId, 42);
  EXPECT_EQ(ui.store().integerForKey("totalEnergyAvailable"), 0);
  EXPECT_EQ(ui.store().integerForKey("filmId"), 42);
  // A single "mainNotification" post accompanies the successful search.
  EXPECT_EQ(mainPosts(), 1);
  EXPECT_EQ(ui.feedback().bounceCount("castingButton"), 1);
  EXPECT_EQ(ui.feedback().hapticImpacts, 1);
  EXPECT_TRUE(loggedMissing("goToCastingNetwork", "CastingNetworkViewController"));
}

// With 4 energy, one short of the cost, only the alert appears. State keeps 4 and filmId 0, the
// store gets neither key, and there is no bounce and no post.
TEST_F(CareerHubTest, ACastingSearchWithoutTheEnergyOnlyExplains) {
  ui.state().totalEnergyAvailable = 4;
  showHub();
  ui.tap("castingButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "⚡️ Not Enough Energy! ⚡️");
  EXPECT_EQ(ui.alert()->message, "\nYou don't have the energy (5) to search through roles today.");
  ASSERT_EQ(ui.alert()->actions.size(), 1u);
  EXPECT_EQ(ui.alert()->actions[0].title, "👍");
  ui.answer("👍");
  EXPECT_EQ(ui.state().totalEnergyAvailable, 4);
  EXPECT_EQ(ui.state().filmId, 0);
  EXPECT_FALSE(ui.store().valueForKey("totalEnergyAvailable"));
  EXPECT_FALSE(ui.store().valueForKey("filmId"));
  EXPECT_EQ(ui.feedback().bounces.size(), 0u);
  EXPECT_EQ(mainPosts(), 0);
}

TEST_F(CareerHubTest, NoInterestedAgentExplainsWhatBringsThem) {
  showHub();
  // button7 bounces even though it only shows an alert, unlike a refused casting search.
  ui.tap("button7");
  EXPECT_EQ(ui.feedback().bounceCount("button7"), 1);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎭 No Interest 🎭");
  EXPECT_EQ(ui.alert()->message,
            "\nTalent Agents will begin reaching out to you after you book at least 5 principal roles.\n\n"
            "Increasing your experience through auditions and acting classes will garner more interest from "
            "agents.");
  ASSERT_EQ(ui.alert()->actions.size(), 1u);
  EXPECT_EQ(ui.alert()->actions[0].title, "👍");
}

TEST_F(CareerHubTest, NoInterestedManagerCountsThePrincipalRolesBooked) {
  // Principal auditions at stages 0, 1 and 2 and a background role at stage 3: one principal
  // role is booked, and the message still says "roles".
  for (auto [principal, stage] : {std::pair{1, 0}, {1, 1}, {1, 2}, {0, 3}}) {
    // Value-initialised, so every other field starts at zero.
    Audition audition{};
    audition.isPrincipal = principal;
    audition.funnelStage = stage;
    ui.game().allAuditionList.push_back(audition);
  }
  showHub();
  ui.tap("button8");
  EXPECT_EQ(ui.feedback().bounceCount("button8"), 1);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🎭 No Interest 🎭");
  // The count is printed as is, so one booked role still reads "1 principal roles".
  EXPECT_EQ(ui.alert()->message,
            "\nTalent Managers will begin reaching out to you after you book at least 15 principal roles.\n\n"
            "You currently have 1 principal roles.");
}

TEST_F(CareerHubTest, EachRoleButtonChoosesItsListForTheAuditionScreen) {
  showHub();
  // Set to 9, which no button chooses, so a button that wrote nothing would fail its check.
  ui.state().auditionSelection = 9;
  // The mapping does not follow the button numbers: button2 picks 0 and button1 picks 1.
  const std::pair<const char*, std::int64_t> cases[] = {
      {"button2", 0}, {"button1", 1}, {"button3", 2}, {"button4", 3}};
  for (auto [button, selection] : cases) {
    ui.tap(button);
    EXPECT_EQ(ui.state().auditionSelection, selection) << button;
    EXPECT_EQ(ui.feedback().bounceCount(button), 1) << button;
  }
  EXPECT_FALSE(ui.store().valueForKey("auditionSelection"));  // a selection, never stored
  EXPECT_TRUE(loggedMissing("goToAuditionList", "ActiveAuditionViewController"));
}

TEST_F(CareerHubTest, TheUnionButtonFollowsMembership) {
  showHub();
  ui.tap("screenActorButton");
  EXPECT_TRUE(loggedMissing("goToScreenActorsUnion", "ScreenActorsUnionViewController"));
  // Membership decides the segue: with isSAG 0 the button leads to the union screen, with 1 to the
  // membership screen.
  ui.state().isSAG = 1;
  ui.tap("screenActorButton");
  EXPECT_TRUE(loggedMissing("goToScreenActorUnionMembership", "ScreenActorsMemberViewController"));
  EXPECT_EQ(ui.feedback().bounceCount("screenActorButton"), 2);
}

TEST_F(CareerHubTest, WithoutAStudioOnlyTheLaunchIsOffered) {
  auto* hub = showHub();
  EXPECT_EQ(ui.text("studioNameLabel"), "LAUNCH STUDIO");
  // view10 holds the studio's own panel and is hidden until a studio exists.
  EXPECT_TRUE(hub->view10->isHidden());
  ui.tap("button10");
  EXPECT_TRUE(loggedMissing("goToCreateMovieStudio", "CreateMovieStudioViewController"));
  // Cleared so that the check below sees only what button11 and the direct call log.
  ui.console().clear();
  ui.tap("button11");
  EXPECT_EQ(ui.feedback().bounceCount("button11"), 1);
  hub->goToMyStudioContent();
  // Without a studio, button11 only bounces and the portfolio call logs nothing.
  EXPECT_TRUE(ui.console().lines().empty());
}

TEST_F(CareerHubTest, AStudioShowsItsNameAndItsOwnPanel) {
  ui.state().isStudioLaunched = 1;
  ui.state().myStudioName = "Moonlit Pictures ß";
  auto* hub = showHub();
  // The name is fully uppercased, so "ß" becomes "SS".
  EXPECT_EQ(ui.text("studioNameLabel"), "MOONLIT PICTURES SS");
  EXPECT_FALSE(hub->view10->isHidden());
  ui.tap("button10");
  ui.tap("button11");
  ui.tap("myStudioContentButton");
  EXPECT_TRUE(loggedMissing("goToMovieStudioHome", "MovieStudioHomeViewController"));
  EXPECT_TRUE(loggedMissing("goToCreateAScreenplay", "WriteScreenplayViewController"));
  EXPECT_TRUE(loggedMissing("goToMyStudioContent", "MovieStudioPortfolioViewController"));
  // Unlike the other hub buttons, this one performs its segue without a bounce.
  EXPECT_EQ(ui.feedback().bounceCount("myStudioContentButton"), 0);
}

// A name longer than the button stays readable: it shrinks no smaller than a caption and shows
// its beginning, ending with "…".
TEST_F(CareerHubTest, ALongStudioNameStaysReadable) {
  ui.state().isStudioLaunched = 1;
  ui.state().myStudioName = "The Extraordinarily Long Named Motion Picture Company Of Greater Hollywood";
  auto* label = showHub()->studioNameLabel;
  // Flushes pending layout requests so the label has measured its text and set its fitting scale.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  // The size actually drawn is the font size times the fitting scale.
  EXPECT_GE(label->font().pixelSize() * label->fittingScale(), TextSize::Caption);
  const std::string drawn = label->drawnText();
  // rfind with position 0 only matches at the start, so this is a prefix check.
  EXPECT_EQ(drawn.rfind("THE EXTRAORDINARILY", 0), 0u) << drawn;
  // "…" takes three bytes in UTF-8, so the last three bytes of the string are compared.
  EXPECT_EQ(drawn.substr(drawn.size() - 3), "…") << drawn;
}

// The label and panel follow state on each post, without the hub leaving or reappearing.
TEST_F(CareerHubTest, TheStudioLabelRedrawsOnTheMainNotification) {
  auto* hub = showHub();
  ui.state().isStudioLaunched = 1;
  ui.state().myStudioName = "Northstar";
  ui.notifications().post("mainNotification");
  EXPECT_EQ(ui.text("studioNameLabel"), "NORTHSTAR");
  EXPECT_FALSE(hub->view10->isHidden());
  ui.state().isStudioLaunched = 0;
  ui.notifications().post("mainNotification");
  EXPECT_EQ(ui.text("studioNameLabel"), "LAUNCH STUDIO");
  EXPECT_TRUE(hub->view10->isHidden());
}

// The first hub load starts the casting pulse and writes tutorialPulse 1 to state and store. A
// second harness that starts with tutorialPulse 1 shows no animation and records no pulse.
TEST_F(CareerHubTest, TheCastingButtonPulsesOnlyWhileNoHubHasLoadedBefore) {
  auto* hub = showHub();
  EXPECT_TRUE(hasRunningAnimations(hub->castingButton));
  EXPECT_EQ(ui.state().tutorialPulse, 1);
  EXPECT_EQ(ui.store().integerForKey("tutorialPulse"), 1);

  UiHarness again(registerAppRoutes);
  again.state().enterPlayerDetails = 1;
  again.state().tutorialPulse = 1;
  // show returns the base controller type, hence the cast.
  auto* second = dynamic_cast<MovieManagementViewController*>(again.show(kHub));
  EXPECT_FALSE(hasRunningAnimations(second->castingButton));
  EXPECT_TRUE(again.feedback().pulses.empty());
  EXPECT_EQ(again.state().tutorialPulse, 1);
}

TEST_F(CareerHubTest, PanelsAndButtonsGetTheirCorners) {
  auto* hub = showHub();
  EXPECT_EQ(hub->summaryView->layer().cornerRadius, 10);
  EXPECT_EQ(hub->view10->layer().cornerRadius, 10);
  EXPECT_TRUE(hub->view1->layer().clipsToBounds);
  EXPECT_EQ(hub->castingButton->layer().cornerRadius, 8);
  EXPECT_EQ(hub->imbdButton->layer().cornerRadius, 8);
  EXPECT_EQ(hub->snapshotButton->layer().cornerRadius, 12);
}

}  // namespace
}  // namespace lumora::testing
