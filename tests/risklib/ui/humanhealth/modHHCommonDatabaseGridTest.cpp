/*
 * Checks the helpers that show a recordset in a grid and write the grid back, and those that find
 * fields, count records and CSV columns and cut file names. The path for a save is mapping,
 * loading, edits of cells, then saving: the mapping gives one array from field to column, which
 * loading takes, and its inverse from column to field, which saving takes. The grid tests share a
 * fixture with a small table, one grid and a scripted responder that records the prompts. A test
 * therefore proves a refusal by the prompt text, by the flag handed back, or by a database dump
 * that has not changed.
 */
#include "risklib/ui/humanhealth/modHHCommonDatabaseGrid.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QStringList>

#include <fstream>

#include "platform/dao/Database.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "platform/vbrt/Variant.h"
#include "tests/risklib/common/ProbedWork.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/TestHome.h"

namespace {

using namespace modHHCommonDatabase;

// The responder is declared before the scope that is given it, so the scope ends first when a test
// is torn down. The database is made by its member initialiser, before SetUp creates and fills the
// table.
class GridHelpers : public ::testing::Test {
protected:
  // A table of six fields: "TableIndexer", "Name", "Unit", "Symbol", "Value", "Note".
  void SetUp() override {
    db->Execute("CREATE TABLE [Parameters] ([TableIndexer] LONG, [Name] TEXT, [Unit] TEXT, [Symbol] TEXT, "
                "[Value] DOUBLE, [Note] TEXT)");
    // The three notes are a Null, a text and an empty string. The Null matters to the save test,
    // because its cell looks empty in the grid and must still be Null after the save.
    db->Execute("INSERT INTO [Parameters] VALUES (1, 'Body Weight', 'kg', 'BW', 70, NULL)");
    db->Execute("INSERT INTO [Parameters] VALUES (2, 'Life Time', 'yr', 'LT', 70, 'lifetime')");
    db->Execute("INSERT INTO [Parameters] VALUES (3, 'Exposure Duration', 'yr', 'ED', 30, '')");
  }
  // Opens a new recordset at each call, so rows deleted before the call are not in it. Where a
  // test passes *Records() directly, the temporary pointer lives until the end of that statement,
  // which is long enough for the helper.
  std::shared_ptr<dao::Recordset> Records() { return db->OpenRecordset("SELECT * FROM [Parameters]"); }
  std::shared_ptr<dao::Database> db = hhtest::MakeProjectDatabase("grids");
  forms::FlexGrid grid;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(GridHelpers, FixedFieldsComeFirstHiddenOnesNotAtAll) {
  std::vector<long> toColumn, toField;
  bool ok = false;
  // The first array is indexed by field and the second by column. Fixed fields 3 and 1 take
  // columns 0 and 1 in the order asked, field 0 is hidden, and the remaining fields 2, 4 and 5
  // follow as columns 2, 3 and 4. The second array therefore has five entries, one fewer than the
  // table has fields.
  MapRecordsetFieldsToGrid(6, {3, 1}, {0}, kHiddenField, toColumn, toField, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(toColumn, (std::vector<long>{-1, 1, 2, 0, 3, 4}));
  EXPECT_EQ(toField, (std::vector<long>{3, 1, 2, 4, 5}));
  // With nothing hidden all six fields get a column: field 2 goes first and the others keep their
  // own order behind it. The maps still hold the former result here, so this also shows that they
  // are rebuilt and not appended to.
  MapRecordsetFieldsToGrid(6, {2, -1}, {}, kHiddenField, toColumn, toField, ok);
  ASSERT_TRUE(ok) << "a field not found (-1) is not counted";
  EXPECT_EQ(toField, (std::vector<long>{2, 0, 1, 3, 4, 5}));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(GridHelpers, AFieldBothFixedAndHiddenOrOutsideTheTableIsRefused) {
  // The 7 is a marker that a successful mapping would overwrite, so finding it afterwards shows
  // that the refusal came before the output was touched.
  std::vector<long> toColumn{7}, toField{7};
  bool ok = true;
  MapRecordsetFieldsToGrid(6, {3, 1}, {1}, kHiddenField, toColumn, toField, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(toField, std::vector<long>{7}) << "no maps";
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{
          "User is requesting a field to be both hidden and fixed at the same time. This is not allowed."});
  responder.clear();
  // Valid indexes of a table of six fields are 0 to 5, so 6 is the first one outside. The prompt
  // carries an error number before the compared ending, which is why the start is left unchecked.
  MapRecordsetFieldsToGrid(6, {}, {6}, kHiddenField, toColumn, toField, ok);
  EXPECT_FALSE(ok);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].endsWith(
      ") has occurred while processing the recordset information. Terminating . . ."));
  responder.clear();
  auto records = Records();
  // The editor runs the mapping itself. One bad request gives two prompts, the reason for the
  // refusal and then the complaint about the absent mapping array.
  SetupRecordsetEditor(&grid, records.get(), {3}, {3}, 1);
  EXPECT_EQ(
      responder.promptTexts(),
      (QStringList{
          "User is requesting a field to be both hidden and fixed at the same time. This is not allowed.",
          "You must provide a mapping array from the recordset to the grid columns.  Terminating . . ."}));
}

TEST_F(GridHelpers, TheEditorShowsNamesRecordsAndFittedWidths) {
  auto records = Records();
  // The width is read before the editor is set up, because fitting the columns may change it.
  const int defaultWidth = grid.ColWidth(0);
  // The requested order 3, 1, 2 becomes the order of the fixed columns. Three records and the row
  // of field names make 4 rows, and six fields less the hidden one make 5 columns.
  SetupRecordsetEditor(&grid, records.get(), {3, 1, 2}, {0}, 1);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  ASSERT_EQ(grid.Rows(), 4);
  ASSERT_EQ(grid.Cols(), 5);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.FixedCols(), 3);
  const QStringList header{grid.TextMatrix(0, 0), grid.TextMatrix(0, 1), grid.TextMatrix(0, 2),
                           grid.TextMatrix(0, 3), grid.TextMatrix(0, 4)};
  EXPECT_EQ(header, (QStringList{"Symbol", "Name", "Unit", "Value", "Note"}));
  EXPECT_EQ(grid.TextMatrix(1, 0), "BW");
  EXPECT_EQ(grid.TextMatrix(3, 1), "Exposure Duration");
  EXPECT_EQ(grid.TextMatrix(2, 3), "70");
  EXPECT_EQ(grid.TextMatrix(1, 4), "") << "a Null is an empty cell";
  EXPECT_GT(grid.ColWidth(1), grid.ColWidth(0)) << "the long names widen their column";
  EXPECT_GE(grid.ColWidth(0), defaultWidth) << "a column never narrows";
}

TEST_F(GridHelpers, TooFewRecordsForTheFixedRowsSaysSo) {
  db->Execute("DELETE FROM [Parameters] WHERE [TableIndexer] > 1");
  auto records = Records();
  // One record and the heading make two rows, so one of them can be fixed and the other left to
  // scroll. Asking for two would leave no free row, and the editor then lowers the number to 1 and
  // says so instead of failing.
  SetupRecordsetEditor(&grid, records.get(), {}, {0}, 1);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  SetupRecordsetEditor(&grid, records.get(), {}, {0}, 2);
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{
          "You don't have enough rows to have 2 fixed rows. Providing as many fixed rows as permitted."});
  EXPECT_EQ(grid.FixedRows(), 1);
}

TEST_F(GridHelpers, MissingOrEmptyRecordsetsAndOtherGrids) {
  // A null recordset and one without records are told apart by their texts, and neither stops the
  // test with an exception.
  SetupRecordsetEditor(&grid, nullptr, {}, {}, 1);
  db->Execute("DELETE FROM [Parameters]");
  auto records = Records();
  SetupRecordsetEditor(&grid, records.get(), {}, {}, 1);
  EXPECT_EQ(
      responder.promptTexts(),
      (QStringList{"The recordset has not been set. You must pass a non-empty recordset to the spreadsheet.",
                   "The recordset has no records. You must pass a non-empty recordset to the spreadsheet."}));
  // The cell is filled beforehand so that the clearing by the load below can be seen.
  grid.SetTextMatrix(0, 0, "old");
  bool ok = false;
  LoadRecordsetIntoGrid(&grid, *records, 1, 0, {0, 1, 2, 3, 4, 5}, kHiddenField, ok);
  EXPECT_TRUE(ok) << "no records: the grid is cleared and that is all";
  EXPECT_EQ(grid.TextMatrix(0, 0), "");
  // A label stands for a control of another kind. Loading and saving report failure through the
  // flag and raise no prompt, so a caller has to look at the flag.
  QLabel notAGrid;
  LoadRecordsetIntoGrid(&notAGrid, *Records(), 1, 0, {0}, kHiddenField, ok);
  EXPECT_FALSE(ok);
  SaveGridToRecordset(&notAGrid, *Records(), {0}, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(responder.promptTexts().size(), 2) << "other grids are passed over silently";
  // Both columns are hidden here, which is refused when there are records. With no records the
  // load succeeds before that rule applies, so the order of the two checks matters.
  LoadRecordsetIntoGrid(&grid, *Records(), 1, 0, {kHiddenField, kHiddenField}, kHiddenField, ok);
  EXPECT_TRUE(ok) << "still no records to show";
}

TEST_F(GridHelpers, NoVisibleFieldIsRefused) {
  bool ok = true;
  // One hidden mark for each of the six fields leaves no column to fill. The recordset has its
  // three records, so the empty case cannot hide the refusal.
  LoadRecordsetIntoGrid(&grid, *Records(), 1, 0, std::vector<long>(6, kHiddenField), kHiddenField, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"You must have at least one visible field. Terminating . . ."});
}

TEST_F(GridHelpers, SavingWritesEveryRecordAndKeepsNullsThatStayedEmpty) {
  auto records = Records();
  std::vector<long> toColumn, toField;
  bool ok = false;
  // Symbol is fixed in column 0 and the hidden index field has no column, which gives Symbol,
  // Name, Unit, Value, Note. The cell numbers below rest on this: column 3 is Value and column 4
  // is Note, and grid row 0 holds the headings.
  MapRecordsetFieldsToGrid(6, {3}, {0}, kHiddenField, toColumn, toField, ok);
  LoadRecordsetIntoGrid(&grid, *records, 1, 1, toColumn, kHiddenField, ok);
  ASSERT_TRUE(ok);
  grid.SetTextMatrix(2, 3, "75.5"); // Value of "Life Time"
  grid.SetTextMatrix(3, 4, "typed");
  SaveGridToRecordset(&grid, *records, toField, ok);
  ASSERT_TRUE(ok);
  // The result is read through a new query and not through the recordset that was saved, so it
  // shows what reached the table. The ordering fixes which record each MoveNext arrives at.
  auto check = db->OpenRecordset("SELECT [Value], [Note] FROM [Parameters] ORDER BY [TableIndexer]");
  EXPECT_TRUE(check->Fields(1).Value().IsNull()) << "the empty cell of a Null stays Null";
  check->MoveNext();
  EXPECT_EQ(check->Fields(0).Value().AsDouble(), 75.5);
  check->MoveNext();
  EXPECT_EQ(check->Fields(1).Value().AsString(), "typed");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(GridHelpers, ARefusedValueOrAShortGridSavesNothing) {
  auto records = Records();
  std::vector<long> toColumn, toField;
  bool ok = false;
  MapRecordsetFieldsToGrid(6, {}, {0}, kHiddenField, toColumn, toField, ok);
  LoadRecordsetIntoGrid(&grid, *records, 1, 0, toColumn, kHiddenField, ok);
  // The dump is taken after loading and before the cell edits, so it is the state both refused
  // saves must leave behind.
  const auto before = kova::test::DumpDatabase(*db);
  grid.SetTextMatrix(1, 0, "Changed first");
  // The bad value stands in the last record and a valid change in the first. A save that wrote
  // record by record without undoing its work would leave the changed name in the table.
  grid.SetTextMatrix(3, 3, "not a number");
  SaveGridToRecordset(&grid, *records, toField, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(kova::test::DumpDatabase(*db), before) << "the first record is not left changed";
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error ("));
  EXPECT_TRUE(
      responder.promptTexts()[0].endsWith(" has occurred while updating the recordset. Terminating . . ."));
  // The number is put back so that the row count is the one thing wrong in the second attempt.
  // Three grid rows are the heading and two records, against three records in the table. The
  // changed name is still in row 1 and would show up in the dump if anything were written.
  grid.SetTextMatrix(3, 3, "30");
  grid.SetRows(3); // one grid row fewer than records
  SaveGridToRecordset(&grid, *records, toField, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(kova::test::DumpDatabase(*db), before);
}

TEST_F(GridHelpers, EachFailedWriteOfASaveLeavesTheTableAsItWas) {
  auto records = Records();
  std::vector<long> toColumn, toField;
  bool ok = false;
  MapRecordsetFieldsToGrid(6, {}, {0}, kHiddenField, toColumn, toField, ok);
  LoadRecordsetIntoGrid(&grid, *records, 1, 0, toColumn, kHiddenField, ok);
  grid.SetTextMatrix(1, 3, "71");
  grid.SetTextMatrix(3, 3, "31");
  // The same check runs with a fault that strikes once and with one that stays, since undoing a
  // save must work in both cases.
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 20, [&](kova::test::FaultProbe &probe) {
      // The grid keeps its edits 71 and 31 between runs, while an earlier run may have saved them.
      // Both records are set back first, before the probe is armed, so that each run has the same
      // changes to write and the restoring is not hit by the fault.
      db->Execute("UPDATE [Parameters] SET [Value] = 70 WHERE [TableIndexer] = 1");
      db->Execute("UPDATE [Parameters] SET [Value] = 30 WHERE [TableIndexer] = 3");
      const auto before = kova::test::DumpDatabase(*db);
      probe.Arm();
      bool saved = false;
      SaveGridToRecordset(&grid, *records, toField, saved);
      // The probe is disarmed before the dump, so that reading the table back is not disturbed.
      probe.Disarm();
      // If the fault was met, the save must report failure and leave the table alone. If it was
      // not, the save must succeed and the dump must differ, which shows that the grid really held
      // changes to write.
      if (probe.reached) {
        EXPECT_FALSE(saved) << probe.What();
        EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
      } else {
        EXPECT_TRUE(saved) << probe.What();
        EXPECT_NE(kova::test::DumpDatabase(*db), before) << probe.What();
      }
    });
    // Without this check the loop could pass although no fault had been met.
    EXPECT_GT(failures, 0) << kova::test::NameOf(mode);
  }
}

TEST(RecordsetHelpers, FieldsAreFoundByTheirExactName) {
  auto db = hhtest::MakeProjectDatabase("fieldnames");
  db->Execute("CREATE TABLE [T] ([TableIndexer] LONG, [Value] TEXT)");
  auto records = db->OpenRecordset("T");
  // Indexes start at 0, so the second field is 1. The comparison minds upper and lower case, and
  // -1 is the answer for a name that is not there, the same value the mapping passes over among
  // the fixed fields.
  EXPECT_EQ(FieldIndexInRecordset(*records, "Value"), 1);
  EXPECT_EQ(FieldIndexInRecordset(*records, "value"), -1);
  EXPECT_EQ(CountRecords(records.get()), 0);
  EXPECT_EQ(CountRecords(nullptr), 0);
  db->Execute("INSERT INTO [T] VALUES (1, 'a'), (2, 'b')");
  // The table is opened again after the insert, so the count does not depend on whether an open
  // recordset sees new rows.
  auto two = db->OpenRecordset("T");
  EXPECT_EQ(CountRecords(two.get()), 2);
  EXPECT_FALSE(two->Eof()) << "left on the first record";
}

TEST(RecordsetHelpers, CsvColumnsAndFileNames) {
  const std::string folder = kova::test::MakeScratchFolder("csvcolumns");
  // Only the first line counts, so the first case gives 3 although its second line has two cells.
  // A comma inside quotes does not separate, and a doubled quote does not end the quoted cell, so
  // the last case gives 2. Empty cells count, also behind a trailing comma, and an empty file has
  // one column.
  struct Case {
    const char *firstLine;
    long columns;
  } cases[] = {{"a,\"b,c\",d\r\nx,y", 3}, {"", 1}, {"one", 1}, {"a,,b,", 4}, {"\"x,\"\"y\",z", 2}};
  for (const Case &c : cases) {
    const std::string path = folder + "/f.csv";
    // Binary mode keeps the carriage return and line feed as written. The temporary stream is
    // closed at the end of the statement, so the file is complete before it is counted.
    std::ofstream(path, std::ios::binary) << c.firstLine;
    long columns = 0;
    CountCsvColumns(path, columns);
    EXPECT_EQ(columns, c.columns) << c.firstLine;
  }
  long columns = 0;
  // A file that cannot be opened is an error for the caller to catch and is not reported as a
  // count of zero.
  EXPECT_THROW(CountCsvColumns(folder + "/missing.csv", columns), vbrt::RtError);
  EXPECT_EQ(FileNameFromPath("x\\y\\b.jpg"), "b.jpg");
  EXPECT_EQ(FileNameFromPath("x/y/b.jpg"), "b.jpg");
  EXPECT_EQ(FileNameFromPath("b.jpg"), "b.jpg");
  // The larger value comes back, either one when they are equal, and two texts are compared as
  // text.
  EXPECT_TRUE(MaximumOfTwoVariants(vbrt::Variant(2.0), vbrt::Variant(3.0)).SameAs(vbrt::Variant(3.0)));
  EXPECT_TRUE(MaximumOfTwoVariants(vbrt::Variant(3.0), vbrt::Variant(3.0)).SameAs(vbrt::Variant(3.0)));
  EXPECT_TRUE(MaximumOfTwoVariants(vbrt::Variant("b"), vbrt::Variant("a")).SameAs(vbrt::Variant("b")));
}

} // namespace
