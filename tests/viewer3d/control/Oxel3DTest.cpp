// The control as a host drives it, without a display that can show OpenGL: creation,
// grid set-up, the checked answers to its value requests and where they go.
#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>

#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/grid/CHasArraysImpl.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/scene/clsGISStructurePrintOxel3D.h"
#include "viewer3d/view/CView3D.h"

using namespace oxel;

namespace {

// A grid of 11 x 11 grid lines and 4 z levels (index 0 unused): 10 x 10 x 3 = 300 blocks
// of 1 x 1 x 1.
const std::vector<double> kLevels{0, 0, 1, 2, 3};

// The counts are grid lines, not blocks: 11 lines a side bound 10 blocks. The range 0 to 10 sets
// the values to view and the iso level 5.
void setUpGrid(Oxel3D &control) {
  control.setupGrid(11, 11, 0, 0, 1, 1, kLevels, 0, 10, false);
}

// Block values 1..300 (index 0 unused).
std::vector<double> ramp() {
  // 301 entries make the upper bound 300, the grid's block count. Block i holds the value i, so a
  // threshold t leaves 300 - t blocks above it.
  std::vector<double> values(301, 0.0);
  for (std::size_t i = 1; i < values.size(); ++i)
    values[i] = static_cast<double>(i);
  return values;
}

// Stands for a layer type that a host derives for itself; it adds nothing to the base.
class RoadLayer : public clsGISStructurePrintOxel3D {};

} // namespace

TEST(Oxel3D, AFreshControlHasItsCreationSettingsAndShowsNothingLoaded) {
  Oxel3D control;
  EXPECT_EQ(control.Maintitle(), "Title");
  EXPECT_EQ(control.Subtitle(), "Subtitle");
  EXPECT_EQ(control.maximumNumberOfShells(), 16);
  EXPECT_TRUE(control.bDrawKrigBlocks());
  EXPECT_FALSE(control.bDrawRemediationBlocks());
  EXPECT_FALSE(control.DebugMode());
  EXPECT_FALSE(control.FillContainer());
  EXPECT_FALSE(control.bLogMessagesToFile());
  EXPECT_TRUE(control.bLetUserEditLegend());
  EXPECT_TRUE(control.blocksAndIsosurfaceEnabled());
  EXPECT_EQ(control.showHideBasicOptionsCheckbox(), 0.0);
  EXPECT_EQ(control.getStatusText(), "Ready");
  EXPECT_FALSE(control.bReadyToDraw());
  EXPECT_EQ(control.loadingLabel()->text(), "Nothing Loaded");
  EXPECT_FALSE(control.loadingLabel()->isHidden());
  // One counter serves both events, so a request of either kind during Refresh is caught. Before a
  // grid is set up there is nothing to ask the host for.
  int requests = 0;
  control.NeedValueAndIncludeArrays = [&] { ++requests; };
  control.NeedArrays = [&] { ++requests; };
  control.Refresh();
  EXPECT_EQ(requests, 0);
  // This number has no text of its own, which is why the error for an unknown map layer type,
  // further down, begins with a bare semicolon.
  EXPECT_EQ(control.getErrorMessage(-2147220987), "");
  EXPECT_EQ(control.getErrorMessage(-2147220989), "Illegal grid setup parameter");
}

// The counts are refused before the grid takes anything on: no bounding cube exists, the flags are
// clear and the loading label still shows. The description joins the fixed text for the number and
// the particular reason with "; ".
TEST(Oxel3D, ARefusedGridLeavesTheControlAsItWas) {
  Oxel3D control;
  try {
    control.setupGrid(0, 0, 0, 0, 1, 1, kLevels, 0, 10, false);
    ADD_FAILURE() << "the grid was taken";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), -2147220989);
    EXPECT_EQ(error.Source(), "Oxel3D");
    EXPECT_EQ(error.Description(), "Illegal grid setup parameter; Number of x values must be positive");
  }
  EXPECT_FALSE(control.bSettingUpGrid());
  EXPECT_FALSE(control.bGridIsSetUp());
  EXPECT_EQ(control.grid().boundingCube(), nullptr);
  EXPECT_EQ(control.loadingLabel()->text(), "Nothing Loaded");
}

// The 300 blocks are 10 x 10 x 3, and the iso level is the middle of the range, (0 + 10) / 2 = 5.
TEST(Oxel3D, ASetUpGridMakesTheControlReadyWithTheValueRangeAndIsoLevel) {
  Oxel3D control;
  setUpGrid(control);
  EXPECT_TRUE(control.bGridIsSetUp());
  EXPECT_FALSE(control.bSettingUpGrid());
  EXPECT_TRUE(control.bReadyToDraw());
  EXPECT_TRUE(control.loadingLabel()->isHidden());
  EXPECT_EQ(control.grid().NumberBlocks_NOT_ISOSURFACE_BLOCKS(), 300);
  EXPECT_EQ(control.view().MinimumValuetoView(), 0);
  EXPECT_EQ(control.view().MaximumValuetoView(), 10);
  EXPECT_EQ(control.view().dLevelToHitIfDrawingIsoSurface(), 5);
}

// One grid line in x is below two, so the grid raises the event and the handler's error passes out
// through setupGrid. The flag and the cover must be put right on that way out as well.
TEST(Oxel3D, AFailingSetUpStillClearsItsFlagsAndTheLoadingCover) {
  Oxel3D control;
  // A host handler on the grid that fails half-way through the set-up.
  control.grid().NumberValuesSetToLessThanTwo = [](CMorvelGrid &, std::int32_t) {
    throw vbrt::RtError(5, "host handler failed");
  };
  EXPECT_THROW(control.setupGrid(1, 11, 0, 0, 1, 1, kLevels, 0, 10, false), vbrt::RtError);
  EXPECT_FALSE(control.bSettingUpGrid()) << "a stuck flag would refuse every later picture";
  EXPECT_TRUE(control.loadingLabel()->isHidden());
  // The handler goes first, then the same control takes a normal grid, which shows that the failed
  // attempt left nothing behind that blocks it.
  control.grid().NumberValuesSetToLessThanTwo = nullptr;
  setUpGrid(control);
  EXPECT_TRUE(control.bGridIsSetUp());
}

// Index 0 is unused, so 300 blocks need an upper bound of 300, that is 301 entries. An array of
// 300 entries ends at 299 and is refused.
TEST(Oxel3D, AnswersAreCheckedAgainstTheGridsBlockCount) {
  Oxel3D control;
  setUpGrid(control);
  const std::vector<double> short1(300, 1.0), values = ramp();
  const std::vector<bool> include(301, true);
  try {
    control.PassValueArray(short1);
    ADD_FAILURE();
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), -2147220990);
    EXPECT_EQ(error.Description(),
              "Array is not consistent with the grid;Value array has upper bound of 299, "
              "expected 300");
  }
  // The first two arrays fit, so the error can only come from the third.
  try {
    control.PassArrays(values, include, short1);
    ADD_FAILURE();
  } catch (const vbrt::RtError &error) {
    EXPECT_NE(error.Description().find("Remediation array has upper bound of 299"), std::string::npos)
        << "checked even with remediation blocks off";
  }
  // An empty array counts as having no dimensions and gets an error number of its own, apart from
  // the one for a wrong size.
  try {
    control.PassValueAndIncludeArrays({}, include);
    ADD_FAILURE();
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), -2147220991);
    EXPECT_EQ(error.Description(),
              "Array has the wrong number of dimensions;Expected array of dimension 1, but "
              "passed Value array has 0 dimensions");
  }
}

// The grid raises the request, the host answers from inside its handler, and the volume is worked
// out during that answer. getBlockVolumeAbove can therefore return it directly, after a single
// request.
TEST(Oxel3D, AVolumeIsWorkedOutFromTheAnswerGivenInsideTheRequest) {
  Oxel3D control;
  setUpGrid(control);
  const std::vector<double> values = ramp();
  int requests = 0;
  control.NeedValueArray = [&] {
    ++requests;
    control.PassValueArray(values);
  };
  // Blocks with values above 250 (251..300), each 1 x 1 x 1: 50 by counting.
  EXPECT_DOUBLE_EQ(control.grid().getBlockVolumeAbove(250, false), 50);
  EXPECT_EQ(requests, 1);
}

// A volume cannot be negative, so -1 marks "no result". An error raised in the host's handler is
// swallowed and gives the same -1, so the caller needs no handling of its own.
TEST(Oxel3D, AVolumeWithoutAnAnswerOrWithAFailingHostIsMinusOne) {
  Oxel3D control;
  setUpGrid(control);
  EXPECT_DOUBLE_EQ(control.grid().getBlockVolumeAbove(250, false), -1);
  control.NeedValueArray = [] { vbrt::Raise(9); };
  double volume = 0;
  EXPECT_NO_THROW(volume = control.grid().getBlockVolumeAbove(250, false));
  EXPECT_DOUBLE_EQ(volume, -1);
}

// An answer counts only while a request is open. One that comes later leaves the last result at
// 50, yet its size is still checked, so an array of 5 values raises an error.
TEST(Oxel3D, AnAnswerOutsideARequestIsOnlyChecked) {
  Oxel3D control;
  setUpGrid(control);
  const std::vector<double> values = ramp();
  control.NeedValueArray = [&] { control.PassValueArray(values); };
  EXPECT_DOUBLE_EQ(control.grid().getBlockVolumeAbove(250, false), 50);
  // All blocks above 250 would give 300 if the late answer were worked on.
  std::vector<double> high(301, 1000.0);
  EXPECT_NO_THROW(control.PassValueArray(high));
  EXPECT_DOUBLE_EQ(control.ClsHasNeededArrays().lastResult(), 50);
  EXPECT_THROW(control.PassValueArray(std::vector<double>(5, 0.0)), vbrt::RtError);
}

// The four bases are sorted, so comparing neighbours is enough: a gap of at least 1000 between
// them means that no two blocks overlap, within one control or between the two.
TEST(Oxel3D, TwoControlsNeverShareFontListNumbers) {
  Oxel3D first, second;
  // Each reserves two blocks of 1000 display-list numbers when made.
  std::vector<int> bases;
  for (Oxel3D *control : {&first, &second}) {
    bases.push_back(control->fontListBases().first);
    bases.push_back(control->fontListBases().second);
  }
  std::sort(bases.begin(), bases.end());
  for (std::size_t i = 1; i < bases.size(); ++i)
    EXPECT_GE(bases[i] - bases[i - 1], 1000);
}

TEST(Oxel3D, TitlesShowTheirTextAndAnEmptyTitleIsHidden) {
  Oxel3D control;
  control.setMaintitle("Lead, mg/kg");
  EXPECT_EQ(control.mainTitleLabel()->text(), "Lead, mg/kg");
  EXPECT_FALSE(control.mainTitleLabel()->isHidden());
  const QSize text = control.mainTitleLabel()->fontMetrics().size(0, "Lead, mg/kg");
  // The label is fitted to its text plus 5 pixels each way.
  EXPECT_EQ(control.mainTitleLabel()->size(), text + QSize(5, 5));
  control.setMaintitle("");
  EXPECT_TRUE(control.mainTitleLabel()->isHidden());
  control.setSubtitle("");
  EXPECT_TRUE(control.subTitleLabel()->isHidden());
}

// The layer's use count shows who holds it: 2 is this test and the control, 1 is this test alone.
// A refused second add must not raise it.
TEST(Oxel3D, TearDownLetsGoOfTheHostsLayers) {
  Oxel3D control;
  auto layer = std::make_shared<RoadLayer>();
  EXPECT_EQ(control.AddGISLayer(layer, "roads", false), layer);
  EXPECT_EQ(control.AddGISLayer(layer, "again", false), nullptr) << "the same layer is held once";
  // A different layer under a name already taken is an error, whereas the same layer under a new
  // name just gives null.
  EXPECT_THROW(control.AddGISLayer(std::make_shared<RoadLayer>(), "roads", false), vbrt::RtError);
  EXPECT_EQ(layer.use_count(), 2);
  control.tearDown();
  EXPECT_EQ(layer.use_count(), 1);
}

TEST(Oxel3D, AMapLayerOfAnUnknownTypeIsRefusedAndAnEmptyNameIgnored) {
  Oxel3D control;
  try {
    control.addMapLayer("roads.dxf", 1);
    ADD_FAILURE();
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), -2147220987);
    EXPECT_EQ(error.Description(), "; No support for type = 1");
    EXPECT_EQ(error.Source(), "Oxel3D");
  }
  // Type 1 was refused above, so getting null here shows that an empty name is dealt with before
  // the type is looked at.
  EXPECT_EQ(control.addMapLayer("", 1), nullptr);
}

// The status line shows a text wider than itself from its start (a picked sample's name
// comes first), cut at its end, and the control keeps the whole text.
TEST(Oxel3D, ALongStatusTextShowsItsStartWithinTheLabel) {
  QWidget window;
  // The window is the parent and deletes the control, so the test must not delete it.
  auto *control = new Oxel3D(&window);
  window.resize(500, 400);
  control->resize(500, 400);
  window.show();
  control->setupGrid(11, 11, 0, 0, 1, 1, {0, 0, 1, 2, 3}, 0, 10, false);
  QLabel *status = control->statusLabel();
  const std::string text = "Name:MW-12  Group: Default  (x,y,z): (512345.25,4380123.5,-3.25)  Value: 18.7  "
                           "and more words than the label has room for";
  control->updateStatusText(text);
  EXPECT_EQ(control->getStatusText(), text);
  EXPECT_TRUE(status->text().startsWith("Name:MW-12")) << status->text().toStdString();
  EXPECT_LE(status->fontMetrics().horizontalAdvance(status->text()), status->contentsRect().width())
      << "nothing is cut off at either edge";
  // A wider label shows more of it.
  const QString narrow = status->text();
  // The label cuts its text anew when resized, with no second updateStatusText, so it has to work
  // from the whole text and not from the shortened one.
  status->resize(status->width() * 3, status->height());
  EXPECT_GT(status->text().size(), narrow.size());
  control->updateStatusText("Ready");
  EXPECT_EQ(status->text(), "Ready");
}
