/*
 * UI tests of the social profile screen: the tab of the player's own posts, the feed tab, the
 * composer, the row menu and the follow button. feedPost builds one Chirp for a given id, author
 * and week. Each test seeds allChirpList with such posts before it shows the screen, then reads
 * rows through the message table's cells. The fixture registers only the social routes and seeds a
 * named player with 1,500 followers, 12 energy and tracking week 40, the week the follow button is
 * first tested at.
 */
#include <gtest/gtest.h>

#include "life/relationships/SocialNetwork.hpp"
#include "life/relationships/screens/SocialRoutes.hpp"
#include "life/relationships/screens/TwitterMessageTableViewCell.hpp"
#include "life/relationships/screens/TwitterProfileViewController.hpp"
#include "platform/foundation/Formatting.hpp"
#include "platform/services/Services.hpp"
#include "platform/uikit/Animations.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/Label.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

Chirp feedPost(std::int64_t id, std::int64_t artistId, std::int64_t week, const std::string& name) {
  Chirp chirp;
  chirp.id = id;
  chirp.artistId = artistId;
  chirp.chirpName = name;
  chirp.message = "news of week " + std::to_string(week);
  chirp.weekNumberForTracking = week;
  // Author 1 gets account type 1 and any other author type 3; tests that need the player's own
  // posts set the type to 0 after building.
  chirp.typeOfAccount = artistId == 1 ? 1 : 3;
  chirp.imageString = "boxOfficeNews.png";
  return chirp;
}

class SocialScreensTest : public ::testing::Test {
 protected:
  SocialScreensTest() : ui([](Storyboard& board) { registerSocialRoutes(board); }) {
    setCurrentLocale("en_US");
    state().myName = "Sam Rivera";
    state().followerCount = 1'500;
    state().totalEnergyAvailable = 12;
    state().weekNumberForTracking = 40;
  }
  ~SocialScreensTest() override { setCurrentLocale(""); }
  GameState& state() { return ui.state(); }
  // Returns the cell at a row of section 0 of the message table; the result is null if that cell
  // is not a message cell.
  TwitterMessageTableViewCell* row(int index) {
    return dynamic_cast<TwitterMessageTableViewCell*>(
        ui.find<TableView>("twitterMessageTableView")->cellForRow(IndexPath{0, index}));
  }
  int rows() { return ui.find<TableView>("twitterMessageTableView")->numberOfRows(0); }
  UiHarness ui;
};

TEST_F(SocialScreensTest, APostWrittenInTheComposerStandsFirstOnTheOwnTab) {
  ui.game().allChirpList = {feedPost(1, 1, 39, "Box Office")};
  ui.show("TwitterProfileViewController");
  // The player's name Sam Rivera appears as the handle @samrivera, and 1,500 followers read as
  // 1.5K.
  EXPECT_NE(ui.text("profileTitleLabel").find("@samrivera"), std::string::npos);
  EXPECT_NE(ui.text("profileTitleLabel").find("1.5K Followers"), std::string::npos);
  // The only seeded post is a type 1 feed item, so the own tab starts empty.
  EXPECT_EQ(rows(), 0);

  ui.tap("composeButton");
  ui.tap("chirpButton");  // the prompt is no text
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🐥 Chirp Needed 🐥");
  ui.answer("👍");
  // The spaces and newline around the text are typed on purpose; the row check below uses find, so
  // it passes whether or not they are trimmed.
  ui.type("messageTextField", "  First day on set! 🎬 \n");
  ui.tap("chirpButton");
  EXPECT_EQ(ui.alert(), nullptr);
  // Posting costs 5 energy, taking 12 down to 7, and closes the composer without an alert.
  EXPECT_EQ(state().totalEnergyAvailable, 7);

  // Back on the profile, the notification has refreshed the list.
  ASSERT_NE(ui.top<TwitterProfileViewController>(), nullptr);
  ASSERT_EQ(rows(), 1);
  EXPECT_NE(row(0)->titleLabel->text().find("First day on set! 🎬"), std::string::npos);
  // Only the player's own posts carry the option button; on the feed row below it is hidden.
  EXPECT_TRUE(row(0)->optionButton->isVisible());

  ui.tap("feedButton");
  ASSERT_EQ(rows(), 1);
  EXPECT_NE(row(0)->titleLabel->text().find("news of week 39"), std::string::npos);
  EXPECT_FALSE(row(0)->optionButton->isVisible());
}

TEST_F(SocialScreensTest, TheMenuPinsAndDeletesTheRowsPost) {
  // Two own posts, from week 40 and week 39; the newer one is listed first until the other is
  // pinned.
  ui.game().allChirpList = {feedPost(3, 0, 40, "Sam Rivera"), feedPost(2, 0, 39, "Sam Rivera")};
  ui.game().allChirpList[0].typeOfAccount = 0;
  ui.game().allChirpList[1].typeOfAccount = 0;
  ui.show("TwitterProfileViewController");
  ASSERT_EQ(rows(), 2);
  row(1)->optionButton->click();
  // settle lets the harness finish pending UI work, so the row's menu alert is up before it is
  // answered.
  ui.settle();
  ASSERT_NE(ui.alert(), nullptr);
  ui.answer("Pin to your profile");
  ASSERT_EQ(rows(), 2);
  // Pinning the week 39 post moves it to row 0 under the pinned title, ahead of the newer post.
  EXPECT_NE(row(0)->pinnedTitleLabel->text().find("Pinned Chirp"), std::string::npos);
  EXPECT_NE(row(0)->titleLabel->text().find("news of week 39"), std::string::npos);

  row(0)->optionButton->click();
  ui.settle();
  // Row 0 now holds the pinned post, allChirpList[1]; deleting it removes the row but keeps the
  // record, marked with kDeletedArtistId, and the saved list still has both entries.
  ui.answer("Delete Chirp");
  ASSERT_EQ(rows(), 1);
  EXPECT_EQ(ui.game().allChirpList[1].artistId, kDeletedArtistId);
  EXPECT_EQ(ui.store().elements("saveAllChirpList")->size(), 2u);
}

TEST_F(SocialScreensTest, TheFollowButtonPulsesOnceThenAsksForThanks) {
  ui.show("TwitterProfileViewController");
  // At week 40 the follow button pulses, and tapping it opens the maker's page through the
  // services' URL opener.
  EXPECT_TRUE(hasRunningAnimations(ui.find("followButton")));
  ui.tap("followButton");  // week 40: the maker's page
  EXPECT_EQ(ui.services().urls.opened(), std::vector<std::string>{"https://lumora.example/chirp/lumoragame"});
  ui.tap("closeButton");

  // At week 76, with an energy maximum of 60, the button no longer pulses and asks for thanks
  // instead.
  state().weekNumberForTracking = 76;
  state().totalEnergyMax = 60;
  ui.show("TwitterProfileViewController");
  EXPECT_FALSE(hasRunningAnimations(ui.find("followButton")));
  ui.tap("followButton");
  ASSERT_NE(ui.alert(), nullptr);
  EXPECT_EQ(ui.alert()->title, "🔥 Thank YOU for Playing 🔥");
  ui.answer("Needs Work 🙂");
  // The answer adds 5 to the energy maximum and records writtenReview 3; after that the button
  // opens the page again, the second URL opened.
  EXPECT_EQ(state().totalEnergyMax, 65);
  EXPECT_EQ(state().writtenReview, 3);
  ui.tap("followButton");  // answered: the page again
  EXPECT_EQ(ui.services().urls.opened().size(), 2u);
}

}  // namespace
}  // namespace lumora::testing
