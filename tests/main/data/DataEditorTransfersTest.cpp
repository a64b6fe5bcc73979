// The data editor's load of a table and its write-back: which fields the grid shows and how
// their values read, the rows a contaminant's write-back leaves, the texts a field refuses,
// and a write-back that stores every row or none.
#include "main/data/DataEditorTransfers.h"

#include "main/data/DataEditorChecks.h"
#include "main/data/modDatabaseOperations.h"
#include "platform/dao/Database.h"
#include "platform/dao/Testing.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/data/DataTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using dataeditor::DataEditorCells;
using dataeditor::GridFields;

// The sample table's layout: the nine imported columns, then DuplicateID, ChemicalId,
// ContaminantIsIncluded and TableIndexer.
const std::vector<std::string> kNames{"",      "Name",  "CAS",    "Easting", "Northing",
                                      "Depth", "Value", "Detect", "Media",   "Date"};
// These numbers count fields from 1, matching kNames with its empty text at 0. The grid's
// columnToField counts fields from 0, so Easting is 3 here and 2 there.
const std::vector<long> kRoles{1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr const char *kTable = "Temporary Selected Data";
// The fields the main window keeps out of the grid: the name, the four bookkeeping fields,
// the medium and the CAS number.
const std::vector<long> kHidden{0, 0, 9, 10, 11, 12, 7, 1};

// Each call makes a new database, so no test sees another's rows. The medium and depth field names
// that come back are not needed here.
std::shared_ptr<dao::Database> SampleTable(const std::string &hint) {
  auto db = datatest::NewDatabase(hint);
  std::string mediaField, depthField;
  modDatabaseOperations::CreateSampleDataTable(*db, 9, kRoles, kNames, kTable, mediaField, depthField);
  return db;
}

// TableIndexer is not set here; the table numbers the rows itself, so the order of the calls
// decides both the numbers 1, 2, 3 and the order in which dumps list the rows.
void AddSample(dao::Database &db, long chemicalId, const std::string &name, double easting, const char *value,
               const char *date = "1/5/2020") {
  auto rs = db.OpenRecordset(kTable, dao::dbOpenTable);
  rs->AddNew();
  rs->Set("Name", dao::Value(name));
  rs->Set("CAS", dao::Value("C" + std::to_string(chemicalId)));
  rs->Set("Easting", dao::Value(easting));
  rs->Set("Northing", dao::Value(20.0));
  rs->Set("Depth", dao::Value(0.0));
  // A null pointer stores Null, which is how a test gets a sample without a measurement.
  rs->Set("Value", value ? dao::Value(std::string(value)) : dao::Value());
  rs->Set("Detect", dao::Value("1"));
  rs->Set("Media", dao::Value("SO"));
  // The text is turned into a date value first, so the spelling a test passes does not matter to
  // what is stored.
  rs->Set("Date", modDatabaseOperations::TypedSampleText(date, dao::dbDate));
  rs->Set("DuplicateID", dao::Value(0L));
  rs->Set("ChemicalId", dao::Value(chemicalId));
  rs->Set("ContaminantIsIncluded", dao::Value(-1L));
  rs->Update();
  rs->Close();
}

// Rows and columns count from 0 here, as in Value and SetValue. NoteText and CheckTheCellEntry
// count both from 1, so their cell (2, 4) is Value(1, 3).
std::vector<std::string> Texts(const DataEditorCells &cells, long row) {
  std::vector<std::string> texts;
  for (long c = 0; c < cells.DataColCount(); ++c)
    texts.emplace_back(cells.Value(row, c));
  return texts;
}

using Recording = datatest::RecordingEditorProgress;

// The Zinc row stands between the two Lead rows, so a load that ignored the contaminant number
// would show up in the row count and in the second row's texts.
TEST(LoadDataIntoGrid, OneContaminantsRowsInTheirOrderWithoutTheHiddenFields) {
  auto db = SampleTable("load");
  // The sum is the double just above 0.3. A text with fewer digits would read back as a different
  // number.
  AddSample(*db, 1, "Lead", 0.1 + 0.2, "5");
  AddSample(*db, 2, "Zinc", 7, "9");
  // The date is given year first and is still expected as 12/31/2020, the same form as the first
  // row's.
  AddSample(*db, 1, "Lead", 12.5, nullptr, "2020-12-31");
  DataEditorCells cells;
  GridFields fields;
  Recording progress;
  const long rows = dataeditor::LoadDataIntoGrid(*db, kTable, 1, kHidden, cells, fields, &progress);
  EXPECT_EQ(rows, 2);
  // Of the 13 fields, 0, 1, 7, 9, 10, 11 and 12 are hidden, which leaves six. Entry 0 is filler
  // because grid columns count from 1.
  EXPECT_EQ(fields.columnToField, (std::vector<long>{0, 2, 3, 4, 5, 6, 8}));
  EXPECT_EQ(fields.columnNames,
            (std::vector<std::string>{"", "Easting", "Northing", "Depth", "Value", "Detect", "Date"}));
  // The reverse map: field 2 is shown in column 1, while the hidden field 0 gets 0, which is no
  // data column.
  EXPECT_EQ(fields.fieldToColumn[2], 1);
  EXPECT_EQ(fields.fieldToColumn[0], 0);
  ASSERT_EQ(cells.DataRowCount(), 2);
  // A number as the text that reads back as exactly it; Null as an empty text.
  EXPECT_EQ(Texts(cells, 0),
            (std::vector<std::string>{"0.30000000000000004", "20", "0", "5", "1", "1/5/2020"}));
  EXPECT_EQ(Texts(cells, 1), (std::vector<std::string>{"12.5", "20", "0", "", "1", "12/31/2020"}));
  // This cell is the Value that was stored as Null. CheckTheCellEntry would refuse its empty text,
  // so the note shows that loading marks cells as good without running the check.
  EXPECT_EQ(dataeditor::NoteText(cells, 2, 4, 5, kRoles), "Cell is ok.");
  // 0 before the rows, every row's share (every row: 5 % of 2 is below 1), 100 at the end.
  EXPECT_EQ(progress.percents, (std::vector<double>{0, 50, 100, 100}));
}

// The returned count is the number of records found, not the number of grid rows: here it is 0
// while the grid holds one blank row.
TEST(LoadDataIntoGrid, AContaminantWithoutRowsGivesOneEmptyRow) {
  auto db = SampleTable("loadempty");
  AddSample(*db, 2, "Zinc", 7, "9");
  DataEditorCells cells;
  GridFields fields;
  EXPECT_EQ(dataeditor::LoadDataIntoGrid(*db, kTable, 1, kHidden, cells, fields, nullptr), 0);
  EXPECT_EQ(cells.DataRowCount(), 1);
  EXPECT_TRUE(cells.RowIsBlank(0));
  // The columns come from the table's fields, so all six exist even when no record matches.
  EXPECT_EQ(cells.DataColCount(), 6);
}

TEST(UpdateRecordSet, AContaminantsRowsTakeItsNameNumberCasAndMediumAndNewNumbers) {
  auto db = SampleTable("writeone");
  AddSample(*db, 1, "Lead", 1, "5");
  AddSample(*db, 2, "Zinc", 7, "9");
  AddSample(*db, 1, "Lead", 2, "6");
  DataEditorCells cells;
  GridFields fields;
  dataeditor::LoadDataIntoGrid(*db, kTable, 1, kHidden, cells, fields, nullptr);
  // Row 1, column 3 is the second Lead sample's Value, which goes from 6 to 60.
  cells.SetValue(1, 3, "60");
  // The texts follow the grid's columns: Easting, Northing, Depth, Value, Detect, Date. The hidden
  // fields have no place here and must be filled by the write-back.
  cells.AppendRow({"3", "21", "0", "7", "0", "2/1/2021"});
  // Name, CAS number and medium differ from or are absent in the grid, so the rows can only take
  // them from this object. The stored name was "Lead" and the CAS number "C1".
  const dataeditor::ContaminantOfRows lead{1, "Lead (soil)", "7439-92-1", "SO"};
  Recording status;
  dataeditor::UpdateRecordSet(cells, kTable, *db, kRoles, fields, &lead, &status);
  // TableIndexer shows how the write-back works: the contaminant's old rows 1 and 3 are gone and
  // every grid row is added anew as 4, 5 and 6. Zinc keeps its number 2 and therefore comes first
  // in the dump.
  EXPECT_EQ(datatest::DumpTable(*db, kTable),
            (std::vector<std::string>{
                "Name=Zinc;CAS=C2;Easting=7;Northing=20;Depth=0;Value=9;Detect=1;Media=SO;Date=1/5/2020;"
                "DuplicateID=0;ChemicalId=2;ContaminantIsIncluded=-1;TableIndexer=2;",
                "Name=Lead "
                "(soil);CAS=7439-92-1;Easting=1;Northing=20;Depth=0;Value=5;Detect=1;Media=SO;Date=1/5/2020;"
                "DuplicateID=0;ChemicalId=1;ContaminantIsIncluded=-1;TableIndexer=4;",
                "Name=Lead "
                "(soil);CAS=7439-92-1;Easting=2;Northing=20;Depth=0;Value=60;Detect=1;Media=SO;Date=1/5/2020;"
                "DuplicateID=0;ChemicalId=1;ContaminantIsIncluded=-1;TableIndexer=5;",
                "Name=Lead "
                "(soil);CAS=7439-92-1;Easting=3;Northing=21;Depth=0;Value=7;Detect=0;Media=SO;Date=2/1/2021;"
                "DuplicateID=0;ChemicalId=1;ContaminantIsIncluded=-1;TableIndexer=6;"}));
  EXPECT_EQ(status.statuses.front(), "Updating records...");
  EXPECT_EQ(status.statuses.back(), "Finished.");
}

// A contaminant number of 0 in the load and a null contaminant in the write-back select the whole
// table, which here has no ChemicalId field at all.
TEST(UpdateRecordSet, TheWholeTableIsWrittenColumnByColumnInWholeTableMode) {
  auto db = datatest::NewDatabase("writeall");
  modDatabaseOperations::CreateImportTable(*db, "Original Data", {"", "Easting", "Name", "Value"});
  db->Execute("INSERT INTO [Original Data] ([Easting], [Name], [Value]) VALUES ('1', 'Lead', 'x'), ('2', "
              "'Zinc', '4')");
  DataEditorCells cells;
  GridFields fields;
  // The first entry of the hidden list is a filler. If it counted, field 0 (Easting) would be
  // hidden too and the grid would have two columns instead of three; only field 3, TableIndexer,
  // is left out.
  dataeditor::LoadDataIntoGrid(*db, "Original Data", 0, {0, 3}, cells, fields, nullptr);
  ASSERT_EQ(cells.DataColCount(), 3);
  cells.SetValue(0, 2, "3");
  // The roles fit this table's own order: Name is field 2, Easting field 1 and Value field 3. A
  // role without a column is -1.
  dataeditor::UpdateRecordSet(cells, "Original Data", *db, {2, -1, 1, -1, -1, 3, -1, -1, -1}, fields, nullptr,
                              nullptr);
  // The Zinc row was not edited, yet its number also changes, from 2 to 4: whole table mode
  // replaces every row.
  EXPECT_EQ(datatest::DumpTable(*db, "Original Data"),
            (std::vector<std::string>{"Easting=1;Name=Lead;Value=3;TableIndexer=3;",
                                      "Easting=2;Name=Zinc;Value=4;TableIndexer=4;"}));
}

TEST(UpdateRecordSet, ANumberFieldRefusesATextThatIsNoNumberAndTheTableKeepsItsRows) {
  auto db = SampleTable("refused");
  AddSample(*db, 1, "Lead", 1, "5");
  AddSample(*db, 1, "Lead", 2, "6");
  // The dump includes TableIndexer, so equality at the end means the old rows themselves are back.
  // Rows written again with equal values would carry new numbers.
  const auto before = datatest::DumpTable(*db, kTable);
  DataEditorCells cells;
  GridFields fields;
  dataeditor::LoadDataIntoGrid(*db, kTable, 1, kHidden, cells, fields, nullptr);
  // The bad text is in the second row, so the first row is a good one that must not remain stored
  // on its own.
  cells.SetValue(1, 0, "two");
  const dataeditor::ContaminantOfRows lead{1, "Lead", "", "SO"};
  try {
    dataeditor::UpdateRecordSet(cells, kTable, *db, kRoles, fields, &lead, nullptr);
    FAIL() << "the write-back stored a text in a number field";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), 3421);
    // The description quotes the refused text, which lets the user find the cell.
    EXPECT_NE(error.Description().find("\"two\""), std::string::npos) << error.Description();
  }
  EXPECT_EQ(datatest::DumpTable(*db, kTable), before);
}

TEST(UpdateRecordSet, EachFailedWriteLeavesTheTableAsItWas) {
  for (const datatest::FaultMode mode : {datatest::FaultMode::OneShot, datatest::FaultMode::Persistent}) {
    // Each run builds its own database and grid, because a run that succeeds has changed the rows
    // the next one would start from.
    const long failures = datatest::ProbeEveryWrite(mode, 200, [&](datatest::FaultProbe &probe) {
      auto db = SampleTable("probe");
      AddSample(*db, 1, "Lead", 1, "5");
      AddSample(*db, 2, "Zinc", 7, "9");
      AddSample(*db, 1, "Lead", 2, "6");
      DataEditorCells cells;
      GridFields fields;
      dataeditor::LoadDataIntoGrid(*db, kTable, 1, kHidden, cells, fields, nullptr);
      cells.SetValue(0, 3, "50");
      cells.AppendRow({"3", "21", "0", "7", "0", "2/1/2021"});
      const auto before = datatest::DumpDatabase(*db);
      const dataeditor::ContaminantOfRows lead{1, "Lead", "C1", "SO"};
      bool raised = false;
      // The probe is armed only around the write-back. Armed earlier, it could fail the setup;
      // left armed, it could disturb the dumps that judge the result.
      probe.Arm();
      try {
        dataeditor::UpdateRecordSet(cells, kTable, *db, kRoles, fields, &lead, nullptr);
      } catch (const vbrt::RtError &) {
        raised = true;
      }
      probe.Disarm();
      // A run has just two permitted outcomes: an error with the database unchanged, or no error
      // with every row stored. A swallowed failure would be caught in the second branch.
      if (raised) {
        EXPECT_EQ(datatest::DumpDatabase(*db), before) << probe.What();
      } else {
        const auto rows = datatest::DumpTable(*db, kTable);
        // Zinc and three Lead rows make four. Zinc has the lowest number left, so rows[1] is the
        // first Lead row, whose Value was edited to 50.
        ASSERT_EQ(rows.size(), 4u) << probe.What();
        EXPECT_NE(rows[1].find("Value=50;"), std::string::npos) << probe.What();
      }
    });
    // Without this lower bound the test would also pass if no write had ever been made to fail.
    EXPECT_GT(failures, 2) << datatest::NameOf(mode);
  }
}

// What the cell check accepts the write-back stores, and what the write-back refuses the check
// refused first: both read numbers and dates with the same rules. Coordinates beyond the
// largest a site has are refused by the check only.
TEST(UpdateRecordSet, TheCheckAndTheWriteBackReadNumbersAndDatesAlike) {
  // The flags may differ in one direction only: the check may be stricter than the write-back.
  // That happens in three cases, 2e10, the empty Easting and the empty Date.
  struct Case {
    long column; // grid column of the load below: 1 Easting, 6 Date
    const char *text;
    bool checked; // the cell check passes it
    bool stored;  // the write-back stores it
  } cases[] = {
      {1, "1", true, true},
      {1, "-1", true, true},
      {1, "+1", true, true},
      {1, " 12 ", true, true},
      {1, "\t12", true, true},
      {1, "1.", true, true},
      {1, ".5", true, true},
      {1, "-.5", true, true},
      {1, "0.25", true, true},
      {1, "1e3", true, true},
      {1, "1E3", true, true},
      {1, "1e-3", true, true},
      {1, "1.5E+4", true, true},
      {1, "000012", true, true},
      {1, "123456.789", true, true},
      {1, "1e10", true, true},
      {1, "-1e10", true, true},
      {1, "2e10", false, true}, // beyond the largest coordinate
      {1, "1e400", false, false},
      {1, "", false, true}, // an empty coordinate is Null to the field
      {1, "1,5", false, false},
      {1, "1,000", false, false},
      {1, "1 000", false, false},
      {1, "$5", false, false},
      {1, "5$", false, false},
      {1, "&H10", false, false},
      {1, "&O17", false, false},
      {1, "1d1", false, false},
      {1, "1D1", false, false},
      {1, "0x10", false, false},
      {1, "1e", false, false},
      {1, "e3", false, false},
      {1, "--1", false, false},
      {1, "1-", false, false},
      {1, "1..2", false, false},
      {1, ".", false, false},
      {1, "-", false, false},
      {1, "inf", false, false},
      {1, "nan", false, false},
      {1, "twelve", false, false},
      {1, "12m", false, false},
      {6, "1/5/2020", true, true},
      {6, "12/31/2020", true, true},
      {6, "01/05/2020", true, true},
      {6, "2020-01-05", true, true},
      {6, "2020-1-5", true, true},
      {6, "2020-01-05 10:30", true, true},
      {6, "2020-01-05T10:30:15", true, true},
      {6, "1/5/2020 10:30", true, true},
      {6, "1/5/2020 10:30 AM", true, true},
      {6, "1/5/2020 1:30 PM", true, true},
      {6, " 2020-01-05 ", true, true},
      {6, "", false, true}, // an empty date is Null to the field
      {6, "13/5/2020", false, false},
      {6, "1/32/2020", false, false},
      {6, "2020-13-01", false, false},
      {6, "2020-02-30", false, false},
      {6, "2021-02-29", false, false},
      {6, "5 Jan 2020", false, false},
      {6, "January 5, 2020", false, false},
      {6, "2020/01/05", false, false},
      {6, "yesterday", false, false},
      {6, "1/5/2020 25:00", false, false},
  };
  for (const Case &c : cases) {
    // A stored case replaces the row, so each case starts from a new table.
    auto db = SampleTable("alike");
    AddSample(*db, 1, "Lead", 1, "5");
    DataEditorCells cells;
    GridFields fields;
    dataeditor::LoadDataIntoGrid(*db, kTable, 1, kHidden, cells, fields, nullptr);
    // The write-back reads the grid while the check takes its text as an argument, so the text has
    // to be put in both places.
    cells.SetValue(0, c.column - 1, c.text);
    bool bad = false;
    // Column 1 maps to field 2 and column 6 to field 8, which kRoles lists as 3 and 9: Easting and
    // Date.
    dataeditor::CheckTheCellEntry(cells, c.text, c.column, 1,
                                  fields.columnToField[static_cast<std::size_t>(c.column)], kRoles, bad);
    EXPECT_EQ(!bad, c.checked) << "check of '" << c.text << "'";
    const dataeditor::ContaminantOfRows lead{1, "Lead", "", "SO"};
    bool stored = true;
    try {
      dataeditor::UpdateRecordSet(cells, kTable, *db, kRoles, fields, &lead, nullptr);
    } catch (const vbrt::RtError &) {
      stored = false;
    }
    EXPECT_EQ(stored, c.stored) << "write-back of '" << c.text << "'";
    // This states the rule apart from the table above, so a case added with checked true and
    // stored false fails even if both functions behave as listed.
    EXPECT_TRUE(!c.checked || stored) << "'" << c.text << "' passes the check but not the write-back";
  }
}

TEST(UpdateRecordSet, LoadedValuesWrittenBackUnchangedAreTheSameNumbersAndDays) {
  auto db = SampleTable("roundtrip");
  // Values that short texts lose: sums and thirds without an exact decimal form, 17 significant
  // digits, a small negative number and the smallest positive double.
  const double awkward[] = {0.1 + 0.2, 1.0 / 3.0, 123456789.12345678, -1e-7, 5e-324};
  // The time of day is a fraction of the date's number, so a grid text that dropped it would
  // change the stored value.
  for (const double e : awkward)
    AddSample(*db, 1, "Lead", e, "5", "2/29/2020 1:02:03 PM");
  DataEditorCells cells;
  GridFields fields;
  dataeditor::LoadDataIntoGrid(*db, kTable, 1, kHidden, cells, fields, nullptr);
  // Reads each row's Easting and Date as raw doubles. The write-back gives the rows new numbers
  // but keeps the grid's order, so sorting by TableIndexer pairs each value with its earlier self.
  auto days = [&] {
    std::vector<double> list;
    for (auto rs = db->OpenRecordset(
             "SELECT [Easting], [Date] FROM [Temporary Selected Data] ORDER BY TableIndexer",
             dao::dbOpenSnapshot);
         !rs->Eof(); rs->MoveNext()) {
      list.push_back(rs->Fields(0).Value().AsDouble());
      list.push_back(rs->Fields(1).Value().AsDouble());
    }
    return list;
  };
  const std::vector<double> before = days();
  const dataeditor::ContaminantOfRows lead{1, "Lead", "C1", "SO"};
  dataeditor::UpdateRecordSet(cells, kTable, *db, kRoles, fields, &lead, nullptr);
  const std::vector<double> after = days();
  // Must stop the test on a mismatch, since the loop below indexes both lists by the same
  // position.
  ASSERT_EQ(after.size(), before.size());
  // The comparison is byte for byte, with no tolerance; a difference in the last bit counts as a
  // change.
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(std::memcmp(&after[i], &before[i], sizeof(double)), 0)
        << i << ": " << after[i] << " " << before[i];
}

} // namespace
