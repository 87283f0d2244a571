#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>

#include "platform/foundation/RandomSource.hpp"

namespace lumora {
namespace {

// A source whose 64-bit numbers are given, to pin the arithmetic on top of them.
class FixedBits : public RandomSource {
 public:
  explicit FixedBits(std::initializer_list<std::uint64_t> values) : values_(values) {}
  std::uint64_t next64() override {
    const std::uint64_t v = values_.front();
    values_.pop_front();
    ++drawn;
    return v;
  }
  int drawn = 0;

 private:
  std::deque<std::uint64_t> values_;
};

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

TEST(RandomSource, ArithmeticOnTopOfTheBits) {
  EXPECT_EQ(FixedBits({7}).randomBelow(5), 2);
  EXPECT_DOUBLE_EQ(FixedBits({0}).randomDouble(2.5, 4.0), 2.5);
  EXPECT_DOUBLE_EQ(FixedBits({kAllOnes}).randomDouble(2.5, 4.0), 4.0);  // the range is closed
  EXPECT_DOUBLE_EQ(FixedBits({kAllOnes}).randomDouble(-1e308, 1e308), 1e308);  // no overflow
  EXPECT_EQ(FixedBits({4}).randomInRange(10, 12), 11);
  EXPECT_EQ(FixedBits({kAllOnes}).randomInRange(std::numeric_limits<std::int64_t>::min(),
                                                std::numeric_limits<std::int64_t>::max()),
            std::numeric_limits<std::int64_t>::max());
  EXPECT_TRUE(FixedBits({std::uint64_t{1} << 63}).coinFlip());  // the top bit decides
  EXPECT_FALSE(FixedBits({(std::uint64_t{1} << 63) - 1}).coinFlip());
}

TEST(RandomSource, RejectsTheBiasedTailInsteadOfTakingAModulo) {
  // 2^64 mod 3 is 1, so a 0 would favour one result and is drawn again.
  FixedBits bits({0, 5});
  EXPECT_EQ(bits.randomBelow(3), 2);
  EXPECT_EQ(bits.drawn, 2);
}

TEST(RandomSource, EmptyRangesGiveTheLowerBound) {
  SystemRandom r(3);
  EXPECT_EQ(r.randomBelow(0), 0);
  EXPECT_EQ(r.randomBelow(-7), 0);
  EXPECT_EQ(r.randomDouble(5.0, 1.0), 5.0);
  EXPECT_EQ(r.randomDouble(1.0, HUGE_VAL), 1.0);
  EXPECT_TRUE(std::isnan(r.randomDouble(std::nan(""), 1.0)));
  EXPECT_EQ(r.randomInRange(3, 2), 3);
  EXPECT_EQ(r.randomInRange(4, 4), 4);
  EXPECT_FALSE(r.randomIndex(0).has_value());
  EXPECT_EQ(r.randomElement(std::vector<int>{}), nullptr);
}

TEST(SystemRandom, SeededRunsRepeatAndDrawsAreUniform) {
  SystemRandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const std::uint64_t x = a.next64();
    EXPECT_EQ(x, b.next64());
    differs = differs || x != c.next64();
  }
  EXPECT_TRUE(differs);

  // Six faces over 60,000 throws: a fair die keeps each count near 10,000.
  SystemRandom die(2025);
  int counts[6] = {};
  int heads = 0;
  for (int i = 0; i < 60000; ++i) {
    const std::int64_t face = die.randomBelow(6);
    ASSERT_GE(face, 0);
    ASSERT_LT(face, 6);
    ++counts[face];
    heads += die.coinFlip();
    const double u = die.randomDouble(-1.0, 1.0);
    ASSERT_GE(u, -1.0);
    ASSERT_LE(u, 1.0);
  }
  for (int n : counts) EXPECT_NEAR(n, 10000, 400);
  EXPECT_NEAR(heads, 30000, 600);
}

TEST(ScriptedRandom, ServesScriptedDrawsByKindThenFallsBackToItsSeed) {
  ScriptedRandom r(9);
  r.ints({4, 99, -3, 1}).reals({0.5, 7.0}).flips({true, false});
  EXPECT_EQ(r.pendingInts(), 4u);
  EXPECT_EQ(r.randomBelow(10), 4);
  EXPECT_EQ(r.randomBelow(10), 9);       // clamped into 0..<10
  EXPECT_EQ(r.randomInRange(1, 6), 1);   // clamped into 1...6
  const std::vector<std::string> names = {"Ava", "Ben", "Cleo"};
  EXPECT_EQ(*r.randomElement(names), "Ben");  // elements are chosen by a scripted integer
  EXPECT_EQ(r.randomDouble(0.0, 1.0), 0.5);
  EXPECT_EQ(r.randomDouble(0.0, 1.0), 1.0);
  EXPECT_TRUE(r.coinFlip());
  EXPECT_FALSE(r.coinFlip());
  EXPECT_EQ(r.pendingInts(), 0u);
  EXPECT_EQ(r.pendingReals(), 0u);

  SystemRandom same(9);
  EXPECT_EQ(r.randomBelow(1000000), same.randomBelow(1000000));
  EXPECT_EQ(r.randomDouble(0.0, 1.0), same.randomDouble(0.0, 1.0));

  ScriptedRandom empty;
  empty.ints({5});
  EXPECT_EQ(empty.randomBelow(0), 0);  // an empty range still takes its scripted value
  EXPECT_EQ(empty.pendingInts(), 0u);
}

// Skipped reals leave a source as drawing them would: a script's reals taken first, the seeded
// generator stepped once for each of the rest, and a draw over an empty range taking no number.
TEST(RandomSource, SkippingRealsLeavesTheSourceAsDrawingThem) {
  struct Case {
    std::size_t scripted;
    std::size_t count;
    double a, b;
  };
  const Case cases[] = {
      {0, 0, 10.0, 100.0}, {0, 1, 10.0, 100.0}, {0, 37, 10.0, 100.0}, {3, 2, 10.0, 100.0},
      {3, 3, 10.0, 100.0}, {3, 8, 10.0, 100.0}, {0, 5, 5.0, 1.0},     {2, 5, 5.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.scripted << " scripted, " << c.count << " skipped over "
                                      << c.a << "..." << c.b);
    ScriptedRandom skipped(7), drawn(7);
    for (ScriptedRandom* r : {&skipped, &drawn}) r->reals({11.0, 12.0, 13.0});
    for (std::size_t i = 3; i > c.scripted; --i) {  // keep `scripted` of them pending
      skipped.randomDouble(0.0, 100.0);
      drawn.randomDouble(0.0, 100.0);
    }
    skipped.skipDoubles(c.count, c.a, c.b);
    for (std::size_t i = 0; i < c.count; ++i) drawn.randomDouble(c.a, c.b);
    EXPECT_EQ(skipped.pendingReals(), drawn.pendingReals());
    EXPECT_EQ(skipped.randomDouble(0.0, 100.0), drawn.randomDouble(0.0, 100.0));
    EXPECT_EQ(skipped.next64(), drawn.next64());  // past the script, the seeded generator's own
  }
}

}  // namespace
}  // namespace lumora
