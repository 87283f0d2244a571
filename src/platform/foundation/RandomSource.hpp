#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

namespace lumora {

// The game's random draws. rand(n) is randomBelow(n), U(a, b) is randomDouble(a, b).
// A draw over an empty range never crashes: it returns the lower bound and the
// caller decides what that means.
class RandomSource {
 public:
  virtual ~RandomSource() = default;

  virtual std::uint64_t next64() = 0;

  // Uniform integer in 0..<n; 0 when n <= 0.
  virtual std::int64_t randomBelow(std::int64_t n);
  // Uniform double in the closed range a...b; a when b < a or either is not finite.
  virtual double randomDouble(double a, double b);
  // Uniform integer in the closed range a...b (a + rand(b - a + 1)); a when b < a.
  virtual std::int64_t randomInRange(std::int64_t a, std::int64_t b);
  // Coin flip from the top bit of a fresh 64-bit number.
  virtual bool coinFlip();
  // Takes `count` draws of randomDouble(a, b) whose values are not read, leaving the source as
  // `count` such calls would (a long career's faded titles each take a draw they cannot win).
  // A source that changes randomDouble changes this with it.
  virtual void skipDoubles(std::size_t count, double a, double b);

  // Index of a uniformly chosen element of a list of `count`; nullopt for an empty list.
  std::optional<std::size_t> randomIndex(std::size_t count);
  template <class T>
  const T* randomElement(const std::vector<T>& list) {
    auto i = randomIndex(list.size());
    return i ? &list[*i] : nullptr;
  }
};

// The production source: xoshiro256** seeded from the system, or from a fixed seed.
class SystemRandom : public RandomSource {
 public:
  SystemRandom();                                // seeded from std::random_device
  explicit SystemRandom(std::uint64_t seed);     // deterministic
  std::uint64_t next64() override;
  // The same draws as the general ones, from the generator itself rather than through next64.
  double randomDouble(double a, double b) override;
  bool coinFlip() override;
  // Steps the generator once for each draw, without making the numbers.
  void skipDoubles(std::size_t count, double a, double b) override;

 private:
  std::uint64_t nextBits();
  std::uint64_t s_[4];
};

// Tests script exact draws: each call takes the next scripted value of its kind
// (integers for randomBelow/randomInRange, reals for randomDouble, Booleans for coinFlip).
// When the script has no value of the asked kind, the draw comes from a seeded generator.
// A scripted value outside the asked range is clamped into it.
class ScriptedRandom : public SystemRandom {
 public:
  explicit ScriptedRandom(std::uint64_t seed = 1) : SystemRandom(seed) {}

  ScriptedRandom& ints(std::initializer_list<std::int64_t> values);
  ScriptedRandom& reals(std::initializer_list<double> values);
  ScriptedRandom& flips(std::initializer_list<bool> values);

  std::int64_t randomBelow(std::int64_t n) override;
  double randomDouble(double a, double b) override;
  std::int64_t randomInRange(std::int64_t a, std::int64_t b) override;
  bool coinFlip() override;
  // Takes the scripted reals first, as randomDouble does, then the seeded generator's draws.
  void skipDoubles(std::size_t count, double a, double b) override;

  std::size_t pendingInts() const { return ints_.size(); }
  std::size_t pendingReals() const { return reals_.size(); }

 private:
  std::deque<std::int64_t> ints_;
  std::deque<double> reals_;
  std::deque<bool> flips_;
};

}  // namespace lumora
