#pragma once
// Whether a project holds anything a save would write, and, when it does, what: the tests of
// looks and runs that must leave a project as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main/core/Session.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/analysis/PriorSteps.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/PriorWindowsFake.h"
#include "tests/main/ui/SiteBoundaryTestSupport.h"

namespace nothingtosave {

// The list's entry chosen as the analyst chooses it (its Click raised); a failure when it is not
// offered.
inline void Choose(forms::FormsComboBox &list, const QString &entry) {
  const int position = list.findText(entry);
  ASSERT_GE(position, 0) << entry.toStdString() << " is not offered";
  list.SetListIndex(position);
}

// Every table of the project file at `path`, row by row.
inline std::vector<std::string> FileContent(const std::string &path) {
  auto file = projecttest::OpenFile(path);
  const std::vector<std::string> content = projecttest::Content(*file);
  file->Close();
  return content;
}

// The lines of `after` that `before` lacks.
inline std::vector<std::string> Added(const std::vector<std::string> &before,
                                      const std::vector<std::string> &after) {
  std::vector<std::string> added;
  for (const std::string &line : after)
    if (std::find(before.begin(), before.end(), line) == before.end())
      added.push_back(line);
  return added;
}

// File > Close would ask nothing of the open project at `path` (the way out stores the step
// entries first, as they are stored when made); else a failure naming every row a save (made
// here) writes.
inline void ExpectNothingToSave(const std::string &path, forms::ScriptedResponder &responder,
                                const std::string &after) {
  SCOPED_TRACE(after);
  if (!frmTheMainForm::DefaultInstance().ControlPanel().SavingWouldChangeTheFile())
    return;
  ADD_FAILURE() << "File > Close would ask to save";
  const std::vector<std::string> before = FileContent(path);
  siteboundarytest::SaveFromTheFileMenu(responder);
  for (const std::string &line : Added(before, FileContent(path)))
    ADD_FAILURE() << "the save writes: " << line;
}

// A save of the open project at `path` writes the analysis type in force (with the risk scenario
// kept beside it) and the pooled data of that analysis, and nothing else: what choosing another
// analysis type leaves to save. The save is made.
inline void ExpectOnlyTheAnalysisTypeToSave(const std::string &path, forms::ScriptedResponder &responder,
                                            const std::string &after) {
  SCOPED_TRACE(after);
  EXPECT_TRUE(frmTheMainForm::DefaultInstance().ControlPanel().SavingWouldChangeTheFile())
      << "the project keeps the analysis type";
  const std::vector<std::string> before = FileContent(path);
  siteboundarytest::SaveFromTheFileMenu(responder);
  const auto startsWith = [](const std::string &line, const std::string &start) {
    return line.rfind(start, 0) == 0;
  };
  for (const std::string &line : Added(before, FileContent(path)))
    if (!startsWith(line, "Contaminants Currently Included: ") &&
        !startsWith(line, "Environment Settings: Analysis Type|") &&
        !startsWith(line, "Environment Settings: Human Health "))
      ADD_FAILURE() << "the save writes: " << line;
}

// Each picture prepared as the program's picture runs prepare it: the step values are stored
// before it is drawn, the data plot of a contaminant just shown included.
class PreparingDispatcher : public PictureDispatcherFake {
public:
  void InitiateMajorMappingFunctions(long pictureContent) override {
    PictureDispatcherFake::InitiateMajorMappingFunctions(pictureContent);
    frmTheMainForm::DefaultInstance().ControlPanel().LoadTheForm(pictureContent);
  }
};

// A project test of the main window whose pictures are drawn by a fake and whose prior windows
// are answered by a fake, with its project file at `path` (the QuickStart project's, unless a
// test names another).
class MainWindowLookTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    previousDispatcher = plot::SetPictureDispatcher(&dispatcher);
    previousPriorSteps = analysis::SetPriorSteps(&priorWindows);
    path = dir + "/quickstart.kvd";
  }
  void TearDown() override {
    analysis::SetPriorSteps(previousPriorSteps);
    plot::SetPictureDispatcher(previousDispatcher);
    ProjectTest::TearDown();
  }
  static frmTheMainForm &Frame() { return frmTheMainForm::DefaultInstance(); }
  static kova::Session &S() { return kova::CurrentSession(); }
  static void Choose(forms::FormsComboBox &list, const QString &entry) { nothingtosave::Choose(list, entry); }
  // The medium and the data set chosen in the main window's lists.
  static void Show(const QString &medium, const QString &dataName) {
    Choose(*Frame().cmbMedia, medium);
    Choose(*Frame().AnalyteComboBox, dataName);
  }
  std::vector<std::string> File() { return FileContent(path); }
  void ExpectNothingToSave(const std::string &after) {
    nothingtosave::ExpectNothingToSave(path, responder, after);
  }

  std::string path;
  PictureDispatcherFake dispatcher;
  plot::PictureDispatcher *previousDispatcher = nullptr;
  PriorWindowsFake priorWindows;
  analysis::PriorSteps *previousPriorSteps = nullptr;
};

} // namespace nothingtosave
