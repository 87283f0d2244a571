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
