/*
 * Declares four fixed content tables, each by file, column and expected row count, and exposes
 * each through the shared textTable accessor. The chirp list alone is run through withMyName, so
 * the player's name fills the posts that use it. familyContentTables pairs each table with a
 * lambda that calls its accessor, so the game's content list can force every table to be parsed.
 */
#include "life/family/FamilyContent.hpp"

namespace lumora {
namespace {

constexpr ContentTableFile kPartnerBreakupLines{"content/partnerBreakupLines.tsv", "line", 90};
// The row count is the header's kPartnerChirpTextCount, so the table and the header's count cannot
// drift apart.
constexpr ContentTableFile kPartnerChirpTexts{"content/partnerChirpTexts.tsv", "text",
                                              kPartnerChirpTextCount};
constexpr ContentTableFile kManPictureNumbers{"content/manPictureNumbers.tsv", "number", 19};
constexpr ContentTableFile kWomanPictureNumbers{"content/womanPictureNumbers.tsv", "number", 64};

}  // namespace

const TextTable& partnerBreakupLines() {
  return textTable<kPartnerBreakupLines>();
}
std::vector<std::string> partnerChirpTexts(std::string_view myName) {
  return withMyName(textTable<kPartnerChirpTexts>(), myName);
}
const TextTable& manPictureNumbers() {
  return textTable<kManPictureNumbers>();
}
const TextTable& womanPictureNumbers() {
  return textTable<kWomanPictureNumbers>();
}

const std::vector<ContentRegistration>& familyContentTables() {
  // Built once on the first call. The chirp lambda passes an empty name only to trigger parsing;
  // its result is discarded.
  static const std::vector<ContentRegistration> all = {
      {&kPartnerBreakupLines, [] { partnerBreakupLines(); }},
      {&kPartnerChirpTexts, [] { partnerChirpTexts(""); }},
      {&kManPictureNumbers, [] { manPictureNumbers(); }},
      {&kWomanPictureNumbers, [] { womanPictureNumbers(); }},
  };
  return all;
}

}  // namespace lumora
