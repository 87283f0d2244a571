/*
 * Tests the settings tab through the UI harness. showSettings marks the actor as named, opens the
 * tab bar on Settings and clears feedback. The harness's services record mail drafts and opened
 * addresses instead of sending or opening them. Tests cover colours and corners, the leaderboard
 * sheet, the feedback mail with and without a mail account, the store links, and the restart
 * alert. The restart tests check what a new life resets and what it keeps, then follow the flow
 * back through the Career tab to the new player form.
 */
#include <gtest/gtest.h>

#include "app/GameStoryboard.hpp"
#include "app/SettingsViewController.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/View.hpp"
#include "state/Game.hpp"
#include "state/RecordCodec.hpp"
#include "support/core/RecordSamples.hpp"
#include "support/ui/UiHarness.hpp"
#include "text/FeedbackMail.hpp"
#include "text/SettingsLinks.hpp"
#include "week/WeekActions.hpp"

namespace lumora::testing {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() : ui(registerGameScreens) {}

  SettingsViewController* showSettings() {
    // Without the flag, the hub on the Career tab would ask for the player's details.
    ui.state().enterPlayerDetails = 1;
    ui.showTabs("Settings");
    ui.feedback().clear();
    return ui.top<SettingsViewController>();
  }

  UiHarness ui;
};

TEST_F(SettingsTest, ButtonsHaveTheirColoursAndCorners) {
  auto* settings = showSettings();
  // Palette colours are compared after conversion with toQColor, the same way the view's layer
  // stores them.
  EXPECT_EQ(settings->leaderboardButton->layer().backgroundColor, toQColor(settings->bluePaletteUI));
  EXPECT_EQ(settings->feedbackButton->layer().backgroundColor, toQColor(settings->purplePaletteUI));
  EXPECT_EQ(settings->summaryView->layer().cornerRadius, 10);
  EXPECT_EQ(settings->leaderboardButton->layer().cornerRadius, 20);
  EXPECT_EQ(settings->feedbackButton->layer().cornerRadius, 20);
  EXPECT_EQ(settings->headerView4->layer().cornerRadius, 20);
  EXPECT_EQ(settings->restartButton->layer().cornerRadius, 12);
  EXPECT_EQ(settings->tryGame5->layer().cornerRadius, 10);
}

TEST_F(SettingsTest, TheLeaderboardSheetOpensOnHighestNetWorthAndCloses) {
  showSettings();
  // Scores are submitted through the week action, whose verdict must be true for the sheet to have
  // something to show.
  for (const char* submitted : {"HIGHESTNET 7355186", "BESTRETURNMULTIPLE 257"})
    ASSERT_TRUE(runAction(ui.game(), kSubmitLeaderboardScoreAction, submitted).verdict) << submitted;
  ui.tap("leaderboardButton");
  EXPECT_EQ(ui.feedback().bounceCount("leaderboardButton"), 1);
  ASSERT_NE(ui.top(), nullptr);
  EXPECT_NE(ui.top()->className(), "SettingsViewController");
  // Money with its currency and separators, the return as a multiple.
  EXPECT_EQ(ui.text("scoreLabel1"), "Highest Net Worth\nYou: $7,355,186");
  // A board with no submitted score reads "no score yet".
  EXPECT_EQ(ui.text("scoreLabel2"), "Most Bankable Star\nYou: no score yet");
  // The submitted 257 is shown as hundredths of a multiple, so it reads 2.57x.
  EXPECT_EQ(ui.text("scoreLabel3"), "Best Return Multiple\nYou: 2.57x");
  ui.tap("doneButton");
  EXPECT_EQ(ui.top()->className(), "SettingsViewController");
}

TEST_F(SettingsTest, WithMailTheComposerCarriesTheFeedbackMail) {
  showSettings();
  // The mail service reports a mail account here, so the composer path is taken.
  ui.services().mail.setCanSendMail(true);
  ui.tap("feedbackButton");
  EXPECT_EQ(ui.feedback().bounceCount("feedbackButton"), 1);
  ASSERT_EQ(ui.services().mail.drafts().size(), 1u);
  const MailDraft& draft = ui.services().mail.drafts()[0];
  EXPECT_EQ(draft.toRecipients, std::vector<std::string>{settingsLinks().feedbackAddress});
  EXPECT_EQ(draft.subject, "Feedback or Bugs! (Lumora)");
  EXPECT_EQ(draft.body,
            "Thanks for playing! Send me your feedback, feature ideas, report bugs/glitches or say hey!\n\n "
            "- Odran");
  EXPECT_FALSE(draft.isHTML);
  // Cancelling closes the composer back to settings, and no mailto address is opened as a
  // fallback.
  ui.tap("cancelButton");
  EXPECT_EQ(ui.top()->className(), "SettingsViewController");
  EXPECT_TRUE(ui.services().urls.opened().empty());
}

// The mail service is not told it can send, so no draft is made and the mailto address opens
// instead.
TEST_F(SettingsTest, WithoutMailTheMailtoAddressOpensWhenNoMailAppCan) {
  showSettings();
  ui.tap("feedbackButton");
  EXPECT_TRUE(ui.services().mail.drafts().empty());
  // Subject and body are percent-encoded: a space becomes %20, "/" becomes %2F and each newline
  // becomes %0A, while "!", "(", ")" and "," are left as they are.
  const std::string expected =
      "mailto:" + settingsLinks().feedbackAddress +
      "?subject=Feedback%20or%20Bugs!%20(Lumora)&body=Thanks%20for%20playing!%20Send%20me%20"
      "your%20feedback,%20feature%20ideas,%20report%20bugs%2Fglitches%20or%20say%20hey!%0A%0A%20-%20Odran";
  EXPECT_EQ(ui.services().urls.opened(), std::vector<std::string>{expected});
}

TEST_F(SettingsTest, EachLinkButtonOpensItsConfiguredStorePage) {
  showSettings();
  std::vector<std::string> expected;
  // tryGame1 to tryGame5 map to games[0] to games[4], both for the address opened and for the
  // button title.
  for (int i = 1; i <= 5; ++i) {
    ui.tap("tryGame" + std::to_string(i));
    expected.push_back(settingsLinks().games[std::size_t(i - 1)].address);
    EXPECT_EQ(ui.text("tryGame" + std::to_string(i)), settingsLinks().games[std::size_t(i - 1)].title);
  }
  EXPECT_EQ(ui.services().urls.opened(), expected);
  // The link buttons open their pages without any bounce.
  EXPECT_TRUE(ui.feedback().bounces.empty());
}

TEST_F(SettingsTest, TheRestartAsksFirstAndCloseChangesNothing) {
  showSettings();
  ui.state().totalCashAvailable = 1234.0;
  std::vector<std::string> writes;
  // Records every key the game writes, so answering Close can be shown to write nothing.
  ui.game().observeWrites([&](std::string_view key) { writes.emplace_back(key); });
  ui.tap("restartButton");
  EXPECT_EQ(ui.feedback().bounceCount("restartButton"), 1);
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "Restart?");
  EXPECT_EQ(ui.alert()->message,
            "\nAll progress will be reset.\n\nAny permanent upgrades will be transferred to your new life.");
  ASSERT_EQ(ui.alert()->actions.size(), 2u);
  EXPECT_EQ(ui.alert()->actions[0].title, "Close");
  EXPECT_EQ(ui.alert()->actions[1].title, "Restart");
  EXPECT_EQ(ui.alert()->actions[0].style, AlertActionStyle::Default);
  EXPECT_EQ(ui.alert()->actions[1].style, AlertActionStyle::Default);
  ui.answer("Close");
  EXPECT_TRUE(writes.empty());
  EXPECT_EQ(ui.state().totalCashAvailable, 1234.0);
  EXPECT_EQ(ui.top()->className(), "SettingsViewController");
}

// Restart moves the vault into cash: 250000 becomes the new cash and the vault drops to 0. Energy
// becomes 100 plus the 300 upgrade, so 400. Age, week, year, name, studio and the film and
// audition lists reset. The upgrade, tutorial pulse, best net worth, activity feed, past lives,
// bankable stars and headshot carry over.
TEST_F(SettingsTest, RestartStartsANewLifeWithTheVaultAndTheUpgrade) {
  GameState& s = ui.state();
  s.myName = "Old Star";
  s.myVault = 250000.0;
  s.totalCashAvailable = 1000000.0;
  s.permanentEnergyUpgrade = 300;
  s.ageCount = 61;
  s.weekNumber = 30;
  s.yearNumber = 2068;
  s.isStudioLaunched = 1;
  s.myStudioName = "Northstar";
  s.tutorialPulse = 1;
  s.savedActivityFeed = {"Week 3", "A new agent is interested in working with you."};
  s.bestNetworth = 900000;
  ui.game().allLegacyList.push_back(sampleRecord<Legacy>());
  ui.game().allFilmList.push_back(sampleRecord<Film>());
  ui.game().allAuditionList.push_back(sampleRecord<Audition>());
  // A copy taken before restart, compared afterwards by its encoded bytes.
  const auto stars = ui.game().listOfBankableStars;
  // The value comes first and the key second: this stores the text under "headshotImage".
  ui.store().setString("headshot bytes", "headshotImage");
  auto* settings = showSettings();
  std::vector<const void*> posts;
  ObserverToken token = ui.notifications().addObserver(
      this, "mainNotification", [&](const Notification& n) { posts.push_back(n.object); });

  ui.tap("restartButton");
  ui.answer("Restart");

  // Exactly one post, with the settings controller as its object.
  EXPECT_EQ(posts, std::vector<const void*>{settings});
  EXPECT_EQ(s.totalCashAvailable, 250000.0);
  EXPECT_EQ(s.myVault, 0.0);
  EXPECT_EQ(s.totalEnergyAvailable, 400);
  EXPECT_EQ(s.totalEnergyMax, 400);
  EXPECT_EQ(s.myName, "");
  EXPECT_EQ(s.enterPlayerDetails, 0);
  EXPECT_EQ(s.ageCount, 18);
  EXPECT_EQ(s.weekNumber, 1);
  // The new life starts in year 2025 with membership dated 2023, whatever the old life's years
  // were.
  EXPECT_EQ(s.yearNumber, 2025);
  EXPECT_EQ(s.memberSince, 2023);
  EXPECT_EQ(s.isStudioLaunched, 0);
  EXPECT_EQ(ui.store().doubleForKey("totalCashAvailable"), 250000.0);
  EXPECT_EQ(ui.store().doubleForKey("myVault"), 0.0);
  EXPECT_EQ(ui.store().integerForKey("totalEnergyAvailable"), 400);
  EXPECT_EQ(ui.store().integerForKey("enterPlayerDetails"), 0);
  // What belongs to the player rather than the life stays.
  EXPECT_EQ(s.permanentEnergyUpgrade, 300);
  EXPECT_EQ(s.tutorialPulse, 1);
  EXPECT_EQ(s.bestNetworth, 900000);
  EXPECT_EQ(s.savedActivityFeed.size(), 2u);
  EXPECT_EQ(ui.game().allLegacyList.size(), 1u);
  EXPECT_EQ(encodeRecordList(ui.game().listOfBankableStars), encodeRecordList(stars));
  EXPECT_EQ(ui.store().stringForKey("headshotImage"), "headshot bytes");
  EXPECT_TRUE(ui.game().allFilmList.empty());
  EXPECT_TRUE(ui.game().allAuditionList.empty());

  // The home screen stored the new energy maximum in its redraw; the hub redrew at once and,
  // on its next appearance, asks for the new actor.
  EXPECT_EQ(ui.store().integerForKey("totalEnergyMax"), 400);
  ui.selectTab("Career");
  // The flag was reset to 0, so selecting Career shows the new player form over the hub.
  EXPECT_EQ(ui.top()->className(), "EnterPlayerDetailsViewController");
  ui.type("artistNameField", "New Star");
  ui.tap("saveButton");
  EXPECT_EQ(s.myName, "New Star");
  // The studio flag was reset, so the hub offers the launch again.
  EXPECT_EQ(ui.text("studioNameLabel"), "LAUNCH STUDIO");
}

// A negative upgrade is not subtracted: the new life gets 100 energy, not 80.
TEST_F(SettingsTest, WithNoUpgradeTheNewLifeHasTheStandardEnergy) {
  ui.state().permanentEnergyUpgrade = -20;
  ui.state().totalEnergyAvailable = 37;
  showSettings();
  ui.tap("restartButton");
  ui.answer("Restart");
  EXPECT_EQ(ui.state().totalEnergyAvailable, 100);
  EXPECT_EQ(ui.state().totalEnergyMax, 100);
}

}  // namespace
}  // namespace lumora::testing
