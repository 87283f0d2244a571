/*
 * Checks that a resource name never embedded yields no value.
 */
#include <gtest/gtest.h>

#include "platform/foundation/EmbeddedResources.hpp"

TEST(EmbeddedResources, UnknownNameIsAbsent) {
  EXPECT_FALSE(lumora::embeddedResource("no/such/file.tsv").has_value());
}
