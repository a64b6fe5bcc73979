#pragma once
// What the site boundary tests share: samples whose boundaries are easy to work out by hand,
// a boundary as its four horizontal limits, and the File menu's Save.
#include <QAction>
#include <gtest/gtest.h>
#include <string>

#include "main/core/clsDataSpatialExtent.h"
#include "main/ui/data/DataManagementWindows.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"

namespace siteboundarytest {

// Arsenic and Lead in soil, and one background sample of each some 900 m to the east: Arsenic
// spans 100..300 by 200..320, Lead 105..405 by 205..265, all samples 100..1167.2 by 200..495.4.
inline const char *const kSamples = "Arsenic,7440-38-2,100,200,0,14.3,1,SO,1/15/2023\n"
                                    "Arsenic,7440-38-2,300,200,0,26.7,1,SO,1/15/2023\n"
                                    "Arsenic,7440-38-2,100,320,0,8.1,1,SO,1/15/2023\n"
                                    "Arsenic,7440-38-2,300,320,0,19.0,1,SO,1/15/2023\n"
                                    "Lead,7439-92-1,105,205,0,77.3,1,SO,1/20/2023\n"
                                    "Lead,7439-92-1,405,265,0,47.5,1,SO,1/20/2023\n"
                                    "Arsenic,7440-38-2,1167.2,495.4,0,3.1,1,Background,1/15/2023\n"
                                    "Lead,7439-92-1,1140,490,0,12.5,1,Background,1/15/2023\n";

struct Bounds {
  double eastingMinimum, eastingMaximum, northingMinimum, northingMaximum;
};

inline Bounds BoundsOf(const clsDataSpatialExtent &site) {
  return {site.EastingMinimum(), site.EastingMaximum(), site.NorthingMinimum(), site.NorthingMaximum()};
}

inline void ExpectBounds(const Bounds &actual, const Bounds &expected) {
  EXPECT_DOUBLE_EQ(actual.eastingMinimum, expected.eastingMinimum);
  EXPECT_DOUBLE_EQ(actual.eastingMaximum, expected.eastingMaximum);
  EXPECT_DOUBLE_EQ(actual.northingMinimum, expected.northingMinimum);
  EXPECT_DOUBLE_EQ(actual.northingMaximum, expected.northingMaximum);
}

// The File menu's Save, which takes over what the step forms hold first; it tells nothing.
inline void SaveFromTheFileMenu(forms::ScriptedResponder &responder) {
  responder.clear();
  QAction *save = frmTheMainForm::DefaultInstance().MenuItem("SaveWorkspace");
  ASSERT_TRUE(save);
  save->setEnabled(true);
  save->trigger();
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
}

// The data editor of the next Edit Sampled Data . . . : runs a statement on the table it
// edits and submits.
class EditorSubmitting : public datawindows::DataManagementWindows {
public:
  explicit EditorSubmitting(std::string statement) : mStatement(std::move(statement)) {}
  // The statement is run and submitted at the first showing; the analyst cancels the editor that
  // a refused Submit brings back.
  bool ShowEditor(datawindows::DataEditorSetup &setup) override {
    if (mShown++ > 0)
      return false;
    setup.KOVAFile->Execute(mStatement);
    return true;
  }
  bool ShowInformation() override { return false; }
  bool AskForNewContaminant(long &, std::string &, std::string &, const clsMediaData &, QWidget *) override {
    return false;
  }

private:
  std::string mStatement;
  int mShown = 0;
};

// Tools > Edit Sampled Data . . . on the data name shown, the statement run on the editor's
// table and Submit pressed.
inline void SubmitInTheDataEditor(const std::string &statement) {
  EditorSubmitting editor(statement);
  datawindows::DataManagementWindows *previous = datawindows::SetDataManagementWindows(&editor);
  frmTheMainForm::DefaultInstance().RunCommand("mnuEditData");
  datawindows::SetDataManagementWindows(previous);
}

} // namespace siteboundarytest
