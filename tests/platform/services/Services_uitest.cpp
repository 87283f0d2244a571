/*
 * Drives the platform services through a UiHarness that has a single probe screen, registered as
 * "Settings" and shown before each test: leaderboard scores submitted as game actions and the
 * leaderboard sheet, mail drafts and the mailto link they open, which URL schemes may be opened,
 * picture picking with rejected files, clipboard sharing and review requests. Each test checks
 * presentations and dismissals against ui.top() and the probe screen. Any alert a service raises
 * is answered with ui.answer before the test goes on.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>

#include "support/ui/ProbeScreens.hpp"
#include "support/ui/UiHarness.hpp"
#include "week/WeekActions.hpp"

namespace lumora::testing {
namespace {

class ServicesTest : public ::testing::Test {
 protected:
  // The storyboard callback registers a single screen; its factory captures `this`, so every probe
  // it makes writes into this fixture's journal.
  ServicesTest()
      : ui([this](Storyboard& board) {
          board.registerScreen("Settings", Storyboard::PlainFactory([this] {
                                 return std::unique_ptr<ViewController>(new ProbeViewController(journal));
                               }));
        }) {
    // dynamic_cast leaves screen null if the shown controller is not a ProbeViewController.
    screen = dynamic_cast<ProbeViewController*>(ui.show("Settings"));
  }
  // Declared before ui, so it is constructed before the harness whose factory hands it to each
  // probe screen.
  std::vector<std::string> journal;
  UiHarness ui;
  ProbeViewController* screen = nullptr;
};

TEST_F(ServicesTest, LeaderboardsShowTheBestScoresTheGameSubmitted) {
  Leaderboards& boards = ui.services().leaderboards;
  // Two scores for one board: the checks below expect the higher one, 250, to be kept, and a
  // negative score to be accepted.
  for (const char* submitted : {"BESTRETURNMULTIPLE 250", "BESTRETURNMULTIPLE 240", "HIGHESTNET -5"})
    ASSERT_TRUE(runAction(ui.game(), kSubmitLeaderboardScoreAction, submitted).verdict) << submitted;
  // An unknown board name fails the action, and so does a board name with no score.
  EXPECT_FALSE(runAction(ui.game(), kSubmitLeaderboardScoreAction, "WORSTNET 1").verdict);
  EXPECT_FALSE(runAction(ui.game(), kSubmitLeaderboardScoreAction, "HIGHESTNET").verdict);
  // The service only hears the reports: the save holds what the submissions kept.
  std::vector<std::string> errors;
  // A direct report calls back once with an empty error string and does not change the best score
  // or the saved key.
  boards.reportScore("BESTRETURNMULTIPLE", 999, [&](const std::string& e) { errors.push_back(e); });
  EXPECT_EQ(errors, std::vector<std::string>{""});
  EXPECT_EQ(boards.bestScore("BESTRETURNMULTIPLE"), 250);
  // The best score is saved under "leaderboard." followed by the board name.
  EXPECT_EQ(ui.store().integerForKey("leaderboard.BESTRETURNMULTIPLE"), 250);
  EXPECT_EQ(boards.bestScore("HIGHESTNET"), -5);
  // A board that never had a submission has no best score, rather than zero.
  EXPECT_EQ(boards.bestScore("MOSTBANKABLE"), std::nullopt);
  // Only the direct report is logged; the three submissions made through the action do not appear
  // here.
  EXPECT_EQ(boards.reports().size(), 1u);

  // The sheet lists the chosen board first and closes through its delegate.
  bool finished = false;
  // Each board's score reads as the game writes it.
  const auto scoreText = [](const std::string& board, std::int64_t score) {
    // The sheet shows this text after "You: ", as the label checks below expect.
    return board + " " + std::to_string(score);
  };
  // The first argument names the board listed first; the close callback receives the sheet and has
  // to dismiss it itself.
  screen->present(boards.makeSheet("BESTRETURNMULTIPLE", scoreText,
                                   [&](ViewController& sheet) {
                                     finished = true;
                                     sheet.dismiss();
                                   }),
                  PresentationStyle::Sheet);
  // settle lets the presentation finish before any label is read.
  ui.settle();
  EXPECT_EQ(ui.text("scoreLabel1"), "Best Return Multiple\nYou: BESTRETURNMULTIPLE 250");
  // MOSTBANKABLE has no best score, so its label shows the placeholder instead.
  EXPECT_EQ(ui.text("scoreLabel3"), "Most Bankable Star\nYou: no score yet");
  ui.tap("doneButton");
  EXPECT_TRUE(finished);
  EXPECT_EQ(ui.top(), screen);

  // A best of another kind is set aside, not overwritten unseen.
  ui.store().setString("lots", "leaderboard.MOSTBANKABLE");
  // The key already holds a string, so the submission sets that value aside and then stores the
  // integer 7.
  ASSERT_TRUE(runAction(ui.game(), kSubmitLeaderboardScoreAction, "MOSTBANKABLE 7").verdict);
  EXPECT_EQ(boards.bestScore("MOSTBANKABLE"), 7);
  ASSERT_FALSE(ui.store().setAsideValues().empty());
  EXPECT_EQ(ui.store().setAsideValues().back().key, "leaderboard.MOSTBANKABLE");
}

TEST_F(ServicesTest, MailIsRecordedAndSendingGoesThroughAMailtoAddress) {
  MailComposer& mail = ui.services().mail;
  // canSendMail is false, yet present still succeeds: the draft is recorded, and sending goes out
  // as a mailto link through the URL opener.
  EXPECT_FALSE(mail.canSendMail());
  std::vector<MailComposeResult> results;
  MailDraft draft{{"feedback@example.com"}, "Feedback or Bugs! (Lumora)", "Thanks for playing!\n\n - Odran", false};
  ASSERT_TRUE(mail.present(*screen, draft, [&](ViewController& composer, MailComposeResult result) {
    results.push_back(result);
    composer.dismiss();
  }));
  ui.settle();
  EXPECT_EQ(ui.text("subjectLabel"), "Subject: Feedback or Bugs! (Lumora)");
  // Tapping send reports Sent exactly once.
  ui.tap("sendButton");
  EXPECT_EQ(results, std::vector<MailComposeResult>{MailComposeResult::Sent});
  ASSERT_EQ(mail.drafts().size(), 1u);
  EXPECT_EQ(mail.drafts()[0].toRecipients, std::vector<std::string>{"feedback@example.com"});
  ASSERT_EQ(ui.services().urls.opened().size(), 1u);
  // Spaces, "!", parentheses and newlines in the subject and body are percent-encoded as %20, %21,
  // %28, %29 and %0A.
  EXPECT_EQ(ui.services().urls.opened()[0],
            "mailto:feedback@example.com?subject=Feedback%20or%20Bugs%21%20%28Lumora%29&body=Thanks%20for%20playing%21%0A%0A%20-%20Odran");
  EXPECT_EQ(ui.top(), screen);
}

TEST_F(ServicesTest, OnlyDesktopSchemesCanBeOpened) {
  UrlOpener& urls = ui.services().urls;
  // Only mailto, https and http can be opened; other schemes, text that is not a URL, an empty
  // string, a host containing a space and a file URL are all refused.
  const std::vector<std::pair<std::string, bool>> cases{
      {"mailto:a@example.com?subject=Hi", true},  {"https://example.com/app", true},
      {"http://example.com", true},               {"googlegmail://co?to=a", false},
      {"ms-outlook://compose?to=a", false},       {"readdle-spark://compose", false},
      {"not a url", false},                       {"", false},
      {"https://exa mple.com", false},            {"file:///etc/passwd", false},
  };
  for (const auto& [url, openable] : cases) {
    EXPECT_EQ(urls.canOpenURL(url), openable) << url;
    // open agrees with canOpenURL and records only the URLs it did open, which is why three are
    // recorded at the end.
    EXPECT_EQ(urls.open(url), openable) << url;
  }
  EXPECT_EQ(urls.opened().size(), 3u);
}

TEST_F(ServicesTest, APictureIsDecodedAndABadFileChangesNothing) {
  QTemporaryDir dir;
  const std::string good = dir.filePath("face.png").toStdString();
  const std::string bad = dir.filePath("notes.png").toStdString();
  const std::string huge = dir.filePath("huge.png").toStdString();
  QImage face(40, 30, QImage::Format_RGB32);
  face.fill(Qt::red);
  ASSERT_TRUE(face.save(QString::fromStdString(good)));
  std::ofstream(bad) << "this is not a picture";
  // A valid image that decodes but that the picker is expected to refuse.
  ASSERT_TRUE(QImage(9000, 10, QImage::Format_Mono).save(QString::fromStdString(huge)));

  PhotoPicker& photos = ui.services().photos;
  EXPECT_EQ(photos.authorizationStatus(), PhotoPicker::AuthorizationStatus::NotDetermined);
  // requestAuthorization moves the status from NotDetermined to Authorized.
  photos.requestAuthorization();
  EXPECT_EQ(photos.authorizationStatus(), PhotoPicker::AuthorizationStatus::Authorized);

  std::vector<QSize> picked;
  // For each bad file, chooseFile returns false, the callback is not called, and an alert is
  // raised that must be answered before the next presentation.
  for (const auto& file : {bad, huge}) {
    photos.present(*screen, [&](const QImage& image) { picked.push_back(image.size()); });
    EXPECT_FALSE(photos.chooseFile(file));
    ASSERT_NE(ui.alert(), nullptr) << file;
    EXPECT_EQ(ui.alert()->title, "🖼️ Picture Not Used 🖼️");
    ui.answer("👍");
  }
  photos.present(*screen, [&](const QImage& image) { picked.push_back(image.size()); });
  EXPECT_TRUE(photos.chooseFile(good));
  // Only the good file reaches the callback, with its 40 by 30 size.
  EXPECT_EQ(picked, std::vector<QSize>{QSize(40, 30)});
  EXPECT_EQ(photos.rejectedFiles().size(), 2u);
  // Once a picture has been taken the presentation is over, so a second choice fails.
  EXPECT_FALSE(photos.chooseFile(good)) << "a picture is taken once per presentation";
}

TEST_F(ServicesTest, ShareCopiesToTheClipboardAndReviewPromptsNeverBlock) {
  // Sharing copies the text to the system clipboard and raises an alert that must be answered.
  ASSERT_TRUE(ui.services().share.share(*screen, "Hey baby...🔥"));
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Hey baby...🔥");
  EXPECT_EQ(ui.alert()->title, "Copied to the Clipboard");
  ui.answer("Done");
  ui.services().reviewPrompt.requestReview(screen);
  EXPECT_EQ(ui.services().reviewPrompt.requestCount(), 1);
  EXPECT_TRUE(screen->present(AlertController("Still free", "").addAction("OK")));
}

}  // namespace
}  // namespace lumora::testing
