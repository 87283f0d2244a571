#include <gtest/gtest.h>

#include <any>
#include <string>

#include "actions/PlayerActions.hpp"
#include "career/auditions/AuditionActions.hpp"
#include "career/auditions/AuditionDetail.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {
namespace {

// The ways a read could slip past an outcome that gave nothing, none of which compiles: the value
// itself, a pointer to it, or a reference handed out of the reader's call.
template <class O>
concept ReadsTheValueItself = requires(const O& outcome) { std::any_cast<int>(outcome.value); };
template <class O>
concept ReadsThroughAPointer = requires(const O& outcome) { *outcome.template as<int>(); };
template <class O>
concept DereferencesTheReader = requires(const O& outcome) { *outcome.template ifValue<int>([](const int&) {}); };
static_assert(!ReadsTheValueItself<ActionOutcome>);
static_assert(!ReadsThroughAPointer<ActionOutcome>);
static_assert(!DereferencesTheReader<ActionOutcome>);
// Nor does a read whose fallback is left to the type's default (an enum's first enumerator); an
// ignored reader's answer fails the build too (tests/actions/refused_reads, run by CTest).
template <class O>
concept ReadsWithADefaultFallback = requires(const O& outcome) { outcome.template valueOr<int>(); };
static_assert(!ReadsWithADefaultFallback<ActionOutcome>);
// The checks can tell: a type that hands its value out fails each.
struct Open {
  std::any value;
  template <class T>
  const T* as() const {
    return std::any_cast<T>(&value);
  }
  template <class T>
  T valueOr(T fallback = T{}) const {
    return as<T>() ? *as<T>() : fallback;
  }
};
static_assert(ReadsTheValueItself<Open> && ReadsThroughAPointer<Open> && ReadsWithADefaultFallback<Open>);

// A refusal leaves an outcome without a value, and a value of another type reads as none: what an
// action gave reaches a reader only when it is there, or stands behind a fallback.
TEST(ActionOutcomeReads, ARefusalGivesNothingToReadAndTheFallbackStandsIn) {
  TestGame t;
  const ActionOutcome refused = runAction(t.game, kRehearseAction, "404");
  ASSERT_FALSE(refused.verdict);
  EXPECT_FALSE(refused.holds<BoostResult>());
  EXPECT_FALSE(refused.ifValue<BoostResult>([](BoostResult) { ADD_FAILURE() << "read a refusal's value"; }));
  EXPECT_EQ(refused.valueOr(BoostResult::Refused), BoostResult::Refused);

  const ActionOutcome pulses = runAction(t.game, kCareerHubAction);
  ASSERT_TRUE(pulses.holds<bool>());
  EXPECT_FALSE(pulses.holds<int>());
  EXPECT_EQ(pulses.valueOr<std::string>("none"), "none");
  bool read = false;
  EXPECT_TRUE(pulses.ifValue<bool>([&](bool given) { read = given; }));
  EXPECT_EQ(pulses.valueOr<bool>(!read), read);
}

}  // namespace
}  // namespace lumora::testing
