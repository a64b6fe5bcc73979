// The control's options dialog joined to the control: flags passed through, the control's
// answers to the dialog, saved views that survive closing and reopening the project, and
// (under a display that shows OpenGL) the picture following the dialog.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"
#include "tests/viewer3d/grid/GridTestLegend.h"
#include "tests/viewer3d/support/GLWidgetTests.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/control/Oxel3DOptions.h"
#include "viewer3d/control/options/OptionsWidgets.h"
#include "viewer3d/control/options/frmOptions.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/scene/clsText3DOpenGL.h"
#include "viewer3d/view/CDrawBox.h"
#include "viewer3d/view/CView3D.h"

using namespace oxel;

namespace {

class Project : public IHasDBForSavingViews {
public:
  explicit Project(const std::string &path, bool create) {
    db = create ? dao::DBEngine().Workspaces(0).CreateDatabase(path) : dao::DBEngine().OpenDatabase(path);
  }
  ~Project() override { db->Close(); }
  dao::Database *getDB() override { return db.get(); }
  std::string getTableNameForViews() override { return "Oxel3D_Views"; }
  std::string getFieldNameViewName() override { return "Oxel3D_ViewName"; }
  std::string getFieldNameViewData() override { return "Oxel3D_ViewData"; }
  std::shared_ptr<dao::Database> db;
};

frmOptions &dialogOf(Oxel3D &control) {
  return static_cast<Oxel3DOptions &>(control.optionsDialog()).dialog();
}

// The name and comment the analyst types when the window asks for them.
void answerNameAndComment(frmOptions &dialog, const std::string &name, const std::string &comment) {
  dialog.askNameAndComment = [name, comment](std::string &typedName, std::string &typedComment) {
    typedName = name;
    typedComment = comment;
    return true;
  };
}

struct Control : ::testing::Test {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
};

int redPixels(const QImage &picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); y += 2)
    for (int x = 0; x < picture.width(); x += 2) {
      const QColor c = picture.pixelColor(x, y);
      count += c.red() > 150 && c.green() < 80 && c.blue() < 80;
    }
  return count;
}

} // namespace

TEST_F(Control, TheControlBuildsItsDialogOnItsViewAndPassesItsFlagsThrough) {
  Oxel3D control;
  frmOptions &dialog = dialogOf(control);
  EXPECT_EQ(dialog.cview3d(), &control.view());
  EXPECT_TRUE(dialog.bFormLoaded());
  EXPECT_FALSE(dialog.bLoadingValues());
  EXPECT_EQ(dialog.tabstripOptions()->count(), 13);
  EXPECT_TRUE(control.bShowLabelsTab());
  control.setbShowLabelsTab(false);
  EXPECT_FALSE(control.bShowLabelsTab());
  EXPECT_FALSE(dialog.tabInStrip(frmOptions::Tab::Labels));
  control.setbAllowMultipleIsosurfaceShells(false);
  EXPECT_TRUE(dialog.shells().frmIsoshells[1]->isHidden());
  control.setBlocksAndIsosurfaceEnabled(false, false);
  EXPECT_FALSE(dialog.shells().lblHingeOptionsDisabled->isHidden());
  control.setBlocksAndIsosurfaceEnabled(true, false);
  EXPECT_TRUE(dialog.shells().lblHingeOptionsDisabled->isHidden());
}

TEST_F(Control, TheOptionsButtonShowsTheShellsTabAndTheCloseBoxHidesTheDialog) {
  Oxel3D control;
  frmOptions &dialog = dialogOf(control);
  dialog.selectTab(frmOptions::Tab::Axes);
  control.showOptionsDialogOnShellsTab();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.shownFrame()->objectName(), "frameHingeTest");
  EXPECT_TRUE(dialog.Form_QueryUnload(0));
  EXPECT_FALSE(dialog.isVisible());
  control.showOptionsDialog(true);
  EXPECT_TRUE(dialog.isVisible());
  control.showOptionsDialog(false);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(Control, TheDialogsRequestsReachTheControl) {
  Oxel3D control;
  control.setupGrid(11, 11, 0, 0, 1, 1, {0, 0, 1, 2, 3}, 0, 10, false);
  frmOptions &dialog = dialogOf(control);
  // The font scale reaches both 3D text objects.
  control.view().Text3D()->setdFontScaleFactor(1);
  dialog.txtControl(26)->setText("3");
  dialog.txtControl(26)->setFocus();
  QTest::keyClick(dialog.txtControl(26), Qt::Key_Return);
  EXPECT_EQ(control.view().Text3D()->dFontScaleFactor(), 3);
  // The title typed on the Labels tab becomes the control's main title.
  dialog.txtLabels(1)->setText("Arsenic, 0-2 m");
  QTest::keyClick(dialog.txtLabels(1), Qt::Key_Return);
  EXPECT_EQ(control.Maintitle(), "Arsenic, 0-2 m");
  // The background colour is picked through the control.
  forms::FileDialogAnswer white;
  white.accepted = true;
  white.color = QColor(255, 255, 255);
  responder.queueDialog(white);
  dialog.commands().cmdBackgroundColor->click();
  EXPECT_EQ(control.view().BackgroundColor(), 0xFFFFFF);
  // A zoom step moves the camera.
  const double z = control.view().Translation().Z().Value();
  dialog.commands().cmdZoomIn->click();
  EXPECT_NE(control.view().Translation().Z().Value(), z);
  // The point range the dialog edits is the one the control draws points with.
  dialog.points().optPointRange[1]->SetValue(true);
  EXPECT_EQ(control.view().PointRange()->currentPointRangeOption(), 2);
}

TEST_F(Control, ASavedViewSurvivesClosingAndReopeningTheProject) {
  const std::string path = kova::test::MakeScratchFolder("project") + "/site.kvd";
  {
    Project project(path, true);
    Oxel3D control;
    control.setupGrid(11, 11, 0, 0, 1, 1, {0, 0, 1, 2, 3}, 0, 10, false);
    control.setToViewDBMode(&project, true);
    frmOptions &dialog = dialogOf(control);
    answerNameAndComment(dialog, "Looking down", "Top view\r\nfor the report");
    control.view().Rotation().setXAngle_Degrees(-30);
    control.view().Perspective().setFieldofView(40);
    control.view().setbShowMirrors(true);
    dialog.selectTab(frmOptions::Tab::Views);
    dialog.views().cmdViews_SaveCurrentView->click();
    EXPECT_EQ(dialog.views().listAvailableViews->count(), 1);
    control.tearDown();
  }
  Project project(path, false);
  Oxel3D control;
  control.setupGrid(11, 11, 0, 0, 1, 1, {0, 0, 1, 2, 3}, 0, 10, false);
  control.setToViewDBMode(&project, false);
  frmOptions &dialog = dialogOf(control);
  dialog.selectTab(frmOptions::Tab::Views);
  ASSERT_EQ(dialog.views().listAvailableViews->count(), 1);
  EXPECT_EQ(dialog.views().listAvailableViews->item(0)->text(), "Looking down");
  EXPECT_EQ(dialog.views().txtViews_CommentForSelectedView->toPlainText(), "Top view\nfor the report");
  control.view().Perspective().setFieldofView(22.5);
  dialog.views().cmdViews_LoadSelectedView->click();
  EXPECT_EQ(control.view().Perspective().FieldofView(), 40);
  EXPECT_EQ(control.view().Rotation().getXAngle_Degrees(), -30);
  EXPECT_TRUE(control.view().bShowMirrors());
  // The dialog shows what was loaded.
  EXPECT_EQ(dialog.txtControl(27)->text(), "40");
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  control.tearDown();
}

// The program's plot window stays the control's holder while its project is closed and
// opened again; the Views tab then reads the database opened anew.
TEST_F(Control, TheViewsTabReadsTheReopenedProjectOfTheSameHost) {
  const std::string path = kova::test::MakeScratchFolder("reopened") + "/site.kvd";
  Project project(path, true);
  Oxel3D control;
  control.setupGrid(11, 11, 0, 0, 1, 1, {0, 0, 1, 2, 3}, 0, 10, false);
  control.setToViewDBMode(&project, true);
  frmOptions &dialog = dialogOf(control);
  answerNameAndComment(dialog, "Corner cut", "");
  dialog.selectTab(frmOptions::Tab::Views);
  dialog.views().cmdViews_SaveCurrentView->click();
  ASSERT_EQ(dialog.views().listAvailableViews->count(), 1);
  dialog.selectTab(frmOptions::Tab::Basic);
  // Closed, a value allocated where the database was, then opened again.
  project.db->Close();
  project.db.reset();
  const auto filler = std::make_unique<std::array<char, 4096>>();
  project.db = dao::DBEngine().OpenDatabase(path);
  control.setToViewDBMode(&project, false);
  dialog.selectTab(frmOptions::Tab::Views);
  ASSERT_EQ(dialog.views().listAvailableViews->count(), 1);
  EXPECT_EQ(dialog.views().listAvailableViews->item(0)->text(), "Corner cut");
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  control.tearDown();
}

// Under a display that shows OpenGL: the window's view-of-view box shows and hides the
// control's overview picture in the drawing box's top left corner, and its copy command copies.
TEST_F(Control, TheViewOfViewBoxAndTheCopyCommandReachTheControl) {
  REQUIRE_GL_WIDGETS();
  QWidget window;
  auto *control = new Oxel3D(&window);
  control->setFillContainer(true);
  window.resize(400, 300);
  window.show();
  control->setupGrid(11, 11, 0, 0, 1, 1, {0, 0, 1, 2, 3}, 0, 10, false);
  frmOptions &dialog = dialogOf(*control);
  ASSERT_FALSE(control->bViewofViewVisible());
  dialog.chkboxControl(3)->SetValue(forms::vbUnchecked);
  EXPECT_TRUE(control->bViewofViewVisible());
  auto *overview = control->pbxToDrawOn()->findChild<QWidget *>("pbxYouAreHere");
  ASSERT_NE(overview, nullptr);
  EXPECT_EQ(overview->pos(), QPoint(0, 0));
  EXPECT_EQ(overview->width(), static_cast<int>(control->width() / 3.5));
  dialog.chkboxControl(3)->SetValue(forms::vbChecked);
  EXPECT_FALSE(control->bViewofViewVisible());
  // The window's copy command puts the control's picture on the clipboard.
  QGuiApplication::clipboard()->clear();
  dialog.commands().cmdCopytoClipBoard->click();
  EXPECT_EQ(QGuiApplication::clipboard()->image().size(), control->outputPicture().size());
  EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

// Under a display that shows OpenGL: a value range typed in the dialog takes the blocks
// out of the picture, and the picture comes back with the range.
TEST_F(Control, AMinimumTypedInTheDialogTakesTheBlocksOutOfThePicture) {
  REQUIRE_GL_WIDGETS();
  QWidget window;
  auto *control = new Oxel3D(&window);
  std::vector<double> values(301, 8.0);
  std::vector<bool> include(301, true);
  control->NeedValueAndIncludeArrays = [&] { control->PassValueAndIncludeArrays(values, include); };
  control->setcLegend(std::make_shared<oxel::testing::TwoBandLegend>());
  control->setFillContainer(true);
  window.resize(400, 300);
  window.show();
  auto *box = static_cast<CDrawBox *>(control->pbxToDrawOn());
  // The drawing box shows once a grid is set up.
  control->setupGrid(11, 11, 0, 0, 1, 1, {0, 0, 1, 2, 3}, 0, 10, false);
  oxel::test::waitFor([box] { return box->isValid(); });
  // The first showing draws the isosurface, lit; this picture shows the blocks unlit.
  control->setbUseLighting(false);
  control->setModeDrawIsosurface(false);
  control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  ASSERT_GT(redPixels(box->outputPicture()), 100);
  frmOptions &dialog = dialogOf(*control);
  control->showOptionsDialog(true);
  dialog.selectTab(frmOptions::Tab::Basic);
  OptionsTextBox *minimum = dialog.txtControl(32);
  minimum->setFocus();
  minimum->selectAll();
  QTest::keyClicks(minimum, "9");
  QTest::keyClick(minimum, Qt::Key_Return);
  EXPECT_EQ(control->view().MinimumValuetoView(), 9);
  oxel::test::waitFor([box] { return redPixels(box->outputPicture()) == 0; });
  EXPECT_EQ(redPixels(box->outputPicture()), 0);
  minimum->selectAll();
  QTest::keyClicks(minimum, "0");
  QTest::keyClick(minimum, Qt::Key_Return);
  oxel::test::waitFor([box] { return redPixels(box->outputPicture()) > 100; });
  EXPECT_GT(redPixels(box->outputPicture()), 100);
}
