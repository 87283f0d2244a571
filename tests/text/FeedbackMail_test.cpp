/*
 * Checks the feedback mail: its texts, how its subject and body are encoded for a query, the list
 * of compose addresses built from it, and the choice of one of them. mailAppAddress takes two
 * predicates, one saying whether an address is valid and one whether an app can open it, so these
 * tests decide both without a device.
 */
#include "text/FeedbackMail.hpp"

#include <gtest/gtest.h>

#include <set>

#include "text/SettingsLinks.hpp"

namespace lumora {
namespace {

TEST(FeedbackMailTest, TheMailGoesToTheConfiguredAddressWithTheGamesTexts) {
  const FeedbackMail mail = feedbackMail();
  // The recipient is read from the settings links, so this holds for whatever address the settings
  // file gives.
  EXPECT_EQ(mail.recipient, settingsLinks().feedbackAddress);
  EXPECT_EQ(mail.subject, "Feedback or Bugs! (Lumora)");
  EXPECT_EQ(mail.body,
            "Thanks for playing! Send me your feedback, feature ideas, report bugs/glitches or say hey!\n\n "
            "- Odran");
}

// The characters that split a query (&, =, +, ;, ?, #), along with % and @, are escaped. Other
// punctuation such as !, (, ), $ and ' passes through. A space becomes %20, never +, and text
// outside ASCII is escaped byte by byte in UTF-8: ë is the two bytes %C3%AB.
TEST(FeedbackMailTest, EncodingKeepsTheHostCharactersButNeverAParameterSeparator) {
  const std::pair<const char*, const char*> cases[] = {
      {"Feedback or Bugs! (Lumora)", "Feedback%20or%20Bugs!%20(Lumora)"},
      {"bugs/glitches, hey!\n", "bugs%2Fglitches,%20hey!%0A"},
      {"a&b=c+d;e", "a%26b%3Dc%2Bd%3Be"},
      {"?#%@", "%3F%23%25%40"},
      {"$'*-.:[]_~", "$'*-.:[]_~"},
      {"Zoë ⭐️", "Zo%C3%AB%20%E2%AD%90%EF%B8%8F"},
  };
  for (const auto& [text, encoded] : cases) EXPECT_EQ(encodeMailText(text), encoded) << text;
}

// The list order is the order in which the addresses are tried. The second address has no body
// parameter, and the last one, a mailto, is the fallback.
TEST(FeedbackMailTest, TheFiveAddressesCarryTheSubjectAndAllButOutlookTheBody) {
  const FeedbackMail mail{"dev@example.org", "Hi there", "A&B"};
  const std::vector<std::string> expected{
      "googlegmail://co?to=dev@example.org&subject=Hi%20there&body=A%26B",
      "ms-outlook://compose?to=dev@example.org&subject=Hi%20there",
      "ymail://mail/compose?to=dev@example.org&subject=Hi%20there&body=A%26B",
      "readdle-spark://compose?recipient=dev@example.org&subject=Hi%20there&body=A%26B",
      "mailto:dev@example.org?subject=Hi%20there&body=A%26B",
  };
  EXPECT_EQ(mailAppAddresses(mail), expected);
}

TEST(FeedbackMailTest, TheFirstMailAppThatCanOpenWinsElseMailto) {
  const FeedbackMail mail{"dev@example.org", "s", "b"};
  const auto all = mailAppAddresses(mail);
  auto valid = [](const std::string&) { return true; };
  struct Case {
    std::set<std::string> openable;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {{}, all[4]},
      {{"ymail", "readdle-spark"}, all[2]},
      {{"readdle-spark", "ms-outlook", "googlegmail"}, all[0]},
      {{"ms-outlook"}, all[1]},
  };
  for (const Case& c : cases) {
    // An app counts as present when the set holds the address's scheme, the text before its first
    // colon. With an empty set the mailto is still chosen, although canOpen refuses it. With
    // several apps the earliest in the list wins, whatever order the set holds.
    auto canOpen = [&](const std::string& url) { return c.openable.count(url.substr(0, url.find(':'))) > 0; };
    EXPECT_EQ(mailAppAddress(mail, valid, canOpen), c.expected);
  }
  // An address that is not valid is skipped even when its app could open it; an invalid
  // mailto leaves nothing to open.
  auto notGmail = [&](const std::string& url) { return url != all[0]; };
  auto everything = [](const std::string&) { return true; };
  // With the first address invalid and every app able to open, the second address is chosen.
  EXPECT_EQ(mailAppAddress(mail, notGmail, everything), all[1]);
  auto nothingValid = [](const std::string&) { return false; };
  // When every address is invalid, the mailto included, the result is nullopt.
  EXPECT_EQ(mailAppAddress(mail, nothingValid, everything), std::nullopt);
}

}  // namespace
}  // namespace lumora
