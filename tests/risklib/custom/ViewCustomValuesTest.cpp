// The general spreadsheet view of custom values: fixed fields first, hidden ones left out,
// one fixed row whatever is asked, the refusals and the whole grid copied.
#include "risklib/custom/ViewCustomValues.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/ui/custom/frmGeneralSpreadsheet.h"
#include "tests/risklib/custom/CustomTestSupport.h"

namespace {

using Texts = std::vector<std::vector<std::string>>;

// Positions from 0 are Name 0, CAS 1, SoilRBC 2 and TableIndexer 3. The NULL CAS of Zinc tests an
// empty cell, and Blank stays without rows for the refusal.
std::shared_ptr<dao::Database> AnalysisProject() {
  auto db = kova::test::ScratchProject("customview");
  db->Execute("CREATE TABLE Screens (Name TEXT, CAS TEXT, SoilRBC TEXT, TableIndexer INTEGER)");
  db->Execute("INSERT INTO Screens VALUES ('Lead', '7439921', '400', 1), ('Zinc', NULL, 'high', 2)");
  db->Execute("CREATE TABLE Blank (Name TEXT)");
  return db;
}

// The starting values differ from what the first test expects, so a grid that was not read cannot
// pass it.
struct Shown {
  QString caption;
  Texts cells;
  int fixedRows = -1, fixedCols = -1;
  bool reportOn = true;
};

Shown View(ViewCustomValues &viewer, const std::string &report = "") {
  Shown shown;
  // Queued before the modal call at the end and run by its event loop, while shown is still alive.
  QTimer::singleShot(0, [&shown] {
    auto *window = dynamic_cast<frmGeneralSpreadsheet *>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    shown.caption = window->windowTitle();
    const forms::FlexGrid &grid = *window->MSFlexGrid1;
    for (int r = 0; r < grid.Rows(); ++r) {
      shown.cells.emplace_back();
      for (int c = 0; c < grid.Cols(); ++c)
        shown.cells.back().push_back(grid.TextMatrix(r, c).toStdString());
    }
    shown.fixedRows = grid.FixedRows();
    shown.fixedCols = grid.FixedCols();
    shown.reportOn = window->Toolbar1->Button("AddToReport")->isEnabled();
    // Emitting the signal with the button's key stands in for a mouse click; the copied text is
    // then read from the clipboard.
    emit window->Toolbar1->ButtonClick("Copy");
    // Closing the window ends the modal loop and lets the call below return.
    window->close();
  });
  viewer.ViewCustomValuesInASpreadSheet("", report);
  return shown;
}

TEST(CustomValueViewer, FixedFieldsFirstHiddenOnesLeftOutAndOneFixedRow) {
  auto db = AnalysisProject();
  auto viewer = plova::Create<ViewCustomValues>();
  viewer->setRecordset(db->OpenRecordset("SELECT * FROM Screens ORDER BY TableIndexer"));
  viewer->setUserCaption("Viewing Screens values.");
  viewer->setNumberOfFixedRows(3);
  // The first argument is the entry, counted from 1, and the second the field, counted from 0:
  // entry 1 fixes SoilRBC, and the next line hides TableIndexer. Name and CAS follow in table
  // order.
  viewer->setFieldsToBeFixed(1, 2);
  viewer->setFieldsToSuppress(1, 3);
  const Shown shown = View(*viewer);
  EXPECT_EQ(shown.caption, "Viewing Screens values.");
  EXPECT_EQ(shown.cells,
            (Texts{{"SoilRBC", "Name", "CAS"}, {"400", "Lead", "7439921"}, {"high", "Zinc", ""}}));
  EXPECT_EQ(shown.fixedRows, 1);
  EXPECT_EQ(shown.fixedCols, 1);
  EXPECT_EQ(viewer->NumberOfFixedRows(), 3) << "stored and read back only";
  EXPECT_FALSE(shown.reportOn) << "no report";
  // Cells are parted by tabs and every row, the last included, ends in CR LF. Zinc's missing CAS
  // leaves a tab right before the line end.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "SoilRBC\tName\tCAS\r\n400\tLead\t7439921\r\nhigh\tZinc\t\r\n");
}

TEST(CustomValueViewer, AnEntryNeverStoredIsFieldZero) {
  auto db = AnalysisProject();
  auto viewer = plova::Create<ViewCustomValues>();
  viewer->setRecordset(db->OpenRecordset("SELECT * FROM Screens ORDER BY TableIndexer"));
  // Only entry 2 is stored, so entry 1 falls back to field 0. The fixed columns become Name and
  // SoilRBC, then CAS and TableIndexer follow.
  viewer->setFieldsToBeFixed(2, 2);
  const Shown shown = View(*viewer, "report.htm");
  ASSERT_FALSE(shown.cells.empty());
  EXPECT_EQ(shown.cells[0], (std::vector<std::string>{"Name", "SoilRBC", "CAS", "TableIndexer"}));
  EXPECT_EQ(shown.fixedCols, 2);
  EXPECT_TRUE(shown.reportOn);
}

TEST(CustomValueViewer, AFieldBothFixedAndHiddenOrNoRecordsAreRefused) {
  auto db = AnalysisProject();
  // Field 1 is CAS, fixed and hidden at once in the first case. A hidden value of -1 means that
  // nothing is suppressed, so the second case can fail only for its lack of records.
  const struct {
    const char *sql;
    long fixed, hidden;
    const char *message;
  } cases[] = {
      {"SELECT * FROM Screens", 1, 1,
       "User is requesting a field to be both hidden and fixed at the same time. This is not allowed."},
      {"SELECT * FROM Blank", 0, -1,
       "The recordset has no records. You must pass a non-empty recordset to the spreadsheet."},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.sql);
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    auto viewer = plova::Create<ViewCustomValues>();
    viewer->setRecordset(db->OpenRecordset(c.sql));
    viewer->setFieldsToBeFixed(1, c.fixed);
    if (c.hidden >= 0)
      viewer->setFieldsToSuppress(1, c.hidden);
    const Shown shown = View(*viewer);
    // Stops here when no message came, since the next line reads the first one.
    ASSERT_FALSE(responder.promptTexts().isEmpty());
    EXPECT_EQ(responder.promptTexts()[0], c.message);
    // The window opens even after a refusal, as View asserts, but it must show no field names or
    // values.
    for (const auto &row : shown.cells)
      for (const auto &cell : row)
        EXPECT_EQ(cell, "") << "an empty table";
  }
}

} // namespace
