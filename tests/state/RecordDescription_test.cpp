/*
 * Checks that a record declared through the field-list macro describes itself as its type name,
 * then each field's name and value in declaration order: text quoted, lists bracketed, reals and
 * the date with a decimal point.
 */
#include "state/RecordDescription.hpp"

#include <gtest/gtest.h>

namespace lumora {
namespace {

#define LUMORA_DESCRIBED_FIELDS(F) \
  F(Text, title)                   \
  F(Integer, id)                   \
  F(Real, price)                   \
  F(Boolean, owned)                \
  F(IntegerList, weeks)            \
  F(TextList, tags)                \
  F(Date, bought)
LUMORA_RECORD(Described, LUMORA_DESCRIBED_FIELDS)

TEST(RecordDescription, EveryFieldByNameInItsOrder) {
  const Described one{"Red Door", 7, 1'500.25, true, {1, 2}, {"a"}, PlistDate{60.0}};
  EXPECT_EQ(recordDescription(one),
            "Described(title: \"Red Door\", id: 7, price: 1500.25, owned: true, weeks: [1, 2], "
            "tags: [\"a\"], bought: 60.0)");
  EXPECT_EQ(recordListDescription(std::vector<Described>{}), "[]");
  // Default-built records give empty text, zeros, false and empty lists, yet their reals and date
  // still print as 0.0.
  EXPECT_EQ(recordListDescription(std::vector<Described>{Described{}, Described{}}),
            "[Described(title: \"\", id: 0, price: 0.0, owned: false, weeks: [], tags: [], bought: 0.0), "
            "Described(title: \"\", id: 0, price: 0.0, owned: false, weeks: [], tags: [], bought: 0.0)]");
}

}  // namespace
}  // namespace lumora
