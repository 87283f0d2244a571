/*
 * Checks how the settings file is read (a tab-separated table of setting names and values) and
 * that the game's own settings pass the same checks. A malformed file throws ContentError, whose
 * message gives the file name, the line and the reason.
 */
#include "text/SettingsLinks.hpp"

#include <gtest/gtest.h>

#include "state/content/ContentTable.hpp"

namespace lumora {
namespace {

std::string settingsFile(const std::string& feedback, const std::string& firstLink = "https://example.org/a",
                         const std::string& extraRow = "tryGame5Link\thttps://example.org/e") {
  std::string text = "setting\tvalue\nfeedbackAddress\t" + feedback + "\n";
  // Slot 0 is never read, because game 1 takes firstLink.
  const char* links[] = {"", "https://example.org/b", "https://example.org/c", "https://example.org/d"};
  for (int i = 1; i <= 4; ++i) {
    text += "tryGame" + std::to_string(i) + "Title\tGame " + std::to_string(i) + "\n";
    text +=
        "tryGame" + std::to_string(i) + "Link\t" + (i == 1 ? firstLink : std::string(links[i - 1])) + "\n";
  }
  return text + "tryGame5Title\tGame 5\n" + extraRow +
         "\nfollowPageAddress\thttps://example.org/f\n"
         "storePageLink\thttps://example.org/s\n";
}

TEST(SettingsLinksTest, TheGamesOwnSettingsAreComplete) {
  const SettingsLinks& links = settingsLinks();
  EXPECT_TRUE(isPlainMailAddress(links.feedbackAddress));
  for (const StoreLink& game : links.games) {
    EXPECT_FALSE(game.title.empty());
    EXPECT_EQ(game.address.rfind("https://", 0), 0u) << game.address;
  }
  EXPECT_EQ(links.storePageLink.rfind("https://", 0), 0u);
}

TEST(SettingsLinksTest, AWellFormedFileIsReadInOrder) {
  const SettingsLinks links = parseSettingsLinks("t.tsv", settingsFile("dev.team@mail.example.org"));
  EXPECT_EQ(links.feedbackAddress, "dev.team@mail.example.org");
  EXPECT_EQ(links.games[0].title, "Game 1");
  EXPECT_EQ(links.games[0].address, "https://example.org/a");
  EXPECT_EQ(links.games[4].address, "https://example.org/e");
  EXPECT_EQ(links.followPageAddress, "https://example.org/f");
  EXPECT_EQ(links.storePageLink, "https://example.org/s");
}

TEST(SettingsLinksTest, ABrokenFileSaysWhereAndWhy) {
  const std::pair<std::string, std::string> cases[] = {
      {settingsFile("dev@example.org?cc=x@y.org"),
       "t.tsv:2: the feedback address is not a plain mail address"},
      {settingsFile("dev&x@example.org"), "t.tsv:2: the feedback address is not a plain mail address"},
      {settingsFile("devexample.org"), "t.tsv:2: the feedback address is not a plain mail address"},
      {settingsFile("dev@example.org", "http://example.org/a"), "t.tsv:4: the link is not an https address"},
      {settingsFile("dev@example.org", "https://example.org/a b"),
       "t.tsv:4: the link is not an https address"},
      {settingsFile("dev@example.org", "https://example.org/a", "tryGame1Link\thttps://example.org/e"),
       "t.tsv:12: unknown or repeated setting \"tryGame1Link\""},
  };
  for (const auto& [file, message] : cases) {
    try {
      parseSettingsLinks("t.tsv", file);
      // Reached only when the file was accepted without a throw.
      ADD_FAILURE() << "accepted: " << message;
    } catch (const ContentError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

}  // namespace
}  // namespace lumora
