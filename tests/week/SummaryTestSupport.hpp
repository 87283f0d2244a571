#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/Formatting.hpp"
#include "support/core/TestGame.hpp"

namespace lumora::testing {

// A fresh game for a test of the weekly summary's rules, formatting in en_US, with every key
// the game writes recorded in order.
class SummaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setCurrentLocale("en_US");
    game.observeWrites([this](std::string_view key) { written.emplace_back(key); });
  }
  void TearDown() override { setCurrentLocale(""); }

  bool wrote(std::string_view key) const {
    for (const std::string& k : written) {
      if (k == key) return true;
    }
    return false;
  }

  TestGame t;
  Game& game = t.game;
  GameState& state = t.game.state;
  ScriptedRandom& random = t.random;
  std::vector<std::string> written;
};

// The same in week 8 of 2026, the career's 60th week.
class WeekEightSummaryTest : public SummaryTest {
 protected:
  void SetUp() override {
    SummaryTest::SetUp();
    state.weekNumber = 8;
    state.weekNumberForTracking = 60;
    state.yearNumber = 2026;
  }
};

}  // namespace lumora::testing
