/*
 * Runs every registered test after pinning the locales, so text and number formatting are the same
 * on every machine.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "platform/foundation/Formatting.hpp"


int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C.UTF-8");
  // Numbers keep the C locale's formatting even though the line above set a UTF-8 locale.
  std::setlocale(LC_NUMERIC, "C");
  lumora::setCurrentLocale("en_US");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
