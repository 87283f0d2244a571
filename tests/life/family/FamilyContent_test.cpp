/*
 * Checks partnerChirpTexts, which returns kPartnerChirpTextCount lines with each {myName} marker
 * replaced by the given name. Only eight lines carry the name, and no marker survives. The name is
 * put in once, as passed, so a name spelled like the marker stays as typed.
 */
#include "life/family/FamilyContent.hpp"

#include <gtest/gtest.h>

#include <string>

namespace lumora {
namespace {

TEST(PartnerChirpTexts, NameThePlayerInTheirEightRowsOnly) {
  const std::string name = "Mia-Rose O'Neil 🎬";
  // The name mixes a hyphen, an apostrophe and an emoji, so any escaping or cutting of it would
  // break the exact matches.
  auto texts = partnerChirpTexts(name);
  ASSERT_EQ(texts.size(), kPartnerChirpTextCount);
  EXPECT_EQ(texts[0],
            "Sometimes, it feels like the lyrics to a song you're listening to were written just for you");
  EXPECT_EQ(
      texts[14],
      "250 lbs here on Earth is 94.5 lbs on Mercury. No, I'm not fat. I’m just not on the right planet.");
  EXPECT_EQ(texts[22], "🥰 " + name);
  EXPECT_EQ(texts[24], name + ", I am yours. No refunds. 💵");
  EXPECT_EQ(texts[25], "You are my favorite notification, " + name + "❤️");
  EXPECT_EQ(texts[26], "💋 My heart is and always will be " + name + "s");
  EXPECT_EQ(texts[27], "My " + name + ", your body is 69% water and I’m thirsty.🥰");
  EXPECT_EQ(texts[29], "I like " + name + " so much it makes me want to shave my legs.");
  EXPECT_EQ(texts[30], "You wanna know who I am in love with? Read the first word again ❤️ " + name);
  EXPECT_EQ(texts[32],
            "There are seven billion smiles in this world, and yours is my favorite " + name + " 🥰");
  EXPECT_EQ(texts[50], "Radiate positive energy.");
  EXPECT_EQ(texts[59], "No rain, no flowers.");
  EXPECT_EQ(texts[72], "Life is what happens when you're busy making other plans.");

  // Each line counts once if it contains the name, so eight means eight lines, not eight uses.
  int naming = 0;
  for (const auto& t : texts) {
    EXPECT_EQ(t.find("{myName}"), std::string::npos) << t;
    naming += t.find(name) != std::string::npos;
  }
  EXPECT_EQ(naming, 8);
  // A name that looks like the marker is used as typed, not expanded again.
  EXPECT_EQ(partnerChirpTexts("{myName}")[22], "🥰 {myName}");
}

}  // namespace
}  // namespace lumora
