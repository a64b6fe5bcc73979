// The MARSSIM screening table and the value viewer: the cells they fill, the reports they
// record, and each output read back.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>

#include <fstream>
#include <sstream>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/OpenUrl.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/ScreeningGrid.h"
#include "risklib/marssim/MARSSIMScreen.h"
#include "risklib/marssim/MARSSIMViewValues.h"
#include "risklib/ui/marssim/frmMARSSIMAnalysisTable.h"
#include "risklib/ui/marssim/frmMARSSIMGeneralSpreadsheet.h"
#include "tests/main/core/XlsxTestSupport.h"
#include "tests/risklib/marssim/MARSSIMTestSupport.h"
#include "tests/risklib/marssim/OutputReadBack.h"

namespace {

// An analysis table as the set-up leaves it: names, CAS, two values, TableIndexer last.
std::shared_ptr<dao::Database> AnalysisProject() {
  // Row 1 is the plain case. Row 2 has markup characters in its name, a NULL CAS, a level that is
  // no number and an empty one. Row 3 has a name that looks like a number and a NULL level.
  // Together they exercise escaping, blank cells and the choice of which columns count as levels.
  auto db = kova::test::ScratchProject("screen");
  db->Execute("CREATE TABLE Screens (Radionuclide TEXT, CAS TEXT, DCGLw TEXT, DCGLemc TEXT, TableIndexer "
              "INTEGER)");
  db->Execute("CREATE UNIQUE INDEX TableIndexer ON Screens (TableIndexer)");
  db->Execute("INSERT INTO Screens VALUES ('Cs-137', '10045-97-3', '4.5', '13.5', 1), "
              "('Sr<90> & co', NULL, 'high', '', 2), ('1.5', '2', '2', NULL, 3)");
  return db;
}

// The heading row and any fixed columns are included, with the headings in row 0. Comparing the
// whole result therefore also catches a row or column too many.
std::vector<std::vector<std::string>> GridTexts(const forms::FlexGrid &grid) {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < grid.Rows(); ++r) {
    rows.emplace_back();
    for (int c = 0; c < grid.Cols(); ++c)
      rows.back().push_back(grid.TextMatrix(r, c).toStdString());
  }
  return rows;
}

using kova::test::ReadCsvCells;
using kova::test::ReadWholeFile;

// "Yes" under a level the concentration exceeds, "No" under a level it does not exceed, and
// nothing where the table gives no level.
TEST(MARSSIMScreeningTable, YesWhereTheConcentrationExceedsAValueAndNoWhereItDoesNot) {
  auto db = AnalysisProject();
  auto records = db->OpenRecordset("Screens", dao::dbOpenTable);
  frmMARSSIMAnalysisTable window;
  // Cs-137 at 13.5: above 4.5, equal to 13.5 (not exceeded); row 2's values are no numbers;
  // index 9 has no row; the last contaminant has no concentration and gets no verdict.
  ASSERT_TRUE(window.FillTheGrid(*records, {1, 2, 9, 3},
                                 {
                                     13.5,
                                     100,
                                     1,
                                 },
                                 1, 2));
  // An index without a row keeps its place and its concentration, with the other cells blank, so
  // later rows stay matched to their concentrations. TableIndexer gets no column although it lies
  // beyond the names and CAS columns.
  EXPECT_EQ(GridTexts(*window.MSFlexGrid1),
            (std::vector<std::vector<std::string>>{{"Radionuclide", "CAS", "DCGLw", "DCGLemc", "Conc"},
                                                   {"Cs-137", "10045-97-3", "Yes", "No", "13.5"},
                                                   {"Sr<90> & co", "", "", "", "100"},
                                                   {"", "", "", "", "1"},
                                                   {"1.5", "2", "", "", ""}}));
  EXPECT_FALSE(window.Toolbar1->Button("Report")->isEnabled()) << "no report paths";
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  // With an empty index list the fill returns false after one prompt. The responder collects that
  // prompt so the test can read it.
  EXPECT_FALSE(window.FillTheGrid(*records, {}, {}, 1, 2));
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"There are no contaminants to screen against. Terminating . . ."});
}

// A level that is no number ("high", in a table set up before such a text was refused) is
// named before the window shows; an empty level is no level and is passed over.
TEST(MARSSIMScreeningTable, ALevelThatIsNoNumberIsNamedBeforeTheWindowShows) {
  auto db = AnalysisProject();
  auto records = db->OpenRecordset("Screens", dao::dbOpenTable);
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  frmMARSSIMAnalysisTable window;
  bool shown = false;
  // Set before the call because the window is modal: ShowScreeningValues returns only once this
  // lambda has closed it.
  QTimer::singleShot(0, [&shown] {
    auto *table = dynamic_cast<frmMARSSIMAnalysisTable *>(QApplication::activeModalWidget());
    ASSERT_NE(table, nullptr);
    shown = true;
    table->close();
  });
  window.ShowScreeningValues(*records, {1, 2}, {13.5, 100}, 1, 2);
  // The bad level is reported but does not stop the screening; the window still opens.
  EXPECT_TRUE(shown);
  // Row 2 also has an empty DCGLemc, and the message leaves it out: only DCGLw is named, with its
  // row, contaminant and text.
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"This screening value is not a number and is not screened (its cell stays empty):\nrow 2 "
                  "(Sr<90> & co), column DCGLw: \"high\"\nWrite screening values as plain numbers, with a "
                  "point for decimals and no thousands separators (1000, 0.5, 1E-3), or leave their cells "
                  "empty, and set up the analysis again."});
}

// A level the language reads in its own way ("&H10" as 16, "1d1" as 10) is no level either.
TEST(MARSSIMScreeningTable, AHexadecimalOrDExponentLevelIsNoLevel) {
  auto db = AnalysisProject();
  // Against 13.5, a level read as 16 would give "No" and one read as 10 would give "Yes". Two
  // blank cells therefore prove that neither text was taken for a number.
  db->Execute("UPDATE Screens SET DCGLw = '&H10', DCGLemc = '1d1' WHERE TableIndexer = 1");
  frmMARSSIMAnalysisTable window;
  ASSERT_TRUE(window.FillTheGrid(*db->OpenRecordset("Screens", dao::dbOpenTable), {1}, {13.5}, 1, 2));
  EXPECT_EQ(GridTexts(*window.MSFlexGrid1)[1],
            (std::vector<std::string>{"Cs-137", "10045-97-3", "", "", "13.5"}));
}

// Without its names and CAS columns (0, as a project keeps them where it never knew them, or
// beyond the values) the screens would take the names for levels: the window asks for the
// set-up again instead.
TEST(MARSSIMScreeningTable, WithoutKnownColumnsItAsksForTheSetUpAgain) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const auto db = AnalysisProject();
  auto records = db->OpenRecordset("Screens", dao::dbOpenTable);
  frmMARSSIMAnalysisTable window;
  // The columns count from 1, so 0 names no column. The fill returns false and prompts, even
  // though the indexes and concentrations are usable.
  EXPECT_FALSE(window.FillTheGrid(*records, {1, 2}, {13.5, 100}, 0, 0));
  EXPECT_EQ(responder.promptTexts(), QStringList{QString::fromStdString(ScreeningGrid::kColumnsNotKnown)});
  // Cleared so that the emptiness check below speaks for the second call alone.
  responder.clear();
  // With the names in column 1, a CAS column of -1 is accepted without a prompt.
  EXPECT_TRUE(window.FillTheGrid(*records, {1, 2}, {13.5, 100}, 1, -1));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST(MARSSIMScreeningTable, EachOutputIsReadBackEqual) {
  auto db = AnalysisProject();
  auto records = db->OpenRecordset("Screens", dao::dbOpenTable);
  frmMARSSIMAnalysisTable window;
  ASSERT_TRUE(window.FillTheGrid(*records, {1, 2}, {13.5, 100}, 1, 2));
  // The grid is read once, and the file and the workbook are both compared with this copy, blank
  // cells and headings included.
  const auto expected = GridTexts(*window.MSFlexGrid1);
  const std::string folder = kova::test::MakeScratchFolder("outputs");
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  // The comma-delimited file.
  forms::FileDialogAnswer save;
  // The answer has to be queued before the button signal, since the dialog is asked for while the
  // signal is being handled.
  save.accepted = true;
  save.fileName = QString::fromStdString(folder + "/screen.csv");
  responder.queueDialog(save);
  emit window.Toolbar1->ButtonClick("CopyToFloppy");
  ASSERT_EQ(responder.dialogs().size(), 1u);
  // The dialog proposes its own file name; the file is still written to the path given in the
  // answer.
  EXPECT_EQ(responder.dialogs()[0].fileName, "marssim.csv");
  EXPECT_EQ(ReadCsvCells(folder + "/screen.csv"), expected);
  // The workbook, where the analyst says, opened with the desktop's program.
  QString opened;
  // Replaces the desktop opener, so no program starts and the path that would have been opened is
  // recorded.
  forms::SetUrlOpener([&](const QUrl &url) {
    opened = url.toLocalFile();
    return true;
  });
  responder.queueDialog(forms::FileDialogAnswer{true, QString::fromStdString(folder + "/screen.xlsx"), 1});
  emit window.Toolbar1->ButtonClick("Excel");
  // The opener holds a reference to the local variable opened, so it has to be removed before that
  // variable goes out of scope.
  forms::SetUrlOpener({});
  EXPECT_EQ(opened.toStdString(), folder + "/screen.xlsx");
  const auto cells = kova::test::ReadFirstSheet(opened.toStdString());
  EXPECT_EQ(kova::test::ReadSheetCells(opened.toStdString(), expected.size(), expected[0].size()), expected);
  // Sheet row 1 holds the headings, so E3 is grid row 2 in the fifth column: the concentration
  // 100. Comparing texts alone would not show whether it was stored as a number.
  EXPECT_TRUE(cells.at("E3").isNumber) << "a number stays a number";
  // The clipboard: the selected block.
  window.MSFlexGrid1->SetRow(1);
  // Row and column give one corner of the block, and RowSel and ColSel the opposite one. From (1,
  // 0) to (2, 1) this covers two rows and two columns, without the headings.
  window.MSFlexGrid1->SetCol(0);
  window.MSFlexGrid1->SetRowSel(2);
  window.MSFlexGrid1->SetColSel(1);
  emit window.Toolbar1->ButtonClick("Copy");
  // Tabs separate the cells and each row ends in CR LF, the last one too. The blank CAS of the
  // second row still gets its tab, so the columns stay aligned when pasted.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Cs-137\t10045-97-3\r\nSr<90> & co\t\r\n");
  // Two reports: the picker chooses, a second write to one report records it once.
  const std::string report1 = folder + "/tempA.htm", report2 = folder + "/tempB.htm";
  // Both reports start as empty files, so any text found later was written by the window, and an
  // untouched report can be recognised by still being empty.
  std::ofstream(report1) << "";
  std::ofstream(report2) << "";
  window.Reports().setReportName(1, "A.htm");
  window.Reports().setFullReportPath(1, report1);
  window.Reports().setReportName(2, "B.htm");
  window.Reports().setFullReportPath(2, report2);
  // The picker below is confirmed without choosing anything in it, and the write goes to report 2,
  // the id set here.
  window.Reports().setReportId(2);
  for (int write = 0; write < 2; ++write) {
    // Each Report click opens a picker of its own, so each needs a fresh timer set beforehand.
    QTimer::singleShot(0, [] {
      if (QWidget *picker = QApplication::activeModalWidget())
        picker->findChild<QPushButton *>("cmdOK")->click();
    });
    emit window.Toolbar1->ButtonClick("Report");
  }
  // The third click is cancelled in the picker and must add nothing to the list of modified
  // reports.
  QTimer::singleShot(0, [] {
    if (QWidget *picker = QApplication::activeModalWidget())
      picker->findChild<QPushButton *>("cmdCancel")->click();
  });
  emit window.Toolbar1->ButtonClick("Report");
  // Two writes and one cancelled attempt leave a single entry, for report 2.
  EXPECT_EQ(window.Reports().ModifiedReports(), std::vector<long>{2});
  const std::string html = ReadWholeFile(report2);
  // The name is stored as "Sr<90> & co"; written unescaped, its angle brackets would be read as a
  // tag.
  EXPECT_NE(html.find("<td>Sr&lt;90&gt; &amp; co</td>"), std::string::npos) << "cell texts are escaped";
  EXPECT_NE(html.find("Custom Analysis"), std::string::npos);
  EXPECT_EQ(ReadWholeFile(report1), "");
}

TEST(MARSSIMScreenClass, WithoutIndexesItSaysSoAndShowsNothing) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto screen = plova::Create<MARSSIMScreen>();
  // Nothing has been set on the object, so it has no indexes. It prompts and returns without a
  // window, which is why no timer is needed to close one.
  screen->ShowScreeningResults();
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"There are no items to screen against the custom values. Terminating . . ."});
  EXPECT_EQ(screen->NumberOfModifiedReports(), 0);
  // The list counts from 1 and grows to the position written. Setting position 3 leaves 1 and 2 at
  // 0, and reading position 4, beyond the end, also gives 0.
  screen->setCustomIndexes(3, 7);
  EXPECT_EQ(screen->CustomIndexes(3), 7);
  EXPECT_EQ(screen->CustomIndexes(1), 0) << "the list grew, keeping 0 before";
  EXPECT_EQ(screen->CustomIndexes(4), 0);
}

TEST(MARSSIMScreenClass, TheWindowsReportWritesComeBack) {
  auto db = AnalysisProject();
  const std::string report = kova::test::MakeScratchFolder("screenreport") + "/tempA.htm";
  std::ofstream(report) << "";
  auto screen = plova::Create<MARSSIMScreen>();
  // The recordset, columns, indexes, concentrations and report paths are all handed over before
  // ShowScreeningResults, which works from what is stored at that moment.
  screen->setCustomValuesRecordSet(db->OpenRecordset("Screens", dao::dbOpenTable));
  screen->setNamesFieldIndex(1);
  screen->setCASNumberFieldIndex(2);
  screen->setCustomIndexes(1, 1);
  // Belongs to the index in the same position. For Cs-137, 5 exceeds the DCGLw of 4.5 but not the
  // DCGLemc of 13.5, so the report must contain a "Yes".
  screen->setRepresentativeConcentrations(1, 5);
  screen->setReportNames(1, "A.htm");
  screen->setFullReportPaths(1, report);
  QTimer::singleShot(0, [] {
    auto *window = dynamic_cast<frmMARSSIMAnalysisTable *>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    emit window->Toolbar1->ButtonClick("Report"); // one report: written without the picker
    // Closing the window lets ShowScreeningResults return.
    window->close();
  });
  screen->ShowScreeningResults();
  // Read from the screen object after the window has closed, so the window's list must have been
  // carried over. This list counts from 1 as well: its first entry is report number 1.
  ASSERT_EQ(screen->NumberOfModifiedReports(), 1);
  EXPECT_EQ(screen->ModifiedReports(1), 1);
  EXPECT_NE(ReadWholeFile(report).find("<td>Yes</td>"), std::string::npos);
}

// Screened in two media, Cs-137 has two rows alike but for their levels and concentrations:
// the medium of each row stands first, in the grid and in what leaves it.
TEST(MARSSIMScreenClass, TheMediumOfEachRowTellsTheRowsOfOneContaminantApart) {
  auto db = AnalysisProject();
  auto screen = plova::Create<MARSSIMScreen>();
  screen->setCustomValuesRecordSet(db->OpenRecordset("Screens", dao::dbOpenTable));
  screen->setNamesFieldIndex(1);
  screen->setCASNumberFieldIndex(2);
  screen->setCustomIndexes(1, 1);
  screen->setRepresentativeConcentrations(1, 13.5);
  screen->setMediumOfContaminant(1, "Soil");
  // Positions 1 and 2 hold the same index, so one table row is screened twice, each time with the
  // concentration and medium stored at that position.
  screen->setCustomIndexes(2, 1);
  // 2 lies below both 4.5 and 13.5, giving "No" twice, whereas 13.5 in the first medium gives
  // "Yes" and "No".
  screen->setRepresentativeConcentrations(2, 2);
  screen->setMediumOfContaminant(2, "Sediment");
  std::vector<std::vector<std::string>> shown;
  QString copied;
  QTimer::singleShot(0, [&] {
    auto *window = dynamic_cast<frmMARSSIMAnalysisTable *>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    // The grid and the clipboard are read inside the lambda, while the window is still open.
    shown = GridTexts(*window->MSFlexGrid1);
    // Unlike a copy of data rows alone, this block starts at row 0 and runs through column 5, so
    // the headings and the medium are copied too.
    window->MSFlexGrid1->SetRow(0);
    window->MSFlexGrid1->SetCol(0);
    window->MSFlexGrid1->SetRowSel(2);
    window->MSFlexGrid1->SetColSel(5);
    emit window->Toolbar1->ButtonClick("Copy");
    copied = QGuiApplication::clipboard()->text();
    window->close();
  });
  screen->ShowScreeningResults();
  // The Medium column moves the others one place to the right. Where no medium is set, as in the
  // fills above, the grid starts with the names.
  EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{
                       {"Medium", "Radionuclide", "CAS", "DCGLw", "DCGLemc", "Conc"},
                       {"Soil", "Cs-137", "10045-97-3", "Yes", "No", "13.5"},
                       {"Sediment", "Cs-137", "10045-97-3", "No", "No", "2"}}));
  EXPECT_EQ(copied, "Medium\tRadionuclide\tCAS\tDCGLw\tDCGLemc\tConc\r\n"
                    "Soil\tCs-137\t10045-97-3\tYes\tNo\t13.5\r\n"
                    "Sediment\tCs-137\t10045-97-3\tNo\tNo\t2\r\n");
}

TEST(MARSSIMValueViewer, FixedFieldsFirstAndSuppressedOnesLeftOut) {
  auto db = AnalysisProject();
  frmMARSSIMGeneralSpreadsheet window;
  window.setRecordsetToShow(db->OpenRecordset("SELECT * FROM Screens ORDER BY TableIndexer"));
  // Fields count from 0 here, unlike the names and CAS columns of the screening table. The fixed
  // ones are Radionuclide (0) and DCGLw (2), and the suppressed one is CAS (1).
  window.setFieldsToBeFixedColumns({0, 2});
  window.setFieldsToSuppress({1});
  window.FillTheGrid();
  const auto texts = GridTexts(*window.MSFlexGrid1);
  // Three records and the heading row.
  ASSERT_EQ(texts.size(), 4u);
  // DCGLw moves up next to Radionuclide because both are fixed; the remaining fields follow in
  // table order.
  EXPECT_EQ(texts[0], (std::vector<std::string>{"Radionuclide", "DCGLw", "DCGLemc", "TableIndexer"}));
  EXPECT_EQ(texts[2], (std::vector<std::string>{"Sr<90> & co", "high", "", "2"}));
  EXPECT_EQ(window.MSFlexGrid1->FixedCols(), 2);
  EXPECT_EQ(window.MSFlexGrid1->FixedRows(), 1);
  // The title used when no caption has been set.
  EXPECT_EQ(window.windowTitle(), "General Spreadsheet");
}

TEST(MARSSIMValueViewer, AFieldBothFixedAndHiddenIsRefusedAndNothingIsLoaded) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto db = AnalysisProject();
  frmMARSSIMGeneralSpreadsheet window;
  window.setRecordsetToShow(db->OpenRecordset("SELECT * FROM Screens"));
  // Field 1, CAS, is asked for both as a fixed column and as a hidden one.
  window.setFieldsToBeFixedColumns({1});
  window.setFieldsToSuppress({1});
  window.FillTheGrid();
  // One conflict leads to two prompts: the first names it, and the second reports that there is no
  // mapping from fields to columns, which ends the fill.
  EXPECT_EQ(responder.promptTexts(),
            (QStringList{
                "User is requesting a field to be both hidden and fixed at the same time. This is not "
                "allowed.",
                "You must provide a mapping array from the recordset to the grid columns.  Terminating . . "
                "."}));
  responder.clear();
  // Without a recordset the fill stops with a single prompt and does not get as far as the
  // mapping.
  frmMARSSIMGeneralSpreadsheet empty;
  empty.FillTheGrid();
  EXPECT_EQ(responder.promptTexts(), QStringList{"The recordset has not been set. You must pass a non-empty "
                                                 "recordset to the spreadsheet."});
}

TEST(MARSSIMValueViewer, TheClassShowsExactlyOneFixedRowAndCopiesTheWholeGrid) {
  auto db = AnalysisProject();
  auto viewer = plova::Create<MARSSIMViewValues>();
  viewer->setRecordset(db->OpenRecordset("SELECT Radionuclide, DCGLw FROM Screens ORDER BY TableIndexer"));
  // A value other than 1 is needed here: it is kept by the object, while the window still gets one
  // fixed row.
  viewer->setNumberOfFixedRows(3);
  viewer->setUserCaption("Screening values");
  QString caption;
  int fixedRows = -1;
  QTimer::singleShot(0, [&] {
    auto *window = dynamic_cast<frmMARSSIMGeneralSpreadsheet *>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    caption = window->windowTitle();
    fixedRows = window->MSFlexGrid1->FixedRows();
    EXPECT_FALSE(window->Toolbar1->Button("AddToReport")->isEnabled());
    // No selection is made first, and the copy still takes the whole grid with its headings.
    emit window->Toolbar1->ButtonClick("Copy");
    window->close();
  });
  viewer->ViewCustomValuesInASpreadSheet();
  EXPECT_EQ(caption, "Screening values");
  EXPECT_EQ(fixedRows, 1);
  EXPECT_EQ(viewer->NumberOfFixedRows(), 3) << "stored and read back only";
  // The order follows TableIndexer through the ORDER BY, although that field is not in the query's
  // result.
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            "Radionuclide\tDCGLw\r\nCs-137\t4.5\r\nSr<90> & co\thigh\r\n1.5\t2\r\n");
}

} // namespace
