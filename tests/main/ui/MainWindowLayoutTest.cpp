// The main window with a project open, as the analyst sees it: the menu bar at the top, the
// three tool bar rows below it, the step panel at the left edge of the area below the bars
// and the plot window to its right, the status bar at the bottom. The test saves a picture
// of the window into the build folder (main-window-with-project.png) for a person to look at.
#include "tests/support/TestPaths.h"
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <fstream>
#include <gtest/gtest.h>

#include "main/app/modGeneralModelingMain.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modDatabaseOperations.h"
#include "main/ui/data/frmCreationProgress.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "tests/main/project/ProjectTestSupport.h"

namespace {

class MainWindowLayoutTest : public projecttest::ProjectTest {};

// Geometry of a widget in the main window's coordinates.
QRect InFrame(const QWidget *widget, const QWidget *frame) {
  return QRect(widget->mapTo(frame, QPoint(0, 0)), widget->size());
}

TEST_F(MainWindowLayoutTest, ProjectOpenShowsBarsStepPanelAndPlotWindowInTheirPlaces) {
  const std::string csv = dir + "/samples.csv";
  std::ofstream(csv) << "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                        "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                        "Lead,7439-92-1,5,5,0,2,1,SO,12/31/2020\n"
                        "Arsenic,,2,8,0,1,1,SO,6/6/2020\n";
  std::string projectPath = dir + "/site.kvd";
  std::vector<std::string> names = {"",      "Name",  "CAS",    "Easting", "Northing",
                                    "Depth", "Value", "Detect", "Media",   "Date"};
  clsMediaData media;
  clsAnalysisTypes types;
  bool back = true;
  modDatabaseOperations::CreateProjectFile(projectPath, {"", 3, csv, 9, names, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                           "Version 4.1.50", media, {1, 1e-6, 1}, types,
                                           frmCreationProgress::DefaultInstance(), back);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << "the project is open";

  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  frame.resize(1280, 900);
  frame.show();
  QApplication::processEvents();
  // Start-up lays the standing windows out once the frame has its size.
  modGeneralModeling::LayOutStandingWindows(frmTheMainForm::DefaultInstance());
  QApplication::processEvents();
  QMdiSubWindow *panel = frame.MdiFrameOf(&frame.ControlPanel());
  QMdiSubWindow *plot = frame.MdiFrameOf(&frame.Map());
  ASSERT_TRUE(panel);
  ASSERT_TRUE(plot);
  const QImage picture = frame.grab().toImage();
  EXPECT_TRUE(
      picture.save(QString::fromStdString(kova::test::BinaryDir() + "/main-window-with-project.png")));

  const QRect menu = InFrame(frame.menuBar(), &frame);
  const QRect main = InFrame(frame.TheMainToolBar, &frame);
  const QRect selection = InFrame(frame.Toolbar1, &frame);
  const QRect goal = InFrame(frame.Toolbar2, &frame);
  const QRect area = InFrame(frame.mdiArea, &frame);
  const QRect status = InFrame(frame.statusBar(), &frame);
  EXPECT_EQ(menu.top(), 0);
  for (const QWidget *bar :
       {static_cast<QWidget *>(frame.menuBar()), static_cast<QWidget *>(frame.TheMainToolBar),
        static_cast<QWidget *>(frame.Toolbar1), static_cast<QWidget *>(frame.Toolbar2),
        static_cast<QWidget *>(frame.statusBar())})
    EXPECT_TRUE(bar->isVisible()) << bar->objectName().toStdString();
  // Three rows, one below the other, under the menu bar.
  EXPECT_GE(main.top(), menu.bottom());
  EXPECT_GE(selection.top(), main.bottom());
  EXPECT_GE(goal.top(), selection.bottom());
  EXPECT_GE(area.top(), goal.bottom());
  EXPECT_GE(status.top(), area.bottom());
  EXPECT_EQ(status.bottom(), frame.height() - 1);
  // The five selection lists fit on their row.
  for (const QWidget *combo :
       {static_cast<QWidget *>(frame.cmbAnalysisType), static_cast<QWidget *>(frame.cmbMedia),
        static_cast<QWidget *>(frame.AnalyteComboBox), static_cast<QWidget *>(frame.LabelCombo),
        static_cast<QWidget *>(frame.cmbLayers)})
    EXPECT_TRUE(combo->isVisible()) << combo->objectName().toStdString();
  // The step panel at the left edge right below the bars; the plot window to its right.
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(plot->isVisible());
  const QRect panelPlace = panel->geometry();
  const QRect plotPlace = plot->geometry();
  EXPECT_EQ(panelPlace.left(), 0);
  EXPECT_EQ(panelPlace.top(), 0);
  EXPECT_GE(plotPlace.left(), panelPlace.right());
  EXPECT_LE(plotPlace.right(), frame.mdiArea->viewport()->width() + 1);
}

} // namespace
