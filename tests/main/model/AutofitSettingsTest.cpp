/*
 * Checks the starting values of the autofit settings and that changes made through the shared
 * instance are seen by later calls.
 */
#include "main/model/AutofitSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(AutofitSettings, StartWithOneStructureAndNoModelChosen) {
  const model::AutofitSettings settings;
  EXPECT_FALSE(settings.UseBothStructures);
  for (size_t code = 1; code <= 3; ++code)
    EXPECT_FALSE(settings.ModelFlags[code]) << code;
}

TEST(AutofitSettings, ChoicesAreKeptFromOneFitToTheNext) {
  // A copy, not a reference: the assignment at the end needs the old values to undo both changes
  // for later tests.
  const model::AutofitSettings saved = model::CurrentAutofitSettings();
  model::CurrentAutofitSettings().UseBothStructures = true;
  model::CurrentAutofitSettings().ModelFlags[2] = true;
  EXPECT_TRUE(model::CurrentAutofitSettings().UseBothStructures);
  EXPECT_TRUE(model::CurrentAutofitSettings().ModelFlags[2]);
  EXPECT_FALSE(model::CurrentAutofitSettings().ModelFlags[3]);
  model::CurrentAutofitSettings() = saved;
}

} // namespace
