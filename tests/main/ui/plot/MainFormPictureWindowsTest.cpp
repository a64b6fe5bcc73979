#include "main/ui/plot/MainFormPictureWindows.h"

#include <QLabel>
#include <gtest/gtest.h>

#include "main/core/modGlobalVariables.h"
#include "main/ui/frmTheMainForm.h"
#include "main/ui/plot/frmMap.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

TEST(MainFormPictureWindows, ErrorScreenShowsTheErrorTextUntilThePlotWindowIsReset) {
  modGlobalVariables::CreateGlobalObjects();
  MainFormPictureWindows windows;
  frmMap &map = frmTheMainForm::DefaultInstance().Map();
  const std::string text = "An error has occured (x) ErrorId = -1 ErrorLocation = \\TheMainToolBar_ButtonClick";
  windows.SetupANullPicture(text);
  auto *line = map.findChild<QLabel *>("lblErrorText");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text().toStdString(), text);
  EXPECT_FALSE(line->isHidden());
  EXPECT_FALSE(map.Label1->isHidden());
  EXPECT_TRUE(modGlobalVariables::gbNullPictureShown);
  windows.ResetThePlotWindow();
  EXPECT_TRUE(line->isHidden());
  EXPECT_TRUE(map.Label1->isHidden());
  EXPECT_EQ(map.findChildren<QLabel *>("lblErrorText").size(), 1);
  modGlobalVariables::ReleaseGlobalObjects();
}

TEST(MainFormPictureWindows, SurveyDesignNamingAndLockingSayTheyAreNotAvailableYet) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  MainFormPictureWindows windows;
  bool locked = true;
  std::string name = "old";
  windows.NameYourMARSSIMDesign(locked, name);
  EXPECT_FALSE(locked);
  EXPECT_TRUE(name.empty());
  EXPECT_FALSE(windows.LockTheMARSSIMDesign());
  ASSERT_EQ(responder.promptTexts().size(), 2);
  EXPECT_TRUE(responder.promptTexts()[0].contains("not available yet"));
  EXPECT_TRUE(responder.promptTexts()[1].contains("not available yet"));
}

} // namespace
