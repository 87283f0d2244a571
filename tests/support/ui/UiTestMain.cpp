#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "platform/foundation/Formatting.hpp"
#include "platform/uikit/Application.hpp"

int main(int argc, char** argv) {
  // Screen tests never need a display.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  std::setlocale(LC_ALL, "C.UTF-8");
  lumora::Application app(argc, argv);
  // Qt sets the C library locale from the environment; numbers stay in the C form.
  std::setlocale(LC_NUMERIC, "C");
  lumora::setCurrentLocale("en_US");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
