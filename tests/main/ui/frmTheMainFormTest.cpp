#include "main/ui/frmTheMainForm.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

TEST(MainFormCommandsTest, CommandsWhoseWorkIsNotInTheProgramAreDisabledAndSaySo) {
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  QAction *outputToFile = frame.findChild<QAction *>("CopyToFileTool");
  ASSERT_TRUE(outputToFile);
  for (QAction *command :
       {frame.CopyPolygonMenu, frame.PastePolygonMenu, frame.mnuViewMorvel, frame.mnuShowReport,
        frame.mnuHumanHealthRisk, frame.mnuGeobayesian, frame.mnuEcological, frame.mnuCustom, outputToFile}) {
    SCOPED_TRACE(command->text().toStdString());
    EXPECT_FALSE(command->isEnabled());
    EXPECT_TRUE(command->statusTip().endsWith(" is not available yet."));
    const bool checked = command->isChecked();
    command->trigger();
    EXPECT_EQ(command->isChecked(), checked) << "a disabled command never ticks itself";
  }
  // Commands the program carries out stay available.
  EXPECT_TRUE(frame.mnuExit->isEnabled());
  EXPECT_TRUE(frame.HasCommand("ExitMenu"));
  EXPECT_TRUE(frame.mnuSetCircleRadius->isEnabled());
}

} // namespace
