// The control's whole display as a saved view, and what a new grid does to it: the view,
// the grid's shell mode and the point groups come back from a view file, and a grid set up
// to keep the current view keeps it.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>

#include "platform/forms/ScriptedResponder.h"
#include "tests/support/TestHome.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/modViewText.h"

using namespace oxel;

namespace {

// Entry 0 is a filler, so the z levels 0, 1, 2 and 3 sit at indices 1 to 4.
const std::vector<double> kLevels{0, 0, 1, 2, 3};

// The value range 0 to 10 gives a default iso level of 5. With options left out, the set-up puts
// the view back to its default, so a test that wants its view kept has to pass options.
void setUpGrid(Oxel3D &control, const SetupGridOptions &options = {}) {
  control.setupGrid(11, 11, 0, 0, 1, 1, kLevels, 0, 10, false, options);
}

// A look quite unlike the default one.
void turnAndScale(CView3D &view) {
  // The level 7.25 is off the middle value 5 that a grid set-up chooses, so a reset that touches
  // it shows up.
  view.Rotation().setXAngle_Degrees(40);
  view.Rotation().setZAngle_Degrees(15);
  view.Scaling().Z().setValue(5);
  view.Translation().Z().setValue(-777);
  view.setdLevelToHitIfDrawingIsoSurface(7.25);
  view.setNumberDigitsforLabels(4);
}

// A copy by value of the settings under test, so it stays as it was when the view changes later.
// The comparison is exact, with no tolerance: a saved view has to bring each number back without
// loss from its text form.
struct Look {
  std::array<double, 4> quaternion;
  double zScale, zShift, level;
  long digits;
  static Look of(CView3D &view) {
    return {view.Rotation().quaternion(), view.Scaling().Z().Value(), view.Translation().Z().Value(),
            view.dLevelToHitIfDrawingIsoSurface(), view.NumberDigitsforLabels()};
  }
  bool operator==(const Look &) const = default;
};

} // namespace

// Saves a changed display, resets the control, loads the file and compares. The snapshot is taken
// before the save, and the file's text is checked separately from the load, so a failure shows
// which half went wrong.
TEST(Oxel3DSavedViews, AViewFileBringsBackTheViewTheShellModeAndThePointGroups) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped(responder);
  Oxel3D control;
  setUpGrid(control);
  // This point gives the file a Default point group to write, which the PointGroup check below
  // looks for.
  control.addPoint(1, 2, -3, 4.5, {});
  turnAndScale(control.view());
  control.setCurrentShellMode(enmShellMode::MultipleShells);
  const Look saved = Look::of(control.view());
  const std::string path = kova::test::MakeScratchFolder("views") + "/look.oxv";
  std::string message;
  ASSERT_TRUE(control.saveViewToFile(path, "two\nlines", message)) << message;

  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("Oxel3D_CVIEW3D_ROTATION_Quaternion_2=")) << text.toStdString();
  EXPECT_TRUE(text.contains("Oxel3D_CMorvelGrid_CurrentShellMode=1"));
  EXPECT_TRUE(text.contains("Oxel3D_PointGroup_Default_"));
  // The file holds one key and value a line, so a line break inside the comment is written as a
  // marker. On reading, the marker becomes CR LF, which is why the "\n" given here comes back as
  // "\r\n".
  EXPECT_TRUE(text.contains("COMMENT=two_VB_CR_LF_lines"));

  control.UpdateViewToDefault();
  control.setCurrentShellMode(enmShellMode::SingleShell);
  // Without this guard the comparison after the load would pass even if the load did nothing.
  ASSERT_FALSE(Look::of(control.view()) == saved);
  control.loadViewFromFile(path);
  EXPECT_TRUE(Look::of(control.view()) == saved);
  EXPECT_EQ(control.currentShellMode(), enmShellMode::MultipleShells);
  EXPECT_EQ(modViewText::getComment(control.getViewSaverFromFile(path)), "two\r\nlines");
  // A load that succeeds must ask the user nothing; the responder would have recorded a prompt.
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
}

// Takes the path through a string instead of a file: text from one control, parsed into a saver,
// loaded into a second control that still has its default look.
TEST(Oxel3DSavedViews, TheDatabaseTextLoadsIntoAnotherControl) {
  Oxel3D first;
  setUpGrid(first);
  turnAndScale(first.view());
  const std::string text = first.getViewAsString("");
  EXPECT_EQ(text.find("SaveVersion"), std::string::npos) << "the database text has no version line";
  Oxel3D second;
  setUpGrid(second);
  CViewSaver saver;
  modViewText::parseViewText(saver, text);
  second.loadPropertiesFromSaver(saver);
  EXPECT_TRUE(Look::of(second.view()) == Look::of(first.view()));
}

// Runs three set-ups on one control, in an order that matters: the first two must leave the turned
// rotation in place, so that the last one, with default options, has something to reset.
TEST(Oxel3DSavedViews, ANewGridKeepsTheViewOnlyWhenAskedTo) {
  Oxel3D control;
  setUpGrid(control);
  turnAndScale(control.view());
  const Look turned = Look::of(control.view());
  SetupGridOptions keep;
  keep.bRetainCurrentView = true;
  setUpGrid(control, keep);
  EXPECT_TRUE(Look::of(control.view()) == turned) << "camera, scaling, level and digits kept";
  SetupGridOptions leave;
  leave.bRetainCurrentView = false;
  leave.bUpdateViewToDefault = false;
  setUpGrid(control, leave);
  // Only the rotation is compared in this case; nothing is claimed about the level or the other
  // settings.
  EXPECT_EQ(Look::of(control.view()).quaternion, turned.quaternion) << "neither reset nor restored";
  setUpGrid(control);
  EXPECT_NE(Look::of(control.view()).quaternion, turned.quaternion) << "the default view";
  EXPECT_DOUBLE_EQ(control.view().dLevelToHitIfDrawingIsoSurface(), 5) << "the middle of 0 to 10";
}

// The error is caught inside the load and shown as a single prompt, so the caller sees no
// exception. Painting has to be back on afterwards, or the control would stay unable to draw.
TEST(Oxel3DSavedViews, AFailingLoadIsToldAndPaintingComesBack) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped(responder);
  Oxel3D control;
  setUpGrid(control);
  CViewSaver saver;
  saver.saveStringValue("Oxel3D_CVIEW3D_ScalingX", "not a number");
  saver.saveStringValue("Oxel3D_CVIEW3D_SCALING_X_Value", "not a number");
  control.loadPropertiesFromSaver(saver);
  // An assertion rather than an expectation, because the next line reads the first prompt.
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].contains("There was an error loading the properties for Oxel3D"));
  EXPECT_FALSE(control.disableAllPainting());
  EXPECT_TRUE(control.bReadyToDraw());
}

// The option panel's Z-Scale and Z-Delta boxes show the z scale and step of a loaded view,
// the ones its picture uses, at once rather than after the next layout.
TEST(Oxel3DSavedViews, ALoadedViewShowsItsZScaleAndZStepInTheOptionPanel) {
  Oxel3D control;
  setUpGrid(control);
  control.view().Scaling().Z().setValue(10);
  control.view().Translation().Z().setDelta(250);
  CViewSaver saver;
  control.savePropertiesToSaver(saver);
  // Moves the view away from the saved 10 and 250, so that finding those numbers again can only
  // come from the load.
  control.view().Scaling().Z().setValue(1);
  control.view().Translation().Z().setDelta(40);
  auto *zScale = control.findChild<QLineEdit *>("txtZScale");
  auto *zDelta = control.findChild<QLineEdit *>("txtZDelta");
  ASSERT_NE(zScale, nullptr);
  ASSERT_NE(zDelta, nullptr);
  // What the boxes show before the load does not matter; the load must replace it.
  zScale->setText("1");
  // Stale text is put in both boxes, and no events are processed between the load and the checks,
  // so the load itself has to write them.
  zDelta->setText("40");
  control.loadPropertiesFromSaver(saver);
  EXPECT_EQ(control.view().Scaling().Z().Value(), 10);
  EXPECT_EQ(zScale->text(), "10");
  EXPECT_EQ(zDelta->text(), "250");
}
