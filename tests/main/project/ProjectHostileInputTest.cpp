// Damaged and hostile project files: random bytes, files cut short, tables missing, crafted
// counts and versions, Access files in place of a project, read-only files. Every open ends
// in one clear message and no project open, or in a sound project; the file is never changed
// and no working copy is left behind.
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/modDatabaseOperations.h"
#include "main/project/ProjectFileErrors.h"
#include "main/project/ProjectLoadTables.h"
#include "main/project/StoredValueChecks.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/data/frmCreationProgress.h"
#include "platform/dao/DBEngine.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/ProjectCommandsTellingWhy.h"
#include "tests/support/TestPaths.h"
#include "tests/support/FileBytes.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

using namespace projecttest;
namespace fs = std::filesystem;

namespace {

// What Run demands of an open. Opens allows no prompt at all, OpensReadOnly demands exactly one
// prompt with the read-only text, and Refused demands exactly one prompt and no project database
// in the session.
enum class Outcome { Opens, OpensReadOnly, Refused };

// The cases fill this by position, so the order of the fields is part of every table of cases
// below. A case that gives {} for the message leaves the function empty, which Run tests before
// calling it.
struct HostileCase {
  std::string name;
  // Runs before Run records the file's state, so its own changes belong to the baseline and do not
  // count as changes made by the open.
  std::function<void(const std::string &path)> spoil; // applied to a copy of a sound project
  bool withData;                                      // start from the project with data
  Outcome outcome;
  // The refusal's message: the text it starts with (empty: any text naming the file).
  std::function<std::string(const std::string &path)> message;
  // A text the refusal's message holds besides (the table it names).
  std::string mentions = {};
};

std::string ReadAll(const std::string &path) {
  return kova::test::FileBytes(path);
}

// Replaces the whole content. Binary mode keeps line-end bytes as they are, and zero bytes are
// written too because the length comes from the string. The temporary stream closes at the end of
// the statement, so the file is complete on return.
void WriteAll(const std::string &path, const std::string &bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The standard fixes the sequence mt19937 gives for a seed, so a case meets the same bytes in
// every run and a failure can be repeated. A size of 0 gives an empty string, and so an empty
// file.
std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 generator(seed);
  std::string bytes(size, '\0');
  // One 32-bit output is spent on each byte and its low 8 bits are kept, so with one seed a
  // shorter result is the beginning of a longer one.
  for (char &c : bytes)
    c = static_cast<char>(generator() & 0xff);
  return bytes;
}

// Keeps the first size bytes. substr stops at the end of the text, so a size beyond the file would
// leave it whole and the case would no longer be a damaged one.
void Truncate(const std::string &path, size_t size) {
  WriteAll(path, ReadAll(path).substr(0, size));
}

// Changes the file through a connection of its own, closed before returning so that it is not
// still open when Run records the file and opens it. The params fill the ? marks, for values that
// are awkward to write inside the SQL text.
void Execute(const std::string &path, const std::string &sql, const std::vector<dao::Value> &params = {}) {
  auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path);
  db->Execute(sql, params);
  db->Close();
}

// Builds two sound projects before each test, one without and one with data. Run spoils copies
// only, so the two stay sound for all the cases of a test.
class ProjectHostileInputTest : public ProjectTest {
protected:
  // The base SetUp comes first because the paths below are built from dir. Both projects are made
  // through the current session, which is why it is reset after each of them.
  void SetUp() override {
    ProjectTest::SetUp();
    withoutData = dir + "/base.kvd";
    CreateSiteWithoutData(withoutData);
    modMiscellaneousCode::ResetSession();
    withData = dir + "/data.kvd";
    const std::string csv = dir + "/samples.csv";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the project is created from it. Three samples with three different names make a
    // contaminant count of 4 one too many in a later case.
    std::ofstream(csv) << "Name,CAS,Easting,Northing,Depth,Value,Detect,Media,Date\n"
                          "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                          "Zinc,,10,0,0,3,0,GW,3/1/2020\n"
                          "Arsenic,,2,8,0,1,1,SO,6/6/2020\n";
    std::string projectPath = withData;
    // The empty first entry moves Name to index 1, so the column positions 1 to 9 passed below
    // match the indexes of this list.
    std::vector<std::string> names = {"",      "Name",  "CAS",    "Easting", "Northing",
                                      "Depth", "Value", "Detect", "Media",   "Date"};
    clsMediaData media;
    clsAnalysisTypes types;
    bool back = false;
    modDatabaseOperations::CreateProjectFile(projectPath, {"", 3, csv, 9, names, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                                             "Version 4.1.50", media, {1, 1e-6, 1}, types,
                                             frmCreationProgress::DefaultInstance(), back);
    // A fatal failure in SetUp keeps the test body from running, so no case is tried on a project
    // that was never made. The prompts collected so far are printed to tell why.
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    modMiscellaneousCode::ResetSession();
    responder.clear();
  }

  // The name must be set first: the open takes no path and works from the session.
  void Open(const std::string &path) {
    kova::CurrentSession().SetProjectFileName(path);
    kova::test::OpenTheWorkspaceTellingWhy();
  }

  // Runs one case on a fresh copy of its project and checks what every case must hold.
  void Run(const HostileCase &c, int number) {
    // The number gives each case of a test its own file, so what one case did to its copy, such as
    // taking away the write permission, cannot reach the next.
    const std::string path = dir + "/hostile" + std::to_string(number) + ".kvd";
    fs::copy_file(c.withData ? withData : withoutData, path, fs::copy_options::overwrite_existing);
    c.spoil(path);
    // Recorded after the spoiling and before the open, so the comparisons at the end see only what
    // opening and closing did to the file.
    const size_t before = Bytes(path);
    const auto permissions = fs::status(path).permissions();
    // Drops earlier prompts, since the checks below count exactly those that this open raises.
    responder.clear();
    Open(path);
    // The prompts and the working copy's name are both taken before the session is reset at the
    // end.
    const QStringList asked = responder.promptTexts();
    const std::string working = kova::CurrentSession().WorkingCopyName();
    switch (c.outcome) {
    case Outcome::Opens:
      EXPECT_TRUE(kova::CurrentSession().ProjectDatabase())
          << c.name << ": " << asked.join("|").toStdString();
      // Even a harmless notice fails a case that should open, so a sound file must open in
      // silence.
      EXPECT_TRUE(asked.isEmpty()) << c.name << ": " << asked.join("|").toStdString();
      break;
    case Outcome::OpensReadOnly:
      EXPECT_TRUE(kova::CurrentSession().ProjectDatabase()) << c.name;
      // Comparing whole lists checks the number of prompts and the full text at once: a second
      // prompt fails the case just as a different wording does.
      EXPECT_EQ(asked,
                QStringList{QString::fromStdString(modGlobalizedRoutines::ReadOnlyOpenedMessage(path))})
          << c.name;
      break;
    case Outcome::Refused: {
      EXPECT_FALSE(kova::CurrentSession().ProjectDatabase()) << c.name;
      // Fatal because the text is read from asked[0] next, which needs an entry. It leaves only
      // this call of Run, so the loop in the test goes on with the next case.
      ASSERT_EQ(asked.size(), 1) << c.name << ": " << asked.join("|").toStdString();
      // The path is demanded of the text unless the expected message itself leaves it out, as the
      // fixed message for an Access file of another program does.
      const std::string text = asked[0].toStdString();
      // The analyst's file is named, never the program's private working copy, and no more
      // than a short excerpt of the file reaches the message.
      if (!c.message || c.message(path).find(path) != std::string::npos)
        EXPECT_NE(text.find(path), std::string::npos) << c.name << ": " << text;
      // Only the file name is searched for, so the working copy is noticed whatever folder is
      // written before it. The name must still be known after a refusal: an empty one is found at
      // position 0 and would fail the check.
      EXPECT_EQ(text.find(fs::path(working).filename().string()), std::string::npos)
          << c.name << ": " << text;
      // The case with a version text of 1,048,576 letters depends on this limit, as a message
      // quoting the stored text in full would be far longer.
      EXPECT_LT(text.size(), 1500u) << c.name;
      if (c.message)
        EXPECT_EQ(text.rfind(c.message(path), 0), 0u) << c.name << ": " << text;
      // A case without mentions passes here, because an empty text is found at position 0.
      EXPECT_NE(text.find(c.mentions), std::string::npos) << c.name << ": " << text;
      break;
    }
    }
    // The session has to let go of the project before the search for leftover working copies,
    // since an open project may still be using one.
    modMiscellaneousCode::ResetSession();
    EXPECT_EQ(WorkingCopies(), std::vector<std::string>{}) << c.name;
    EXPECT_EQ(Bytes(path), before) << c.name;
    // For the read-only case this means the file must still be read-only after the program has
    // opened and closed it.
    EXPECT_EQ(fs::status(path).permissions(), permissions) << c.name;
  }

  std::string withoutData;
  std::string withData;
};

// The expected text stops at the opening bracket, so the reason that follows may vary: Run
// compares only the beginning of the message.
std::function<std::string(const std::string &)> Loading() {
  return [](const std::string &path) { return "An error occurred while loading " + path + " ("; };
}

// The list is captured by value because the returned function is called long after this one has
// ended.
std::function<std::string(const std::string &)> MissingTables(std::vector<std::string> tables) {
  return
      [tables](const std::string &path) { return modGlobalizedRoutines::MissingTablesMessage(path, tables); };
}

// The path follows the lead directly, so the lead has to end with its own space.
std::function<std::string(const std::string &)> Starting(const std::string &lead) {
  return [lead](const std::string &path) { return lead + path; };
}

// All the cases are gathered first and then run in one loop. Lambdas made inside loops capture
// their size or table name by value, since they are called after those loops have ended.
TEST_F(ProjectHostileInputTest, EveryCaseEndsInAMessageOrASoundProjectAndLeavesTheFile) {
  std::vector<HostileCase> cases = {
      {"sound project without data", [](const std::string &) {}, false, Outcome::Opens, {}},
      {"sound project with data", [](const std::string &) {}, true, Outcome::Opens, {}},
      {"read-only file",
       [](const std::string &p) {
         // Replaces all permission bits, leaving read access only. Run records the permissions
         // after this step, so they are the ones it expects to find again.
         fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       true,
       Outcome::OpensReadOnly,
       {}},
      {"contaminant count of two billion",
       [](const std::string &p) {
         // 2000000000 is still below 2147483647, so checking that the count fits a 32-bit number
         // would not refuse it.
         Execute(p, "UPDATE [Miscellaneous] SET [Value] = '2000000000' WHERE [TableIndexer] = 2");
       },
       true, Outcome::Refused, Loading()},
      {"contaminant count beyond the data summary",
       [](const std::string &p) {
         Execute(p, "UPDATE [Miscellaneous] SET [Value] = '4' WHERE [TableIndexer] = 2");
       },
       true, Outcome::Refused, Loading()},
      {"negative contaminant count",
       [](const std::string &p) {
         Execute(p, "UPDATE [Miscellaneous] SET [Value] = '-3' WHERE [TableIndexer] = 2");
       },
       true, Outcome::Refused, Loading()},
      {"contaminant count in a project without data",
       [](const std::string &p) {
         // The same count in a project without data, so the refusal cannot depend on samples being
         // there.
         Execute(p, "UPDATE [Miscellaneous] SET [Value] = '2000000000' WHERE [TableIndexer] = 2");
       },
       false, Outcome::Refused, Loading()},
      {"version text of binary bytes",
       [](const std::string &p) {
         // The length is given so that exactly these six bytes are stored. They are bound as a
         // parameter because they are not valid UTF-8 and do not belong in the SQL text.
         Execute(p, "UPDATE [Version] SET [Version] = ?", {dao::Value(std::string("\x01\xff\xfe\x80 4", 6))});
       },
       false, Outcome::Refused, Starting("The version of the KOVA file ")},
      {"version text without numbers",
       [](const std::string &p) { Execute(p, "UPDATE [Version] SET [Version] = 'Version x.y.z'"); }, false,
       Outcome::Refused, Starting("The version of the KOVA file ")},
      {"version row without text",
       [](const std::string &p) { Execute(p, "UPDATE [Version] SET [Version] = NULL"); }, false,
       Outcome::Refused, Starting("The version of the KOVA file ")},
      {"two tables missing",
       [](const std::string &p) {
         // Two tables go at once so that the single message has to name both, not just the first
         // one found missing.
         Execute(p, "DROP TABLE [Miscellaneous]");
         Execute(p, "DROP TABLE [GIS Table]");
       },
       false, Outcome::Refused, MissingTables({"Miscellaneous", "GIS Table"})},
      {"a large version text is shown as a short excerpt",
       [](const std::string &p) {
         // 1 << 20 is 1,048,576 letters, which sets the 1500-character limit in Run to work.
         Execute(p, "UPDATE [Version] SET [Version] = ?", {dao::Value(std::string(1 << 20, 'v'))});
       },
       false, Outcome::Refused, Starting("The version of the KOVA file ")},
  };
  // Random bytes, with and without the header of a database.
  for (size_t size : {size_t{0}, size_t{1}, size_t{100}, size_t{4096}, size_t{70000}})
    cases.push_back(
        {"random bytes, " + std::to_string(size),
         [size](const std::string &p) { WriteAll(p, RandomBytes(size, static_cast<unsigned>(size))); },
         false,
         Outcome::Refused,
         {}});
  // The sizes count the random part only; with the 16 bytes of the header the files hold 116, 4112
  // and 70016 bytes.
  for (size_t size : {size_t{100}, size_t{4096}, size_t{70000}})
    cases.push_back({"database header and random bytes, " + std::to_string(size),
                     [size](const std::string &p) {
                       // The length of 16 takes in the zero byte that ends the SQLite header.
                       // Without it the string would stop after 15 characters and the file would
                       // not begin as a database does.
                       WriteAll(p, std::string("SQLite format 3\0", 16) + RandomBytes(size, 7));
                     },
                     false,
                     Outcome::Refused,
                     {}});
  // Cut short at several sizes, down to one byte less than the whole.
  for (const bool data : {false, true}) {
    const size_t whole = fs::file_size(data ? withData : withoutData);
    // The sizes are unsigned, so whole must be more than 4096 or the subtraction wraps to a huge
    // number and Truncate cuts nothing. For a file of 40960 bytes the cuts are at 50, 1024, 10240,
    // 20480, 36864 and 40959.
    for (size_t size : {size_t{50}, size_t{1024}, whole / 4, whole / 2, whole - 4096, whole - 1})
      cases.push_back({"cut at " + std::to_string(size) + (data ? " with data" : " without data"),
                       [size](const std::string &p) { Truncate(p, size); },
                       data,
                       Outcome::Refused,
                       {}});
  }
  // One page overwritten inside the file: the integrity check finds it.
  cases.push_back({"a page of zeros inside",
                   [](const std::string &p) {
                     std::string bytes = ReadAll(p);
                     // Clears bytes 4096 to 8191, the second page when pages are 4096 bytes. The
                     // header and the length stay right, so neither gives the damage away. The
                     // file must hold at least 8192 bytes for the range to be valid.
                     std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\0');
                     WriteAll(p, bytes);
                   },
                   true,
                   Outcome::Refused,
                   {}});
  // An Access file, whole and cut short, in place of a project.
  cases.push_back({"Access file cut in half",
                   [](const std::string &p) {
                     // The Access content is written under the project's own name, so the
                     // extension gives no hint of what the file holds.
                     const std::string bytes = ReadAll(kova::test::FixturesDir() + "/mdb/nwind.mdb");
                     WriteAll(p, bytes.substr(0, bytes.size() / 2));
                   },
                   false,
                   Outcome::Refused,
                   {}});
  cases.push_back(
      {"Access file of another program",
       [](const std::string &p) {
         WriteAll(p, ReadAll(kova::test::FixturesDir() + "/mdb/DateTestDatabase.mdb"));
       },
       false, Outcome::Refused,
       [](const std::string &) { return std::string(modGlobalizedRoutines::kBackwardsMessage); }});
  // Files made before the MARSSIM rank-sum table existed open with its defaults.
  for (const bool data : {false, true})
    cases.push_back(
        {std::string("without MARSSIM Wilcoxon Rank Sum Parameters") + (data ? " with data" : ""),
         [](const std::string &p) { Execute(p, "DROP TABLE [MARSSIM Wilcoxon Rank Sum Parameters]"); },
         data,
         Outcome::Opens,
         {}});
  // Each table the load reads, missing alone.
  for (const bool data : {false, true})
    for (const auto &table : modGlobalizedRoutines::TablesTheLoadReads(data ? 1 : 2, true))
      cases.push_back({"without " + table + (data ? " with data" : ""),
                       [table](const std::string &p) { Execute(p, "DROP TABLE [" + table + "]"); }, data,
                       Outcome::Refused, MissingTables({table})});
  // Raised before each use, so the first copy is hostile1.kvd.
  int number = 0;
  for (const auto &c : cases)
    Run(c, ++number);
}

// The damage is the sentence the message must carry. Run compares it from the start, so the table,
// field, stored value and row must all be right.
std::function<std::string(const std::string &)> Damaged(const std::string &damage) {
  return
      [damage](const std::string &path) { return modGlobalizedRoutines::DamagedValueMessage(path, damage); };
}

// Spells out the expected sentence. For ZOrder with "0" in row 1 it ends: holds 0 in row 1, which
// is not a layer number from 1 to 1. The stored value is passed as the message shows it, so Null
// is "nothing" and an infinite number is "Inf".
std::string FieldHolds(const std::string &field, const std::string &table, const std::string &stored,
                       long row, const std::string &what) {
  return "the field \"" + field + "\" of the table \"" + table + "\" holds " + stored + " in row " +
         std::to_string(row) + ", which is not " + what;
}

// The range of a 32-bit signed integer, which makes the 2147483648 used below the first whole
// number too large.
const char *const kWhole = "a whole number from -2147483648 to 2147483647";

// Values a damaged file may hold that the program's lists cannot take, or that no save could
// write back: each is refused at open, naming the table and the field.
TEST_F(ProjectHostileInputTest, DamagedValuesAreRefusedAtOpenNamingTheirTableAndField) {
  // Turns one SQL statement into a spoil step. The text is copied into the inner function because
  // the strings built in the table of cases are gone by the time it runs.
  const auto update = [](const std::string &sql) { return [sql](const std::string &p) { Execute(p, sql); }; };
  const std::string layers = "Surface Only Layer Design";
  // Completes the phrase "the position of one ...". The 9 is the number of columns in the CSV file
  // the project was made from, so it has to change along with that file.
  const std::string columns = "of the 9 columns of the table \"Selected Data\"";
  // 1e999 is too large for a double and is stored as infinity. Column id 12 fits an integer but
  // lies beyond the 9 columns, so it meets a different check than 2147483648. With a single layer
  // the only valid order is 1; the inserted second row repeats it, so row 2 is the one named. When
  // a table is emptied, the first row it lacks is reported.
  const std::vector<HostileCase> cases = {
      {"layer order 0", update("UPDATE [" + layers + "] SET [ZOrder] = 0"), true, Outcome::Refused,
       Damaged(FieldHolds("ZOrder", layers, "0", 1, "a layer number from 1 to 1"))},
      {"layer order -1", update("UPDATE [" + layers + "] SET [ZOrder] = -1"), true, Outcome::Refused,
       Damaged(FieldHolds("ZOrder", layers, "-1", 1, "a layer number from 1 to 1"))},
      {"layer order Null", update("UPDATE [" + layers + "] SET [ZOrder] = NULL"), true, Outcome::Refused,
       Damaged(FieldHolds("ZOrder", layers, "nothing", 1, "a layer number from 1 to 1"))},
      {"layer order twice",
       update("INSERT INTO [" + layers +
              "] ([TableIndexer], [ZMin], [ZMax], [Interpolate], [ZOrder]) VALUES (2, 1, 2, -1, 1)"),
       true, Outcome::Refused, Damaged(FieldHolds("ZOrder", layers, "1", 2, "a layer number of its own"))},
      {"empty Miscellaneous", update("DELETE FROM [Miscellaneous]"), true, Outcome::Refused,
       Damaged("the table \"Miscellaneous\" lacks its row 1 (it needs rows 1 to 6)")},
      {"empty Grid Definition", update("DELETE FROM [Grid Definition]"), false, Outcome::Refused,
       Damaged("the table \"Grid Definition\" lacks its row 1 (it needs rows 1 to 6)")},
      {"a row of Sample Grid Definition missing",
       update("DELETE FROM [Sample Grid Definition] WHERE [TableIndexer] = 4"), false, Outcome::Refused,
       Damaged("the table \"Sample Grid Definition\" lacks its row 4 (it needs rows 1 to 6)")},
      {"no built-in analyses", update("DELETE FROM [AnalysisTypeTable]"), false, Outcome::Refused,
       Damaged("the table \"AnalysisTypeTable\" lacks its row 1 (it needs rows 1 to 5)")},
      {"an analysis without a name",
       update("UPDATE [AnalysisTypeTable] SET [AnalysisTypes] = '' WHERE [TableIndexer] = 2"), false,
       Outcome::Refused,
       Damaged("the field \"AnalysisTypes\" of the table \"AnalysisTypeTable\" holds no name in row 2")},
      {"a column id of 2^31",
       update("UPDATE [Primary Columns] SET [Primary Column ID] = 2147483648 WHERE [TableIndexer] = 3"), true,
       Outcome::Refused,
       Damaged(FieldHolds("Primary Column ID", "Primary Columns", "2147483648", 3, kWhole))},
      {"a column id beyond the columns",
       update("UPDATE [Primary Columns] SET [Primary Column ID] = 12 WHERE [TableIndexer] = 3"), true,
       Outcome::Refused,
       Damaged(
           FieldHolds("Primary Column ID", "Primary Columns", "12", 3, "the position of one " + columns))},
      {"no easting column",
       update("UPDATE [Primary Columns] SET [Primary Column ID] = -1 WHERE [TableIndexer] = 3"), true,
       Outcome::Refused,
       Damaged(
           FieldHolds("Primary Column ID", "Primary Columns", "-1", 3, "the position of one " + columns))},
      {"a duplicate option of +Inf",
       update("UPDATE [Duplicate Options] SET [Value] = 1e999 WHERE [TableIndexer] = 1"), true,
       Outcome::Refused, Damaged(FieldHolds("Value", "Duplicate Options", "Inf", 1, kWhole))},
      {"a duplicate option of -Inf",
       update("UPDATE [Duplicate Options] SET [Value] = -1e999 WHERE [TableIndexer] = 2"), true,
       Outcome::Refused, Damaged(FieldHolds("Value", "Duplicate Options", "-Inf", 2, kWhole))},
      {"a duplicate option that names none",
       update("UPDATE [Duplicate Options] SET [Value] = 7 WHERE [TableIndexer] = 2"), true, Outcome::Refused,
       Damaged(FieldHolds("Value", "Duplicate Options", "7", 2, "a duplicate value option (0 to 2)"))},
      {"a statistic of 2^31",
       update("UPDATE [AnalysisTypeTable] SET [Exposure Statistic] = 2147483648 WHERE [TableIndexer] = 2"),
       false, Outcome::Refused,
       Damaged(FieldHolds("Exposure Statistic", "AnalysisTypeTable", "2147483648", 2, kWhole))},
      {"a file type of +Inf",
       update("UPDATE [KOVA File Type] SET [File Type] = 1e999 WHERE [TableIndexer] = 1"), false,
       Outcome::Refused, Damaged(FieldHolds("File Type", "KOVA File Type", "Inf", 1, kWhole))},
      {"a non-detect option of text", update("UPDATE [Nondetect Option] SET [Value] = 'x'"), true,
       Outcome::Refused, Damaged(FieldHolds("Value", "Nondetect Option", "x", 1, kWhole))},
      {"a search angle of -Inf",
       update("UPDATE [Geospatial Parameters] SET [VerticalNeighborhoodSearchAngle] = -1e999 WHERE "
              "[TableIndexer] = 1"),
       true, Outcome::Refused,
       Damaged(FieldHolds("VerticalNeighborhoodSearchAngle", "Geospatial Parameters", "-Inf", 1,
                          "a finite number"))},
  };
  int number = 100;
  for (const auto &c : cases)
    Run(c, ++number);
}

// A sample cell that holds no number the maps could use, or a number beyond what the import
// takes, refuses the project at open naming the row and the field; a number kept as text and
// a number at the limit are sound.
TEST_F(ProjectHostileInputTest, DamagedSamplesAreRefusedAtOpenNamingTheirRowAndField) {
  // The value goes into the SQL as written, so the case decides how it is stored: 'abc' in quotes
  // is text, a bare 1e999 is a number and NULL is no value. Only row 2 changes, which is why the
  // refusals name that row.
  const auto set = [](const std::string &field, const std::string &value) {
    return [field, value](const std::string &p) {
      Execute(p, "UPDATE [Selected Data] SET [" + field + "] = " + value + " WHERE [TableIndexer] = 2");
    };
  };
  // Shared by easting and northing. The limits themselves are allowed: the case with -1e10 opens,
  // while -2e10 is refused.
  const std::string coordinate = "a coordinate from -1E+10 to 1E+10";
  const auto sample = [](const std::string &field, const std::string &stored, const std::string &what) {
    return Damaged(FieldHolds(field, "Selected Data", stored, 2, what));
  };
  // Text alone is no reason to refuse: ' 12.5 ' opens in spite of its spaces, and '-2e10' is
  // refused for its size and shown as the number -20000000000.0. Words such as abc or NaN are
  // shown as stored. 1e16 is ten times the limit for a sample value.
  const std::vector<HostileCase> cases = {
      {"an easting of text", set("Easting", "'abc'"), true, Outcome::Refused,
       sample("Easting", "abc", coordinate)},
      {"a value of NaN", set("Value", "'NaN'"), true, Outcome::Refused,
       sample("Value", "NaN", "a sample value from -1E+15 to 1E+15")},
      {"a northing of inf", set("Northing", "'inf'"), true, Outcome::Refused,
       sample("Northing", "inf", coordinate)},
      {"a depth of 1e999", set("Depth", "1e999"), true, Outcome::Refused,
       sample("Depth", "Inf", "a depth from -1E+10 to 1E+10")},
      {"an easting of 1e308", set("Easting", "1e308"), true, Outcome::Refused,
       sample("Easting", "1.0e+308", coordinate)},
      {"a northing of -2e10", set("Northing", "'-2e10'"), true, Outcome::Refused,
       sample("Northing", "-20000000000.0", coordinate)},
      {"a value of 1e16", set("Value", "1e16"), true, Outcome::Refused,
       sample("Value", "1.0e+16", "a sample value from -1E+15 to 1E+15")},
      {"no value", set("Value", "NULL"), true, Outcome::Refused,
       sample("Value", "nothing", "a sample value from -1E+15 to 1E+15")},
      {"a detect flag of text", set("Detect", "'yes'"), true, Outcome::Refused,
       sample("Detect", "yes", "a number")},
      {"a value kept as text", set("Value", "' 12.5 '"), true, Outcome::Opens, {}},
      {"an easting at the limit", set("Easting", "-1e10"), true, Outcome::Opens, {}},
  };
  // The first copy is hostile201.kvd, as the number is raised before use.
  int number = 200;
  for (const auto &c : cases)
    Run(c, ++number);
}

// A row the load reads, missing from a damaged file: the refusal names the table it lacks.
TEST_F(ProjectHostileInputTest, AMissingRowIsRefusedNamingItsTable) {
  // Each of these must hold at least one row in the project with data. Otherwise the deletion
  // changes nothing, the file stays sound and the case fails because the project opens.
  const char *const tables[] = {"Available Media",
                                "Background Matches",
                                "Correlation Modeling Table",
                                "Data Summary",
                                "Duplicate Options",
                                "Environment Settings",
                                "GIS Table",
                                "Geospatial Parameters",
                                "Layer Names",
                                "MARSSIM Sign Test Parameters",
                                "MARSSIM Wilcoxon Rank Sum Parameters",
                                "Quantile Test Parameters",
                                "Sample Designs",
                                "Sign Test Parameters",
                                "Time Intervals",
                                "Variography Table",
                                "Wilcoxon Rank Sum Parameters"};
  // These cases leave the message open, so any text naming the file will do, but it must also
  // mention the table in quotes. The quotes matter: Sign Test Parameters is also the end of
  // MARSSIM Sign Test Parameters, and without them one could pass for the other.
  std::vector<HostileCase> cases;
  for (const std::string table : tables)
    cases.push_back({"first row of " + table + " missing",
                     [table](const std::string &p) {
                       // The lowest TableIndexer is looked up, so the first row is found whatever
                       // number it carries. The other rows stay, so the table is there but
                       // incomplete, unlike in the cases that drop it.
                       Execute(p, "DELETE FROM [" + table +
                                      "] WHERE [TableIndexer] = (SELECT MIN([TableIndexer]) "
                                      "FROM [" +
                                      table + "])");
                     },
                     true,
                     Outcome::Refused,
                     {},
                     "the table \"" + table + "\""});
  int number = 200;
  for (const auto &c : cases)
    Run(c, ++number);
}

} // namespace
