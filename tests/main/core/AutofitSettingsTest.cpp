#include "main/core/AutofitSettings.h"

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"

#include <gtest/gtest.h>

namespace {

TEST(AutofitSettings, StartWithOneStructureAndNoModelChosen) {
  const kova::Session session;
  EXPECT_FALSE(session.Autofit().UseBothStructures);
  for (size_t code = 1; code <= 3; ++code)
    EXPECT_FALSE(session.Autofit().ModelFlags[code]) << code;
}

// The choices are the session's: making the program's objects anew (a project closed, another
// opened) clears the program's choices as at start, and leaves another session's as its
// analyst set them.
TEST(AutofitSettings, TheProgramsObjectsMadeAnewClearItsChoicesAndNoOtherSessions) {
  kova::Session other;
  other.Autofit().UseBothStructures = true;
  other.Autofit().ModelFlags[2] = true;
  kova::CurrentSession().Autofit().UseBothStructures = true;
  kova::CurrentSession().Autofit().ModelFlags = {false, true, true, true};
  modGlobalVariables::CreateGlobalObjects();
  EXPECT_FALSE(kova::CurrentSession().Autofit().UseBothStructures);
  for (size_t code = 1; code <= 3; ++code)
    EXPECT_FALSE(kova::CurrentSession().Autofit().ModelFlags[code]) << code;
  EXPECT_TRUE(other.Autofit().UseBothStructures);
  EXPECT_EQ(other.Autofit().ModelFlags, (std::array<bool, 4>{false, false, true, false}));
  modGlobalVariables::ReleaseGlobalObjects();
}

} // namespace
