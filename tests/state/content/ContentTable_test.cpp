/*
 * Checks ContentTable, which parses tab-separated text against a required header line and a
 * required data row count, then reads fields by row and column as text, integer or real. Malformed
 * input raises ContentError, whose message begins with the file name and, where one applies, the
 * line.
 */
#include "state/content/ContentTable.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace lumora {
namespace {

TEST(ContentTable, ReadsFieldsAsWrittenIncludingEmptyOnes) {
  // Arguments are the path used in messages, the bytes, the header that must match and the data
  // row count; the first row's empty title stays an empty field.
  ContentTable t("content/x.tsv", "title\ttype\tshare\n\t2\t0.25\nThe Last Stand\t0\t1\n",
                 "title\ttype\tshare", 2);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t.text(0, 0), "");
  EXPECT_EQ(t.integer(0, 1), 2);
  EXPECT_DOUBLE_EQ(t.real(0, 2), 0.25);
  EXPECT_EQ(t.text(1, 0), "The Last Stand");
  EXPECT_EQ(t.column(0), (std::vector<std::string>{"", "The Last Stand"}));
}

TEST(ContentTable, AcceptsAMissingFinalLineBreakAndKeepsInnerBlanksAndEmoji) {
  // The last row has no line break after it and still counts, with its leading, inner and trailing
  // blanks kept.
  ContentTable t("content/x.tsv", "text\n🥰 {myName}\n  two  blanks ", "text", 2);
  EXPECT_EQ(t.text(0, 0), "🥰 {myName}");
  EXPECT_EQ(t.text(1, 0), "  two  blanks ");
}

struct BrokenCase {
  const char* what;
  std::string bytes;
  std::size_t rows;
  const char* message;  // the start of the error text
};

// Lets the test framework print a case by its label instead of its raw bytes, some of which are
// not valid UTF-8.
void PrintTo(const BrokenCase& c, std::ostream* os) {
  *os << c.what;
}

class ContentTableBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ContentTableBroken, ThrowsWithFileAndLine) {
  const auto& c = GetParam();
  try {
    ContentTable t("content/broken.tsv", c.bytes, "name\tcount", c.rows);
    (void)t.integer(0, 1);
    FAIL() << "no error for " << c.what;
  } catch (const ContentError& e) {
    // rfind at position 0 is a starts-with test, so only the opening of the message is pinned.
    EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.what << ": " << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentTableBroken,
    ::testing::Values(
        BrokenCase{"empty file", "", 0, "content/broken.tsv:1: missing header"},
        BrokenCase{"wrong header", "name\tcnt\nA\t1\n", 1, "content/broken.tsv:1: header"},
        BrokenCase{"too few fields", "name\tcount\nA\t1\nB\n", 2, "content/broken.tsv:3: 1 fields"},
        BrokenCase{"too many fields", "name\tcount\nA\t1\t2\n", 1, "content/broken.tsv:2: 3 fields"},
        BrokenCase{"empty line", "name\tcount\nA\t1\n\nB\t2\n", 2, "content/broken.tsv:3: empty line"},
        BrokenCase{"carriage return", "name\tcount\r\nA\t1\r\n", 1, "content/broken.tsv: carriage"},
        BrokenCase{"not UTF-8", "name\tcount\nA\xff\t1\n", 1, "content/broken.tsv: not valid UTF-8"},
        BrokenCase{"cut UTF-8", "name\tcount\nA\t1\n\xf0\x9f", 1, "content/broken.tsv: not valid UTF-8"},
        BrokenCase{"not an integer", "name\tcount\nA\t1x\n", 1, "content/broken.tsv:2: \"1x\""},
        BrokenCase{"empty integer", "name\tcount\nA\t\n", 1, "content/broken.tsv:2: \"\""},
        BrokenCase{"one row short", "name\tcount\nA\t1\n", 2, "content/broken.tsv: 1 rows, expected 2"},
        BrokenCase{"one row over", "name\tcount\nA\t1\nB\t2\n", 1, "content/broken.tsv: 2 rows"}),
    [](const ::testing::TestParamInfo<BrokenCase>& p) {
      // Test names may hold only letters, digits and underscores, so "empty file" becomes
      // "empty_file".
      std::string n = p.param.what;
      for (auto& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(ContentTable, RejectsANumberThatIsNotFinite) {
  // Construction stays outside EXPECT_THROW and must succeed; only reading "inf" as a real throws.
  ContentTable t("content/x.tsv", "share\ninf\n", "share", 1);
  EXPECT_THROW(t.real(0, 0), ContentError);
}

}  // namespace
}  // namespace lumora
