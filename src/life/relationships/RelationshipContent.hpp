#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/content/ContentTable.hpp"

// The dating app's and the partner's fixed tables.

namespace lumora {

// A job of a dating-app profile and its base weekly pay.
struct DatingOccupation {
  std::string occupation;
  double weeklyPay = 0.0;
};

const std::vector<DatingOccupation>& datingOccupations();  // 44
const TextTable& matchInterests();                         // 78, two rows stand twice
const TextTable& femaleTagLines();                         // 54, one row stands twice
const TextTable& maleTaglines();                           // 44
// The first messages; two of them name the player, so the list is made for a name.
std::vector<std::string> pickupLines(std::string_view myName);  // 110, one row stands twice
const TextTable& firstMessageAcceptances();                     // 12 replies of a match who will say yes
const TextTable& firstMessageRejections();                      // 12 replies of one who will not
const TextTable& datingBreakupLines();                          // 25, a partner caught out
const TextTable& askOutRefusals();                              // 11
std::vector<std::string> relationshipChirps(std::string_view myName);  // 7 posts of a new couple

// ---- the partner --------------------------------------------------------------------
const TextTable& compliments();             // 54, one row stands twice
const TextTable& dateIdeasPaid();           // 37
const TextTable& dateIdeasFree();           // 25
const TextTable& dateIdeasDirty();          // 16
const TextTable& endOfDateList();           // 11
const TextTable& poetryReactions();         // 30
const TextTable& poetryReactionsExplict();  // 20
const TextTable& readPoetryList();          // 50 poems of three or four lines, joined by line breaks
const TextTable& badBreakupLines();         // 28
const TextTable& goodBreakupLines();        // 24

// Every table above, with a call that parses it, for the game's one list of content.
const std::vector<ContentRegistration>& relationshipContentTables();

}  // namespace lumora
