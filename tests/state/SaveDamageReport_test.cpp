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

}  // namespace
}  // namespace lumora
