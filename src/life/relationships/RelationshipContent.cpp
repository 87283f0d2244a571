/*
 * Declares each relationship content table by a file path, its tab-separated header columns and a
 * number. One accessor per table loads it once on first use and keeps it for the life of the
 * program. Plain text tables go through textTable<>, datingOccupations pairs each occupation with
 * its pay, and readPoetryList joins verse columns into one text. Two lists get the player's name
 * put in by withMyName on each call. relationshipContentTables lists every file with a loader, so
 * all tables can be opened up front.
 */
#include "life/relationships/RelationshipContent.hpp"

namespace lumora {
namespace {

// This is the only table here with two columns: the occupation text, and the weekly pay read as a
// real.
constexpr ContentTableFile kDatingOccupations{"content/datingOccupations.tsv", "occupation\tweeklyPay", 44};
constexpr ContentTableFile kMatchInterests{"content/matchInterests.tsv", "text", 78};
constexpr ContentTableFile kFemaleTagLines{"content/femaleTagLines.tsv", "text", 54};
constexpr ContentTableFile kMaleTaglines{"content/maleTaglines.tsv", "text", 44};
constexpr ContentTableFile kPickupLines{"content/pickupLines.tsv", "line", 110};
constexpr ContentTableFile kFirstMessageAcceptances{"content/firstMessageAcceptances.tsv", "reply", 12};
constexpr ContentTableFile kFirstMessageRejections{"content/firstMessageRejections.tsv", "reply", 12};
constexpr ContentTableFile kDatingBreakupLines{"content/datingBreakupLines.tsv", "line", 25};
constexpr ContentTableFile kAskOutRefusals{"content/askOutRefusals.tsv", "line", 11};
constexpr ContentTableFile kRelationshipChirps{"content/relationshipChirps.tsv", "line", 7};
constexpr ContentTableFile kCompliments{"content/compliments.tsv", "line", 54};
constexpr ContentTableFile kDateIdeasPaid{"content/dateIdeasPaid.tsv", "idea", 37};
constexpr ContentTableFile kDateIdeasFree{"content/dateIdeasFree.tsv", "idea", 25};
constexpr ContentTableFile kDateIdeasDirty{"content/dateIdeasDirty.tsv", "idea", 16};
constexpr ContentTableFile kEndOfDateList{"content/endOfDateList.tsv", "line", 11};
constexpr ContentTableFile kPoetryReactions{"content/poetryReactions.tsv", "reaction", 30};
constexpr ContentTableFile kPoetryReactionsExplict{"content/poetryReactionsExplict.tsv", "reaction", 20};
// One verse line per column; a three-line verse leaves the last column empty.
constexpr ContentTableFile kReadPoetryList{"content/readPoetryList.tsv", "first\tsecond\tthird\tfourth", 50};
constexpr ContentTableFile kBadBreakupLines{"content/badBreakupLines.tsv", "line", 28};
constexpr ContentTableFile kGoodBreakupLines{"content/goodBreakupLines.tsv", "line", 24};

}  // namespace

const std::vector<DatingOccupation>& datingOccupations() {
  // A function-local static filled by a lambda run once; the rows keep file order.
  static const std::vector<DatingOccupation> table = [] {
    auto t = openTable(kDatingOccupations);
    std::vector<DatingOccupation> rows;
    for (std::size_t r = 0; r < t.size(); ++r) rows.push_back({t.text(r, 0), t.real(r, 1)});
    return rows;
  }();
  return table;
}
const TextTable& matchInterests() {
  return textTable<kMatchInterests>();
}
const TextTable& femaleTagLines() {
  return textTable<kFemaleTagLines>();
}
const TextTable& maleTaglines() {
  return textTable<kMaleTaglines>();
}
// Each call returns a new vector with the given name put in, while the table under it is loaded
// only once.
std::vector<std::string> pickupLines(std::string_view myName) {
  return withMyName(textTable<kPickupLines>(), myName);
}
const TextTable& firstMessageAcceptances() {
  return textTable<kFirstMessageAcceptances>();
}
const TextTable& firstMessageRejections() {
  return textTable<kFirstMessageRejections>();
}
const TextTable& datingBreakupLines() {
  return textTable<kDatingBreakupLines>();
}
const TextTable& askOutRefusals() {
  return textTable<kAskOutRefusals>();
}
std::vector<std::string> relationshipChirps(std::string_view myName) {
  return withMyName(textTable<kRelationshipChirps>(), myName);
}
const TextTable& compliments() {
  return textTable<kCompliments>();
}
const TextTable& dateIdeasPaid() {
  return textTable<kDateIdeasPaid>();
}
const TextTable& dateIdeasFree() {
  return textTable<kDateIdeasFree>();
}
const TextTable& dateIdeasDirty() {
  return textTable<kDateIdeasDirty>();
}
const TextTable& endOfDateList() {
  return textTable<kEndOfDateList>();
}
const TextTable& poetryReactions() {
  return textTable<kPoetryReactions>();
}
const TextTable& poetryReactionsExplict() {
  return textTable<kPoetryReactionsExplict>();
}
const TextTable& readPoetryList() {
  // Each poem is column 0 followed by every non-empty later column on a new line. For example, the
  // row "a", "b", "c", "" gives "a\nb\nc".
  static const TextTable table = [] {
    const ContentTable t = openTable(kReadPoetryList);
    TextTable poems;
    for (std::size_t r = 0; r < t.size(); ++r) {
      std::string poem = t.text(r, 0);
      for (std::size_t c = 1; c < 4; ++c)
        if (const std::string line = t.text(r, c); !line.empty()) poem += "\n" + line;
      poems.push_back(std::move(poem));
    }
    return poems;
  }();
  return table;
}
const TextTable& badBreakupLines() {
  return textTable<kBadBreakupLines>();
}
const TextTable& goodBreakupLines() {
  return textTable<kGoodBreakupLines>();
}

// Each loader calls its accessor only to force the load. For pickupLines and relationshipChirps
// the copy made with an empty name is dropped.
const std::vector<ContentRegistration>& relationshipContentTables() {
  static const std::vector<ContentRegistration> all = {
      {&kDatingOccupations, [] { datingOccupations(); }},
      {&kMatchInterests, [] { matchInterests(); }},
      {&kFemaleTagLines, [] { femaleTagLines(); }},
      {&kMaleTaglines, [] { maleTaglines(); }},
      {&kPickupLines, [] { pickupLines(""); }},
      {&kFirstMessageAcceptances, [] { firstMessageAcceptances(); }},
      {&kFirstMessageRejections, [] { firstMessageRejections(); }},
      {&kDatingBreakupLines, [] { datingBreakupLines(); }},
      {&kAskOutRefusals, [] { askOutRefusals(); }},
      {&kRelationshipChirps, [] { relationshipChirps(""); }},
      {&kCompliments, [] { compliments(); }},
      {&kDateIdeasPaid, [] { dateIdeasPaid(); }},
      {&kDateIdeasFree, [] { dateIdeasFree(); }},
      {&kDateIdeasDirty, [] { dateIdeasDirty(); }},
      {&kEndOfDateList, [] { endOfDateList(); }},
      {&kPoetryReactions, [] { poetryReactions(); }},
      {&kPoetryReactionsExplict, [] { poetryReactionsExplict(); }},
      {&kReadPoetryList, [] { readPoetryList(); }},
      {&kBadBreakupLines, [] { badBreakupLines(); }},
      {&kGoodBreakupLines, [] { goodBreakupLines(); }},
  };
  return all;
}

}  // namespace lumora
