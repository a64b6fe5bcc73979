/*
 * Pins the exact version text, prefix included, so it changes with the version.
 */
#include <gtest/gtest.h>

#include "main/core/ProgramInfo.h"

TEST(ProgramInfo, VersionTextJoinsMajorMinorRevisionWithDots) {
  EXPECT_EQ(kova::VersionText(), "Version 4.1.50");
}
