/*
 * Checks that a panel text given with a null feedback leaves the status text alone, while one
 * given with a StatusPanelFeedback replaces it.
 */
#include <gtest/gtest.h>

#include "main/project/ProjectStatus.h"

TEST(ProjectStatus, PanelTextReachesOnlyAFeedbackThatIsHandedIn) {
  projectstatus::SetStatusText("before");
  projectstatus::SetPanelText(nullptr, 1, "Updating GIS . . .");
  EXPECT_EQ(projectstatus::StatusText(), "before");
  projectstatus::StatusPanelFeedback statusPanel;
  projectstatus::SetPanelText(&statusPanel, 1, "Updating GIS . . .");
  EXPECT_EQ(projectstatus::StatusText(), "Updating GIS . . .");
}
