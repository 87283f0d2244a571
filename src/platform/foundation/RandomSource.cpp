/*
 * Turns 64-bit numbers into the game's bounded draws. RandomSource builds every integer, real and
 * flip from next64. SystemRandom makes those numbers from a four-word state stepped once per
 * number, and takes its reals and flips straight from that state. ScriptedRandom serves queued
 * values first and falls back on its seeded parent once a queue is empty. A real draw over a
 * non-empty range takes exactly one number, which is what lets skipDoubles step the state without
 * making the reals.
 */
#include "platform/foundation/RandomSource.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>

#include "platform/foundation/Numbers.hpp"

namespace lumora {
namespace {

// Uniform in 0..<bound (bound > 0), without modulo bias.
std::uint64_t uniformBelow(RandomSource& source, std::uint64_t bound) {
  // Unsigned wrap makes 0 - bound equal 2^64 - bound, which has the same remainder. Rejecting any
  // r below it leaves a count of values divisible by bound: for bound 3 only r = 0 is drawn again,
  // and for a power of two nothing is.
  const std::uint64_t threshold = (0 - bound) % bound;  // 2^64 mod bound
  for (;;) {
    const std::uint64_t r = source.next64();
    if (r >= threshold) return r % bound;
  }
}

std::uint64_t splitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

bool emptyRealRange(double a, double b) {
  return !isFinite(a) || !isFinite(b) || b < a;
}

// A real in the closed range a...b (not empty) from a draw's 64 bits: 53 of them over
// 2^53 - 1 steps, so both ends can come up.
double realBetween(std::uint64_t bits, double a, double b) {
  const double u = static_cast<double>(bits >> 11) / 9007199254740991.0;
  const double span = b - a;
  // If b - a overflows, with the ends near both extremes of double, the weighted sum of the ends
  // stays finite; the clamp stops rounding from passing either end.
  const double v = isFinite(span) ? a + span * u : a * (1.0 - u) + b * u;
  return std::clamp(v, a, b);
}

// The generator's step from one state to the next (xoshiro256**).
void advance(std::uint64_t (&s)[4]) {
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = rotl(s[3], 45);
}

}  // namespace

std::int64_t RandomSource::randomBelow(std::int64_t n) {
  if (n <= 0) return 0;
  return static_cast<std::int64_t>(uniformBelow(*this, static_cast<std::uint64_t>(n)));
}

double RandomSource::randomDouble(double a, double b) {
  if (emptyRealRange(a, b)) return a;
  return realBetween(next64(), a, b);
}

std::int64_t RandomSource::randomInRange(std::int64_t a, std::int64_t b) {
  if (b < a) return a;
  const std::uint64_t span = static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a) + 1;
  // For a = -2 and b = 2 the span is 5, the offset is 0..4, and the unsigned sum wraps back to
  // -2..2. The whole int64 range wraps span to 0, where any 64-bit number is a valid offset.
  const std::uint64_t offset = span == 0 ? next64() : uniformBelow(*this, span);  // span 0: the full range
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + offset);
}

bool RandomSource::coinFlip() { return (next64() >> 63) != 0; }

void RandomSource::skipDoubles(std::size_t count, double a, double b) {
  for (; count > 0; --count) randomDouble(a, b);
}

std::optional<std::size_t> RandomSource::randomIndex(std::size_t count) {
  if (count == 0) return std::nullopt;
  return static_cast<std::size_t>(randomBelow(static_cast<std::int64_t>(count)));
}

SystemRandom::SystemRandom() {
  std::random_device device;
  for (auto& word : s_) word = (std::uint64_t{device()} << 32) | device();
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;  // the one state xoshiro cannot leave
}

SystemRandom::SystemRandom(std::uint64_t seed) {
  // Each call advances seed, so one seed always gives the same sequence.
  for (auto& word : s_) word = splitMix64(seed);
}

std::uint64_t SystemRandom::next64() { return nextBits(); }

std::uint64_t SystemRandom::nextBits() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  advance(s_);
  return result;
}

double SystemRandom::randomDouble(double a, double b) {
  if (emptyRealRange(a, b)) return a;
  return realBetween(nextBits(), a, b);
}

bool SystemRandom::coinFlip() { return (nextBits() >> 63) != 0; }

void SystemRandom::skipDoubles(std::size_t count, double a, double b) {
  if (emptyRealRange(a, b)) return;  // such a draw takes no number
  // Each non-empty randomDouble calls nextBits exactly once, so count steps of a copy, stored
  // back, match count such calls.
  std::uint64_t s[4] = {s_[0], s_[1], s_[2], s_[3]};
  for (; count > 0; --count) advance(s);
  std::copy(std::begin(s), std::end(s), std::begin(s_));
}

ScriptedRandom& ScriptedRandom::ints(std::initializer_list<std::int64_t> values) {
  ints_.insert(ints_.end(), values);
  return *this;
}

ScriptedRandom& ScriptedRandom::reals(std::initializer_list<double> values) {
  reals_.insert(reals_.end(), values);
  return *this;
}

ScriptedRandom& ScriptedRandom::flips(std::initializer_list<bool> values) {
  flips_.insert(flips_.end(), values);
  return *this;
}

std::int64_t ScriptedRandom::randomBelow(std::int64_t n) {
  if (ints_.empty()) return SystemRandom::randomBelow(n);
  const std::int64_t v = ints_.front();
  ints_.pop_front();
  // The scripted value is used up even when n <= 0; a scripted 7 for n = 5 gives 4.
  return n <= 0 ? 0 : std::clamp<std::int64_t>(v, 0, n - 1);
}

double ScriptedRandom::randomDouble(double a, double b) {
  if (reals_.empty()) return SystemRandom::randomDouble(a, b);
  const double v = reals_.front();
  reals_.pop_front();
  // The real is used up before the range is checked, just as skipDoubles drops scripted reals
  // whatever the range.
  if (emptyRealRange(a, b)) return a;
  return isNotANumber(v) ? a : std::clamp(v, a, b);
}

std::int64_t ScriptedRandom::randomInRange(std::int64_t a, std::int64_t b) {
  if (ints_.empty()) return SystemRandom::randomInRange(a, b);
  const std::int64_t v = ints_.front();
  ints_.pop_front();
  return b < a ? a : std::clamp(v, a, b);
}

void ScriptedRandom::skipDoubles(std::size_t count, double a, double b) {
  // With 3 scripted reals and a count of 5, all 3 are dropped and the generator steps twice.
  const std::size_t scripted = std::min(count, reals_.size());
  reals_.erase(reals_.begin(), reals_.begin() + static_cast<std::ptrdiff_t>(scripted));
  SystemRandom::skipDoubles(count - scripted, a, b);
}

bool ScriptedRandom::coinFlip() {
  if (flips_.empty()) return SystemRandom::coinFlip();
  const bool v = flips_.front();
  flips_.pop_front();
  return v;
}

}  // namespace lumora
