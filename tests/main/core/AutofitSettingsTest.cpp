#include "main/core/AutofitSettings.h"

#include "main/core/Session.h"

#include <gtest/gtest.h>

namespace {

TEST(AutofitSettings, StartWithOneStructureAndNoModelChosen) {
  const kova::Session session;
  EXPECT_FALSE(session.Autofit().UseBothStructures);
  for (size_t code = 1; code <= 3; ++code)
    EXPECT_FALSE(session.Autofit().ModelFlags[code]) << code;
}

// The choices are the session's: another session's dialog leaves them as they are.
TEST(AutofitSettings, EachSessionKeepsItsOwnChoices) {
  kova::Session one, other;
  one.Autofit().UseBothStructures = true;
  one.Autofit().ModelFlags[2] = true;
  EXPECT_TRUE(one.Autofit().UseBothStructures);
  EXPECT_TRUE(one.Autofit().ModelFlags[2]);
  EXPECT_FALSE(one.Autofit().ModelFlags[3]);
  EXPECT_FALSE(other.Autofit().UseBothStructures);
  EXPECT_FALSE(other.Autofit().ModelFlags[2]);
}

} // namespace
