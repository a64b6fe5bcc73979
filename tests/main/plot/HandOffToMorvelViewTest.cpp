/*
 * Runs the hand-off of a plotted map to a 3D control and checks what the control is told. The
 * fixture builds a map description, a block grid, two depth layers and three samples, and puts the
 * layers and the 3D flag into the current session, where the hand-off picks them up. The control
 * is replaced by a recorder that turns calls into lines of text, so tests compare order and values
 * as strings. A test adjusts the fixture first, then calls HandOff, then reads the recorder, the
 * window and the map, which the hand-off also changes.
 */
#include "main/plot/modGraphicFunctionsLibrarySetups.h"

#include <gtest/gtest.h>

#include <sstream>

#include "DrawWindowsFake.h"
#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLegend.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/clsMapStructure.h"
#include "main/project/modGlobalizedRoutines.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/control/IOxel3DControl.h"
#include "viewer3d/control/Oxel3DGridChecks.h"

namespace {

// Records every call of the control's interface as a line of text; setupGrid checks its
// grid as the control does.
class RecordingViewer : public oxel::IOxel3DControl, public oxel::IOxel3DView, public oxel::IOxel3DGrid {
public:
  // One entry per logged call, in call order. Some tests read it by position, so an added or moved
  // call in the hand-off shifts their indexes.
  std::vector<std::string> calls;
  std::vector<std::string> pointNames;
  // The layer heights of the latest setupGrid call, kept here because its log line leaves them
  // out.
  std::vector<double> lastZ;
  bool failPoints = false;
  oxel::IHasDBForSavingViews *savedViewsHost = nullptr;
  std::shared_ptr<oxel::ColorLegend> legend;

  // Joins the name and the values with single blanks. The stream writes bools as 1 or 0 and
  // doubles without trailing zeros, so 2.5 stays "2.5" and 40.0 becomes "40"; the expected strings
  // rely on this.
  template <class... T> void Log(const std::string &name, T... values) {
    std::ostringstream line;
    line << name;
    ((line << ' ' << values), ...);
    calls.push_back(line.str());
  }
  void deletePointGroups() override { Log("deletePointGroups"); }
  void addPoint(double x, double y, double z, double v, const oxel::AddPointOptions &o) override {
    // Raises before anything is logged, so a refused point leaves no line and no name.
    if (failPoints)
      vbrt::Raise(5);
    // The last two fields are flags: whether repainting is put off (an absent option counts as
    // false) and whether a group name was given at all, not which one.
    Log("addPoint", x, y, z, v, o.doNotRepaintYet.value_or(false), o.groupName.has_value());
    pointNames.push_back(o.pointName.value_or("(none)"));
  }
  // The getter leaves no line, so "bDrawMaps" in the list always means the setter.
  bool bDrawMaps() const override { return false; }
  void setbDrawMaps(bool v) override { Log("bDrawMaps", v); }
  void setFillContainer(bool v) override { Log("FillContainer", v); }
  void setAllowShowBasicOptionsFrame(bool v) override { Log("AllowShowBasicOptionsFrame", v); }
  void setshowHideLightingOptionsCheckbox(long v) override { Log("showHideLightingOptionsCheckbox", v); }
  void setBlocksAndIsosurfaceEnabled(bool e, bool r) override { Log("setBlocksAndIsosurfaceEnabled", e, r); }
  void setbShowPerspectiveTab(bool v) override { Log("bShowPerspectiveTab", v); }
  void setbShowMirrorTab(bool v) override { Log("bShowMirrorTab", v); }
  void setbShowTranslationTab(bool v) override { Log("bShowTranslationTab", v); }
  void setbShowSlicingTab(bool v) override { Log("bShowSlicingTab", v); }
  void setbShowElevationGridTab(bool v) override { Log("bShowElevationGridTab", v); }
  void setbShow2DValueGridTab(bool v) override { Log("bShow2DValueGridTab", v); }
  void setbAllowBorderShells(bool v) override { Log("bAllowBorderShells", v); }
  void setbAllowMultipleIsosurfaceShells(bool v) override { Log("bAllowMultipleIsosurfaceShells", v); }
  // The file name is left out of the log; only the context number can be compared.
  void setHelpFileAndContextID(const std::string &, long id) override { Log("setHelpFileAndContextID", id); }
  void setToViewDBMode(oxel::IHasDBForSavingViews *host, bool ensure) override {
    savedViewsHost = host;
    Log("setToViewDBMode", ensure);
  }
  // Control, view and grid are one object, so calls through the three interfaces land in a single
  // list and their order can be compared.
  oxel::IOxel3DView &getCView3D() override { return *this; }
  void SetMinandMaxValuetoViewQuietly(double a, double b) override {
    Log("SetMinandMaxValuetoViewQuietly", a, b);
  }
  void setbLogMessagesToFile(bool v) override { Log("bLogMessagesToFile", v); }
  void setmaximumNumberOfShells(long v) override { Log("maximumNumberOfShells", v); }
  void setupGrid(long nx, long ny, double x0, double y0, double dx, double dy, const std::vector<double> &z,
                 double mn, double mx, bool negative, const oxel::SetupGridOptions &o) override {
    // Stored and logged before the check below, so a grid that the check refuses still shows up as
    // an attempted call.
    lastZ = z;
    // value() throws when an option is absent, so the hand-off has to pass both view flags
    // explicitly.
    Log("setupGrid", nx, ny, x0, y0, dx, dy, mn, mx, negative, o.bRetainCurrentView.value(),
        o.bUpdateViewToDefault.value());
    oxel::Oxel3DGridChecks::checkGridSetup(nx, ny, z, dx, dy);
  }
  oxel::IOxel3DGrid &getCMorvelGrid() override { return *this; }
  void setRemediationColor(long c) override { Log("RemediationColor", c); }
  void setbDrawRemediationBlocks(bool v) override { Log("bDrawRemediationBlocks", v); }
  void setbDrawKrigBlocks(bool v) override { Log("bDrawKrigBlocks", v); }
  forms::Canvas *pbxLegend() override { return legendBox; }
  void setXAxisTitle(const std::string &v) override { Log("XAxisTitle", v); }
  void setYAxisTitle(const std::string &v) override { Log("YAxisTitle", v); }
  // The brackets make an empty title visible: it is logged as "ZAxisTitle[]".
  void setZAxisTitle(const std::string &v) override { Log("ZAxisTitle[" + v + "]"); }
  void setcLegend(std::shared_ptr<oxel::ColorLegend> l) override {
    legend = l;
    Log("cLegend");
  }
  void setMaintitle(const std::string &v) override { Log("Maintitle", v); }
  void Refresh() override { Log("Refresh"); }

  forms::Canvas *legendBox = nullptr;
  // The calls by name, in order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto &c : calls)
      names.push_back(c.substr(0, c.find_first_of(" [")));
    return names;
  }
};

class HandOffTest : public ::testing::Test {
protected:
  void SetUp() override {
    window.viewer = &viewer;
    map.Maintitle = "Lead Estimates";
    map.setDataPlotMinimum(2);
    map.setDataPlotMaximum(40);
    map.TrueXAxisTitle = "Easting";
    map.TrueYAxisTitle = "Northing";
    map.TrueZAxisTitle = "Depth";
    map.UseDefaultMorvelView = true;
    map.Legend = std::make_shared<clsLegend>();
    map.Legend->MakeADefaultContinuous();
    map.Legend->BuildTheColorPalette();
    // Ten blocks of 5 from 100 and twenty of 2.5 from 200, so the grid covers 100 to 150 by 200 to
    // 250. The unequal counts and sizes would expose swapped axes.
    auto &grid = *estimation.GridDefinition();
    grid.setNumberOfX(10);
    grid.setNumberOfY(20);
    grid.setXbegin(100);
    grid.setYbegin(200);
    grid.setXSize(5);
    grid.setYSize(2.5);
    layers = std::make_shared<colLayer>();
    // The two layers meet at 5, so together they have three boundaries: 0, 5 and 12.
    AddLayer(0, 5);
    AddLayer(5, 12);
    // The session outlives the test, so its layers are kept before they are replaced and TearDown
    // can put them back.
    saved = kova::CurrentSession().Records().layers;
    kova::CurrentSession().Records().layers = layers;
    kova::CurrentSession().Settings().dataAre3D = true;
  }
  void TearDown() override {
    kova::CurrentSession().Records().layers = saved;
    kova::CurrentSession().Settings().dataAre3D = false;
  }
  // Depth grows downwards, so a layer's top is its minimum and its bottom its maximum.
  void AddLayer(double top, double bottom) {
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(top);
    layer->setZMaximum(bottom);
    layers->Add(layer);
  }
  void HandOff(long content, bool blocks) {
    // Built from the members at the moment of the call, so tests change them beforehand. An empty
    // label list is passed as a null pointer, meaning no labels.
    const modGraphicFunctionsLibrary::SampleArrays samples{
        values, include, eastings, northings, depths, labels.empty() ? nullptr : &labels};
    modGraphicFunctionsLibrary::HandOffToMorvelView(content, window, map, blocks, estimation, samples);
  }

  RecordingViewer viewer;
  FakePlotWindow window;
  clsMapStructure map;
  clsGeospatialParameters estimation;
  std::shared_ptr<colLayer> layers, saved;
  // Samples count from 1; element 0 is a filler in each array, also in include and labels. Sample
  // 2 is the excluded one.
  std::vector<double> values{0, 7, 9, 11}, eastings{0, 101, 102, 103}, northings{0, 201, 202, 203},
      depths{0, 3.5, 1, 0};
  std::vector<bool> include{false, true, false, true};
  std::vector<std::string> labels;
};

TEST_F(HandOffTest, CallsTheControlInOrderWithTheDescriptionsValues) {
  HandOff(8, true);
  // Positions in this list are the indexes used below: 2 and 3 are the points, 21 is setupGrid.
  // The value range is sent twice, before and after the grid.
  const std::vector<std::string> expected = {"bDrawMaps",
                                             "deletePointGroups",
                                             "addPoint",
                                             "addPoint",
                                             "FillContainer",
                                             "AllowShowBasicOptionsFrame",
                                             "showHideLightingOptionsCheckbox",
                                             "setBlocksAndIsosurfaceEnabled",
                                             "bShowPerspectiveTab",
                                             "bShowMirrorTab",
                                             "bShowTranslationTab",
                                             "bShowSlicingTab",
                                             "bShowElevationGridTab",
                                             "bShow2DValueGridTab",
                                             "bAllowBorderShells",
                                             "bAllowMultipleIsosurfaceShells",
                                             "setHelpFileAndContextID",
                                             "setToViewDBMode",
                                             "SetMinandMaxValuetoViewQuietly",
                                             "bLogMessagesToFile",
                                             "maximumNumberOfShells",
                                             "setupGrid",
                                             "SetMinandMaxValuetoViewQuietly",
                                             "bDrawRemediationBlocks",
                                             "bDrawKrigBlocks",
                                             "XAxisTitle",
                                             "YAxisTitle",
                                             "ZAxisTitle",
                                             "cLegend",
                                             "Maintitle",
                                             "Refresh"};
  EXPECT_EQ(viewer.Names(), expected);
  EXPECT_EQ(window.caption, "Lead Estimates");
  // Only included points, depth sent as negative z, without repaint.
  EXPECT_EQ(viewer.calls[2], "addPoint 101 201 -3.5 7 1 0");
  // Depth 0 negated is negative zero, which the stream prints as "-0"; the comparison is of text,
  // so the sign counts.
  EXPECT_EQ(viewer.calls[3], "addPoint 103 203 -0 11 1 0");
  EXPECT_EQ(viewer.calls[6], "showHideLightingOptionsCheckbox -1");
  EXPECT_EQ(viewer.calls[7], "setBlocksAndIsosurfaceEnabled 1 0");
  EXPECT_EQ(viewer.calls[16], "setHelpFileAndContextID 525");
  EXPECT_EQ(viewer.calls[17], "setToViewDBMode 1");
  EXPECT_EQ(viewer.savedViewsHost, window.savedViews) << "the plot window holds the saved views";
  EXPECT_EQ(viewer.calls[20], "maximumNumberOfShells 100");
  // 10 x 20 blocks as 11 x 21 grid lines; the first picture starts from the default view.
  EXPECT_EQ(viewer.calls[21], "setupGrid 11 21 100 200 5 2.5 2 40 1 0 1");
  // The boundaries start at element 1, after an unused element 0: 0, 5 and 12.
  EXPECT_EQ(viewer.lastZ, (std::vector<double>{0, 0, 5, 12}));
  EXPECT_EQ(viewer.calls[22], "SetMinandMaxValuetoViewQuietly 2 40");
  EXPECT_EQ(viewer.calls[23], "bDrawRemediationBlocks 0");
  EXPECT_EQ(viewer.calls[24], "bDrawKrigBlocks 1");
  EXPECT_EQ(viewer.calls[27], "ZAxisTitle[Depth]");
  // Compares pointers, so the control must get the map's own legend object, not an equal copy.
  EXPECT_EQ(viewer.legend, map.Legend);
  EXPECT_FALSE(map.UseDefaultMorvelView) << "later pictures keep the viewer's view";
  EXPECT_EQ(window.estimatedMaximum, 40);
  EXPECT_EQ(window.estimatedMinimum, 2);
}

TEST_F(HandOffTest, RemedialDesignDrawsGreyRemediationBlocks) {
  HandOff(10, true);
  const auto &c = viewer.calls;
  // 6579300 is 100 * 65536 + 100 * 256 + 100: equal parts of the three colours, hence grey.
  EXPECT_NE(std::find(c.begin(), c.end(), "RemediationColor 6579300"), c.end());
  EXPECT_NE(std::find(c.begin(), c.end(), "bDrawRemediationBlocks 1"), c.end());
  EXPECT_NE(std::find(c.begin(), c.end(), "bDrawKrigBlocks 0"), c.end());
}

TEST_F(HandOffTest, SecondPictureKeepsTheViewAndFlatDataHaveNoZTitle) {
  HandOff(8, true);
  // Without this the lines of the first hand-off could satisfy the searches below.
  viewer.calls.clear();
  kova::CurrentSession().Settings().dataAre3D = false;
  HandOff(8, true);
  const auto &c = viewer.calls;
  // The last two flags are retain the view, then reset to default. The first hand-off sent 0 1; it
  // also cleared UseDefaultMorvelView, so this one sends 1 0.
  EXPECT_NE(std::find(c.begin(), c.end(), "setupGrid 11 21 100 200 5 2.5 2 40 1 1 0"), c.end());
  EXPECT_NE(std::find(c.begin(), c.end(), "ZAxisTitle[]"), c.end());
}

TEST_F(HandOffTest, FailingStepsAreSkippedAndTheViewIsStillRepainted) {
  estimation.GridDefinition()->setNumberOfX(-999); // an unset grid the control refuses
  estimation.GridDefinition()->setNumberOfY(-999);
  viewer.failPoints = true;
  HandOff(8, true);
  const auto names = viewer.Names();
  // Zero because the recorder raises before logging, not because the points were never tried.
  EXPECT_EQ(std::count(names.begin(), names.end(), "addPoint"), 0);
  EXPECT_EQ(names.back(), "Refresh");
  EXPECT_NE(std::find(names.begin(), names.end(), "setupGrid"), names.end());
  // This call comes after setupGrid, so finding it shows that the hand-off went on past the
  // refused grid.
  EXPECT_NE(std::find(names.begin(), names.end(), "bDrawKrigBlocks"), names.end());
}

TEST_F(HandOffTest, AWindowWithoutTheControlRaises) {
  window.viewer = nullptr;
  // Unlike a failing step, a missing control is not passed over: the error reaches the caller.
  EXPECT_THROW(HandOff(8, true), vbrt::RtError);
}

} // namespace

// A picked sample is named in the viewer as the 2D map labels it: by the label the analyst
// chose (a sample name field), told apart by its number where included samples share a
// label, and by its number without one; never by the viewer's own counter.
TEST_F(HandOffTest, SamplesAreNamedByTheirLabels) {
  // The labels include the filler at 0; the names are those expected for samples 1 and 3, the
  // included ones. In the first case the blanks around MW-3 are trimmed; in the third, B-7 belongs
  // to the excluded sample, so both names fall back to numbers.
  struct Case {
    std::vector<std::string> labels;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {{"", "MW-1", "MW-2", " MW-3 "}, {"MW-1", "MW-3"}},
      {{"", "MW-1", "MW-1", "mw-1"}, {"MW-1 (1)", "mw-1 (3)"}}, // 1 and 3 share it, whatever the case
      {{"", "", "B-7", ""}, {"Sample 1", "Sample 3"}},
      {{}, {"Sample 1", "Sample 3"}},
  };
  for (const Case &c : cases) {
    labels = c.labels;
    // The recorder lives through all the cases, so names from the previous one must go first.
    viewer.pointNames.clear();
    HandOff(8, true);
    EXPECT_EQ(viewer.pointNames, c.names);
  }
}
