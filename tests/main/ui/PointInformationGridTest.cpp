/*
 * Drives frmControlPanel's point search and its information grid through fakes, without opening
 * any real window. The fixture fills the global session with four samples, one layer and six
 * columns, and the tests then search at a map position through Find and check the selection, the
 * grid cells and the label. Grid presses are checked separately, through the calls recorded by the
 * fake windows. Since session and picture content are shared global state, SetUp must fill them
 * before a search and TearDown must empty them again, or one test would leak into the next.
 */
#include <QTableWidget>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepFormCreation.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/ui/StepPanelStateReset.h"
#include "tests/support/SessionTestSupport.h"
#include "tests/support/TestHome.h"

using namespace modGlobalVariables;

namespace {

// Blue text marks a value cell whose point has no data row of its own; the press tests rely on the
// same distinction.
const QColor kBlue(0, 0, 255);

// Stands in for the on-screen label with a fixed size, so the expected position can be computed by
// hand. It keeps the last caption and position, while shown counts calls and so reveals how many
// samples were labelled in one search.
struct FakeLabel : frmControlPanel::InformationLabel {
  double Width() const override { return 40; }
  double Height() const override { return -10; } // map units grow upwards
  void Move(double l, double t) override {
    left = l;
    top = t;
  }
  void SetCaption(const QString &c) override { caption = c; }
  void Show() override { ++shown; }
  double left = 0, top = 0;
  QString caption;
  int shown = 0;
};

// Records the requested windows instead of opening them. Entries pile up in call order until a
// test clears them, so a press that opens nothing leaves the lists as they were.
struct FakeWindows : frmControlPanel::PointWindows {
  void ShowDuplicateData(long sample) override { duplicates.push_back(sample); }
  void ShowPooledDataPoint(double e, double n, double d) override { pooled.push_back({e, n, d}); }
  std::vector<long> duplicates;
  std::vector<std::vector<double>> pooled;
};

// Six label fields: contaminant name, easting, northing, value, depth and a free note.
// Samples (1-based): 1 and 2 coincide at (10, 20); 3 lies at (50, 60); 4 at (10, 20) in
// depth 5. Sample 3 has a row of its own in "Selected Data" (record id 7).
class PointGridTest : public ::testing::Test {
protected:
  // The panel is a fixture member and therefore already constructed when this runs; session data
  // set here reaches it through later calls, not through its constructor.
  void SetUp() override {
    gcolStepForms = CreateRegisteredStepForms();
    paneltest::ResetStepPanelState();
    // With two contaminants, numbers 1 and 2 are ordinary entries and 3 is the first pooled one,
    // which the pooled tests select.
    kova::CurrentSession().Contaminants().count = 2;
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().Contaminants().names = {"", "Lead", "Zinc"};
    kova::CurrentSession().Records().mediaData = std::make_shared<clsMediaData>();
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    kova::CurrentSession().DataColumns().count = 6;
    kova::CurrentSession().DataColumns().names = {"", "Analyte", "X", "Y", "Result", "Depth", "Note"};
    // Slots hold 1-based column numbers and -1 means the role is unassigned. Column 4 (Result) and
    // column 5 (Depth) sit in swapped order here, and column 6 (Note) appears in no slot, which
    // makes it the field without a role.
    kova::CurrentSession().DataColumns().primary = {1, -1, 2, 3, 5, 4, -1, -1, -1};
    auto &s = kova::CurrentSession().Analyte();
    sessiontest::SetNumberOfData(4);
    // Element 0 of these arrays is padding, so that sample n is found at index n.
    s.sampleEastings = {0, 10, 10, 50, 10};
    s.sampleNorthings = {0, 20, 20, 60, 20};
    s.sampleDepths = {0, 1, 1, 2, 5};
    s.sampleValues = {0, 1.5, 2.5, 3.5, 4.5};
    // Plotted values differ from the sample values (11 against 1.5 for sample 1), so a test can
    // tell which of the two arrays a cell was filled from.
    s.plottedValues = {0, 11, 12, 13, 14};
    // Both 0 and -1 stand for "no row of its own", and samples 1 and 2 cover one case each. The 7
    // must match the TableIndexer written by MakeSelectedData.
    s.sampleRecordIds = {0, 0, -1, 7, 0};
    s.depthsPresent = true;
    kova::CurrentSession().Records().layers = std::make_shared<colLayer>();
    auto layer = std::make_shared<clslayer>();
    layer->setZMinimum(0);
    layer->setZMaximum(5);
    kova::CurrentSession().Records().layers->Add(layer);
    kova::CurrentSession().Records().layers->setCurrentLayerID(1);
    // The replaced pointer is kept because windows dies with the fixture, and TearDown has to put
    // the old one back before that happens.
    previous = frmControlPanel::SetPointWindows(&windows);
  }
  void TearDown() override {
    frmControlPanel::SetPointWindows(previous);
    // Tests that don't call MakeSelectedData have no project database, hence the check. Closing
    // comes before forgetting, while the session can still hand out the database.
    if (kova::CurrentSession().ProjectDatabase())
      kova::CurrentSession().ProjectDatabase()->Close();
    kova::CurrentSession().ForgetProjectDatabase();
    kova::CurrentSession().Records().layers.reset();
    gcolStepForms.reset();
    kova::CurrentSession().Records().queryParameters.reset();
    kova::CurrentSession().Records().mediaData.reset();
    sessiontest::SetNumberOfData(0);
    kova::CurrentSession().Contaminants().count = 0;
    kova::CurrentSession().SetCurrentContaminant(0);
    glPictureContent = 0;
    kova::CurrentSession().DataColumns().count = 0;
    kova::CurrentSession().DataColumns().names.clear();
    kova::CurrentSession().DataColumns().primary.clear();
    paneltest::ResetStepPanelState();
  }

  // Searches around (x, y) with the same tolerance in both directions. Passing updateGrid as true
  // plays a mouse press, which rewrites grid and selection; false plays a mouse move. The result
  // comes back through the found argument.
  bool Find(float x, float y, bool updateGrid, double tolerance = 1) {
    double east = tolerance, north = tolerance;
    bool found = false;
    panel.ShowSinglePointID(x, y, east, north, *kova::CurrentSession().Records().mediaData, label, updateGrid,
                            found);
    return found;
  }
  // A cell without an item reads as an empty string, so comparing with "" accepts both a blank
  // item and no item at all.
  QString Text(int row, int column) {
    auto *item = panel.grdPointInformation->item(row, column);
    return item ? item->text() : QString();
  }
  bool Blue(int row, int column) {
    auto *item = panel.grdPointInformation->item(row, column);
    return item && item->foreground().color() == kBlue;
  }
  std::vector<long> Selected() { return kova::CurrentSession().Analyte().selectedPoints; }

  // Creates a project database in a scratch folder and writes the one record that belongs to
  // sample 3. Tests that list or press a record-backed sample must call it before searching.
  void MakeSelectedData() {
    const std::string folder = kova::test::MakeScratchFolder("pointgrid");
    kova::CurrentSession().TakeProjectDatabase(
        dao::DBEngine().Workspaces(0).CreateDatabase(folder + "/p.kvd"));
    std::string mediaField, depthField;
    modDatabaseOperations::CreateSampleDataTable(
        *kova::CurrentSession().ProjectDatabase(), 6, kova::CurrentSession().DataColumns().primary,
        kova::CurrentSession().DataColumns().names, "Selected Data", mediaField, depthField);
    auto rs = kova::CurrentSession().ProjectDatabase()->OpenRecordset("Selected Data", dao::dbOpenDynaset);
    rs->AddNew();
    // Note is deliberately left unset in this record; the grid then shows it as empty text, not as
    // the stars used for samples without a row.
    rs->Set("Analyte", "Lead");
    rs->Set("X", 50.0);
    rs->Set("Y", 60.0);
    rs->Set("Result", "3.5");
    rs->Set("Depth", 2.0);
    rs->Set("ChemicalId", 1L);
    // Ties the record to sample 3, whose entry in sampleRecordIds is 7.
    rs->Set("TableIndexer", 7L);
    rs->Update();
    rs->Close();
    kova::CurrentSession().Records().queryParameters = std::make_shared<clsQueryParameters>();
    // The ranges are wide enough that no sample in the fixture falls outside them.
    kova::CurrentSession().Records().queryParameters->setBeginningX(-1e9);
    kova::CurrentSession().Records().queryParameters->setEndingX(1e9);
    kova::CurrentSession().Records().queryParameters->setBeginningY(-1e9);
    kova::CurrentSession().Records().queryParameters->setEndingY(1e9);
    kova::CurrentSession().Records().queryParameters->setBeginningZ(-1e9);
    kova::CurrentSession().Records().queryParameters->setEndingZ(1e9);
  }

  // The responder must be declared before scoped, which refers to it, and both before the panel,
  // so that they exist while the panel is built and outlive it on destruction.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  frmControlPanel panel;
  FakeLabel label;
  FakeWindows windows;
  frmControlPanel::PointWindows *previous = nullptr;
};

// With a tolerance of 1 the box around (10, 20) runs from 9 to 11 and from 19 to 21, edges
// included: x = 11 matches and 11.01 does not.
TEST_F(PointGridTest, SearchBoxIncludesItsEdges) {
  struct Case {
    float x, y;
    std::vector<long> selected;
  };
  const std::vector<Case> cases{
      {11, 21, {0, 1, 2}}, // corner of the box of samples 1 and 2
      {9, 19, {0, 1, 2}},  // opposite corner
      {11.01f, 20, {0}},   // just east of the box
      {10, 18.99f, {0}},   // just south of the box
      {50, 61, {0, 3}},    // north edge of sample 3's box
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    // The selection keeps a leading 0 even when nothing matches, so a size above 1 means at least
    // one sample was found.
    EXPECT_EQ(Find(c.x, c.y, true), c.selected.size() > 1);
    EXPECT_EQ(Selected(), c.selected);
  }
}

TEST_F(PointGridTest, OnlySamplesOfTheCurrentLayerQualify) {
  // Layer [0, 5): sample 4 at depth 5 belongs to the next layer.
  EXPECT_TRUE(Find(10, 20, true));
  EXPECT_EQ(Selected(), (std::vector<long>{0, 1, 2}));
  // A layer of thickness 0 takes every sample at or below its top value.
  kova::CurrentSession().Records().layers->Item(1L)->setZMinimum(1);
  // "Below" means deeper, that is a larger depth value. At 1, samples 1 and 2 (depth 1) and sample
  // 4 (depth 5) qualify; at 2, sample 4 is the one left at this position.
  kova::CurrentSession().Records().layers->Item(1L)->setZMaximum(1);
  EXPECT_TRUE(Find(10, 20, true));
  EXPECT_EQ(Selected(), (std::vector<long>{0, 1, 2, 4}));
  kova::CurrentSession().Records().layers->Item(1L)->setZMinimum(2);
  kova::CurrentSession().Records().layers->Item(1L)->setZMaximum(2);
  EXPECT_TRUE(Find(10, 20, true));
  EXPECT_EQ(Selected(), (std::vector<long>{0, 4}));
}

TEST_F(PointGridTest, SamplesWithoutARowOfTheirOwnAreListedInBlue) {
  glPictureContent = 8;
  ASSERT_TRUE(Find(10, 20, true));
  QTableWidget &grid = *panel.grdPointInformation;
  // A point takes six field rows, one plotted value row and one empty row. Row 0 is the header, so
  // field f of point p sits in row (p - 1) * 8 + f: the Result of point 2 is row 12, written below
  // as block + 4.
  const int block = 6 + 2;
  ASSERT_EQ(grid.columnCount(), 2);
  ASSERT_EQ(grid.rowCount(), 2 * block + 1);
  EXPECT_EQ(Text(0, 0), "Field");
  EXPECT_EQ(Text(0, 1), "Value");
  // Point 1 (sample 1), then point 2 (sample 2) after the empty row.
  const std::vector<std::pair<QString, QString>> first{
      {"Analyte", "Lead"},    {"X", "10"}, {"Y", "20"}, {"Result", "1.5"}, {"Depth", "1"}, {"Note", "*****"},
      {"Plotted Value", "11"}};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Text(1 + i, 0), first[static_cast<size_t>(i)].first);
    EXPECT_EQ(Text(1 + i, 1), first[static_cast<size_t>(i)].second);
    EXPECT_TRUE(Blue(1 + i, 1));
    EXPECT_FALSE(Blue(1 + i, 0));
  }
  EXPECT_EQ(Text(block, 0), "");
  EXPECT_EQ(Text(block + 4, 1), "2.5");
  EXPECT_EQ(Text(block + 7, 0), "Plotted Value");
  EXPECT_EQ(Text(block + 7, 1), "12");
  // The label shows the last sample's plotted value beside the pointer.
  EXPECT_EQ(label.caption, "12");
  // One call for each of the two matching samples; the second overwrites the caption of the first.
  EXPECT_EQ(label.shown, 2);
  EXPECT_DOUBLE_EQ(label.left, 10 + 0.1 * 40);
  // The label is offset by a tenth of its size. Its height is -10, so subtracting a tenth moves it
  // up from 20 to 21.
  EXPECT_DOUBLE_EQ(label.top, 20 + 0.1 * 10);
}

// The flag decides, not the array: sampleDepths still holds 1 for this sample, yet the cell shows
// stars.
TEST_F(PointGridTest, DepthFieldStaysStarredWithoutDepths) {
  kova::CurrentSession().Analyte().depthsPresent = false;
  ASSERT_TRUE(Find(10, 20, true));
  EXPECT_EQ(Text(5, 0), "Depth");
  EXPECT_EQ(Text(5, 1), "*****");
}

TEST_F(PointGridTest, PooledEntryShowsPooledValues) {
  struct Case {
    long content;
    QString caption;
  };
  kova::CurrentSession().SetCurrentContaminant(3); // the first pooled entry
  kova::CurrentSession().Contaminants().names = {"", "Lead", "Zinc", "All Soil"};
  // Content 8 shows the plotted value of sample 3, while 1 and 7 show the word instead. The label
  // and the last row of the block must agree in all three cases.
  for (const Case &c : {Case{1, "Pooled"}, Case{7, "Pooled"}, Case{8, "13"}}) {
    SCOPED_TRACE(c.content);
    glPictureContent = c.content;
    // Sample 3 has a row of its own, but a pooled point never stands for one row.
    ASSERT_TRUE(Find(50, 60, true));
    EXPECT_EQ(label.caption, c.caption);
    EXPECT_EQ(Text(1, 1), "All Soil");
    EXPECT_EQ(Text(4, 1), "Pooled"); // the value field
    EXPECT_EQ(Text(6, 1), "Pooled"); // a field without a role
    EXPECT_EQ(Text(7, 1), c.caption);
    EXPECT_TRUE(Blue(7, 1));
  }
}

// The values come from the stored record, so they appear in the normal colour. The plotted value
// is not among the fields written to that record; 13 is the entry for sample 3 in plottedValues.
TEST_F(PointGridTest, SampleWithItsOwnRowListsTheRecord) {
  MakeSelectedData();
  ASSERT_TRUE(Find(50, 60, true));
  ASSERT_EQ(panel.grdPointInformation->rowCount(), 9);
  const std::vector<std::pair<QString, QString>> rows{{"Analyte", "Lead"},    {"X", "50"},    {"Y", "60"},
                                                      {"Result", "3.5"},      {"Depth", "2"}, {"Note", ""},
                                                      {"Plotted Value", "13"}};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Text(1 + i, 0), rows[static_cast<size_t>(i)].first);
    EXPECT_EQ(Text(1 + i, 1), rows[static_cast<size_t>(i)].second);
    EXPECT_FALSE(Blue(1 + i, 1));
  }
  EXPECT_EQ(label.caption, "13");
}

TEST_F(PointGridTest, MouseMovesTouchOnlyTheLabel) {
  ASSERT_TRUE(Find(10, 20, true));
  const int rows = panel.grdPointInformation->rowCount();
  // A move over sample 3 relabels but keeps the grid and the selection.
  EXPECT_TRUE(Find(50, 60, false));
  EXPECT_EQ(label.caption, "13");
  EXPECT_EQ(panel.grdPointInformation->rowCount(), rows);
  EXPECT_EQ(Text(1, 1), "Lead");
  EXPECT_EQ(Selected(), (std::vector<long>{0, 1, 2}));
  // A move over nothing changes nothing at all.
  EXPECT_FALSE(Find(500, 500, false));
  EXPECT_EQ(label.caption, "13");
  EXPECT_EQ(Text(1, 1), "Lead");
  EXPECT_EQ(Selected(), (std::vector<long>{0, 1, 2}));
  // A press over nothing clears the grid and the selection.
  EXPECT_FALSE(Find(500, 500, true));
  EXPECT_EQ(Text(1, 1), "");
  EXPECT_EQ(Text(0, 0), "");
  EXPECT_EQ(Selected(), std::vector<long>{0});
}

// The grid is still sized for two points, 17 rows, but neither header nor values are written and
// the label is not shown. The selection is filled as usual.
TEST_F(PointGridTest, GeobayesianSamplesAreFoundButNotListed) {
  kova::CurrentSession().Records().mediaData->setMediaId(8);
  ASSERT_TRUE(Find(10, 20, true));
  EXPECT_EQ(panel.grdPointInformation->rowCount(), 2 * 8 + 1);
  EXPECT_EQ(Text(0, 0), "Field");
  EXPECT_EQ(Text(1, 0), "");
  EXPECT_EQ(label.shown, 0);
  EXPECT_EQ(Selected(), (std::vector<long>{0, 1, 2}));
}

TEST_F(PointGridTest, BlueCellsOpenTheWindowOfTheirPoint) {
  MakeSelectedData();
  // Points: 1 = sample 1 (blue), 2 = sample 2 (blue); rows 1..8 and 9..16.
  ASSERT_TRUE(Find(10, 20, true));
  struct Click {
    int row, column;
    std::vector<long> opened;
  };
  // Row r belongs to point (r - 1) / 8 + 1 in whole numbers, so row 15 gives 2. The last group
  // covers the name column, the header, and positions outside the 17 rows and 2 columns.
  const std::vector<Click> clicks{
      {1, 1, {1}}, {7, 1, {1}},  {8, 1, {}}, // empty row
      {9, 1, {2}}, {15, 1, {2}},             // "Plotted Value" of point 2
      {3, 0, {}},  {0, 1, {}},   {-1, 1, {}}, {17, 1, {}}, {3, 2, {}},
  };
  for (const auto &c : clicks) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
    windows.duplicates.clear();
    // Raises the grid's signal by name. The handler runs before the call returns, which is why the
    // result can be checked directly afterwards.
    QMetaObject::invokeMethod(panel.grdPointInformation, "cellPressed", Q_ARG(int, c.row),
                              Q_ARG(int, c.column));
    EXPECT_EQ(windows.duplicates, c.opened);
  }
  // A sample with its own row shows in the normal colour: its cells open nothing.
  ASSERT_TRUE(Find(50, 60, true));
  windows.duplicates.clear();
  emit panel.grdPointInformation->cellPressed(3, 1);
  EXPECT_TRUE(windows.duplicates.empty());
}

TEST_F(PointGridTest, PooledPointOpensThePooledWindowAtItsLocation) {
  kova::CurrentSession().SetCurrentContaminant(3);
  ASSERT_TRUE(Find(50, 60, true));
  emit panel.grdPointInformation->cellPressed(2, 1);
  ASSERT_EQ(windows.pooled.size(), 1u);
  EXPECT_EQ(windows.pooled[0], (std::vector<double>{50, 60, 2}));
  EXPECT_TRUE(windows.duplicates.empty());
  // Takes effect without a new search: the depth is looked up at the press, and 0 replaces the 2
  // of sample 3.
  kova::CurrentSession().Analyte().depthsPresent = false;
  emit panel.grdPointInformation->cellPressed(2, 1);
  EXPECT_EQ(windows.pooled[1], (std::vector<double>{50, 60, 0}));
}

TEST_F(PointGridTest, MouseDownFindsTheCellUnderThePointer) {
  ASSERT_TRUE(Find(10, 20, true));
  QTableWidget &grid = *panel.grdPointInformation;
  grid.resize(400, 600);
  // The grid needs a size and must be shown so that the cell rectangles used below are laid out.
  grid.show();
  // Row 9 is the first field of point 2. The rectangle is in viewport coordinates, and its centre
  // is passed on unchanged as the pointer position.
  const QRect second = grid.visualItemRect(grid.item(9, 1));
  ASSERT_TRUE(second.isValid());
  panel.grdPointInformation_MouseDown(1, 0, static_cast<float>(second.center().x()),
                                      static_cast<float>(second.center().y()));
  EXPECT_EQ(windows.duplicates, std::vector<long>{2});
  const QRect name = grid.visualItemRect(grid.item(9, 0));
  panel.grdPointInformation_MouseDown(1, 0, static_cast<float>(name.center().x()),
                                      static_cast<float>(name.center().y()));
  panel.grdPointInformation_MouseDown(1, 0, -5, -5);
  // The list was not cleared, so the single entry shows that neither the name column nor the
  // position outside the grid opened a window.
  EXPECT_EQ(windows.duplicates, std::vector<long>{2});
}

} // namespace
