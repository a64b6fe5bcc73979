/*
 * Tests the steps that bring a delimited text file or an Access table into a project's Original
 * Data table: telling the source type, reading the column names, counting the rows and converting
 * them. A step reports through its ok argument and, when it has something to tell the analyst, a
 * prompt, which a ScriptedResponder catches so that a test can read it. What a conversion stored
 * is read back through table or whole-database dumps, and a refused or failed one must leave the
 * dump as it was before. Columns count from 1: the name lists written out here start with an empty
 * entry that the column count leaves out.
 */
#include "main/core/clsDataSpatialExtent.h"
#include "main/data/modDatabaseOperations.h"
#include "tests/main/data/DataTestSupport.h"

#include "platform/dao/Database.h"
#include "platform/dao/Testing.h"
#include "platform/forms/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace modDatabaseOperations;

namespace {

// The text of the last prompt the responder caught, or an empty string when there was none, so
// comparing with "" also checks that nothing was asked or told.
std::string Message(forms::ScriptedResponder &r) {
  auto texts = r.promptTexts();
  return texts.empty() ? std::string() : texts.back().toStdString();
}

TEST(ReadImportColumnNames, QuotedNamesAndTheColumnLimit) {
  forms::ScriptedResponder responder;
  // Declared after the responder it refers to, so it is destroyed first and never outlives it. The
  // other tests keep the same order.
  forms::ScopedResponder scope(responder);
  long n = 0;
  // The entry already in the list must survive: names are added behind it, which puts the first
  // column at index 1.
  std::vector<std::string> names{"kept"};
  bool ok = false;
  ReadImportColumnNames(datatest::WriteFile("q.csv", "\"Site, north\",Value,Date\n1,2,3\n"),
                        kImportDelimitedText, "", n, names, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(names, (std::vector<std::string>{"kept", "Site, north", "Value", "Date"}));
  // A header line of the given number of columns: header(3) gives "C1,C2,C3" and a line end.
  auto header = [](int columns) {
    std::string h;
    for (int i = 1; i <= columns; ++i)
      h += (i > 1 ? "," : "") + std::string("C") + std::to_string(i);
    return h + "\n";
  };
  ReadImportColumnNames(datatest::WriteFile("250.csv", header(250)), kImportDelimitedText, "", n, names, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(n, 250);
  // At exactly 250 columns there is no prompt. This has to be checked before the next call, which
  // does raise one on the same responder.
  EXPECT_EQ(Message(responder), "");
  // Back to the lone entry at index 0. The two reads above have added to the list, and the size
  // check below could not show otherwise that a refused header adds no names.
  names = {""};
  ReadImportColumnNames(datatest::WriteFile("251.csv", header(251)), kImportDelimitedText, "", n, names, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(names.size(), 1u);
  EXPECT_EQ(Message(responder), "You cannot have more than 250 columns of data in your data file.");
}

TEST(DetermineImportFileType, DecidedByContentNotExtension) {
  long type = 0;
  bool ok = false;
  DetermineImportFileType(datatest::WriteFile("plain.mdb", "a,b\n1,2\n"), type, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(type, kImportDelimitedText);
  auto db = datatest::NewDatabase("disguised");
  // The path is kept before the database is closed, and the file is copied only after that, so the
  // copy is not taken from a database this test still has open.
  const std::string original = db->Name();
  const std::string disguised = original + ".csv";
  db->Close();
  std::filesystem::copy_file(original, disguised);
  DetermineImportFileType(disguised, type, ok);
  EXPECT_EQ(type, kImportDatabaseTable);
}

TEST(ScanTextDataFile, RowsCountTheHeaderAndAHeaderOnlyFileFails) {
  datatest::RecordingFeedback label;
  long rows = 0;
  // Starts as true so that the false expected from the header-only file must have been set by the
  // scan itself.
  bool ok = true;
  ScanTextDataFile(datatest::WriteFile("h.csv", "a,b\n"), 2, rows, label, ok);
  EXPECT_FALSE(ok);
  ScanTextDataFile(datatest::WriteFile("s.csv", "a,b\n1,2\n3\n"), 2, rows, label, ok);
  EXPECT_TRUE(ok); // a short last row is left to the conversion to report
  // The header, "1,2" and the short "3" make three rows: the count is one more than the rows of
  // data, unlike that of ScanDataTable, which counts records only.
  EXPECT_EQ(rows, 3);
  ScanTextDataFile(datatest::WriteFile("f.csv", "a,b\n1,2\n3,4\n"), 2, rows, label, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(rows, 3);
  ScanTextDataFile(datatest::WriteFile("b.csv", "a,b\n\n1,2\n \n\n3,4\n"), 2, rows, label, ok);
  EXPECT_TRUE(ok); // blank lines are no rows
  EXPECT_EQ(rows, 3);
  // The label serves all four scans, so this is the caption the last one ended with.
  EXPECT_EQ(label.lastText, "Scanning data 100%");
}

// A row with fewer or more values than the header names columns is refused where it starts:
// read on, its values would move into the next row's columns and into other contaminants.
TEST(ConvertImportFile, ARowWithTooFewOrTooManyValuesIsReportedWithItsLineAndNothingIsKept) {
  // `says` is the middle of the prompt, between the file name and the closing advice.
  struct Case {
    const char *what, *csv;
    const char *says;
  };
  const Case cases[] = {
      {"short last row", "Name,Value,Note\nLead,1,\nZinc,2,x\nTin\n",
       "line 4 holds 1 value where the header line names 3 columns"},
      {"short last row after a quoted line end", "Name,Value,Note\n\"Lead\nore\",1,\nTin,2\n",
       "line 4 holds 2 values where the header line names 3 columns"},
      {"CR LF line ends", "Name,Value,Note\r\nLead,1,\r\nZinc,2,x\r\nTin,3\r\n",
       "line 4 holds 2 values where the header line names 3 columns"},
      {"one value too many in the middle", "Name,Value,Note\nLead,1,a\nZinc,2,b,c\nTin,3,d\n",
       "line 3 holds 4 values where the header line names 3 columns"},
      {"a short row followed by a long one", "Name,Value,Note\nLead,1\nZinc,2,b,c\n",
       "line 2 holds 2 values where the header line names 3 columns"},
  };
  for (const Case &c : cases) {
    // A new responder for each case, so the message read below cannot be left over from the case
    // before.
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    auto db = datatest::NewDatabase("convert");
    // An earlier conversion's rows are what the project holds before.
    bool ok = false;
    ConvertImportFile(*db, datatest::WriteFile("earlier.csv", "Name,Value,Note\nOld,9,y\n"), "", 3,
                      {"", "Name", "Value", "Note"}, ok, "Original Data", kova::NoFeedback());
    ASSERT_TRUE(ok);
    // Taken after the earlier conversion and before the one under test. The whole database is
    // dumped, not just Original Data, so a working table left behind by a refused import would
    // show as well.
    const auto before = datatest::DumpDatabase(*db);
    const std::string path = datatest::WriteFile("short.csv", c.csv);
    ConvertImportFile(*db, path, "", 3, {"", "Name", "Value", "Note"}, ok, "Original Data",
                      kova::NoFeedback());
    EXPECT_FALSE(ok) << c.what;
    // The prompt names the file without its folder, hence only the last part of the path is
    // expected.
    EXPECT_EQ(Message(responder), "The file " + std::filesystem::path(path).filename().string() +
                                      " cannot be imported: " + c.says +
                                      ". Correct the file outside of KOVA and import it again.")
        << c.what;
    EXPECT_EQ(datatest::DumpDatabase(*db), before) << c.what;
  }
}

// The Note of "Lead,1," is the empty field after the last comma: it counts as a third value, so
// the row is complete. TableIndexer is added by the conversion and numbers the rows from 1 in file
// order.
TEST(ConvertImportFile, EveryRowIsStoredAndAnEmptyFieldIsEmptyText) {
  auto db = datatest::NewDatabase("convert-all");
  bool ok = false;
  ConvertImportFile(*db, datatest::WriteFile("all.csv", "Name,Value,Note\nLead,1,\nZinc,2,x\n"), "", 3,
                    {"", "Name", "Value", "Note"}, ok, "Original Data", kova::NoFeedback());
  ASSERT_TRUE(ok);
  EXPECT_EQ(datatest::DumpTable(*db, "Original Data"),
            (std::vector<std::string>{"Name=Lead;Value=1;Note=;TableIndexer=1;",
                                      "Name=Zinc;Value=2;Note=x;TableIndexer=2;"}));
}

// A blank line between rows (empty or blanks only, with any line end, or at the end of the
// file) is no row: the rows after it keep their cells in their columns.
TEST(ConvertImportFile, BlankLinesBetweenRowsAreNoRows) {
  // The second text puts a line of a blank and a tab before an empty one, and the third ends in
  // two blanks without a line end. Zinc must still get TableIndexer 2: a skipped line uses up no
  // number.
  const char *files[] = {
      "Name,Value\nLead,1\n\nZinc,2\n",
      "Name,Value\r\nLead,1\r\n \t\r\n\r\nZinc,2\r\n",
      "Name,Value\nLead,1\n\n\nZinc,2\n  ",
  };
  for (const char *text : files) {
    auto db = datatest::NewDatabase("convert-blank");
    bool ok = false;
    ConvertImportFile(*db, datatest::WriteFile("blank.csv", text), "", 2, {"", "Name", "Value"}, ok,
                      "Original Data", kova::NoFeedback());
    ASSERT_TRUE(ok) << text;
    EXPECT_EQ(
        datatest::DumpTable(*db, "Original Data"),
        (std::vector<std::string>{"Name=Lead;Value=1;TableIndexer=1;", "Name=Zinc;Value=2;TableIndexer=2;"}))
        << text;
  }
}

// Converts a source into Original Data of a project that holds an earlier conversion,
// with each write failing in turn: all rows of the source, or the project as before.
void ProbeConversion(const std::string &path, const std::string &table, long type, long columns,
                     const std::vector<std::string> &names, long rows) {
  // The dump of a conversion in which no write failed. Every probed run that reports success is
  // compared with it.
  datatest::DatabaseDump complete;
  // Gives each run its own database in the same starting state. The earlier table has the columns
  // A and B, so the conversion has to replace the fields as well as the rows. The check is an
  // EXPECT because a fatal ASSERT returns without a value, which a lambda that returns the
  // database cannot do.
  auto prepare = [&] {
    auto db = datatest::NewDatabase("probe-convert");
    bool ok = false;
    ConvertImportFile(*db, datatest::WriteFile("earlier.csv", "A,B\n1,2\n"), "", 2, {"", "A", "B"}, ok,
                      "Original Data", kova::NoFeedback());
    EXPECT_TRUE(ok);
    return db;
  };
  {
    auto db = prepare();
    bool ok = false;
    ConvertImportFile(*db, path, table, columns, names, ok, "Original Data", kova::NoFeedback());
    ASSERT_TRUE(ok);
    complete = datatest::DumpDatabase(*db);
    // With 40 rows in the source the dump has 41 entries. A row left from the earlier conversion
    // would make it 42.
    ASSERT_EQ(static_cast<long>(complete["Original Data"].size()), rows + 1); // field names, then rows
  }
  for (auto mode : {datatest::FaultMode::OneShot, datatest::FaultMode::Persistent}) {
    const long failures = datatest::ProbeEveryWrite(mode, 5000, [&](datatest::FaultProbe &probe) {
      forms::ScriptedResponder responder;
      forms::ScopedResponder scope(responder);
      auto db = prepare();
      const auto before = datatest::DumpDatabase(*db);
      bool ok = false;
      // Armed only once the project is prepared and dumped, and disarmed before the next dump, so
      // that a fault can strike the conversion alone and not the setup or the checks.
      probe.Arm();
      ConvertImportFile(*db, path, table, columns, names, ok, "Original Data", kova::NoFeedback());
      probe.Disarm();
      const std::string what = probe.What();
      // Both outcomes are accepted, but ok must agree with the content: true with any row absent,
      // or false with anything changed, fails the test.
      if (ok) {
        EXPECT_EQ(datatest::DumpDatabase(*db), complete) << what;
      } else {
        EXPECT_EQ(datatest::DumpDatabase(*db), before) << what;
        EXPECT_NE(Message(responder).find("Disk or network error."), std::string::npos) << what;
      }
    });
    // Had no failure been struck, the comparisons above would have shown nothing about failed
    // writes, so a run without one must not pass.
    EXPECT_GT(failures, 0) << datatest::NameOf(mode);
  }
}

TEST(ConvertImportFile, AFailedWriteOfATextFileKeepsTheProjectAsItWas) {
  std::string csv = "Name,Value,Note\n";
  // Each row has its own Value and Note, so a lost, repeated or misplaced row changes the dump.
  for (int i = 1; i <= 40; ++i)
    csv += "Lead," + std::to_string(i) + ",n" + std::to_string(i) + "\n";
  ProbeConversion(datatest::WriteFile("probe.csv", csv), "", kImportDelimitedText, 3,
                  {"", "Name", "Value", "Note"}, 40);
}

TEST(ConvertImportFile, AFailedWriteOfADatabaseTableKeepsTheProjectAsItWas) {
  const std::string mdb = datatest::FixturePath("mdb/nwind.mdb");
  long n = 0, rows = 0, columns = 0;
  std::vector<std::string> names;
  bool ok = false;
  ReadImportColumnNames(mdb, kImportDatabaseTable, "Shippers", n, names, ok);
  ASSERT_TRUE(ok);
  // Called for the number of records, which ProbeConversion needs as the expected row count; the
  // column count passed on is the one from reading the names.
  ScanDataTable(mdb, "Shippers", columns, rows, kova::NoFeedback(), ok);
  ProbeConversion(mdb, "Shippers", kImportDatabaseTable, n, names, rows);
}

TEST(ConvertImportFile, ProgressCaptions) {
  auto db = datatest::NewDatabase("progress");
  std::string csv = "Name,Value\n";
  for (int i = 0; i < 1000; ++i)
    csv += "Lead," + std::to_string(i) + "\n";
  datatest::RecordingFeedback label;
  bool ok = false;
  ConvertImportFile(*db, datatest::WriteFile("p.csv", csv), "", 2, {"", "Name", "Value"}, ok, "Original Data",
                    label);
  EXPECT_TRUE(ok);
  EXPECT_EQ(label.lastText, "Converting information 100%");
  EXPECT_EQ(datatest::DumpTable(*db, "Original Data").size(), 1000u);
}

// A contaminant is one whatever its source writes around its keys: the name, CAS number and
// medium of a quoted or unquoted field of a text file and of a database table are stored
// without the blanks before and after them (other columns keep theirs), and the analyst is
// told when the import cut any.
TEST(ConvertImportFile, TheContaminantKeysAreTakenWithoutTheBlanksAroundThemFromEverySource) {
  const std::vector<std::string> names{"", "Name", "CAS", "Media", "Value", "Note"};
  // Column numbers in the order Name, CAS, Easting, Northing, Depth, Value, Detect, Media, Time,
  // with -1 for a role no column has. Here Media is column 3 and Value column 4. Note, column 5,
  // has no role, so its blanks are neither cut nor counted.
  const std::vector<long> roles{1, 2, -1, -1, -1, 4, -1, 3, -1};
  auto table = datatest::NewDatabase("blanks-table");
  table->Execute("CREATE TABLE Samples (Name TEXT, CAS TEXT, Media TEXT, Value TEXT, Note TEXT)");
  table->Execute("INSERT INTO Samples VALUES ('Lead', '7439-92-1', 'SO', '2', 'a '), "
                 "('Arsenic ', ' 7440-38-2 ', 'SO ', '1', 'b ')");
  const std::string database = table->Name();
  table->Close();
  // The three cells are the name, CAS number and medium of the Arsenic record. The CAS number has
  // a blank on both sides and still counts once, and the blanks in Note are left out of the count.
  const std::string tableNote = "Blanks before or after the text were cut from 3 cells of the columns Name, "
                                "CAS and Media (the first on record 2 of the table: \"Arsenic \"), so that a "
                                "contaminant written with and without them stays one contaminant.";
  // `told` is the full list of prompts expected. In the second case only "Lead " counts, since the
  // blanks around the Value 2 and after the Note a are in columns without a contaminant key. In
  // the fourth the tab before Lead appears in the prompt as a question mark.
  struct Case {
    const char *what;
    std::string path, table;
    std::vector<std::string> told;
  } cases[] = {
      // The reader drops the blanks around an unquoted field: they are told as the blanks inside
      // quotes are.
      {"unquoted fields of a text file",
       datatest::WriteFile("plain.csv", "Name,CAS,Media,Value,Note\nLead,7439-92-1,SO,2,a\n"
                                        "Arsenic ,  7440-38-2\t, SO,1,b\n"),
       "",
       {"Blanks before or after the text were cut from 3 cells of the columns Name, CAS and Media (the "
        "first on line 3 of the file: \"Arsenic \"), so that a contaminant written with and without them "
        "stays one contaminant."}},
      {"a trailing blank of an unquoted name, blanks of other columns",
       datatest::WriteFile("lead-blank.csv", "Name,CAS,Media,Value,Note\nLead ,7439-92-1,SO, 2 ,a \n"
                                             "Arsenic,7440-38-2,SO,1,b\n"),
       "",
       {"Blanks before or after the text were cut from 1 cell of the column Name (the first on line 2 of "
        "the file: \"Lead \"), so that a contaminant written with and without them stays one "
        "contaminant."}},
      {"quoted fields of a text file",
       datatest::WriteFile("quoted.csv", "Name,CAS,Media,Value,Note\nLead,7439-92-1,SO,2,\"a \"\n"
                                         "\"Arsenic \",\" 7440-38-2 \",\"SO \",1,\"b \"\n"),
       "",
       {"Blanks before or after the text were cut from 3 cells of the columns Name, CAS and Media (the "
        "first on line 3 of the file: \"Arsenic \"), so that a contaminant written with and without them "
        "stays one contaminant."}},
      {"blanks and tabs before a quoted name",
       datatest::WriteFile("lead.csv", "Name,CAS,Media,Value,Note\n\"\tLead\",7439-92-1,SO,2,\"a \"\n"
                                       "\" Arsenic\",7440-38-2,SO,1,\"b \"\n"),
       "",
       {"Blanks before or after the text were cut from 2 cells of the column Name (the first on line 2 of "
        "the file: \"?Lead\"), so that a contaminant written with and without them stays one "
        "contaminant."}},
      {"a database table", database, "Samples", {tableNote}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    auto db = datatest::NewDatabase("blanks");
    bool ok = false;
    ConvertImportFile(*db, c.path, c.table, 5, names, ok, "Original Data", kova::NoFeedback(), roles);
    ASSERT_TRUE(ok) << Message(responder);
    const auto rows = datatest::DumpTable(*db, "Original Data");
    ASSERT_EQ(rows.size(), 2u);
    // Compared only up to Note, whose text differs by source: the reader itself drops the blank
    // after an unquoted "a ", while a quoted field or a table cell keeps it.
    EXPECT_EQ(rows[0].substr(0, rows[0].find(";Note=")), "Name=Lead;CAS=7439-92-1;Media=SO;Value=2");
    EXPECT_EQ(rows[1].substr(0, rows[1].find(";Note=")), "Name=Arsenic;CAS=7440-38-2;Media=SO;Value=1");
    std::vector<std::string> told;
    for (const auto &text : responder.promptTexts())
      told.push_back(text.toStdString());
    // The whole list is compared, so a second prompt for the same import would fail too.
    EXPECT_EQ(told, c.told);
  }
  // A column that holds no contaminant key keeps what the source holds.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto db = datatest::NewDatabase("blanks-note");
  bool ok = false;
  ConvertImportFile(*db, database, "Samples", 5, names, ok, "Original Data", kova::NoFeedback(), roles);
  ASSERT_TRUE(ok);
  // The row at index 1 is the Arsenic record. The semicolon that ends the field is part of the
  // text looked for, which proves that the blank after b is still there.
  EXPECT_NE(datatest::DumpTable(*db, "Original Data")[1].find(";Note=b ;"), std::string::npos);
}

TEST(ConvertImportFile, AccessTableIsCopiedAsText) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const std::string mdb = datatest::FixturePath("mdb/nwind.mdb");
  long type = 0;
  bool ok = false;
  DetermineImportFileType(mdb, type, ok);
  ASSERT_EQ(type, kImportDatabaseTable);
  long n = 0;
  std::vector<std::string> names;
  ReadImportColumnNames(mdb, type, "Shippers", n, names, ok);
  ASSERT_TRUE(ok);
  long rows = 0, columns = 0;
  ScanDataTable(mdb, "Shippers", columns, rows, kova::NoFeedback(), ok);
  // The names and the scan read the table separately and must agree on its number of columns.
  EXPECT_EQ(columns, n);
  auto db = datatest::NewDatabase("access");
  ConvertImportFile(*db, mdb, "Shippers", n, names, ok, "Original Data", kova::NoFeedback());
  ASSERT_TRUE(ok);
  auto copied = datatest::DumpTable(*db, "Original Data");
  EXPECT_EQ(static_cast<long>(copied.size()), rows);
  // One field more than the source has: the TableIndexer the conversion adds.
  EXPECT_EQ(db->TableDefs("Original Data").Fields().Count(), n + 1);
  EXPECT_EQ(db->TableDefs("Original Data").Fields(0).Type(), dao::dbText);
  // A system table is never copied, and the conversion says so.
  ConvertImportFile(*db, mdb, "MSysObjects", n, names, ok, "Original Data", kova::NoFeedback());
  // ok was still true from the copy of Shippers, so the refusal itself must have cleared it.
  EXPECT_FALSE(ok);
}

} // namespace
