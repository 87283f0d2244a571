/*
 * Drives the new player form through the UI harness as a player would. The fixture shows the hub
 * with an unnamed actor, and the hub pushes the form on top of itself. Each test then types, taps
 * or selects by outlet name. It checks the game state, the key-value store, notifications,
 * feedback and which screen is on top. Feedback and console are cleared after setup, so counts and
 * log checks see only what the test itself does.
 */
#include <gtest/gtest.h>

#include "app/EnterPlayerDetailsViewController.hpp"
#include "app/GameStoryboard.hpp"
#include "platform/uikit/Button.hpp"
#include "platform/uikit/GestureRecognizer.hpp"
#include "platform/uikit/SegmentedControl.hpp"
#include "platform/uikit/TextField.hpp"
#include "platform/uikit/View.hpp"
#include "state/Game.hpp"
#include "support/ui/UiHarness.hpp"

namespace lumora::testing {
namespace {

class NewPlayerFormTest : public ::testing::Test {
 protected:
  NewPlayerFormTest() : ui(registerGameScreens) {
    // The form as the hub opens it on a first launch.
    ui.show("MovieManagementViewController");
    // The first test asserts this is not null, which confirms the hub opened the form on top of
    // itself.
    form = ui.top<EnterPlayerDetailsViewController>();
    ui.feedback().clear();
    ui.console().clear();
  }

  // The tests compare this colour against the form's palette converted with toQColor.
  QColor tint() const { return form->segmentController->selectedSegmentTintColor(); }

  UiHarness ui;
  EnterPlayerDetailsViewController* form = nullptr;
};

TEST_F(NewPlayerFormTest, TheFormOpensReadyToTypeAName) {
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->artistNameField->isFirstResponder());
  EXPECT_EQ(form->artistNameField->placeholder(), "Enter a name");
  EXPECT_EQ(form->segmentController->selectedSegmentIndex(), 0);
  EXPECT_EQ(tint(), toQColor(form->bluePaletteUI));
  EXPECT_EQ(form->summaryView->layer().cornerRadius, 20);
  EXPECT_EQ(form->saveButton->layer().cornerRadius, 18);
}

TEST_F(NewPlayerFormTest, SavingNamesTheActorAsTypedAndCloses) {
  int posts = 0;
  // Counts each post of "mainNotification" and checks that the form is the posting object.
  ObserverToken token = ui.notifications().addObserver(this, "mainNotification", [&](const Notification& n) {
    ++posts;
    EXPECT_EQ(n.object, form);
  });
  // Leading and trailing spaces, quotes, an apostrophe, an emoji and a semicolon are all kept. The
  // next lines expect the name byte for byte in both state and store, with no trimming or
  // escaping.
  ui.type("artistNameField", "  Zoë \"Z\" O'Neil ⭐️; DROP TABLE  ");
  ui.tap("saveButton");
  EXPECT_EQ(ui.state().myName, "  Zoë \"Z\" O'Neil ⭐️; DROP TABLE  ");
  EXPECT_EQ(ui.store().stringForKey("myName"), "  Zoë \"Z\" O'Neil ⭐️; DROP TABLE  ");
  // The flag is set in state and in the store, and it keeps the hub from reopening the form.
  EXPECT_EQ(ui.state().enterPlayerDetails, 1);
  EXPECT_EQ(ui.store().integerForKey("enterPlayerDetails"), 1);
  EXPECT_EQ(posts, 1);
  EXPECT_EQ(ui.feedback().bounceCount("saveButton"), 1);
  EXPECT_TRUE(ui.console().contains("  Zoë \"Z\" O'Neil ⭐️; DROP TABLE  "));
  EXPECT_EQ(ui.top()->className(), "MovieManagementViewController");
}

// An empty name still saves and sets the flag. Posting "mainNotification" and settling afterwards
// leaves the hub on top, so the form stays away.
TEST_F(NewPlayerFormTest, AnEmptyNameIsAcceptedAndTheFormDoesNotReturn) {
  ui.tap("saveButton");
  EXPECT_EQ(ui.state().myName, "");
  EXPECT_EQ(ui.store().stringForKey("myName"), "");
  EXPECT_EQ(ui.store().integerForKey("enterPlayerDetails"), 1);
  EXPECT_EQ(ui.top()->className(), "MovieManagementViewController");
  ui.notifications().post("mainNotification");
  ui.settle();
  EXPECT_EQ(ui.top()->className(), "MovieManagementViewController");
}

// Each selection is written at once without tapping save, and it switches the tint between the
// pink and blue palettes.
TEST_F(NewPlayerFormTest, TheSexIsStoredAtOnceAndTintsTheControl) {
  ui.select("segmentController", 1);
  EXPECT_FALSE(ui.state().isMale);
  EXPECT_EQ(ui.store().boolForKey("isMale"), false);
  EXPECT_EQ(tint(), toQColor(form->pinkPaletteUI));
  ui.select("segmentController", 0);
  EXPECT_TRUE(ui.state().isMale);
  EXPECT_EQ(ui.store().boolForKey("isMale"), true);
  EXPECT_EQ(tint(), toQColor(form->bluePaletteUI));
}

TEST_F(NewPlayerFormTest, SavingWithoutChoosingKeepsTheSex) {
  ui.state().isMale = false;  // whatever the life before left
  ui.tap("saveButton");
  EXPECT_FALSE(ui.state().isMale);
  // The store holds no isMale value at all: saving writes the sex only when the control is
  // changed.
  EXPECT_FALSE(ui.store().valueForKey("isMale"));
}

TEST_F(NewPlayerFormTest, ATapOutsideTheFieldHidesTheKeyboardWithoutSaving) {
  ui.type("artistNameField", "Alex");
  // Fires the form's tap recognizer directly instead of tapping a point on screen.
  form->findChild<TapGestureRecognizer*>()->trigger();
  EXPECT_FALSE(form->artistNameField->isFirstResponder());
  // The keyboard goes away but nothing is saved: the flag stays 0, no name is stored and the form
  // stays on top.
  EXPECT_EQ(ui.state().enterPlayerDetails, 0);
  EXPECT_FALSE(ui.store().valueForKey("myName"));
  EXPECT_EQ(ui.top(), form);
}

}  // namespace
}  // namespace lumora::testing
