#include "main/core/clsMARSSIMSampleDesign.h"

#include <gtest/gtest.h>

namespace {

TEST(colMARSSIMSampleDesigns, LockedDesignsAreCountedWhetherOrNotTheirReminderIsOn) {
  struct Design {
    bool locked, remind;
  } designs[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  colMARSSIMSampleDesigns collection;
  EXPECT_EQ(collection.NumberOfLockedDesigns(), 0);
  int key = 0;
  for (const Design &d : designs) {
    auto design = std::make_shared<clsMARSSIMSampleDesign>();
    design->setMARSSIMDesignWasLocked(d.locked);
    design->setRemindUserMARSSIMDesignWasLocked(d.remind);
    collection.Add(std::to_string(++key), design);
  }
  EXPECT_EQ(collection.NumberOfLockedDesigns(), 2);
  EXPECT_EQ(collection.NumberOfLockedDesignReminders(), 1);
}

} // namespace
