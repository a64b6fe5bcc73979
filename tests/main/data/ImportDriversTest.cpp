/*
 * Runs the first import and the append from a chosen file through to the project's stored tables,
 * with the import windows replaced by lambdas that answer in the analyst's place. Those windows
 * are program-wide state reached through CurrentImportWindows(), so a test holds a WindowsGuard
 * while it changes them, and the later assignment to a window wins. Helpers build a project,
 * install the answers and call the driver; the tests then compare table dumps, message boxes and
 * the returned ok. Several tests also make database writes fail one after another and demand that
 * the project ends either complete or as it was.
 */
#include "main/core/Feedback.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/DataWindowSeams.h"
#include "main/data/modDataManagerFunctions.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/modDatabaseOperations.h"
#include "tests/main/data/DataTestSupport.h"
#include "tests/support/DatabaseProbe.h"

#include "platform/dao/Database.h"
#include "platform/dao/Testing.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace modDatabaseOperations;

namespace {

// Puts the program's own windows back after each test.
struct WindowsGuard {
  // Doing this in the destructor covers a test that a failed ASSERT leaves early; otherwise its
  // lambdas would answer the windows of the next test.
  ~WindowsGuard() { RestoreImportWindows(); }
};

// Answers the import window with a file as the analyst would choose it. The drivers' rows
// are reviewed without the data editor's window (its own tests drive it): a bad cell is told
// and stops the import.
void ChooseFile(const std::string &path) {
  // A test that wants another editor answer has to assign it after calling ChooseFile, because
  // this line overwrites whatever was there.
  CurrentImportWindows().EditImportedData = modDataManagerFunctions::ReviewImportedDataWithoutEditor;
  // The path is captured by value: the lambda runs later, inside the driver, when the reference
  // passed to ChooseFile may no longer be valid.
  CurrentImportWindows().ImportDataForm = [path](std::string &file, std::string &table, long &type,
                                                 long &columns, std::vector<std::string> &names, bool &ok) {
    file = path;
    table.clear();
    // The type found here is what the header reader needs next, and the names it reads are then
    // checked, so these calls depend on their order. They share one ok, which goes back to the
    // driver as the window's answer.
    DetermineImportFileType(path, type, ok);
    ReadImportColumnNames(path, type, "", columns, names, ok);
    CheckImportHeaderNames(names, ok);
  };
  // The settings write is reported as done without touching the database. A test that needs the
  // real write has to save it before ChooseFile and put it back afterwards.
  CurrentImportWindows().WriteAllSettings = [](dao::Database &) { return true; };
}

// The settings tables of a project file that the drivers write into.
void AddSettingsTables(dao::Database &db, const std::vector<std::string> &registered) {
  // Entry 0 of the registered list is an empty placeholder, so the count passed on is size() - 1:
  // {"", "Prior A", "Prior B"} has three entries and two registered names.
  CreateMiscellaneousTable(db);
  // The names are copied because the pooled media names are appended to the copy. The summary
  // table takes the longer list, while the index table below takes the registered names alone.
  std::vector<std::string> names = registered;
  clsMediaData media;
  AppendPooledMediaNames(names, static_cast<long>(registered.size()) - 1, media);
  bool ok = false;
  CreateDataSummaryTable(db, static_cast<long>(registered.size()) - 1, names, registered, kova::NoFeedback(),
                         ok);
  CreateAnalysisIndexesTable(
      db, "General Indexes", registered, registered, std::vector<bool>(registered.size(), false),
      std::vector<long>(registered.size(), 0), static_cast<long>(registered.size()) - 1);
}

// Two prior entries are registered, so the numbering of the file's three contaminants must start
// at 3. The checks then go through the tables written by the import, from the samples to the
// summary and the layer design.
TEST(ImportFirstDataIntoProject, NumbersAfterRegisteredEntriesAndWritesTheDataTables) {
  WindowsGuard guard;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  auto db = datatest::NewDatabase("first");
  AddSettingsTables(*db, {"", "Prior A", "Prior B"});
  CreateNonDetectOptionTable(*db);
  ChooseFile(datatest::FixturePath("data/samples.csv"));
  CurrentImportWindows().ColumnDefinitionsForm2 = [](std::vector<long> &roles, long,
                                                     const std::vector<std::string> &names, bool &ok) {
    roles = datatest::RolesByHeader(names);
    roles[kRoleTime] = 9; // the header says Date
    ok = true;
  };
  // Has to agree with the two names given to AddSettingsTables; the first new contaminant gets 2 +
  // 1 = 3.
  long registered = 2;
  clsAnalysisTypes types;
  clsMediaData media;
  colLayerDesigns designs;
  bool ok = false;
  datatest::RecordingFeedback feedback;
  ImportFirstDataIntoProject(*db, registered, types, media, designs, feedback, ok);
  ASSERT_TRUE(ok);
  // Every step reports through the caller's feedback, the duplicate search among them.
  for (const char *told : {"Converting information 100%", "Scanning in contaminants 100%",
                           "Collecting Data 100%", "1 contaminants of 5 found with duplicates."})
    EXPECT_TRUE(feedback.Told(told)) << told;
  // A dumped row is one string of Field=value; pairs, so finding a run of several pairs also
  // checks that those fields stand next to each other in that order.
  auto rows = datatest::DumpTable(*db, "Selected Data");
  ASSERT_EQ(rows.size(), 6u);
  // Lead/SO (rows 1-3 of the file) is contaminant 3, Arsenic/SO 4, Lead/GW 5.
  EXPECT_NE(rows[0].find("Name=Lead;Value=10;Detect=1;Media=SO;"), std::string::npos) << rows[0];
  // The first two Lead/SO rows share group 1, while the third has no partner and carries 0. That
  // is the one contaminant with duplicates named in the feedback above.
  EXPECT_NE(rows[0].find("DuplicateID=1;ChemicalId=3;"), std::string::npos) << rows[0];
  EXPECT_NE(rows[1].find("DuplicateID=1;ChemicalId=3;"), std::string::npos) << rows[1];
  EXPECT_NE(rows[2].find("DuplicateID=0;ChemicalId=3;"), std::string::npos);
  EXPECT_NE(rows[3].find("Name=Arsenic;"), std::string::npos);
  EXPECT_NE(rows[5].find("Name=Lead;Value=8;Detect=1;Media=GW;"), std::string::npos);
  EXPECT_NE(rows[5].find("ChemicalId=5;"), std::string::npos);

  // From here on the settings are read back from the database, which shows that the import stored
  // them and did not merely hold them in memory.
  std::vector<long> primary;
  long count = 0;
  ReadPrimaryColumns(*db, primary, count);
  // Column 9 was put into the time role by the window's answer, so finding it here shows that the
  // analyst's choice was stored.
  EXPECT_EQ(primary[kRoleTime], 9);
  std::string a, b, c, d;
  ReadTimeIntervals(*db, a, b, c, d, ok);
  EXPECT_EQ(a, "2020-01-05");
  EXPECT_EQ(b, "2021-06-30");
  std::vector<std::string> queries;
  ReadRecentDateQueries(*db, queries);
  ASSERT_EQ(queries.size(), 2u);
  // The stored query spans the same two dates that came back as the time interval, the first and
  // the last of the new data.
  EXPECT_EQ(queries[1], "2020-01-05 to 2021-06-30 (All)");
  auto options = datatest::DumpTable(*db, "Duplicate Options");
  ASSERT_EQ(options.size(), 2u);
  EXPECT_NE(options[0].find("Value=1;"), std::string::npos);
  long kind = 0;
  bool hasData = false;
  ReadFileType(*db, kind, hasData);
  EXPECT_EQ(kind, 1);
  EXPECT_TRUE(hasData);
  auto summary = datatest::DumpTable(*db, "Data Summary");
  // Five contaminants (two prior, three new) and eleven pooled media entries make 16 rows. The
  // dump counts from 0, so contaminant 3, Lead, is row 2 and the last pooled entry is row 15.
  ASSERT_EQ(summary.size(), 16u);
  EXPECT_EQ(summary[2].substr(0, 10), "Name=Lead;");
  EXPECT_EQ(summary[15].substr(0, 19), "Name=AllBackground;");
  ASSERT_EQ(designs.Count(), 1);
  EXPECT_EQ(designs.Item(1L)->Layers()->Count(), 5); // depths 0 to 4
  // The last box is compared, so boxes shown earlier in the import do not disturb this check.
  EXPECT_EQ(responder.promptTexts().back().toStdString(),
            "KOVA has created a new layering scheme called Default that covers the extent of your new data. "
            "Just to "
            "initially ensure you see all of your new data, please switch to this vertical layering scheme. "
            "Feel free "
            "to edit or delete the layering scheme as needed.");
}

// An import on a full disk whose settings cannot be written first is refused with one box, the
// one that names the full disk, and leaves the project as it was.
TEST(ImportFirstDataIntoProject, SettingsThatCannotBeWrittenOnAFullDiskAreToldInOneBox) {
  WindowsGuard guard;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  // Needed because this test runs the real settings write, which the other tests using ChooseFile
  // replace with a stub; without the reset, state left by an earlier test could reach it.
  modMiscellaneousCode::ResetSession(); // the program-wide state that the settings write stores
  auto db = datatest::NewDatabase("settings-full");
  AddSettingsTables(*db, {"", "Prior A"});
  // Saved before ChooseFile replaces it with the stub and put back right after, so that the import
  // meets the real settings write and its failure.
  const auto writeAllSettings = CurrentImportWindows().WriteAllSettings;
  ChooseFile(datatest::FixturePath("data/samples.csv"));
  CurrentImportWindows().WriteAllSettings = writeAllSettings;
  CurrentImportWindows().ColumnDefinitionsForm2 = [](std::vector<long> &roles, long,
                                                     const std::vector<std::string> &names, bool &ok) {
    roles = datatest::RolesByHeader(names);
    ok = true;
  };
  // Taken after the setup and before the failure is armed, so the comparison covers what the
  // import itself does to the whole database.
  const kova::test::DatabaseDump before = kova::test::DumpDatabase(*db);
  long registered = 1;
  clsAnalysisTypes types;
  clsMediaData media;
  colLayerDesigns designs;
  // Starts as true so that the refusal has to be set by the driver; a driver that returned without
  // touching ok would fail the check below.
  bool ok = true;
  // Failure starts with the very first write and lasts, as on a disk that stays full, so no later
  // write can succeed and cover up the first one.
  dao::testing::FailEveryWriteFrom(1, 3026);
  ImportFirstDataIntoProject(*db, registered, types, media, designs, kova::NoFeedback(), ok);
  // Zero disarms the failure, which is global to the database layer and would otherwise hit the
  // writes of later tests.
  dao::testing::FailNthWrite(0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(kova::test::DumpDatabase(*db), before);
  // An ASSERT, because the next line reads entry 0 and an empty list must end the test here. The
  // joined texts show which extra box appeared.
  ASSERT_EQ(responder.promptTexts().size(), 1) << responder.promptTexts().join("\n").toStdString();
  const std::string told = responder.promptTexts()[0].toStdString();
  // rfind with position 0 asks whether the text starts this way. The folder named in the middle
  // depends on the machine, so just the beginning and the ending are compared.
  EXPECT_EQ(
      told.rfind(
          "An error occurred while updating: the disk that holds KOVA's working copy of the project (in ", 0),
      0u)
      << told;
  EXPECT_NE(told.find(") is full."), std::string::npos) << told;
}

// The file window is cancelled, so the import must stop before it writes settings or creates a
// table.
TEST(ImportFirstDataIntoProject, CancelledWindowsChangeNothing) {
  WindowsGuard guard;
  auto db = datatest::NewDatabase("cancel");
  bool written = false;
  CurrentImportWindows().ImportDataForm = [](std::string &, std::string &, long &, long &,
                                             std::vector<std::string> &, bool &ok) { ok = false; };
  // The assignment yields true, so the lambda both records that it was called and answers that the
  // settings were written.
  CurrentImportWindows().WriteAllSettings = [&](dao::Database &) { return written = true; };
  long registered = 0;
  clsAnalysisTypes types;
  clsMediaData media;
  colLayerDesigns designs;
  bool ok = true;
  ImportFirstDataIntoProject(*db, registered, types, media, designs, kova::NoFeedback(), ok);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(written);
  // The collection is read again before the search, so that a table created during the import
  // would be found and the nullptr below means something.
  db->TableDefs().Refresh();
  EXPECT_EQ(db->TableDefs().Find("Original Data"), nullptr);
}

// A project from samples.csv, ready for an append.
struct AppendSetup {
  // The lists are copies of the project's, indexed by contaminant with a placeholder at 0.
  // RunAppend passes them to the driver together, so they must have equal lengths. before holds
  // the samples as they stood ahead of the append.
  datatest::Project p;
  std::vector<std::string> names, cas;
  std::vector<long> media;
  std::vector<bool> included;
  std::vector<std::string> before;
};

AppendSetup MakeAppendProject() {
  AppendSetup s;
  s.p = datatest::BuildProject(datatest::FixturePath("data/samples.csv"), "append");
  s.names = s.p.names;
  s.cas = s.p.cas;
  s.media = s.p.media;
  s.included.assign(s.names.size(), true);
  // The slice keeps the placeholder and the real contaminants: with 3 contaminants it takes
  // entries 0 to 3 and leaves out whatever follows them in names. AddSettingsTables adds the
  // pooled names itself, so passing them in would double them.
  std::vector<std::string> registered(s.names.begin(), s.names.begin() + s.p.numberOfContaminants + 1);
  AddSettingsTables(*s.p.db, registered);
  // Dumped last, once the project and its settings tables are there, to give the state that a
  // refused append must leave behind.
  s.before = datatest::DumpTable(*s.p.db, "Selected Data");
  return s;
}

// Chosen to hit several cases at once: EASTING differs from the project's Easting in case, CAS is
// absent, Lab is new, Zinc and Benzene are new contaminants, the two Zinc rows are not adjacent,
// and the Lead/GW row repeats the place of a project sample at (100,200,0).
const char *kIncoming = "EASTING,Northing,Depth,Name,Value,Detect,Media,Date,Lab\n"
                        "300,300,1,Lead,2,1,SO,2022-01-01,L1\n"
                        "301,300,1,Zinc,3,1,SO,2022-01-01,L2\n"
                        "302,300,1,Benzene,4,0,GW,2022-01-02,L3\n"
                        "100,200,0,Lead,6,1,GW,2022-01-03,L4\n"
                        "303,300,1,Zinc,5,1,SO,2022-01-04,L5\n";

// Installs the file window and both matching windows. Tests that wrap or replace one of them have
// to do so after this call.
void AnswerAppendWindows(const std::string &incomingPath) {
  ChooseFile(incomingPath);
  // Accepts the column matching as the driver proposes it: the lists are left untouched and only
  // ok is set.
  CurrentImportWindows().FieldMatching = [](const std::vector<std::string> &,
                                            const std::vector<std::string> &, std::vector<long> &,
                                            std::vector<bool> &, bool &ok) { ok = true; };
  // Every contaminant is registered to the recommended one.
  CurrentImportWindows().ContaminantMatchWindow =
      [](const std::vector<std::string> &names, const std::vector<std::string> &,
         const std::vector<std::string> &, const std::vector<std::string> &, const std::vector<long> &,
         const std::vector<long> &recommendations, std::vector<bool> &registered, long &count,
         std::vector<long> &choices, const std::string &, bool &ok) {
        registered.assign(names.size(), false);
        choices.assign(names.size(), 0);
        count = 0;
        // Starts at 1 because entry 0 is the placeholder. A recommendation above 0 is the number
        // of an existing contaminant and counts as registered; 0 or less leaves the entry
        // unregistered, so the driver takes it as new, as with Zinc and Benzene.
        for (std::size_t i = 1; i < names.size(); ++i) {
          registered[i] = recommendations[i] > 0;
          choices[i] = recommendations[i];
          // A vector<bool> entry adds as 0 or 1, so count ends as the number of contaminants
          // matched to existing ones.
          count += registered[i];
        }
        ok = true;
      };
}

// Passes the project's own columns, roles and contaminant lists to the driver with fresh analysis
// types and layer designs, so one run cannot affect the next through them. Without a feedback
// argument the progress reports go nowhere.
void RunAppend(AppendSetup &s, bool &ok, kova::Feedback &feedback = kova::NoFeedback()) {
  clsAnalysisTypes types;
  colLayerDesigns designs;
  AppendDataToProjectFile(*s.p.db, s.p.numberOfColumns, s.p.fieldNames, s.p.roles,
                          {s.names, s.cas, s.media, s.included}, s.p.mediaRecord, types, designs, false,
                          feedback, ok);
}

TEST(AppendDataToProjectFile, KnownAndNewContaminantsAfterTheProjectRows) {
  WindowsGuard guard;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  // Queued before the project is built, which works because building it shows no box: the first
  // prompt checked below is the CAS question.
  responder.queueMessage(forms::vbNo); // go on without a CAS column
  AppendSetup s = MakeAppendProject();
  AnswerAppendWindows(datatest::WriteFile("incoming.csv", kIncoming));
  bool ok = false;
  datatest::RecordingFeedback feedback;
  RunAppend(s, ok, feedback);
  ASSERT_TRUE(ok);
  // The duplicate search over the merged samples reports through the append's feedback.
  EXPECT_TRUE(feedback.Told("1 contaminants of 5 found with duplicates.")) << feedback.lastText;
  // CAS is optional, so answering No lets the import go on. For a missing easting column the same
  // answer stops it, as StopAtTheRoleCheckChangesNothing shows.
  EXPECT_EQ(
      responder.promptTexts().front().toStdString(),
      "You did not match your old CAS number column (CAS) to a new import column. The import can continue, "
      "but "
      "as KOVA compares incoming contaminants to existing contaminants, it can only rely on the names "
      "themselves "
      "which can often have alternate spellings for the same contaminant. It is advisable to return to the "
      "column matching window and select a CAS Number column. Do you wish to return to column matching?");
  auto rows = datatest::DumpTable(*s.p.db, "Selected Data");
  // Six project rows and five incoming ones.
  ASSERT_EQ(rows.size(), 11u);
  // The project's rows keep their values and numbers; the new column Lab is empty in them.
  for (std::size_t i = 0; i < 6; ++i) {
    // The project rows keep their places 1 to 6, so references to a sample by this number stay
    // valid after the append.
    EXPECT_NE(rows[i].find("TableIndexer=" + std::to_string(i + 1) + ";"), std::string::npos);
    EXPECT_NE(rows[i].find("Lab=<null>;"), std::string::npos) << rows[i];
  }
  // Incoming rows: contaminant by contaminant in order of first appearance (Lead/SO 1,
  // Zinc/SO new 4, Benzene/GW new 5, Lead/GW 3), numbered from 7.
  const char *expected[] = {"Easting=300;Northing=300;Depth=1;CAS=;Name=Lead;Value=2;",
                            "Easting=301;Northing=300;Depth=1;CAS=;Name=Zinc;Value=3;",
                            "Easting=303;Northing=300;Depth=1;CAS=;Name=Zinc;Value=5;",
                            "Easting=302;Northing=300;Depth=1;CAS=;Name=Benzene;Value=4;",
                            "Easting=100;Northing=200;Depth=0;CAS=;Name=Lead;Value=6;"};
  // Matched by position with the expected rows. Lead appears under two numbers, 1 for SO and 3 for
  // GW, because a contaminant is a name together with its medium.
  const char *ids[] = {"ChemicalId=1;", "ChemicalId=4;", "ChemicalId=4;", "ChemicalId=5;", "ChemicalId=3;"};
  for (std::size_t i = 0; i < 5; ++i) {
    // A match at position 0 means the row starts with the expected text. It also fixes CAS as an
    // empty text in incoming rows, unlike Lab, which is null in the old ones.
    EXPECT_EQ(rows[6 + i].rfind(expected[i], 0), 0u) << rows[6 + i];
    EXPECT_NE(rows[6 + i].find(ids[i]), std::string::npos) << rows[6 + i];
    EXPECT_NE(rows[6 + i].find("TableIndexer=" + std::to_string(7 + i) + ";"), std::string::npos);
  }
  // The Lead/GW row is fourth in the file but comes last here, so its lab value must have moved
  // along with it.
  EXPECT_NE(rows[10].find("Lab=L4;"), std::string::npos);
  // Lead/GW now has two samples at (100,200,0): a group numbered over the merged data by
  // the position of its first member among Lead/GW's samples, 1.
  EXPECT_NE(rows[5].find("DuplicateID=1;"), std::string::npos) << rows[5];
  EXPECT_NE(rows[10].find("DuplicateID=1;"), std::string::npos) << rows[10];
  auto summary = datatest::DumpTable(*s.p.db, "Data Summary");
  // Three old contaminants, two new ones and eleven pooled entries. The new ones stand directly
  // after the old, ahead of the pooled names: Zinc, number 4, is row 3 when counted from 0.
  ASSERT_EQ(summary.size(), 16u);
  EXPECT_EQ(summary[3].substr(0, 10), "Name=Zinc;");
  EXPECT_EQ(summary[4].substr(0, 13), "Name=Benzene;");
  auto original = datatest::DumpTable(*s.p.db, "Original Data");
  EXPECT_EQ(original.size(), 5u); // only the incoming rows
}

// A project made before the import cut blanks holds "Arsenic " with the CAS number
// "7440-38-2 ": the Arsenic of appended data is matched to it and files into it, so one
// contaminant stays one.
TEST(AppendDataToProjectFile, AContaminantHeldWithBlanksAroundItIsTheOneTheNewDataName) {
  // No answer is queued, since both files have a CAS column and the question about it does not
  // arise.
  WindowsGuard guard;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  AppendSetup s;
  s.p = datatest::BuildProject(datatest::WriteFile("old.csv",
                                                   "Easting,Northing,Depth,CAS,Name,Value,Detect,Media\n"
                                                   "0,0,0,\"7440-38-2 \",\"Arsenic \",5,1,SO\n"),
                               "old-arsenic");
  ASSERT_EQ(s.p.numberOfContaminants, 1);
  // Makes sure that the project really holds the trailing blank; if building it cut the blank, the
  // test would pass without covering its case.
  ASSERT_EQ(s.p.names[1], "Arsenic ");
  s.names = s.p.names;
  s.cas = s.p.cas;
  s.media = s.p.media;
  s.included.assign(s.names.size(), true);
  AddSettingsTables(*s.p.db, {"", "Arsenic "});
  AnswerAppendWindows(datatest::WriteFile("new.csv", "Easting,Northing,Depth,CAS,Name,Value,Detect,Media\n"
                                                     "5,5,0,7440-38-2,Arsenic,7,1,SO\n"));
  bool ok = false;
  RunAppend(s, ok);
  ASSERT_TRUE(ok) << responder.promptTexts().join("|").toStdString();
  const auto rows = datatest::DumpTable(*s.p.db, "Selected Data");
  ASSERT_EQ(rows.size(), 2u);
  // Both rows carry number 1, the old sample and the appended one, so no second Arsenic was
  // created.
  for (const auto &row : rows)
    EXPECT_NE(row.find("ChemicalId=1;"), std::string::npos) << row;
  // The appended row stores the name without the blank even though it belongs to the contaminant
  // held as "Arsenic ".
  EXPECT_NE(rows[1].find("Name=Arsenic;"), std::string::npos) << rows[1];
  EXPECT_EQ(datatest::DumpTable(*s.p.db, "Data Summary").size(), 12u); // one contaminant, eleven pooled
}

TEST(AppendDataToProjectFile, StopAtTheRoleCheckChangesNothing) {
  WindowsGuard guard;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  responder.queueMessage(forms::vbNo); // do not return to column matching: stop
  AppendSetup s = MakeAppendProject();
  // The first column is called X, so the project's Easting finds no partner. CAS is present here,
  // which makes the easting question the first box.
  AnswerAppendWindows(datatest::WriteFile("noeast.csv", "X,Northing,Depth,CAS,Name,Value,Detect,Media,Date\n"
                                                        "1,1,1,,Lead,1,1,SO,2020-01-01\n"));
  bool ok = true;
  RunAppend(s, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(responder.promptTexts().front().toStdString(),
            "You did not match your old easting column (Easting) to a new import column. The import cannot "
            "continue "
            "without this matching. Do you wish to return to column matching?");
  EXPECT_EQ(datatest::DumpTable(*s.p.db, "Selected Data"), s.before);
}

// Runs the append again and again, failing write 1, then 2 and so on, until a run ends before its
// failing write comes up. This one looks at the samples; the probe near the end of the tests
// compares the whole database.
TEST(AppendDataToProjectFile, AFailedWriteAnywhereAfterTheMergeKeepsTheSamples) {
  WindowsGuard guard;
  const std::string incoming = datatest::WriteFile("inject.csv", kIncoming);
  bool sawFailure = false, sawSuccess = false;
  // 400 is a limit against an endless loop. If the append made 50 writes after the pairing, round
  // 51 would be the first with no failure and would end the loop. An append needing 400 or more
  // writes would leave sawSuccess false and fail the test.
  for (long n = 1; n <= 400 && !sawSuccess; ++n) {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    responder.queueMessage(forms::vbNo);
    // A new project for each round, because a round that succeeds has changed its samples.
    AppendSetup s = MakeAppendProject();
    AnswerAppendWindows(incoming);
    auto match = CurrentImportWindows().ContaminantMatchWindow;
    // The merge follows the contaminant pairing: the n-th write from there fails.
    CurrentImportWindows().ContaminantMatchWindow = [match, n](auto &...args) {
      match(args...);
      dao::testing::FailNthWrite(n);
    };
    bool ok = false;
    RunAppend(s, ok);
    // Read before the disarm below, while the counter still belongs to this round. Fewer than n
    // writes means that the failing one was never reached.
    const bool failed = dao::testing::WritesSinceArmed() >= n;
    dao::testing::FailNthWrite(0);
    auto rows = datatest::DumpTable(*s.p.db, "Selected Data");
    // An append may report success although a write failed, if it could do without that write; the
    // samples must then be complete. The loop goes on in that case, since later writes have not
    // been tried yet.
    if (ok) {
      EXPECT_EQ(rows.size(), 11u) << "write " << n;
      sawSuccess = !failed;
    } else {
      sawFailure = true;
      EXPECT_EQ(rows, s.before) << "write " << n;
    }
  }
  // Both outcomes must have occurred: without a failure nothing was tested, and without a success
  // the loop stopped at its limit with writes untried.
  EXPECT_TRUE(sawFailure);
  EXPECT_TRUE(sawSuccess);
}

} // namespace

namespace {

TEST(ImportFirstDataIntoProject, CancelledEditorLeavesOriginalDataAndNoSamples) {
  WindowsGuard guard;
  auto db = datatest::NewDatabase("editor");
  ChooseFile(datatest::FixturePath("data/samples.csv"));
  CurrentImportWindows().ColumnDefinitionsForm2 = [](std::vector<long> &roles, long,
                                                     const std::vector<std::string> &names, bool &ok) {
    roles = datatest::RolesByHeader(names);
    ok = true;
  };
  // Assigned after ChooseFile, which installs its own editor answer. goOn = false is how the
  // editor reports a cancel.
  CurrentImportWindows().EditImportedData = [](dao::Database &, const std::vector<long> &, long,
                                               const std::string &, const ImportedRowPlaces &,
                                               bool &goOn) { goOn = false; };
  long registered = 0;
  clsAnalysisTypes types;
  clsMediaData media;
  colLayerDesigns designs;
  bool ok = false;
  ImportFirstDataIntoProject(*db, registered, types, media, designs, kova::NoFeedback(), ok);
  EXPECT_TRUE(ok); // the caller reloads an unchanged project without data
  // The converted rows are already stored when the editor opens and stay after the cancel, while
  // the table of samples is not created.
  EXPECT_EQ(datatest::DumpTable(*db, "Original Data").size(), 6u);
  db->TableDefs().Refresh();
  EXPECT_EQ(db->TableDefs().Find("Selected Data"), nullptr);
}

TEST(AppendDataToProjectFile, CancelledEditorDropsOriginalDataAndKeepsTheSamples) {
  WindowsGuard guard;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  responder.queueMessage(forms::vbNo);
  AppendSetup s = MakeAppendProject();
  AnswerAppendWindows(datatest::WriteFile("cancel.csv", kIncoming));
  CurrentImportWindows().EditImportedData = [](dao::Database &, const std::vector<long> &, long,
                                               const std::string &, const ImportedRowPlaces &,
                                               bool &goOn) { goOn = false; };
  bool ok = true;
  RunAppend(s, ok);
  // Unlike the first import, which returns true after a cancelled editor, the append returns false
  // and also removes Original Data.
  EXPECT_FALSE(ok);
  s.p.db->TableDefs().Refresh();
  EXPECT_EQ(s.p.db->TableDefs().Find("Original Data"), nullptr);
  EXPECT_EQ(datatest::DumpTable(*s.p.db, "Selected Data"), s.before);
}

// The cancelled editor's append still stores what the cancel leaves (Original Data dropped);
// each of its writes fails in turn, the drop among them: the project keeps every table as it
// was and the failure is told once, or the cancel's outcome is stored whole.
TEST(AppendDataToProjectFile, CancelledEditorStoresAllOrNothingForEveryFailingWrite) {
  WindowsGuard guard;
  const std::string incoming = datatest::WriteFile("cancelfaults.csv", kIncoming);
  // The probe calls the lambda repeatedly, so everything that a round changes is built inside it.
  // The writes counted are those between Arm and Disarm, which leaves the project's own
  // construction out.
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 400, [&](kova::test::FaultProbe &probe) {
        forms::ScriptedResponder responder;
        forms::ScopedResponder scope(responder);
        responder.queueMessage(forms::vbNo);
        AppendSetup s = MakeAppendProject();
        AnswerAppendWindows(incoming);
        CurrentImportWindows().EditImportedData = [](dao::Database &, const std::vector<long> &, long,
                                                     const std::string &, const ImportedRowPlaces &,
                                                     bool &goOn) { goOn = false; };
        std::vector<std::string> told;
        // Replaces the message window so that the error text lands in told; the CAS question still
        // goes to the scripted responder.
        CurrentImportWindows().ShowMessage = [&told](const std::string &text) { told.push_back(text); };
        const kova::test::DatabaseDump before = kova::test::DumpDatabase(*s.p.db);
        bool ok = true;
        probe.Arm();
        RunAppend(s, ok);
        probe.Disarm();
        // Holds in either case: a cancel and a failed write both end the append without success.
        EXPECT_FALSE(ok) << probe.What();
        const kova::test::DatabaseDump after = kova::test::DumpDatabase(*s.p.db);
        // reached tells whether the failing write came up in this round. If it did, the whole
        // database must match the earlier dump and exactly one message must have been shown.
        if (probe.reached) {
          EXPECT_EQ(after, before) << probe.What();
          ASSERT_EQ(told.size(), 1u) << probe.What();
          EXPECT_EQ(told[0].rfind("An error (", 0), 0u) << told[0];
        } else {
          // The expected result is the earlier dump without Original Data, so the cancel may drop
          // that table and change nothing else.
          kova::test::DatabaseDump cancelled = before;
          cancelled.erase("Original Data");
          EXPECT_EQ(after, cancelled);
          EXPECT_TRUE(told.empty());
        }
      });
  // Guards against a probe that met no write at all, in which case the checks for failing writes
  // would not have run.
  EXPECT_GT(failures, 0);
}

// The review of imported rows names the first bad cell by where the analyst finds it: the
// line of the file (blank lines, a line of blanks and a note over two lines lie before it, so
// it is the third row but the seventh line) or the record of a database table, and its column.
TEST(ReviewImportedDataWithoutEditor, TheFirstBadCellIsNamedByItsPlaceInTheSource) {
  // Line by line: 1 is the header, 2 the first row, 3 empty, 4 blanks, 5 and 6 the Zinc row with
  // its quoted line break, 7 the row with x.
  const std::string file = datatest::WriteFile("bad.csv", "Easting,Northing,Name,Value,Note\n"
                                                          "1,2,Lead,3,a\n"
                                                          "\n"
                                                          " \t \r\n"
                                                          "1,2,Zinc,4,\"two\nlines\"\n"
                                                          "x,2,Lead,3,b\n");
  auto source = datatest::NewDatabase("badtable");
  // The columns are TEXT so that the table can hold a y as a northing, as an import source may.
  source->Execute("CREATE TABLE Samples (Easting TEXT, Northing TEXT, Name TEXT, Value TEXT, Note TEXT)");
  source->Execute("INSERT INTO Samples VALUES ('1', '2', 'Lead', '3', 'a'), ('1', 'y', 'Zinc', '4', 'b')");
  // The name is taken while the database is open, and the database is closed before the import
  // opens the same file as its source.
  const std::string database = source->Name();
  source->Close();
  const auto nameOf = [](const std::string &path) { return std::filesystem::path(path).filename().string(); };
  struct Case {
    std::string path, table, said;
  } cases[] = {
      {file, "",
       "Easting coordinates has a non numerical or empty value. This is on line 7 of the file " +
           nameOf(file) + ", column 1 (Easting)."},
      {database, "Samples",
       "Northing coordinates has a non numerical or empty value. This is in record 2 of the table Samples "
       "of " +
           nameOf(database) + ", column 2 (Northing)."},
  };
  for (const Case &c : cases) {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    auto db = datatest::NewDatabase("editorcheck");
    bool ok = false;
    ImportedRowPlaces places;
    // Names are counted from 1 with an empty entry at 0, to match the column numbers. The
    // conversion fills places, which lets the review name a line or record that the stored rows
    // alone no longer show.
    ConvertImportFile(*db, c.path, c.table, 5, {"", "Easting", "Northing", "Name", "Value", "Note"}, ok,
                      "Original Data", kova::NoFeedback(), {3}, &places);
    ASSERT_TRUE(ok) << c.path;
    bool goOn = true;
    // The list gives a column number for each role and -1 where none of the five columns serves: 3
    // is Name, 1 Easting, 2 Northing and 4 Value.
    modDataManagerFunctions::ReviewImportedDataWithoutEditor(*db, {3, -1, 1, 2, -1, 4, -1, -1, -1}, 5,
                                                             "Original Data", places, goOn);
    EXPECT_FALSE(goOn) << c.path;
    // The whole list is compared, so the first bad cell has to be the only thing told.
    EXPECT_EQ(responder.promptTexts(), QStringList{QString::fromStdString(c.said)});
  }
}

// Both drivers hand the places of the converted rows to the data editor: the first import
// and the append, whose rows pass through a staging table.
const char *kBadAfterBlankLines = "Easting,Northing,Depth,Name,Value,Detect,Media,Date,Lab\n"
                                  "300,300,1,Lead,2,1,SO,2022-01-01,L1\n"
                                  "\n"
                                  "301,300,1,Zinc,3,1,SO,2022-01-01,\"two\nlines\"\n"
                                  "\r\n"
                                  "302,x,1,Benzene,4,0,GW,2022-01-02,L3\n";

// Picks the cell error out from among the other boxes, such as the CAS question. If there is none,
// the returned text lists what was said, so that the failed comparison in the test shows it.
std::string BadCellMessage(const QStringList &said) {
  for (const QString &text : said)
    if (text.startsWith("Northing coordinates"))
      return text.toStdString();
  return "(no cell error among: " + said.join(" | ").toStdString() + ")";
}

// A first import of the file into a new project without data, the column roles taken from
// the header names.
std::shared_ptr<dao::Database> FirstImportOf(const std::string &path) {
  // The result of the import is not handed back; callers judge it by the boxes and tables. They
  // must hold the WindowsGuard and the responder themselves, since the answers installed here stay
  // in place after the return.
  auto db = datatest::NewDatabase("first");
  ChooseFile(path);
  CurrentImportWindows().ColumnDefinitionsForm2 = [](std::vector<long> &roles, long,
                                                     const std::vector<std::string> &names, bool &ok) {
    roles = datatest::RolesByHeader(names);
    ok = true;
  };
  long registered = 0;
  clsAnalysisTypes types;
  clsMediaData media;
  colLayerDesigns designs;
  bool ok = false;
  ImportFirstDataIntoProject(*db, registered, types, media, designs, kova::NoFeedback(), ok);
  return db;
}

TEST(ImportFirstDataIntoProject, TheEditorNamesABadCellByItsLine) {
  WindowsGuard guard;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const std::string path = datatest::WriteFile("first.csv", kBadAfterBlankLines);
  auto db = FirstImportOf(path);
  EXPECT_EQ(BadCellMessage(responder.promptTexts()),
            "Northing coordinates has a non numerical or empty value. This is on line 7 of the file " +
                std::filesystem::path(path).filename().string() + ", column 2 (Northing).");
  db->TableDefs().Refresh();
  EXPECT_EQ(db->TableDefs().Find("Selected Data"), nullptr);
}

// Numbers no site or measurement can hold, and numbers beyond a double, are refused at the
// import with their line and column; no sample reaches the project.
TEST(ImportFirstDataIntoProject, HugeCoordinatesAndValuesAreRefusedWithTheirLineAndColumn) {
  // The column number serves as index into both the row and the header names below, which is why
  // those lists start with an empty entry.
  struct Case {
    const char *cell;
    int column; // 1 Easting, 2 Northing, 3 Depth, 5 Value
    std::string said;
  } cases[] = {
      {"1e300", 1, "Easting coordinates must lie between -1E+10 and 1E+10; 1e300 lies beyond any site."},
      {"-1e300", 2, "Northing coordinates must lie between -1E+10 and 1E+10; -1e300 lies beyond any site."},
      {"1e400", 3, "Depth coordinates must lie between -1E+10 and 1E+10; 1e400 lies beyond any site."},
      {"1.7e308", 5, "Sample values must lie between -1E+15 and 1E+15; 1.7e308 is beyond any measurement."},
      {"inf", 5,
       "Numerical values are expected for contaminant measurements.  If a sample is a nondetect enter the "
       "detection limit (or 1/2) and use the non detect qualifier column to denote this as  nondetect."},
  };
  const char *header[] = {"", "Easting", "Northing", "Depth", "Name", "Value"};
  for (const Case &c : cases) {
    // Inside the loop, together with the responder, so that each case starts with the program's
    // own windows and an empty list of boxes.
    WindowsGuard guard;
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    // A valid row in which exactly one cell is replaced, so the refusal can come from that cell
    // alone.
    std::vector<std::string> row = {"", "300", "300", "1", "Lead", "2"};
    row[static_cast<std::size_t>(c.column)] = c.cell;
    const std::string path =
        datatest::WriteFile("huge.csv", "Easting,Northing,Depth,Name,Value\n300,301,1,Lead,2\n\n" + row[1] +
                                            "," + row[2] + "," + row[3] + "," + row[4] + "," + row[5] + "\n");
    auto db = FirstImportOf(path);
    // contains compares entire texts, so one box must match to the letter, while other boxes may
    // be shown beside it.
    EXPECT_TRUE(responder.promptTexts().contains(QString::fromStdString(
        c.said + " This is on line 4 of the file " + std::filesystem::path(path).filename().string() +
        ", column " + std::to_string(c.column) + " (" + header[c.column] + ").")))
        << c.cell << ": " << responder.promptTexts().join(" | ").toStdString();
    db->TableDefs().Refresh();
    EXPECT_EQ(db->TableDefs().Find("Selected Data"), nullptr) << c.cell;
  }
}

// The same file and the same place as in the first import: the append moves its rows through a
// staging table, and the line numbers must survive that. The project's samples must be unchanged
// after the stop.
TEST(AppendDataToProjectFile, TheEditorNamesABadCellByItsLineAndTheSamplesStay) {
  WindowsGuard guard;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  responder.queueMessage(forms::vbNo);
  AppendSetup s = MakeAppendProject();
  const std::string path = datatest::WriteFile("append.csv", kBadAfterBlankLines);
  AnswerAppendWindows(path);
  bool ok = true;
  RunAppend(s, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(BadCellMessage(responder.promptTexts()),
            "Northing coordinates has a non numerical or empty value. This is on line 7 of the file " +
                std::filesystem::path(path).filename().string() + ", column 2 (Northing).");
  EXPECT_EQ(datatest::DumpTable(*s.p.db, "Selected Data"), s.before);
}

} // namespace

namespace {

TEST(AppendDataToProjectFile, AHeaderOnlyFileStopsSayingItHoldsNoRows) {
  WindowsGuard guard;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  // Gets past the CAS question, since the header has no CAS column; otherwise the append would not
  // reach the check for rows.
  responder.queueMessage(forms::vbNo);
  AppendSetup s = MakeAppendProject();
  AnswerAppendWindows(
      datatest::WriteFile("header.csv", "EASTING,Northing,Depth,Name,Value,Detect,Media,Date\n"));
  bool ok = true;
  RunAppend(s, ok);
  EXPECT_FALSE(ok);
  // The CAS question of the column check, then what is wrong with the file.
  ASSERT_EQ(responder.promptTexts().size(), 2);
  // Entry 1 is read safely because the ASSERT above has fixed the count at two. What stands
  // between "The file " and the file's name is left unchecked.
  const std::string said = responder.promptTexts()[1].toStdString();
  EXPECT_EQ(said.rfind("The file ", 0), 0u) << said;
  EXPECT_NE(said.find("header.csv holds column names but no rows of data. The samples must follow a header "
                      "line of column names; choose the file that holds them."),
            std::string::npos)
      << said;
  EXPECT_EQ(datatest::DumpTable(*s.p.db, "Selected Data"), s.before);
}

} // namespace

namespace {

// A project without data with two registered prior data sets, ready for a first import of
// samples.csv; messages of the import are collected.
struct FirstImportSetup {
  std::shared_ptr<dao::Database> db;
  std::vector<std::string> messages;
};

// onRoles runs at the end of the answer to the column window. A caller that arms its probe there
// leaves the building of the project and the steps before that window out of the failing writes.
FirstImportSetup MakeFirstImportProject(const std::function<void()> &onRoles) {
  FirstImportSetup s;
  s.db = datatest::NewDatabase("probe-first");
  AddSettingsTables(*s.db, {"", "Prior A", "Prior B"});
  CreateNonDetectOptionTable(*s.db);
  ChooseFile(datatest::FixturePath("data/samples.csv"));
  CurrentImportWindows().ColumnDefinitionsForm2 = [onRoles](std::vector<long> &roles, long,
                                                            const std::vector<std::string> &names, bool &ok) {
    roles = datatest::RolesByHeader(names);
    roles[kRoleTime] = 9;
    ok = true;
    onRoles();
  };
  CurrentImportWindows().ShowMessage = [&s](const std::string &text) { s.messages.push_back(text); };
  return s;
}

// Two registered entries, to agree with the priors that MakeFirstImportProject writes into the
// settings tables.
bool RunFirstImport(dao::Database &db) {
  long registered = 2;
  clsAnalysisTypes types;
  clsMediaData media;
  colLayerDesigns designs;
  bool ok = false;
  ImportFirstDataIntoProject(db, registered, types, media, designs, kova::NoFeedback(), ok);
  return ok;
}

// Whether the last message reports the database's error, or, where the contaminant tables'
// writer kept that error to itself, that those tables could not be written.
bool ReportsTheWriteFailure(const std::vector<std::string> &messages) {
  // No message counts as not reported, so an import that fails silently fails the test.
  if (messages.empty())
    return false;
  const std::string &last = messages.back();
  return last.find("Disk or network error.") != std::string::npos ||
         last.find("the contaminant tables could not be written") != std::string::npos;
}

TEST(ImportFirstDataIntoProject, AFailedWriteAnywhereLeavesTheProjectAsItWas) {
  // The dump of one undisturbed import, used as the reference for rounds that succeed. Those
  // rounds use databases of their own, so what the import stores must not differ from run to run.
  datatest::DatabaseDump complete;
  {
    // The inner block ends the guard's life before the probing starts, and the windows go back to
    // the program's own.
    WindowsGuard guard;
    FirstImportSetup s = MakeFirstImportProject([] {});
    ASSERT_TRUE(RunFirstImport(*s.db));
    complete = datatest::DumpDatabase(*s.db);
    ASSERT_EQ(complete["Selected Data"].size(), 7u); // the field names and six samples
  }
  for (auto mode : {datatest::FaultMode::OneShot, datatest::FaultMode::Persistent}) {
    const long failures = datatest::ProbeEveryWrite(mode, 2000, [&](datatest::FaultProbe &probe) {
      WindowsGuard guard;
      // Armed from inside the column window, so the first write that can fail is one the import
      // makes after the roles are chosen.
      FirstImportSetup s = MakeFirstImportProject([&probe] { probe.Arm(); });
      const datatest::DatabaseDump before = datatest::DumpDatabase(*s.db);
      const bool ok = RunFirstImport(*s.db);
      // Disarmed before the database is dumped and the guard restores the windows, so the failure
      // concerns the import and nothing after it.
      probe.Disarm();
      const std::string what = probe.What();
      // Success is allowed in a round with a failing write, but the database must then equal the
      // reference in full. Otherwise it must equal its state before the import, and the last
      // message must name the failure.
      if (ok) {
        EXPECT_EQ(datatest::DumpDatabase(*s.db), complete) << what;
      } else {
        EXPECT_EQ(datatest::DumpDatabase(*s.db), before) << what;
        EXPECT_TRUE(ReportsTheWriteFailure(s.messages)) << what;
      }
    });
    // Checked for both modes, so that neither can pass without having met a failing write.
    EXPECT_GT(failures, 0) << datatest::NameOf(mode);
  }
}

TEST(AppendDataToProjectFile, AFailedWriteAnywhereLeavesTheProjectAsItWas) {
  const std::string incoming = datatest::WriteFile("probe-append.csv", kIncoming);
  // Shared by the undisturbed run and the probed ones, so both get the same answers and differ in
  // arm alone. messages is held by reference and has to outlive the append.
  auto prepare = [&](AppendSetup &s, std::vector<std::string> &messages, const std::function<void()> &arm) {
    AnswerAppendWindows(incoming);
    auto match = CurrentImportWindows().FieldMatching;
    // Arms after the column matching, which is earlier than the contaminant pairing used in
    // AFailedWriteAnywhereAfterTheMergeKeepsTheSamples, so the writes between the two windows are
    // covered as well.
    CurrentImportWindows().FieldMatching = [match, arm](auto &...args) {
      match(args...);
      arm();
    };
    CurrentImportWindows().ShowMessage = [&messages](const std::string &text) { messages.push_back(text); };
  };
  datatest::DatabaseDump complete;
  {
    // The reference run, in its own block so that its windows and responder are gone before the
    // probed rounds set up theirs.
    WindowsGuard guard;
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    responder.queueMessage(forms::vbNo);
    AppendSetup s = MakeAppendProject();
    std::vector<std::string> messages;
    prepare(s, messages, [] {});
    bool ok = false;
    RunAppend(s, ok);
    ASSERT_TRUE(ok);
    complete = datatest::DumpDatabase(*s.p.db);
  }
  for (auto mode : {datatest::FaultMode::OneShot, datatest::FaultMode::Persistent}) {
    const long failures = datatest::ProbeEveryWrite(mode, 3000, [&](datatest::FaultProbe &probe) {
      WindowsGuard guard;
      forms::ScriptedResponder responder;
      forms::ScopedResponder scope(responder);
      responder.queueMessage(forms::vbNo);
      AppendSetup s = MakeAppendProject();
      std::vector<std::string> messages;
      prepare(s, messages, [&probe] { probe.Arm(); });
      // Taken after prepare, which only installs windows, and before the append, so it shows the
      // project with its own Original Data and settings.
      const datatest::DatabaseDump before = datatest::DumpDatabase(*s.p.db);
      bool ok = false;
      RunAppend(s, ok);
      probe.Disarm();
      const std::string what = probe.What();
      // Compares the whole database and not just the samples: a half-written summary or index
      // table would show here even if Selected Data were intact.
      if (ok) {
        EXPECT_EQ(datatest::DumpDatabase(*s.p.db), complete) << what;
      } else {
        EXPECT_EQ(datatest::DumpDatabase(*s.p.db), before) << what;
        EXPECT_TRUE(ReportsTheWriteFailure(messages)) << what;
      }
    });
    EXPECT_GT(failures, 0) << datatest::NameOf(mode);
  }
}

} // namespace
