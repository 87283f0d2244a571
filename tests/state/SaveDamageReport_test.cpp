#include "state/SaveDamageReport.hpp"

#include <gtest/gtest.h>

#include <string>

#include "state/SaveAgreement.hpp"
#include "support/core/TestGame.hpp"

namespace lumora {
namespace {

using testing::TestGame;

// A member whose dues line is gone: each part read well, they only disagree. The player hears
// that they did not agree and were made to, not that the save was damaged.
TEST(SaveDamageReport, PartsThatOnlyDisagreeAreNotSaidAsDamage) {
  TestGame t;
  t.state().isSAG = 1;
  std::erase_if(t.game.allWeeklyLineItems, [](const WeeklyLineItem& line) { return line.category != 0; });
  makeSavedValuesAgree(t.game);
  const SaveDamage& found = t.game.store.damage();
  std::string message = saveDamageMessage(found);
  EXPECT_EQ(message.rfind("Parts of your save did not agree with each other.", 0), 0u) << message;
  EXPECT_NE(message.find("\u2022 the weekly union dues were lost; they are made again from the membership."),
            std::string::npos)
      << message;
  EXPECT_EQ(message.find("damaged"), std::string::npos) << message;
  // Said once.
  EXPECT_FALSE(damageSince(found, damageTold(found)).any());

  // Beside real damage, the damage leads and the disagreement is still said.
  t.game.store.noteMended("\u201CsaveAllAwards\u201D was kept as far as it went");
  message = saveDamageMessage(t.game.store.damage());
  EXPECT_EQ(message.rfind("Part of your save was damaged.", 0), 0u) << message;
  EXPECT_NE(message.find("union dues were lost"), std::string::npos) << message;
}

// A link, a folder or a pipe at the log's place damaged nothing of the save: said as what it was,
// apart from damage, whatever else the opening found.
TEST(SaveDamageReport, SomethingAtTheLogsPlaceIsSaidApartFromDamage) {
  const LogSetAside link{LogSetAside::Kind::Link, "lumora.sqlite-wal", "lumora.sqlite-wal.kept",
                         "/elsewhere"};
  const std::string placed = "Something that was no log of your save stood where its log is kept.";
  SaveDamage alone;
  alone.logsSetAside = {link};
  std::string message = saveDamageMessage(alone);
  EXPECT_EQ(message.rfind(placed, 0), 0u) << message;
  EXPECT_EQ(message.find("Part of your save"), std::string::npos) << message;
  EXPECT_NE(message.find("was a link to \u201C/elsewhere\u201D"), std::string::npos) << message;

  // Beside damage and a disagreement, each is said under its own words.
  SaveDamage both = alone;
  both.mended = {"\u201CsaveAllAwards\u201D was kept as far as it went"};
  both.disagreed = {"the weekly union dues were lost; they are made again from the membership"};
  message = saveDamageMessage(both);
  EXPECT_EQ(message.rfind("Part of your save was damaged.", 0), 0u) << message;
  EXPECT_GT(message.find(placed), message.find("union dues")) << message;
  SaveDamage disagreed = alone;
  disagreed.disagreed = both.disagreed;
  message = saveDamageMessage(disagreed);
  EXPECT_EQ(message.rfind("Parts of your save did not agree with each other.", 0), 0u) << message;
  EXPECT_NE(message.find(placed), std::string::npos) << message;

  // Another file's log stood where the save's own was: that is damage.
  SaveDamage another;
  another.logsSetAside = {
      {LogSetAside::Kind::AnotherFilesLog, "lumora.sqlite-wal", "lumora.sqlite-wal.kept", {}}};
  message = saveDamageMessage(another);
  EXPECT_EQ(message.rfind("Part of your save was damaged.", 0), 0u) << message;
  EXPECT_EQ(message.find(placed), std::string::npos) << message;
}

}  // namespace
}  // namespace lumora

namespace lumora {
namespace {

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

// Each value a salvage names is said once, with what it is now: a value lost and taken again from
// the save is said where it is mended, not also among those that start again; one set aside as
// undecodable and then started again is said beside its copy; a damaged name is said as one,
// never as its bytes.
TEST(SaveDamageReport, EachValueIsSaidOnceWithWhatItIsNow) {
  SaveDamage damage;
  damage.damagedCopy = "lumora.sqlite.damaged";
  damage.problem = "a page is damaged";
  damage.valuesLost = {"filmId", "myVault", std::string("\x07%\xD6\xB4\xA8", 5), "openStudioEnergyCost",
                       std::string("\x01\xFF", 2)};
  damage.mended = {"\u201CfilmId\u201D was lost; it is now 4490, the highest id the save's records carry",
                   "\u201CopenStudioEnergyCost\u201D was lost; it is now 30, what the running studio takes"};
  damage.setAside = {{"openStudioEnergyCost", {}, 0, "stored value could not be decoded"}};
  const std::string message = saveDamageMessage(damage);
  EXPECT_EQ(occurrences(message, "filmId"), 1u) << message;
  EXPECT_NE(message.find("\u201CfilmId\u201D was lost; it is now 4490"), std::string::npos) << message;
  EXPECT_NE(message.find("start again: \u201CmyVault\u201D, 2 values under damaged names."),
            std::string::npos)
      << message;
  EXPECT_EQ(message.find("\\x"), std::string::npos) << message;
  EXPECT_EQ(occurrences(message, "openStudioEnergyCost"), 1u) << message;
  EXPECT_NE(message.find("could not be decoded; it is now 30, what the running studio takes"),
            std::string::npos)
      << message;

  SaveDamage aside;
  aside.setAside = {{std::string("\x07k", 2), {}, 0, "a value stored under a damaged name"}};
  EXPECT_NE(saveDamageMessage(aside).find("\u2022 a value under a damaged name: 1 value"), std::string::npos)
      << saveDamageMessage(aside);
}

}  // namespace lumora
