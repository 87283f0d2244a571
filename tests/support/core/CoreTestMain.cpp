#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>


int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C.UTF-8");
  std::setlocale(LC_NUMERIC, "C");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
