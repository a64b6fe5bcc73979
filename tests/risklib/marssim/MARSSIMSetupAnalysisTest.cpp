/*
 * Runs the MARSSIM set-up end to end against a scratch project database and compares the resulting
 * tables, messages and windows with exact expectations. A test writes or builds a set-up file and
 * registers handlers that act on the modal windows, then starts the set-up; the handlers fire
 * while that call is running, so they must be in place beforehand. The scratch database, the
 * scripted answers and the in-and-out arguments of the set-up live in the fixture, which gtest
 * builds anew for each test. Refusals and cancels are judged by dumping the whole database before
 * and after, so a stray table counts as a failure too. The last tests call the delimited-file
 * reader and the column name rules directly, without windows or a database.
 */
#include "risklib/ui/marssim/MARSSIMSetupAnalysisLibrary.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <fstream>

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/dao/Testing.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "risklib/common/SetupValuesFile.h"
#include "risklib/ui/marssim/frmMARSSIMAnalysisFileName.h"
#include "risklib/ui/marssim/frmMARSSIMAnalysisNameAlreadyExists.h"
#include "risklib/ui/marssim/frmMARSSIMColumnDefinitionsForAnalysis.h"
#include "risklib/ui/marssim/frmMARSSIMContaminantMatch.h"
#include "tests/risklib/marssim/MARSSIMTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/ShippedDatabases.h"

namespace {

using kova::test::ModalScript;

// The general analysis type's indexes table: the project's contaminants.
void MakeContaminantTable(dao::Database &db) {
  // Counted from 0, the contaminant names are column 2 and the CAS numbers column 3. The set-up
  // and reset calls pass these as the literals 2 and 3, so moving a column here means changing
  // those calls as well.
  db.Execute("CREATE TABLE [General Indexes] (TableIndexer INTEGER, [Officially Assigned] INTEGER, [Assigned "
             "Contaminant Names] TEXT, [Assigned CasNumbers] TEXT, [Index] INTEGER)");
  db.Execute("CREATE UNIQUE INDEX TableIndexer ON [General Indexes] (TableIndexer)");
  // The five rows cover the matching cases: Cs-137 stands twice (rows 1 and 4), sr-90 differs in
  // case from the file's Sr-90 and has an empty CAS number, Arsenic has no row in kGoodFile, and
  // O'Brien-1 carries an apostrophe, which would break SQL text built without doubling it, beside
  // a NULL CAS number.
  db.Execute(
      "INSERT INTO [General Indexes] VALUES (1, 0, 'Cs-137', '10045-97-3', 0), (2, 0, 'Arsenic', "
      "'7440-38-2', 0), (3, 0, 'sr-90', '', 0), (4, 0, 'Cs-137', '10045-97-3', 0), (5, 0, 'O''Brien-1', "
      "NULL, 0)");
}

// A second call with the same name overwrites the earlier file. Tests use this to offer new
// content under an unchanged analysis name, since the name is taken from the file's name.
std::string WriteFile(const std::string &name, const std::string &text) {
  // Being static, the folder is made once, on the first call, and shared by the tests that follow
  // in the same process.
  static const std::string folder = kova::test::MakeScratchFolder("setupfiles");
  const std::string path = folder + "/" + name;
  // Binary mode keeps the bytes as given, so "\r\n" is not altered on Windows and the non-UTF-8
  // tests get the exact bytes they wrote. The stream is a temporary, closed at the end of this
  // statement, so the file is complete before its path is returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Holds four rows of data in several shapes: a blank after a comma in the header, a quoted name
// with a comma inside it, an empty line that must give no row, and a last value left empty. The
// expected row numbers in the tests (Cs-137 is 1, Sr-90 is 3, O'Brien-1 is 4) follow from this
// order.
const char *const kGoodFile = "Radionuclide, CAS, DCGLw,DCGLemc\r\n"
                              "Cs-137,,4.5,13.5\r\n"
                              "\"Sr-90, strontium\",10098-97-2,2,6\r\n"
                              "Sr-90,10098-97-2,2.2,6.6\r\n"
                              "\r\n"
                              "O'Brien-1,,9,\r\n";

// Reads a table as text, ordered by TableIndexer so that results can be compared row by row; the
// table must therefore have that field. NULL comes back as "<null>", which keeps it apart from an
// empty text. The brackets let table names contain blanks, as in "Screens Indexes".
std::vector<std::vector<std::string>> Rows(dao::Database &db, const std::string &table) {
  std::vector<std::vector<std::string>> rows;
  auto records = db.OpenRecordset("SELECT * FROM [" + table + "] ORDER BY TableIndexer");
  for (; !records->Eof(); records->MoveNext()) {
    std::vector<std::string> row;
    for (int k = 0; k < records->Fields().Count(); ++k) {
      const dao::Value value = records->Fields(k).Value();
      row.push_back(value.IsNull() ? "<null>" : value.AsString());
    }
    rows.push_back(row);
  }
  return rows;
}

// The definitions are refreshed first so that tables the set-up has just created or replaced are
// seen with their present fields. The names come in field order, which the tests compare as well.
std::vector<std::string> FieldNames(dao::Database &db, const std::string &table) {
  db.TableDefs().Refresh();
  std::vector<std::string> names;
  for (const auto &field : db.TableDefs(table).Fields())
    names.push_back(field->Name());
  return names;
}

// Holds what one set-up run needs. Tests register their handlers, call RunSetup and then read the
// members it filled.
class MARSSIMSetupTest : public ::testing::Test {
protected:
  // The database member has its initializer, so it is already open when this body runs.
  MARSSIMSetupTest() { MakeContaminantTable(*db); }

  // The windows of a set-up of `path` that goes through: the file named, the columns as
  // proposed, every matched contaminant registered.
  void AnswerTheWindows(const std::string &path) {
    // The path is captured by value because the handler runs later, inside RunSetup, when this
    // function's argument is gone. If the click on Next is refused, the window is still visible
    // and gets cancelled; otherwise the modal window would stay open and the test would not end.
    script.On("frmMARSSIMAnalysisFileName", [path](QWidget &w) {
      auto &window = dynamic_cast<frmMARSSIMAnalysisFileName &>(w);
      window.txtFileName->setText(QString::fromStdString(path));
      window.cmdNext->click();
      if (window.isVisible())
        window.cmdCancel->click();
    });
    // Accepts the proposed columns as they are. A refusal leaves the window open, and it is then
    // cancelled, which makes the set-up report failure.
    script.On("frmMARSSIMColumnDefinitionsForAnalysis", [](QWidget &w) {
      auto &window = dynamic_cast<frmMARSSIMColumnDefinitionsForAnalysis &>(w);
      window.cmdOk->click();
      if (window.isVisible())
        window.cmdCancel->click();
    });
    // Register All comes before Next so that the matches are made when the window moves on. Should
    // it still be open, Command1[4] cancels it; that click asks a question, so the Yes has to be
    // queued first.
    script.On("frmMARSSIMContaminantMatch", [this](QWidget &w) {
      auto &window = dynamic_cast<frmMARSSIMContaminantMatch &>(w);
      window.Command1[1]->click(); // Register All
      window.Command1[2]->click(); // Next >>
      if (window.isVisible()) {
        responder.queueMessage(forms::vbYes);
        window.Command1[4]->click();
      }
    });
  }

  // Starts from a known state and returns the set-up's own success flag. The name goes in as well
  // as out: empty means that no recorded analysis is being replaced, so a test of a replacement
  // calls the set-up itself.
  bool RunSetup() {
    name.clear();
    // A column result is 0 or more, or -1 for none, so -9 shows that the set-up wrote nothing
    // there.
    namesColumn = casColumn = -9;
    bool ok = false;
    setup.SetupAMARSSIMAnalysis(*db, "General Indexes", 2, 3, name, namesColumn, casColumn, ok);
    return ok;
  }

  // The order of these members matters: the scope refers to the responder, so the responder is
  // built before it and destroyed after it.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  std::shared_ptr<dao::Database> db = kova::test::ScratchProject("setup");
  MARSSIMSetupAnalysisLibrary setup;
  ModalScript script;
  std::string name;
  long namesColumn = -9, casColumn = -9;
};

TEST_F(MARSSIMSetupTest, AFileBecomesTheAnalysisTableAndItsIndexes) {
  AnswerTheWindows(WriteFile("Screens.values.csv", kGoodFile));
  ASSERT_TRUE(RunSetup()) << responder.promptTexts().join("|").toStdString();
  // Only the part before the first dot counts: "Screens.values.csv" gives "Screens", not
  // "Screens.values".
  EXPECT_EQ(name, "Screens") << "the file's name up to its first dot";
  EXPECT_EQ(namesColumn, 0);
  EXPECT_EQ(casColumn, 1) << "the column named CAS is offered for the CAS numbers";
  // The set-up adds TableIndexer itself, after the file's own columns.
  EXPECT_EQ(FieldNames(*db, "Screens"),
            (std::vector<std::string>{"Radionuclide", "CAS", "DCGLw", "DCGLemc", "TableIndexer"}));
  // The empty line of the file takes no number, so O'Brien-1 is row 4. Empty values of a delimited
  // file are stored as empty text, not as NULL, and the quoted name keeps its comma.
  EXPECT_EQ(Rows(*db, "Screens"),
            (std::vector<std::vector<std::string>>{{"Cs-137", "", "4.5", "13.5", "1"},
                                                   {"Sr-90, strontium", "10098-97-2", "2", "6", "2"},
                                                   {"Sr-90", "10098-97-2", "2.2", "6.6", "3"},
                                                   {"O'Brien-1", "", "9", "", "4"}}));
  // Cs-137 twice in the project, both assigned; "sr-90" matched to "Sr-90" without regard
  // to case; Arsenic has no row and keeps its own name and CAS number.
  EXPECT_EQ(Rows(*db, "Screens Indexes"),
            (std::vector<std::vector<std::string>>{{"1", "True", "Cs-137", "", "1"},
                                                   {"2", "False", "Arsenic", "7440-38-2", "0"},
                                                   {"3", "True", "Sr-90", "", "3"},
                                                   {"4", "True", "Cs-137", "", "1"},
                                                   {"5", "True", "O'Brien-1", "", "4"}}));
  // The windows must come in this order, once each; the window asking for another name must not
  // appear, since no table is in the way.
  EXPECT_EQ(script.handled,
            (QStringList{"frmMARSSIMAnalysisFileName", "frmMARSSIMColumnDefinitionsForAnalysis",
                         "frmMARSSIMContaminantMatch"}));
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
}

// A set-up file saved by a spreadsheet program on Windows is code page 1252 throughout, a line
// whose bytes happen to be UTF-8 too: its names and values are stored as UTF-8, and the
// analyst is told once how the file was read.
TEST_F(MARSSIMSetupTest, AFileThatIsNotUtf8IsReadAsWindowsTextAndSaidSoOnce) {
  // The byte B5 in the header and E4 in the third line are not valid UTF-8 where they stand, which
  // makes the whole file Windows text. The pair C3 A9 in the last line would be valid UTF-8 by
  // itself, and shows that the decision is made for the file and not line by line.
  const std::string path = WriteFile("Windows.csv", "Radionuclide,CAS,DCGLw,Limit (\xB5Sv)\r\n"
                                                    "Cs-137,,4.5,1\r\n"
                                                    "B\xE4-133,,2,\r\n"
                                                    "R\xC3\xA9sidu,,3,\r\n");
  AnswerTheWindows(path);
  ASSERT_TRUE(RunSetup()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(FieldNames(*db, "Windows"),
            (std::vector<std::string>{"Radionuclide", "CAS", "DCGLw", "Limit (\xC2\xB5Sv)", "TableIndexer"}));
  // E4 becomes the two bytes C3 A4. The pair C3 A9 is read as two Windows-1252 characters, each
  // stored as two bytes, so it ends as C3 83 C2 A9.
  EXPECT_EQ(Rows(*db, "Windows"),
            (std::vector<std::vector<std::string>>{{"Cs-137", "", "4.5", "1", "1"},
                                                   {"B\xC3\xA4-133", "", "2", "", "2"},
                                                   {"R\xC3\x83\xC2\xA9sidu", "", "3", "", "3"}}));
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"The MARSSIM setup file Windows.csv is not UTF-8 text: it was read as Windows-1252 "
                  "(Western European) text, as a spreadsheet program on Windows saves CSV files, and its "
                  "column names and values were stored as UTF-8."});
}

// The contaminants the caller leaves out (Arsenic and the second Cs-137) are not offered in the
// match window, in the set-up and in a reset, and keep their own names and CAS numbers,
// unregistered, even where another contaminant of the same name is registered.
TEST_F(MARSSIMSetupTest, ContaminantsLeftOutAreNotOfferedAndKeepTheirOwnRows) {
  AnswerTheWindows(WriteFile("Screens.csv", kGoodFile));
  std::vector<std::string> offered;
  // Registered after AnswerTheWindows so that it takes the place of the match handler set there;
  // in the other order the offered names would not be collected.
  script.On("frmMARSSIMContaminantMatch", [&offered](QWidget &w) {
    auto &window = dynamic_cast<frmMARSSIMContaminantMatch &>(w);
    // Contaminants in the match window are numbered from 1, up to and including the count.
    for (long i = 1; i <= window.NumberOfContaminantsToMatch(); ++i)
      offered.push_back(window.ContaminantNamesToBeRegistered(i));
    window.Command1[1]->click(); // Register All
    window.Command1[2]->click(); // Next >>
  });
  // The numbers are TableIndexer values of the project's table: 2 is Arsenic and 4 the second
  // Cs-137. They stay set on the library object, so the reset further down leaves out the same
  // two.
  setup.ContaminantsLeftOutOfMatching = {2, 4};
  ASSERT_TRUE(RunSetup()) << responder.promptTexts().join("|").toStdString();
  // Row 4 stays False with its own CAS number and index 0, although row 1 has the same name and is
  // registered to the file's row 1. Leaving out therefore works by row, not by name.
  const std::vector<std::vector<std::string>> expected{{"1", "True", "Cs-137", "", "1"},
                                                       {"2", "False", "Arsenic", "7440-38-2", "0"},
                                                       {"3", "True", "Sr-90", "", "3"},
                                                       {"4", "False", "Cs-137", "10045-97-3", "0"},
                                                       {"5", "True", "O'Brien-1", "", "4"}};
  EXPECT_EQ(offered, (std::vector<std::string>{"Cs-137", "sr-90", "O'Brien-1"}));
  EXPECT_EQ(Rows(*db, "Screens Indexes"), expected);
  // The handler appends, so without this the names of the set-up would be counted again with those
  // of the reset.
  offered.clear();
  bool ok = false;
  // The 0 and 1 are the names and CAS columns that a set-up of kGoodFile finds; a reset is told
  // them and does not ask.
  setup.ResetACustomAnalysis(*db, "General Indexes", 2, 3, "Screens", 0, 1, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(offered, (std::vector<std::string>{"Cs-137", "sr-90", "O'Brien-1"}));
  EXPECT_EQ(Rows(*db, "Screens Indexes"), expected);
}

// The registered list shows each row's CAS number as the file's CAS column gives it; the
// indexes table keeps the assigned CAS numbers empty.
TEST_F(MARSSIMSetupTest, TheRegisteredListShowsTheCasNumberOfTheFilesRow) {
  AnswerTheWindows(WriteFile("Listed.csv", kGoodFile));
  QStringList lines;
  script.On("frmMARSSIMContaminantMatch", [&lines](QWidget &w) {
    auto &window = dynamic_cast<frmMARSSIMContaminantMatch &>(w);
    // The list is read between the two clicks: it has to be filled by Register All, and it must be
    // read before Next lets the window go.
    window.Command1[1]->click(); // Register All
    for (int k = 0; k < window.List1->count(); ++k)
      lines << window.List1->item(k)->text();
    window.Command1[2]->click(); // Next >>
  });
  ASSERT_TRUE(RunSetup()) << responder.promptTexts().join("|").toStdString();
  // Each line gives the project's name and CAS number, then those of the file. For sr-90 the
  // project has no number and the file has 10098-97-2; for Cs-137 it is the other way round.
  EXPECT_EQ(lines, (QStringList{"Cs-137 (10045-97-3) as Cs-137 ()", "sr-90 () as Sr-90 (10098-97-2)",
                                "O'Brien-1 () as O'Brien-1 ()"}));
  // Index 2 is the third row, the sr-90 one. Its CAS number is empty here even though the list
  // showed the file's number for it.
  EXPECT_EQ(Rows(*db, "Listed Indexes")[2], (std::vector<std::string>{"3", "True", "Sr-90", "", "3"}));
}

// Covers a database as the source instead of a delimited file. Here the analysis takes its name
// from the table, MARSSIM, and not from the file.
TEST_F(MARSSIMSetupTest, ADatabaseTableKeepsItsFieldsAndDropsTheControlFields) {
  auto source = kova::test::ScratchProject("source");
  source->Execute("CREATE TABLE MARSSIM (Radionuclide TEXT, TableIndexer INTEGER, kovaCasNumbers TEXT, DCGLw "
                  "REAL)");
  // The index bears the name of a control field. It is not carried over, and the user is told so
  // in the one message checked below.
  source->Execute("CREATE UNIQUE INDEX TableIndexer ON MARSSIM (TableIndexer)");
  // The source numbers 7 and 9 are there to be lost: the copy is numbered 1 and 2.
  source->Execute("INSERT INTO MARSSIM VALUES ('Cs-137', 7, 'x', 4.5), ('Am-241', 9, 'y', NULL)");
  // The file's path is read while the database is open, and the database is closed before the
  // set-up opens the same file.
  const std::string path = source->Name();
  source->Close();
  AnswerTheWindows(path);
  ASSERT_TRUE(RunSetup()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(name, "MARSSIM");
  EXPECT_EQ(FieldNames(*db, "MARSSIM"), (std::vector<std::string>{"Radionuclide", "DCGLw", "TableIndexer"}));
  // A NULL in a source database stays NULL, unlike an empty value of a delimited file, which is
  // stored as empty text.
  EXPECT_EQ(Rows(*db, "MARSSIM"),
            (std::vector<std::vector<std::string>>{{"Cs-137", "4.5", "1"}, {"Am-241", "<null>", "2"}}));
  EXPECT_EQ(responder.promptTexts(), QStringList{"Eliminating index TableIndexer from import process."});
  EXPECT_EQ(casColumn, -1) << "no column named for CAS numbers: none";
  // A second set-up replaces both tables of the earlier one.
  ASSERT_TRUE(RunSetup());
  // Two rows, not four: the second run replaces the table and does not append to it.
  EXPECT_EQ(Rows(*db, "MARSSIM").size(), 2u);
}

// A file whose rows do not fit, or whose names break the rules, never reaches the project:
// the earlier analysis of the same name stays exactly as it was.
TEST_F(MARSSIMSetupTest, HostileFilesEndWithAMessageAndTheEarlierAnalysisStays) {
  AnswerTheWindows(WriteFile("Screens.csv", kGoodFile));
  ASSERT_TRUE(RunSetup());
  // Taken after a successful set-up, so the comparisons below cover the earlier analysis and its
  // indexes table along with the project's own tables.
  const auto before = kova::test::DumpDatabase(*db);
  // The loop adds C1 to C250 to the first name, which makes 251 columns, one more than the limit
  // of 250.
  std::string wide = "Radionuclide";
  for (int k = 1; k < 251; ++k)
    wide += ",C" + std::to_string(k);
  // One A and 999,999 times ",B" make a header of a million columns, about 2 MB of text. It must
  // end in the same message as 251 columns do.
  std::string million = "A";
  // Reserves more than the text needs, so that the loop appends without moving the string again
  // and again.
  million.reserve(3000000);
  for (int k = 1; k < 1000000; ++k)
    million += ",B";
  const struct {
    std::string text;
    QStringList messages;
  } cases[] = {
      {"Radionuclide,DCGLw\nCs-137,4.5\nSr-90\nU-238,3\n",
       {"Line 3 of the MARSSIM setup file holds 1 values, but its first line names 2 columns. Nothing was "
        "imported and the project is unchanged."}},
      {"Radionuclide,DCGLw\nCs-137,4.5,9\n",
       {"Line 2 of the MARSSIM setup file holds 3 values, but its first line names 2 columns. Nothing was "
        "imported and the project is unchanged."}},
      {wide + "\nCs-137\n",
       {"You cannot have more than 250 columns of data in you data file.",
        "Error retrieving data from the MARSSIM setup file.  Please check that you have selected the "
        "appropriate file and try the setup again."}},
      {million + "\nCs-137\n",
       {"You cannot have more than 250 columns of data in you data file.",
        "Error retrieving data from the MARSSIM setup file.  Please check that you have selected the "
        "appropriate file and try the setup again."}},
      {"Radionuclide,DCGL [w]\nCs-137,4.5\n",
       {"Field names may not include periods (.), asterisks(*),exclamation points (!), quotation marks (\" "
        "and "
        "accent grave (`) or brackets ([]). This occurred in field DCGL [w]."}},
      {"Radionuclide,DCGL\"w\nCs-137,4.5\n",
       {"Field names may not include periods (.), asterisks(*),exclamation points (!), quotation marks (\" "
        "and "
        "accent grave (`) or brackets ([]). This occurred in field DCGL\"w."}},
      {"Radionuclide,A2345678901234567890123456789012345678901\nCs-137,4.5\n",
       {"Field names may not exceed 64 characters.  Error was in column number 2 named "
        "A2345678901234567890123456789012345678901."}},
      {"Radionuclide,TableIndexer\nCs-137,4\n",
       {"You may not include the field TableIndexer as input. This is a KOVA control field.  Note that "
        "kovaCasNumbers is also not a valid field name."}},
      {"Radionuclide,radionuclide\nCs-137,4\n",
       {"An error (Field 'radionuclide' already exists in table 'Screens'.) has occurred in importing the "
        "data."}},
  };
  for (const auto &c : cases) {
    // Only the start of the text is shown on a failure, since one case is some 2 MB long.
    SCOPED_TRACE(c.text.substr(0, 60));
    // The prompts add up over the cases, and each comparison expects only those of its own run.
    responder.clear();
    // The file is again called Screens.csv, so each case aims at the name of the analysis already
    // there; a set-up that dropped the old tables too early would show in the dump.
    AnswerTheWindows(WriteFile("Screens.csv", c.text));
    EXPECT_FALSE(RunSetup());
    // This message wraps text from the database engine, whose wording can differ, so only the
    // number of messages is checked here.
    if (c.messages.size() == 1 && c.messages[0].startsWith("An error ("))
      ASSERT_EQ(responder.promptTexts().size(), 1) << "the engine's own text";
    else
      EXPECT_EQ(responder.promptTexts(), c.messages);
    EXPECT_EQ(kova::test::DumpDatabase(*db), before);
  }
}

// Set-up files whose values the MARSSIM windows cannot take, or whose rows have no name of their
// own, each built from SQL text (the shipped example changed) or written as a comma-delimited
// file: one message naming the file, the table or line, the column and the row, and nothing
// copied into the project.
TEST_F(MARSSIMSetupTest, AFileOfValuesOrNamesThatCannotBeUsedIsRefusedNamingTheCell) {
  AnswerTheWindows(WriteFile("Screens.csv", kGoodFile));
  ASSERT_TRUE(RunSetup());
  const auto before = kova::test::DumpDatabase(*db);
  // In this file Arsenic is row 1 and Lead row 2, which is where the row numbers in the expected
  // messages come from.
  const std::string example = "marssim-Example.mdb";
  const std::string table = "in its table \"MARSSIM\", ";
  const std::string numberFix = "Write a number there, or leave the cell empty (NULL).";
  // 1 << 20 is 1,048,576 characters, the number quoted in the message; the message shows only the
  // first 60 of them.
  std::string longName(1 << 20, 'U');
  const struct {
    std::string change; // SQL run on the example, or the text of a comma-delimited file
    bool delimited;
    std::string says; // after "... cannot be used: "
  } cases[] = {
      {"ALTER TABLE MARSSIM DROP COLUMN DCGLw", false,
       "its table \"MARSSIM\" has no field \"DCGLw\". The template marssim.mdb in " +
           forms::AppPaths::installDataFolder().toStdString() +
           " shows the tables and fields KOVA reads, and the help (F1) describes them."},
      {"UPDATE MARSSIM SET DCGLw = 'lots' WHERE Radionuclide = 'Lead'", false,
       table + "row 2 (\"Lead\"), the field \"DCGLw\" holds \"lots\", which is not a number. " + numberFix},
      {"UPDATE MARSSIM SET DCGLw = '1,000' WHERE Radionuclide = 'Lead'", false,
       table + "row 2 (\"Lead\"), the field \"DCGLw\" holds \"1,000\", a number only with its separators. "
               "Write the "
               "number without separators (1000, 0.5, 1E-3), or leave the cell empty (NULL)."},
      {"UPDATE MARSSIM SET DCGLw = -400 WHERE Radionuclide = 'Lead'", false,
       table + "row 2 (\"Lead\"), the field \"DCGLw\" holds \"-400\", where only a number above 0 can be a "
               "value. "
               "Write a number above 0 there, or leave the cell empty (NULL)."},
      {"UPDATE MARSSIM SET DCGLw = 0 WHERE Radionuclide = 'Arsenic'", false,
       table + "row 1 (\"Arsenic\"), the field \"DCGLw\" holds \"0\", where only a number above 0 can be a "
               "value. "
               "Write a number above 0 there, or leave the cell empty (NULL)."},
      {"UPDATE MARSSIM SET Alpha = 2, Beta = -1 WHERE Radionuclide = 'Lead'", false,
       table + "row 2 (\"Lead\"), the field \"Alpha\" holds \"2\", where only a number above 0 and at most "
               "0.5 can "
               "be a value. Write a number above 0 and at most 0.5 there, or leave the cell empty (NULL)."},
      {"UPDATE MARSSIM SET Alpha = 0.05, Beta = -1 WHERE Radionuclide = 'Lead'", false,
       table + "row 2 (\"Lead\"), the field \"Beta\" holds \"-1\", where only a number above 0 and below 1 "
               "can be a "
               "value. Write a number above 0 and below 1 there, or leave the cell empty (NULL)."},
      {"UPDATE MARSSIM SET AF = 0.5 WHERE Radionuclide = 'Lead'", false,
       table + "row 2 (\"Lead\"), the field \"AF\" holds \"0.5\", where only a number of 1 or more can be a "
               "value. "
               "Write a number of 1 or more there, or leave the cell empty (NULL)."},
      {"UPDATE MARSSIM SET DCGLw = 9e999 WHERE Radionuclide = 'Lead'", false,
       table +
           "row 2 (\"Lead\"), the field \"DCGLw\" holds an infinite number, which is no number KOVA can "
           "compute with. " +
           numberFix},
      {"ALTER TABLE MARSSIM ADD COLUMN Extra REAL; UPDATE MARSSIM SET Extra = -9e999 WHERE Radionuclide = "
       "'Arsenic'",
       false,
       table +
           "row 1 (\"Arsenic\"), the field \"Extra\" holds a negative infinite number, which is no number "
           "KOVA can compute with. " +
           numberFix},
      {"CREATE TABLE m (Radionuclide, DCGLw REAL); INSERT INTO m VALUES (9e999, 1); DROP TABLE MARSSIM; "
       "ALTER "
       "TABLE m RENAME TO MARSSIM",
       false,
       table +
           "row 1, the field \"Radionuclide\" holds an infinite number, which is no number KOVA can compute "
           "with. " +
           numberFix},
      {"UPDATE MARSSIM SET Radionuclide = 'arsenic' WHERE Radionuclide = 'Lead'", false,
       table + "rows 1 and 2 both have the \"Radionuclide\" \"arsenic\". Keep one row per name."},
      {"UPDATE MARSSIM SET Radionuclide = NULL WHERE Radionuclide = 'Lead'", false,
       table + "row 2, the field \"Radionuclide\" is empty. Give every row its name there."},
      {"UPDATE MARSSIM SET Radionuclide = 'Le' || char(0) || 'ad' WHERE Radionuclide = 'Lead'", false,
       table +
           "row 2, the field \"Radionuclide\" holds the name \"Le<code 0>ad\", which has a control character "
           "in it. Write the name without tabs, line ends or other control characters."},
      {"UPDATE MARSSIM SET Radionuclide = '" + longName + "' WHERE Radionuclide = 'Lead'", false,
       table + "row 2, the field \"Radionuclide\" holds a name of 1048576 characters (\"" +
           std::string(60, 'U') +
           " ...\"), more than the 255 a name may have. Shorten the name to at most 255 characters."},
      {"Radionuclide,CAS\nCs-137,\n", true,
       "it has no column \"DCGLw\". The template marssim.mdb in " +
           forms::AppPaths::installDataFolder().toStdString() +
           " shows the tables and fields KOVA reads, and the help (F1) describes them."},
      {"Radionuclide,DCGLw\nCs-137,four point five\nSr-90,1e400\n", true,
       "line 2 (\"Cs-137\"), the column \"DCGLw\" holds \"four point five\", which is not a number. " +
           numberFix},
      {"Radionuclide,DCGLw\nCs-137,4.5\nSr-90,1e400\n", true,
       "line 3 (\"Sr-90\"), the column \"DCGLw\" holds \"1e400\", which is not a number. " + numberFix},
      {"Radionuclide,DCGLw,Sigma\nCs-137,4.5,\n\nSr-90,2,-0.1\n", true,
       "line 4 (\"Sr-90\"), the column \"Sigma\" holds \"-0.1\", where only a number of 0 or more can be a "
       "value. Write a number of 0 or more there, or leave the cell empty (NULL)."},
      {"Radionuclide,DCGLw\nCs-137,4.5\nSr-90,2\nCS-137,3\n", true,
       "lines 2 and 4 both have the \"Radionuclide\" \"CS-137\". Keep one row per name."},
      {"Radionuclide,DCGLw\nCs-137,4.5\n,2\n", true,
       "line 3, the column \"Radionuclide\" is empty. Give every row its name there."},
  };
  for (const auto &c : cases) {
    // Cuts the trace short, since one change holds a name of a million letters.
    SCOPED_TRACE(c.change.substr(0, 80));
    responder.clear();
    // Both kinds of file yield a path, and the path is part of the expected message, so it must be
    // the very one handed to the window.
    const std::string path =
        c.delimited ? WriteFile("Screens.csv", c.change) : kova::test::BuildShippedFile(example, c.change);
    AnswerTheWindows(path);
    EXPECT_FALSE(RunSetup());
    // Joining the prompts checks the text and the count together: a second message would make the
    // strings differ.
    EXPECT_EQ(responder.promptTexts().join("\n").toStdString(), "The MARSSIM set-up file " + path +
                                                                    " cannot be used: " + c.says +
                                                                    " Nothing was copied into the project.");
    EXPECT_EQ(kova::test::DumpDatabase(*db), before);
  }
  // A plain empty cell is no value.
  AnswerTheWindows(WriteFile("Notes.csv", "Radionuclide,DCGLw,Note,Sigma\nCs-137,4.5,,\n"));
  // Note and Sigma are empty in the single row. Neither is refused, although a text in Note would
  // be.
  EXPECT_TRUE(RunSetup()) << responder.promptTexts().join("|").toStdString();
}

// Every column beside the names and the CAS numbers is one the screening compares with the
// concentrations, as values, those the windows do not read by name too: a text there is refused
// once the columns are chosen, the column window stays open on it (the script then cancels), and
// the project keeps the earlier analysis as it was.
TEST_F(MARSSIMSetupTest, TextInAColumnOfValuesIsRefusedAndTheColumnWindowStaysOpen) {
  AnswerTheWindows(WriteFile("Screens.csv", kGoodFile));
  ASSERT_TRUE(RunSetup());
  const auto before = kova::test::DumpDatabase(*db);
  // The advice differs from that of the test above because the choice of columns can be the cause:
  // a column of names or CAS numbers not chosen as such is read as values.
  const std::string fix = "If the column holds the names or the CAS numbers, choose it as such on this page; "
                          "otherwise write a number there, or leave the cell empty (NULL).";
  const struct {
    std::string change; // SQL run on the example, or the text of a comma-delimited file
    bool delimited;
    std::string says; // after "... cannot be used: "
  } cases[] = {
      {"Radionuclide,DCGLw,Notes,Sigma\nCs-137,4.5,see report,\n", true,
       "line 2 (\"Cs-137\"), the column \"Notes\" holds \"see report\", which is not a number. " + fix},
      {"ALTER TABLE MARSSIM ADD COLUMN Notes TEXT; UPDATE MARSSIM SET Notes = 'ND' WHERE Radionuclide = "
       "'Lead'",
       false,
       "in its table \"MARSSIM\", row 2 (\"Lead\"), the field \"Notes\" holds \"ND\", which is not a "
       "number. " +
           fix},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.change.substr(0, 80));
    responder.clear();
    // The SQL change is run on the shipped example, while a delimited case is written out as it
    // stands.
    const std::string path = c.delimited ? WriteFile("Screens.csv", c.change)
                                         : kova::test::BuildShippedFile("marssim-Example.mdb", c.change);
    AnswerTheWindows(path);
    bool stayedOpen = false;
    // Takes the place of the handler AnswerTheWindows registered, so it must come after that call.
    // The flag is captured by reference and belongs to this pass of the loop, so the set-up has to
    // run within the same pass.
    script.On("frmMARSSIMColumnDefinitionsForAnalysis", [&stayedOpen](QWidget &w) {
      auto &window = dynamic_cast<frmMARSSIMColumnDefinitionsForAnalysis &>(w);
      window.cmdOk->click();
      // Read between the two clicks: after OK, to see that the refusal kept the window open, and
      // before Cancel, which closes it.
      stayedOpen = window.isVisible();
      window.cmdCancel->click();
    });
    EXPECT_FALSE(RunSetup());
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(responder.promptTexts().join("\n").toStdString(), "The MARSSIM set-up file " + path +
                                                                    " cannot be used: " + c.says +
                                                                    " Nothing was copied into the project.");
    EXPECT_EQ(kova::test::DumpDatabase(*db), before);
  }
}

TEST_F(MARSSIMSetupTest, ANameOfAProjectTableIsRefusedAndAnotherAsked) {
  std::string asked;
  // AnswerTheWindows does not handle this window, so the order of the two registrations does not
  // matter here.
  script.On("frmMARSSIMAnalysisNameAlreadyExists", [&](QWidget &w) {
    auto &window = dynamic_cast<frmMARSSIMAnalysisNameAlreadyExists &>(w);
    asked = window.lblReason->text().toStdString();
    window.cmdOk->click(); // empty: nothing happens
    window.txtAnalysisName->setText("Zarn Screens");
    window.cmdOk->click();
  });
  // The file name General leads to the tables "General" and "General Indexes", and the second is
  // the project's own contaminant table. The clash is thus with the indexes table, not with the
  // table of values.
  AnswerTheWindows(WriteFile("General.csv", kGoodFile));
  const auto general = Rows(*db, "General Indexes");
  ASSERT_TRUE(RunSetup());
  EXPECT_EQ(asked,
            "The project already holds a table named General Indexes that is not a MARSSIM analysis; it "
            "cannot be replaced.");
  EXPECT_EQ(name, "Zarn Screens");
  EXPECT_EQ(Rows(*db, "General Indexes"), general) << "the project's own table is untouched";
  // One row for each of the project's five contaminants, not for the four rows of the file.
  EXPECT_EQ(Rows(*db, "Zarn Screens Indexes").size(), 5u);
}

// The analyses the project records, as its list of analysis types holds them (row 1 first).
void RecordAnalyses(dao::Database &db, const std::vector<std::string> &names) {
  // Dropping the table first lets a test call this repeatedly with a new list. The names go into
  // the SQL text unescaped, so they must not contain an apostrophe.
  db.Execute("DROP TABLE IF EXISTS AnalysisTypeTable");
  db.Execute("CREATE TABLE AnalysisTypeTable (TableIndexer INTEGER, AnalysisTypes TEXT)");
  long row = 0;
  for (const std::string &name : names)
    db.Execute("INSERT INTO AnalysisTypeTable VALUES (" + std::to_string(++row) + ", '" + name + "')");
}

// A name another analysis bears is refused, whatever its tables: its tables are that
// analysis's. The name of the analysis the set-up replaces is taken again, unless another
// analysis bears it too.
TEST_F(MARSSIMSetupTest, ANameAnotherAnalysisBearsIsRefusedAndTheReplacedOnesIsTakenAgain) {
  // The place of "Zarn DCGL Screens", index 3, is the one the loop below overwrites with the
  // replaced analysis's name, so the order of this list matters.
  const std::vector<std::string> builtIn = {"General", "Human Health", "Ecological", "Zarn DCGL Screens",
                                            "MARSSIM Data Analysis"};
  // Takes the extra names by value and returns a new list, which leaves builtIn unchanged between
  // the cases.
  const auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> names = builtIn;
    names.insert(names.end(), more.begin(), more.end());
    return names;
  };
  const std::string other = "The name Screening Values is the name of another analysis of the project.";
  // The name wanted comes from the file's name, and the name of the analysis being replaced is
  // passed in beside it. An empty `asked` means that the window for another name must not open.
  const struct {
    const char *what;
    std::vector<std::string> recorded;
    std::string replaced, file, asked;
  } cases[] = {
      {"a custom analysis's name", with({"Screening Values"}), "Zarn DCGL Screens", "Screening Values.csv",
       other},
      {"its name in another case", with({"Screening Values"}), "", "screening values.csv",
       "The name screening values is the name of another analysis of the project."},
      {"a built-in analysis's name without tables", with({}), "", "Human Health.csv",
       "The name Human Health is the name of another analysis of the project."},
      {"the replaced analysis's own name", with({"Other"}), "Screening Values", "Screening Values.csv", ""},
      {"the DCGL screens' name while they are not set up", with({}), "Zarn DCGL Screens",
       "Zarn DCGL Screens.csv", ""},
      {"the replaced name, which another analysis shares", with({"Screening Values"}), "Screening Values",
       "Screening Values.csv", other},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // An earlier analysis of that name, with its two tables.
    RecordAnalyses(*db, {});
    // Run while the list of analyses is empty, so the name is accepted in each case. This puts a
    // table of four rows under the contested name.
    AnswerTheWindows(WriteFile(c.file, kGoodFile));
    ASSERT_TRUE(RunSetup());
    // A custom name being replaced is written over entry 3 of the list. In the last case
    // "Screening Values" is then there twice, at entry 3 and at the end, so one of the two belongs
    // to another analysis and the name is refused.
    std::vector<std::string> recorded = c.recorded;
    if (!c.replaced.empty() && c.replaced != "Zarn DCGL Screens")
      recorded[3] = c.replaced;
    RecordAnalyses(*db, recorded);
    const auto earlier = Rows(*db, name);
    // Stays empty if the window never opens, which is what the cases without a question compare
    // with.
    std::string asked;
    script.On("frmMARSSIMAnalysisNameAlreadyExists", [&](QWidget &w) {
      auto &window = dynamic_cast<frmMARSSIMAnalysisNameAlreadyExists &>(w);
      asked = window.lblReason->text().toStdString();
      window.txtAnalysisName->setText("Zarn Screens");
      window.cmdOk->click();
    });
    AnswerTheWindows(WriteFile(c.file, "Radionuclide,DCGLw\nCs-137,1\n"));
    // Keeps the name of the first set-up, because `name` is about to carry the replaced analysis's
    // name in and the result out.
    const std::string first = name;
    bool ok = false;
    name = c.replaced;
    // Called directly, since RunSetup would clear the name and with it the information about which
    // analysis is replaced.
    setup.SetupAMARSSIMAnalysis(*db, "General Indexes", 2, 3, name, namesColumn, casColumn, ok);
    ASSERT_TRUE(ok) << responder.promptTexts().join("|").toStdString();
    EXPECT_EQ(asked, c.asked);
    if (c.asked.empty()) {
      EXPECT_EQ(name, first);
      // The first file gave four rows and the second has one, so a count of 1 proves that the
      // table was replaced.
      EXPECT_EQ(Rows(*db, name).size(), 1u) << "the earlier table replaced";
    } else {
      EXPECT_EQ(name, "Zarn Screens");
      EXPECT_EQ(Rows(*db, first), earlier) << "the other analysis's table is untouched";
      // Only a refused name leads to these two tables; they go so that the next case finds "Zarn
      // Screens" free.
      db->Execute("DROP TABLE [Zarn Screens]");
      db->Execute("DROP TABLE [Zarn Screens Indexes]");
    }
    // Removes the contested tables too, so that the next case begins with the project's own tables
    // alone.
    db->Execute("DROP TABLE [" + first + "]");
    db->Execute("DROP TABLE [" + first + " Indexes]");
  }
}

TEST_F(MARSSIMSetupTest, ACancelAnywhereLeavesTheProjectAsItWas) {
  const auto before = kova::test::DumpDatabase(*db);
  const std::string path = WriteFile("Screens.csv", kGoodFile);
  // The cases follow the order of the windows, so each cancel comes one step later than the last,
  // when more of the set-up's work is done.
  const struct {
    const char *window;
    std::function<void(QWidget &)> cancel;
  } cases[] = {
      {"frmMARSSIMAnalysisFileName", [](QWidget &w) { w.close(); }},
      {"frmMARSSIMColumnDefinitionsForAnalysis",
       [](QWidget &w) { dynamic_cast<frmMARSSIMColumnDefinitionsForAnalysis &>(w).cmdCancel->click(); }},
      {"frmMARSSIMContaminantMatch",
       [this](QWidget &w) {
         // Cancelling the match window asks for confirmation during the click, so the answer is
         // queued before it.
         responder.queueMessage(forms::vbYes);
         dynamic_cast<frmMARSSIMContaminantMatch &>(w).Command1[4]->click();
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.window);
    AnswerTheWindows(path);
    // Replaces a single handler; the windows before it still go through with the usual answers.
    script.On(c.window, c.cancel);
    EXPECT_FALSE(RunSetup());
    EXPECT_EQ(kova::test::DumpDatabase(*db), before);
    // The name stays as empty as it was passed in, so a caller cannot take a cancelled set-up for
    // a new analysis.
    EXPECT_EQ(name, "");
  }
}

TEST_F(MARSSIMSetupTest, AMissingFileIsNamedAndTheWindowStays) {
  bool stayed = false;
  script.On("frmMARSSIMAnalysisFileName", [&](QWidget &w) {
    auto &window = dynamic_cast<frmMARSSIMAnalysisFileName &>(w);
    window.txtFileName->setText("/no/such/folder/values.csv");
    window.cmdNext->click();
    // Must be read before the Cancel click, which closes the window in any case.
    stayed = window.isVisible();
    window.cmdCancel->click();
  });
  EXPECT_FALSE(RunSetup());
  EXPECT_TRUE(stayed);
  // The folder is what is missing, so the message names the folder and not the file.
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{QString::fromStdString(
          "The MARSSIM set-up file you selected was not found: there is no folder /no/such/folder. Type "
          "the file's full name, or choose the file with Browse.  KOVA ships an empty template, "
          "marssim.mdb, and a worked example, marssim-Example.mdb, in " +
          forms::AppPaths::installDataFolder().toStdString() + "; the help (F1) describes their tables.")});
}

// Repeats a replacing set-up with a database write made to fail, and expects either the finished
// new analysis or the untouched old one, nothing in between.
TEST_F(MARSSIMSetupTest, EveryFailedWriteLeavesTheEarlierAnalysisAsItWas) {
  AnswerTheWindows(WriteFile("Screens.csv", kGoodFile));
  ASSERT_TRUE(RunSetup());
  // Two rows instead of four, so that the old and new tables can be told apart afterwards. The
  // file is overwritten only after the set-up above has read the good one.
  AnswerTheWindows(WriteFile("Screens.csv", "Radionuclide,DCGLw\nCs-137,5\nAm-241,1\n"));
  const auto before = kova::test::DumpDatabase(*db);
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 60, [&](kova::test::FaultProbe &probe) {
      responder.clear();
      // The fault is active only around the set-up. The reads and the dump that follow must not be
      // hit by it.
      probe.Arm();
      const bool ok = RunSetup();
      probe.Disarm();
      // The chosen fault did not come up during this run, so nothing stood in the set-up's way and
      // it has to succeed.
      if (!probe.reached) {
        EXPECT_TRUE(ok) << probe.What();
        return;
      }
      if (ok) {
        // A write that failed once and was not needed again may still let the set-up finish.
        EXPECT_EQ(Rows(*db, "Screens").size(), 2u) << probe.What();
      } else {
        // A failed run must roll back fully and tell the user exactly once.
        EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
        EXPECT_EQ(responder.promptTexts().size(), 1) << probe.What();
      }
    });
    // Guards against a probe that hits nothing: without this, the test would pass even if no write
    // had been made to fail.
    EXPECT_GT(failures, 3);
    // Back to the earlier analysis for the next mode.
    AnswerTheWindows(WriteFile("Screens.csv", kGoodFile));
    // A run that went through leaves the two-row table, but `before` was taken once, with the
    // four-row one. The good file must be imported before the next statement overwrites it under
    // the same name.
    ASSERT_TRUE(RunSetup());
    AnswerTheWindows(WriteFile("Screens.csv", "Radionuclide,DCGLw\nCs-137,5\nAm-241,1\n"));
  }
}

TEST_F(MARSSIMSetupTest, AResetMatchesAgainAndRewritesTheIndexes) {
  AnswerTheWindows(WriteFile("Screens.csv", kGoodFile));
  ASSERT_TRUE(RunSetup());
  // Gives Arsenic a name that the analysis table holds in row 3, so that the reset finds a match
  // where the set-up found none.
  db->Execute("UPDATE [General Indexes] SET [Assigned Contaminant Names] = 'Sr-90' WHERE TableIndexer = 2");
  bool ok = false;
  setup.ResetACustomAnalysis(*db, "General Indexes", 2, 3, "Screens", 0, 1, ok);
  ASSERT_TRUE(ok);
  // The row turns True with index 3, and its CAS number is emptied although the project still
  // holds 7440-38-2 for it.
  EXPECT_EQ(Rows(*db, "Screens Indexes")[1], (std::vector<std::string>{"2", "True", "Sr-90", "", "3"}));
}

// The MARSSIM set-up files KOVA ships, built from their SQL text with SQLite alone: the worked
// example becomes the analysis "MARSSIM" with the project's Arsenic registered to its row; the
// empty template and a file without the table are refused, each with its message, and the
// project is left as it was.
TEST_F(MARSSIMSetupTest, TheShippedExampleIsImportedAndTheTemplateIsSaidToBeEmpty) {
  const auto before = kova::test::DumpDatabase(*db);
  const std::string empty = kova::test::BuildShippedFile("marssim.mdb");
  // The change is run on the example, which leaves a valid database without the one table the
  // set-up looks for.
  const std::string tableless = kova::test::BuildShippedFile("marssim-Example.mdb", "DROP TABLE MARSSIM");
  const std::string shipped = "The template marssim.mdb in " +
                              forms::AppPaths::installDataFolder().toStdString() +
                              " shows the tables and fields KOVA reads, and the help (F1) describes them.";
  // The two refusals differ: a table without rows asks for rows, while a missing table points to
  // the template. Each text holds the path of its own file.
  const std::pair<std::string, std::string> refused[] = {
      {empty,
       "The MARSSIM set-up file " + empty +
           " cannot be used: its table \"MARSSIM\" holds no rows. Fill in at least one row (the example "
           "file beside the template shows how). Nothing was copied into the project."},
      {tableless, "The MARSSIM set-up file " + tableless + " cannot be used: it has no table \"MARSSIM\". " +
                      shipped + " Nothing was copied into the project."}};
  for (const auto &[path, message] : refused) {
    responder.clear();
    AnswerTheWindows(path);
    EXPECT_FALSE(RunSetup()) << path;
    EXPECT_EQ(responder.promptTexts(), QStringList{QString::fromStdString(message)});
    EXPECT_EQ(kova::test::DumpDatabase(*db), before);
  }
  // Drops the message of the last refused file, so that the text shown if the next set-up fails is
  // its own.
  responder.clear();
  AnswerTheWindows(kova::test::BuildShippedFile("marssim-Example.mdb"));
  ASSERT_TRUE(RunSetup()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(name, "MARSSIM");
  // The example's nine fields keep their order, and TableIndexer is added after them.
  EXPECT_EQ(FieldNames(*db, "MARSSIM"),
            (std::vector<std::string>{"Radionuclide", "CAS", "DCGLw", "DCGLemc", "LBGR", "Sigma", "AF",
                                      "Alpha", "Beta", "TableIndexer"}));
  EXPECT_EQ(Rows(*db, "MARSSIM")[0][0], "Arsenic");
  EXPECT_EQ(Rows(*db, "MARSSIM")[0][2], "0.68");
  // Index 1 is the project's second contaminant, Arsenic; the last value, 1, is the row it is
  // matched to in the imported table.
  EXPECT_EQ(Rows(*db, "MARSSIM Indexes")[1], (std::vector<std::string>{"2", "True", "Arsenic", "", "1"}));
}

TEST(SetupValuesFileLines, QuotedValuesHoldCommasAndBlanksAroundValuesGo) {
  // The second line has blanks on both sides of a value, text after a closing quote and a last
  // value of one blank. The third value group begins with a quoted value that contains a line end.
  const std::string path = WriteFile("lines.csv", "\"x,y\", z\n  a ,\"b\" tail, \n\"two\nlines\",c,d\n");
  SetupValuesFile::DelimitedLines lines(path);
  std::vector<std::string> values;
  long line = 0;
  ASSERT_TRUE(lines.Next(values, line));
  EXPECT_EQ(values, (std::vector<std::string>{"x,y", "z"}));
  // Takes the path and not the reader, so it can be called here without disturbing the reader's
  // place. The comma inside the quotes does not count as a separator.
  EXPECT_EQ(SetupValuesFile::CountHeaderColumns(path), 2);
  ASSERT_TRUE(lines.Next(values, line));
  // The text after the closing quote is dropped, and the blank after the last comma still counts
  // as a third, empty value.
  EXPECT_EQ(values, (std::vector<std::string>{"a", "b", ""}));
  EXPECT_EQ(line, 2);
  ASSERT_TRUE(lines.Next(values, line));
  EXPECT_EQ(values, (std::vector<std::string>{"two\nlines", "c", "d"}));
  EXPECT_EQ(line, 3);
  // The line end that closes the file does not count as the start of one more, empty line.
  EXPECT_FALSE(lines.Next(values, line));
}

TEST(SetupValuesFileLines, AByteOrderMarkStartsOnlyTheFirstLine) {
  // Both lines begin with the same three bytes, EF BB BF. At the start of the file they are a mark
  // and are removed; on the second line they belong to the value and are kept.
  SetupValuesFile::DelimitedLines lines(WriteFile("marked.csv", "\xEF\xBB\xBFName\n\xEF\xBB\xBFx\n"));
  std::vector<std::string> first, second;
  long line = 0;
  // The && reads the two lines strictly in order, and the second only if the first was there.
  ASSERT_TRUE(lines.Next(first, line) && lines.Next(second, line));
  EXPECT_EQ(first, std::vector<std::string>{"Name"});
  EXPECT_EQ(second, std::vector<std::string>{"\xEF\xBB\xBFx"});
}

TEST(SetupValuesFileNames, EachRuleHasItsMessage) {
  // Column numbers in the messages count from 1, and a repeated name is reported with the later
  // column first: A, B, A gives "Columns 3 and 1".
  const struct {
    std::vector<std::string> names;
    const char *message; // nullptr: passes
  } cases[] = {
      {{" Radionuclide ", "DCGLw"}, nullptr},
      {{"A", std::string(65, 'x')},
       "Header names must be less than 65 characters long.  This violation occurred with the field "
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx."},
      {{"kovaCasNumbers"},
       "You may not include the field kovaCasNumbers as input. This is a KOVA control field.  "
       "Note that TableIndexer is also not a valid field name."},
      {{"A", "  "},
       "Field Names cannot be null.  Error in column number 2 named .  Note check that no quotation "
       "marks are in any of the column headers."},
      {{"1st"}, "The first element of a field cannot be a number.  Error was in column number 1 named 1st."},
      {{"DCGL.w"},
       "Field names may not include periods (.), asterisks(*),exclamation points (!), quotation marks "
       "(\" and accent grave (`) or brackets ([]). This occurred in field DCGL.w."},
      {{"A", "B", "A"}, "Field names must be unique.  Columns 3 and 1 both have the name A"},
  };
  for (const auto &c : cases) {
    // A copy is needed because the check trims the names in place.
    std::vector<std::string> names = c.names;
    std::string message;
    EXPECT_EQ(SetupValuesFile::CheckColumnNames(names, false, true, message), c.message == nullptr);
    // A list of names that passes must leave the message empty.
    EXPECT_EQ(message, c.message ? c.message : "");
  }
  // The limits count characters: accented names (two bytes of UTF-8 a letter) within them pass.
  const auto accented = [](std::size_t letters) {
    std::string name;
    for (std::size_t i = 0; i < letters; ++i)
      name += "\xC3\xA9";
    return name;
  };
  // With the third argument true, 40 letters pass and 41 do not. Forty accented letters take 80
  // bytes, so counting bytes would refuse them.
  for (const auto &[name, passes] : std::vector<std::pair<std::string, bool>>{
           {accented(40), true}, {accented(41), false}, {accented(64), false}}) {
    std::vector<std::string> names{name};
    std::string message;
    EXPECT_EQ(SetupValuesFile::CheckColumnNames(names, false, true, message), passes) << message;
    // The same name is tried with the third argument false, where up to 64 characters pass: 64
    // letters, 128 bytes, are still accepted.
    std::vector<std::string> without{name};
    EXPECT_TRUE(SetupValuesFile::CheckColumnNames(without, false, false, message)) << message;
  }
  // One letter over the limit of 64, which holds with the third argument false as well.
  std::vector<std::string> sixtyFive{accented(65)};
  std::string refused;
  EXPECT_FALSE(SetupValuesFile::CheckColumnNames(sixtyFive, false, false, refused));
  // A search from the end that may only match at position 0 tests whether the text begins this
  // way; the name that follows in the message is left out of the comparison.
  EXPECT_EQ(refused.rfind("Header names must be less than 65 characters long.", 0), 0u) << refused;
  std::vector<std::string> trimmed{" Radionuclide "};
  std::string message;
  // The result is not needed here; the call is made for its effect on the list, which must come
  // back without the outer blanks.
  SetupValuesFile::CheckColumnNames(trimmed, false, true, message);
  EXPECT_EQ(trimmed[0], "Radionuclide");
  // With the second argument true, the control field TableIndexer is accepted as a name, which is
  // refused in a delimited file.
  std::vector<std::string> control{"TableIndexer", "Name"};
  EXPECT_TRUE(SetupValuesFile::CheckColumnNames(control, true, true, message)) << "a database table's own";
}

} // namespace
