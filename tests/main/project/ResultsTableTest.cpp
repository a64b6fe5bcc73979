// The summed-risk picture's block table: its fields for n pooled contaminants as another
// program reads the file, the refusal of more than 255 before anything is touched, and a
// rebuild that fails leaving the previous table.
#include "main/project/ResultsTable.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/forms/Hourglass.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/project/StoredTableTestSupport.h"

#include <string>
#include <vector>

using namespace projecttest;
namespace db = modDatabaseOperations;

namespace {

// Builds the table with CreateResultsTable in a new database and inspects it either through the
// open database or, once that is closed, through helpers that take the file's path. The tests read
// success from the ok argument, so where a failure has to surface as an error they raise one
// themselves when ok comes back false. A build also leaves the hourglass pointer showing, which is
// state outside the database, so each test puts the default pointer back at its end.
class ResultsTableTest : public ProjectTest {};

TEST_F(ResultsTableTest, OneDoubleFieldPerContaminantThenTheBlockKey) {
  for (const long n : {0L, 1L, 3L, 255L}) {
    SCOPED_TRACE(n);
    const std::string name = "fields-" + std::to_string(n) + ".kvd";
    auto database = NewDatabase(name);
    // Reset in every pass, because the previous pass left the hourglass on and the check below
    // would then pass without this call setting it.
    forms::SetScreenMousePointer(forms::vbDefault);
    bool ok = false;
    db::CreateResultsTable(*database, n, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(forms::ScreenMousePointer(), forms::vbHourglass);
    database->Close();
    std::vector<std::string> dao, columns;
    for (long i = 1; i <= n; ++i) {
      // Each entry is the field name, a slash and the DAO type number: 7 is a Double, 4 a Long.
      // For n = 3 the list is 1/7, 2/7, 3/7, TableIndexer/4; for n = 0 only the key remains.
      dao.push_back(std::to_string(i) + "/7");
      columns.push_back(std::to_string(i));
    }
    dao.push_back("TableIndexer/4");
    columns.push_back("TableIndexer");
    const std::string path = dir + "/" + name;
    EXPECT_EQ(storedtabletest::DaoFields(path, "Results Table"), dao);
    EXPECT_EQ(storedtabletest::SqliteColumns(path, "Results Table"), columns);
    EXPECT_EQ(storedtabletest::DaoIndexes(path, "Results Table"),
              std::vector<std::string>{"TableIndexer(+TableIndexer) primary unique"});
    EXPECT_EQ(storedtabletest::SqliteRows(path, "SELECT COUNT(*) FROM [Results Table]"),
              (storedtabletest::Table{{"0"}}));
  }
  forms::SetScreenMousePointer(forms::vbDefault);
}

TEST_F(ResultsTableTest, ARebuildLeavesOneFreshEmptyTable) {
  auto database = NewDatabase("again.kvd");
  bool ok = false;
  db::CreateResultsTable(*database, 2, ok);
  database->Execute("INSERT INTO [Results Table] ([1], [2], [TableIndexer]) VALUES (0.5, 1e-20, 1)");
  // Asks for a different width than the filled table has, so both the lost row and the new field
  // count (3 contaminants plus TableIndexer makes 4) show that the table was replaced.
  db::CreateResultsTable(*database, 3, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Rows(*database, "SELECT COUNT(*) FROM [Results Table]"),
            (std::vector<std::vector<std::string>>{{"0"}}));
  EXPECT_EQ(database->TableDefs("Results Table").Fields().Count(), 4);
  forms::SetScreenMousePointer(forms::vbDefault);
}

TEST_F(ResultsTableTest, MoreThan255ContaminantsAreRefusedBeforeTheTableIsTouched) {
  auto database = NewDatabase("toomany.kvd");
  bool ok = false;
  db::CreateResultsTable(*database, 2, ok);
  database->Execute("INSERT INTO [Results Table] ([1], [2], [TableIndexer]) VALUES (0.5, -1e20, 7)");
  const auto before = Content(*database);
  for (const long n : {256L, 2000L}) {
    responder.clear();
    // Starts as true so that the false checked below can only come from the call. 256 is the first
    // refused count, as 255 is built in the first test.
    ok = true;
    db::CreateResultsTable(*database, n, ok);
    EXPECT_FALSE(ok) << n;
    // The estimation that asked for the table says why, once.
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << n;
    EXPECT_EQ(Content(*database), before) << n;
  }
  forms::SetScreenMousePointer(forms::vbDefault);
}

// The flag tells the caller; a failed rebuild keeps the filled previous table whole.
TEST_F(ResultsTableTest, AFailedRebuildKeepsThePreviousTableAndSaysSo) {
  ExpectEveryWriterKeepsTheDatabase({
      {"rebuild",
       [](dao::Database &d) {
         bool ok = false;
         db::CreateResultsTable(d, 2, ok);
         d.Execute("INSERT INTO [Results Table] ([1], [2], [TableIndexer]) VALUES (1, 2, 1), (3, 4, 2)");
       },
       [](dao::Database &d) {
         bool ok = false;
         db::CreateResultsTable(d, 5, ok);
         // Turns the flag into an error, since CreateResultsTable may report a failure through ok
         // alone.
         if (!ok)
           vbrt::Raise(dao::errDiskIO, "the table was not rebuilt");
       }},
      {"first table", [](dao::Database &) {},
       [](dao::Database &d) {
         // With nothing prepared there is no earlier table, so this entry covers a failure during
         // the very first build.
         bool ok = false;
         db::CreateResultsTable(d, 3, ok);
         if (!ok)
           vbrt::Raise(dao::errDiskIO, "the table was not built");
       }},
  });
  forms::SetScreenMousePointer(forms::vbDefault);
}

} // namespace
